// The guide's text and its window.
#include "forms/Guia.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace causim {

// Builds the guide as one piece of rich text and shows it in a text browser above a Close button.
// The text comes from a static function that needs no window; the constructor calls it once, so an
// open guide keeps the language it was made in. The keys, menu paths and steps are written out by
// hand rather than read from the program's actions, so a change to a command has to be repeated
// here.
QString TfGuia::Text() {
  // Adjacent literals join into one string, and that whole string is the key tr() looks up:
  // changing one letter of a section leaves it in Portuguese until its translation is updated too.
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
  const QString animating =
      tr("<h3>Animar</h3>"
         "<p><b>Animar</b> (F5) faz o modelo andar passo a passo; os níveis mudam na área e o "
         "gráfico traça as variáveis marcadas. <b>Parar</b> (F5 de novo) interrompe. <b>Valores "
         "antes de animar</b> volta aos níveis do começo. A velocidade fica em "
         "<i>Configurações > Velocidade...</i> e o método de integração no mesmo menu; "
         "<i>Exibir > Resultados</i> mostra o gráfico e a tabela da execução.</p>");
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
         "coloca uma no meio da área</td></tr>"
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
  // Each part opens with its own heading and closes its own tags, so the four join without
  // separators.
  return tools + building + animating + keys;
}

TfGuia::TfGuia(QWidget *parent) : QDialog(parent) {
  setObjectName(QStringLiteral("fGuia"));
  setWindowTitle(tr("Guia do Causim"));
  resize(480, 460);
  Texto = new QTextBrowser(this);
  Texto->setObjectName(QStringLiteral("Texto"));
  // Reads the title back, so it has to come after setWindowTitle; before it the name would be
  // empty.
  Texto->setAccessibleName(windowTitle());
  Texto->setHtml(Text());
  auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  // Close has the reject role, so the box emits rejected, not accepted. reject() only hides the
  // dialog: TfEditor keeps its pointer and shows this same window again next time.
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto *column = new QVBoxLayout(this);
  column->addWidget(Texto);
  column->addWidget(buttons);
}

} // namespace causim
