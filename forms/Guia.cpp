// The guide's text and its window.
#include "forms/Guia.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace causim {

// Builds the whole guide as one HTML string from eight sections. Each has its own tr() call, so it
// is looked up and translated by itself. The adjacent literals inside a call join into one source
// string, which is the translation key: changing a single letter of the Portuguese orphans that
// section's translations, and the Portuguese text shows instead. Being static, it can be called
// without creating the window.
QString TfGuia::Text() {
  // The text is markup, so a literal "<" or "&" in a section has to be written as an entity; a
  // lone ">" is displayed as typed.
  const QString tools =
      tr("<h3>As ferramentas</h3>"
         "<p>Na barra, da esquerda para a direita: <b>Novo</b>, <b>Abrir</b>, <b>Salvar</b> e "
         "<b>Imprimir</b> o modelo; <b>Seleção</b>, para escolher, arrastar e editar objetos; "
         "<b>Variável contínua</b> e <b>Variável liga-desliga</b>, para colocar variáveis; "
         "<b>Relacionamento de taxa</b> e <b>Relacionamento de proporção</b>, para ligar duas "
         "variáveis; <b>Animar</b> e <b>Parar</b>; <b>Valores antes de animar</b>, <b>Zerar "
         "valores</b> e <b>Zerar relógio</b>.</p>");
  const QString building =
      tr("<h3>Construir um modelo</h3>"
         "<ol><li>Escolha <b>Variável contínua</b> e clique na área do modelo para colocar "
         "uma variável. Uma variável liga-desliga tem também um limiar.</li>"
         "<li>Dê um duplo clique na variável para mudar o nome, a cor, a classe e a "
         "auto-mudança, e para marcar se ela aparece no gráfico.</li>"
         "<li>Escolha um relacionamento, clique na variável de origem e depois na de destino. "
         "Num relacionamento de taxa a origem determina quanto o destino vai mudar; num de "
         "proporção, o valor do destino. Um duplo clique no relacionamento muda o tipo, a "
         "direção e o efeito.</li>"
         "<li>Arraste a marca de nível dentro da caixa de uma variável para dar o nível "
         "inicial; arraste a caixa para mudar o lugar.</li></ol>");
  // Menu paths and keys are plain words here, not read from the actions. Renaming "Velocidade..."
  // in TfEditor::CreateMenus, for example, means editing this section and its translations too.
  const QString animating =
      tr("<h3>Animar</h3>"
         "<p><b>Animar</b> (F5) faz o modelo andar passo a passo; os níveis mudam na área e o "
         "gráfico traça as variáveis marcadas. <b>Parar</b> (F5 de novo) interrompe. <b>Valores "
         "antes de animar</b> volta aos níveis do começo. A velocidade fica em "
         "<i>Configurações > Velocidade...</i> e o método de integração no mesmo menu; "
         "<i>Exibir > Resultados</i> mostra o gráfico e a tabela da execução.</p>");
  const QString loops =
      tr("<h3>Laços</h3><p><i>Exibir > Laços</i> lista os laços de realimentação do modelo "
         "com suas variáveis: R1, R2... são laços de reforço, B1, B2... de equilíbrio e "
         "U1, U2... indeterminados. As setas para cima e para baixo percorrem a lista, e o "
         "laço escolhido aparece em laranja sobre o modelo. A lista segue cada mudança do "
         "modelo.</p>");
  // No arg() is applied to the translated text, so the percent signs need no escaping.
  const QString dominance =
      tr("<h3>Dominância</h3><p>Enquanto a janela <i>Laços</i> está aberta, a animação "
         "mostra nela o laço que domina o modelo naquele momento. Enquanto <i>Exibir > "
         "Resultados</i> está aberta, a aba <b>Dominância</b> traça a pontuação de cada "
         "laço a cada passo, de -100 % a 100 %.</p>");
  const QString kept =
      tr("<h3>Execuções guardadas</h3><p>Em <i>Exibir > Resultados</i>, <b>Guardar "
         "execução</b> guarda a execução atual com um nome, para compará-la com as "
         "próximas: cada execução guardada tem seu próprio tracejado no gráfico e pode ser "
         "escondida. A execução escolhida na lista aparece mais grossa e na tabela; "
         "<b>Tabela com todas</b> mostra todas, uma após a outra. As execuções guardadas "
         "ficam depois de <b>Zerar relógio</b>, mas não depois de <b>Novo</b> ou "
         "<b>Abrir</b>.</p>");
  const QString exports =
      tr("<h3>Exportar</h3><p>Em <i>Exibir > Resultados</i>, <b>Exportar CSV...</b> grava "
         "os valores de todas as execuções para uma planilha, <b>Exportar PNG...</b> e "
         "<b>Exportar SVG...</b> gravam o gráfico, e Ctrl+C copia a tabela. No menu "
         "<i>Arquivo</i>, <b>Exportar imagem...</b> grava a área do modelo em PNG ou SVG, "
         "<b>Copiar imagem</b> (Ctrl+Shift+C) a copia, <b>Exportar animação...</b> grava a "
         "animação num GIF para slides e páginas, e <b>Exportar para Insight Maker...</b> "
         "grava o modelo para essa ferramenta.</p>");
  // One table row per key or group of keys, typed by hand. A shortcut changed in
  // TfEditor::CreateMenus, such as Ctrl+Q or F1, must be changed here as well.
  const QString keys =
      tr("<h3>Teclas</h3>"
         "<table cellspacing=\"4\">"
         "<tr><td>Ctrl+N, Ctrl+O, Ctrl+S</td><td>novo, abrir, salvar</td></tr>"
         "<tr><td>Ctrl+Shift+S</td><td>salvar como</td></tr>"
         "<tr><td>Ctrl+P</td><td>imprimir</td></tr>"
         "<tr><td>Ctrl+Z, Ctrl+Y</td><td>desfazer, refazer</td></tr>"
         "<tr><td>F5</td><td>animar e parar</td></tr>"
         "<tr><td>Tab, Shift+Tab</td><td>o próximo objeto da área, o anterior</td></tr>"
         "<tr><td>Setas</td><td>movem o objeto selecionado (com Shift, de 10 em 10)</td></tr>"
         "<tr><td>Enter</td><td>as propriedades do objeto; com uma ferramenta de variável, "
         "coloca uma num lugar livre perto do meio da área</td></tr>"
         "<tr><td>Ctrl+Tab, Esc</td><td>da área do modelo para a barra de ferramentas, e de "
         "volta</td></tr>"
         "<tr><td>Delete</td><td>apaga o objeto selecionado</td></tr>"
         "<tr><td>Page Up, Page Down</td><td>sobem e descem o nível da variável selecionada "
         "de 0,05 (com Shift, o limiar de uma variável liga-desliga)</td></tr>"
         "<tr><td>Home, End</td><td>põem o nível no fundo e no topo da escala (com Shift, o "
         "limiar)</td></tr>"
         "<tr><td>Ctrl+mais, Ctrl+menos, Ctrl+0</td><td>ampliar, reduzir, tamanho "
         "normal</td></tr>"
         "<tr><td>Ctrl+Shift+F</td><td>ajustar à janela</td></tr>"
         "<tr><td>F1</td><td>este guia</td></tr>"
         "<tr><td>Ctrl+Q</td><td>sair</td></tr>"
         "</table>");
  // The reading order is set here alone; the order of the definitions above has no effect on it.
  return tools + building + animating + loops + dominance + kept + exports + keys;
}

// TfEditor::Guia1Click creates this window on the first request, then shows the same object again.
// Closing only hides it, since Qt::WA_DeleteOnClose is not set; setting it would leave TfEditor's
// Guia pointer dangling.
TfGuia::TfGuia(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fGuia"));
  setWindowTitle(tr("Guia do Causim"));
  // Only the starting size: the layout follows later resizing, and the browser scrolls whatever
  // does not fit.
  resize(480, 460);
  Texto = new QTextBrowser(this);
  Texto->setObjectName(QStringLiteral("Texto"));
  // Reuses the translated title, so it must come after setWindowTitle; before it, the accessible
  // name would be empty.
  Texto->setAccessibleName(windowTitle());
  // The text is fetched once per window, in the language installed at that moment; showing the
  // guide again does not rebuild it.
  Texto->setHtml(Text());
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // A Close button has the reject role, so the box emits rejected() and never accepted() for it.
  // Without this connection, clicking it would leave the window open.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *column = new QVBoxLayout(this);
  // Added first, so it sits above the button, and it takes the extra height when the window grows
  // because the button box keeps its own.
  column->addWidget(Texto);
  column->addWidget(buttons);
}

} // namespace causim
