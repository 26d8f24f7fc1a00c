// The language of the windows, chosen by "--lang" or by the user's locale. Each run of this
// test names in its environment the arguments the program gets (CAUSIM_TEST_ARGUMENTS), the
// language it must then show (CAUSIM_TEST_LANGUAGE: pt or en) and how the user's locale
// writes one and a half (CAUSIM_TEST_NUMBER); CMake runs it under a C, an English and a
// German locale. Two tests switch between both languages themselves: every text changes,
// and no file does.
#include "WindowDriver.h"

#include "editor/ObjectDescription.h"
#include "editor/ResultsStore.h"
#include "forms/Fconfirm.h"
#include "forms/Frel.h"
#include "forms/Fresultados.h"
#include "forms/Fvar.h"
#include "forms/Fveloc.h"
#include "forms/GraphView.h"
#include "forms/Guia.h"
#include "forms/InterfaceLanguage.h"
#include "forms/fSobre.h"
#include "image/ResultsChart.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QUndoStack>
#include <QtTest>

#include <algorithm>
#include <map>

using namespace causim;
using namespace causim::test;

namespace {

// The path comes from a compile-time definition of the examples folder, so the test does not
// depend on the directory it is started in. The example is opened in place; the one test that
// saves a model sends it to the temporary folder instead.
const QString kExample = QStringLiteral(CAUSIM_EXAMPLES_DIR "/chuva-represa-rio.csm");

// A text and its English.
struct TText {
  // The object name that findChild looks up; the two texts after it are UTF-8 literals, which Said
  // turns into a QString.
  const char *Object;
  const char *Portuguese;
  const char *English;
};

// The caption a user reads on a control, whichever property its class keeps it in. An object of no
// handled kind gives "<no text>" rather than an empty string, so a comparison with an expected
// caption fails with a readable value.
QString TextOf(const QObject *object) {
  if (auto *box = qobject_cast<const QGroupBox *>(object))
    return box->title();
  if (auto *button = qobject_cast<const QAbstractButton *>(object))
    return button->text();
  if (auto *label = qobject_cast<const QLabel *>(object))
    return label->text();
  // A plain child widget may carry a window title that is never drawn, so the title counts for
  // top-level windows only.
  if (auto *widget = qobject_cast<const QWidget *>(object); widget && widget->isWindow())
    return widget->windowTitle();
  return QStringLiteral("<no text>");
}

// An object's place among the windows, the same in every run: names, or class and position.
QString PathOf(const QObject *object) {
  QStringList names;
  // Walks from the object up to the root and prepends each name, so the path reads from the
  // outermost window inwards, such as "fEditor/pBarraOpcoes/lTempo" if the label were a direct
  // child of that bar.
  for (const QObject *o = object; o; o = o->parent()) {
    QString name = o->objectName();
    if (name.isEmpty()) {
      // An unnamed object is told from its siblings by class and position, as in "QAction#2". This
      // holds between two runs only if both create the children in the same order. A root without
      // a parent gets an empty list and therefore "#-1". The const_cast serves only the element
      // type of the list; nothing is changed.
      const QObjectList siblings = o->parent() ? o->parent()->children() : QObjectList();
      name = QStringLiteral("%1#%2")
                 .arg(QLatin1String(o->metaObject()->className()))
                 .arg(siblings.indexOf(const_cast<QObject *>(o)));
    }
    names.prepend(name);
  }
  return names.join(u'/');
}

// Every text the main window and its dialogs show or give a screen reader, by its place.
std::map<QString, QString> ShownTexts() {
  // Keys are the object's path, a colon and the kind of text, such as ".../bOk:text". Empty texts
  // are left out, so a text present in one language only shows up as a missing place or a
  // different count. When a place is added twice the later text wins: a menu is itself a window,
  // and its menu title replaces any window title under the same key.
  std::map<QString, QString> texts;
  auto add = [&texts](const QObject *o, const char *what, const QString &text) {
    if (!text.isEmpty())
      texts[PathOf(o) + QLatin1Char(':') + QLatin1String(what)] = text;
  };
  // findChildren returns descendants of every depth but not the window it is called on, so that
  // one is put in front by hand.
  QList<QObject *> objects = Window().findChildren<QObject *>();
  objects.prepend(&Window());
  for (const QObject *o : objects) {
    // An action is no widget and has none of the properties read below, so its caption is all that
    // is taken, with its "&" marks.
    if (auto *action = qobject_cast<const QAction *>(o)) {
      add(o, "text", action->text());
      continue;
    }
    // Layouts, timers, models and other objects that draw nothing themselves are passed over here.
    auto *w = qobject_cast<const QWidget *>(o);
    if (!w)
      continue;
    if (w->isWindow())
      add(o, "title", w->windowTitle());
    add(o, "toolTip", w->toolTip());
    add(o, "accessibleName", w->accessibleName());
    add(o, "accessibleDescription", w->accessibleDescription());
    if (auto *menu = qobject_cast<const QMenu *>(o))
      add(o, "title", menu->title());
    // TextOf is asked only for the kinds it knows. For others its "<no text>" would be equal in
    // both languages and be reported as an untranslated text.
    if (qobject_cast<const QGroupBox *>(o) || qobject_cast<const QAbstractButton *>(o) ||
        qobject_cast<const QLabel *>(o))
      add(o, "text", TextOf(o));
    // Each entry gets a place of its own, "item0", "item1" and so on, so that one untranslated
    // entry is reported by its index. The temporary behind qPrintable lives until add returns,
    // which has copied it into the key by then.
    if (auto *combo = qobject_cast<const QComboBox *>(o))
      for (int i = 0; i < combo->count(); ++i)
        add(o, qPrintable(QStringLiteral("item%1").arg(i)), combo->itemText(i));
    if (auto *tabs = qobject_cast<const QTabWidget *>(o))
      for (int i = 0; i < tabs->count(); ++i)
        add(o, qPrintable(QStringLiteral("tab%1").arg(i)), tabs->tabText(i));
    if (auto *list = qobject_cast<const QListWidget *>(o))
      for (int i = 0; i < list->count(); ++i)
        add(o, qPrintable(QStringLiteral("item%1").arg(i)), list->item(i)->text());
    // Only the first column's heading is read, the one resultsWindowShowsItsTexts expects to be
    // "Tempo" or "Time".
    if (auto *table = qobject_cast<const QTableView *>(o))
      add(o, "header0", table->model()->headerData(0, Qt::Horizontal).toString());
  }
  return texts;
}

} // namespace

// Before each test init installs the language the environment asks for and starts the windows;
// cleanup ends them. Most checks go through Said, which picks the Portuguese or the English half
// of a pair by the field set in initTestCase. Tests that need both languages restart the windows
// with StartIn and compare the two results with each other, because StartIn does not change what
// Said answers. Errors the windows report collect in the messages list, which init empties.
class InterfaceLanguageTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  // Shared by all tests of the run and deleted with the test object, so tests that write here need
  // file names of their own.
  QTemporaryDir folder;
  QStringList arguments; // the program's, as the environment gives them
  // Set once in initTestCase and the same for the whole run, even after StartIn has shown the
  // windows in the other language.
  bool english = false;

  // The text the run's language shows.
  QString Said(const char *portuguese, const char *english) const {
    // The parameter hides the field of the same name, hence "this->": the field decides, the
    // parameter is only the English text.
    return QString::fromUtf8(this->english ? english : portuguese);
  }
  // Checks a list of captions by object name, in whatever depth below the window they lie. A
  // failed check leaves this helper at once, so later entries of the list go unchecked; the
  // calling test is marked as failed but runs on.
  void CompareTexts(const QWidget &window, std::initializer_list<TText> texts) {
    for (const TText &t : texts) {
      const QObject *o = window.findChild<QObject *>(QLatin1String(t.Object));
      // A renamed or missing control stops here with its name in the message, before TextOf is
      // given a null pointer.
      QVERIFY2(o, t.Object);
      QCOMPARE(TextOf(o), Said(t.Portuguese, t.English));
    }
  }
  // The windows started afresh in a language (pt or en).
  bool StartIn(const char *language) {
    // init has already started windows in the run's language, so those are ended first. The
    // language is installed before the new windows are built, in the same order as in init.
    EndWindows();
    // A named list and not a temporary, because InstallInterfaceLanguage takes the option it has
    // used out of the list, as init checks.
    QStringList choice{QStringLiteral("--lang"), QLatin1String(language)};
    return InstallInterfaceLanguage(choice) && StartWindows({}, messages);
  }
  // The model of the examples, opened.
  void OpenExample() {
    // An error while opening would land in the messages list, and the count of variables shows
    // that the example really was read. Tests that call this start from that known model.
    Document().OpenModelFile(kExample);
    QVERIFY(messages.isEmpty());
    QCOMPARE(Model().Variables.size(), size_t(3));
  }

private slots:
  void initTestCase() {
    QVERIFY(folder.isValid());
    // An unset variable gives an empty string and fails the check below. A failure in initTestCase
    // keeps the tests from running, so a run set up without its language cannot pass by accident.
    const QString language = qEnvironmentVariable("CAUSIM_TEST_LANGUAGE");
    QVERIFY2(language == QLatin1String("pt") || language == QLatin1String("en"),
             "CAUSIM_TEST_LANGUAGE names the language this run must show");
    english = language == QLatin1String("en");
  }
  void init() {
    messages.clear();
    // Read anew for every test, since installing the language empties the list. "--lang en"
    // becomes two entries; an unset or empty variable gives none, and the user's locale then
    // decides. The split is at spaces, so no argument can contain one.
    arguments = qEnvironmentVariable("CAUSIM_TEST_ARGUMENTS").split(u' ', Qt::SkipEmptyParts);
    QVERIFY(InstallInterfaceLanguage(arguments));
    QVERIFY(arguments.isEmpty()); // the option is no model to open
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  void mainWindowMenusAndHints() {
    // The menu bar is flattened into one list: each menu's title, then its items indented by two
    // spaces. A single comparison thus covers captions, order and which menu an item belongs to.
    // Separators are skipped, and a submenu such as the recent files counts as one item without
    // its contents.
    QStringList menus, expectedMenus;
    for (QAction *menu : Window().menuBar()->actions()) {
      menus << menu->text();
      for (QAction *item : menu->menu()->actions())
        if (!item->isSeparator())
          menus << QStringLiteral("  ") + item->text();
    }
    const std::pair<const char *, const char *> expected[] = {
        {"&Arquivo", "&File"},
        {"  &Novo", "  &New"},
        {"  &Abrir", "  &Open"},
        {"  &Salvar", "  &Save"},
        {"  Salvar &como...", "  Save &as..."},
        {"  Arquivos &recentes", "  &Recent files"},
        {"  E&xportar imagem...", "  &Export image..."},
        {"  Exportar ani&mação...", "  Export ani&mation..."},
        {"  Exportar para Insi&ght Maker...", "  Export to Insi&ght Maker..."},
        {"  C&opiar imagem", "  &Copy image"},
        {"  &Imprimir...", "  &Print..."},
        {"  Sai&r", "  &Quit"},
        {"&Editar", "&Edit"},
        {"  &Desfazer", "  &Undo"},
        {"  &Refazer", "  &Redo"},
        {"  &Ampliar", "  Zoom &in"},
        {"  Red&uzir", "  Zoom &out"},
        {"  &Tamanho normal", "  &Normal size"},
        {"&Configurações", "&Settings"},
        {"  &Velocidade...", "  &Speed..."},
        {"  Método de &Euler", "  &Euler method"},
        {"  Método &Runge Kutta", "  &Runge-Kutta method"},
        {"E&xibir", "&View"},
        {"  &Resultados", "  &Results"},
        {"  &Laços", "  &Loops"},
        {"  &Ajustar à janela", "  &Fit to window"},
        {"A&juda", "&Help"},
        {"  &Guia", "  &Guide"},
        {"  Sobre", "  About"},
    };
    // The "english" bound here is the table's text and hides the field only inside this loop; Said
    // still chooses by the field.
    for (const auto &[portuguese, english] : expected)
      expectedMenus << Said(portuguese, english);
    QCOMPARE(menus, expectedMenus);

    const TText hints[] = {
        {"bNovo", "Novo", "New"},
        {"bAbrir", "Abrir", "Open"},
        {"bSalvar", "Salvar", "Save"},
        {"bImprimir", "Imprimir", "Print"},
        {"bSelecao", "Seleção", "Select"},
        {"bVarContinua", "Variável contínua", "Continuous variable"},
        {"bVarLigaDesliga", "Variável liga-desliga", "On-off variable"},
        {"bRelacionamentoTaxa", "Relacionamento de taxa", "Rate relationship"},
        {"bRelacionamentoProporcao", "Relacionamento de proporção", "Proportion relationship"},
        {"bPlay", "Animar", "Animate"},
        {"bPause", "Parar", "Stop"},
        {"bReinicializar", "Valores antes de animar", "Values before animating"},
        {"bZerar", "Zerar valores", "Set values to zero"},
        {"bRelogio", "Zerar relógio", "Set the clock to zero"},
    };
    for (const TText &hint : hints) {
      // A button of another class than QToolButton would also come back as null, so the check
      // below covers the kind as well as the name.
      auto *button = Window().findChild<QToolButton *>(QLatin1String(hint.Object));
      QVERIFY2(button, hint.Object);
      // The caption, then the key and a line on how to use it.
      QCOMPARE(button->accessibleName(), Said(hint.Portuguese, hint.English));
      QVERIFY(button->toolTip().startsWith(button->accessibleName()));
    }
    QCOMPARE(Find<QLabel>("Label2")->text(), Said("TEMPO:", "TIME:"));
    // No model has been opened yet, so the title shows the stand-by name for an unsaved one, and
    // that name is translated too.
    QCOMPARE(ShownTitle(), Said("Causim - SemNome.CSM", "Causim - Untitled.CSM"));
    QCOMPARE(Area()->accessibleName(), Said("Área do modelo", "Model area"));
    // The label's visible text is only the clock. A screen reader gets a whole sentence, in which
    // the default unit also appears in the interface's language.
    QCOMPARE(Find<QLabel>("lTempo")->accessibleName(),
             Said("Tempo: 0 segundos", "Time: 0 seconds"));
    QCOMPARE(Graph()->accessibleDescription(),
             Said("Nenhuma variável no gráfico", "No variable in the graph"));
  }

  // The guide of F1 speaks the interface's language, all of it.
  void guideSpeaksTheLanguage() {
    KeyToFocus(Qt::Key_F1);
    // Guide() may still be null just after the key press, so the window's existence is polled
    // together with its visibility.
    QTRY_VERIFY(Guide() && Guide()->isVisible());
    QCOMPARE(Guide()->windowTitle(), Said("Guia do Causim", "Causim guide"));
    // Plain text leaves out the markup, so a phrase is found as the reader sees it.
    const QString text = Guide()->Texto->toPlainText();
    for (const auto &[portuguese, english] : {std::pair{"As ferramentas", "The tools"},
                                              {"Construir um modelo", "Building a model"},
                                              {"Animar", "Animating"},
                                              {"Teclas", "Keys"},
                                              {"Laços", "Loops"},
                                              {"Dominância", "Dominance"},
                                              {"Execuções guardadas", "Kept runs"},
                                              {"Exportar CSV...", "Export CSV..."},
                                              {"Variável contínua", "Continuous variable"}})
      QVERIFY2(text.contains(Said(portuguese, english)), portuguese);
    // Finding the English headings does not rule out Portuguese sentences between them. These
    // words have no place in the English guide, and finding one fails the test. The search minds
    // case and accents.
    if (english)
      for (const char *portuguese : {"Variável", "relógio", "variáveis", "Escolha", "apaga"})
        QVERIFY2(!text.contains(QString::fromUtf8(portuguese)), portuguese);
    Guide()->close();
  }

  // Alt and a letter reach one item of a menu, or one menu of the bar. (The Portuguese
  // captions are the program's own as they have always been.)
  void mnemonicsAreUniqueInEachEnglishMenu() {
    if (!english)
      QSKIP("the Portuguese captions are not chosen here");
    // Returns the letter after the first "&" in lower case, since Alt ignores case, or a null
    // QChar when there is none. "&&" draws a real ampersand and marks no letter; it is replaced by
    // two characters so that the position found still fits the original text. "Zoom &in" has its
    // mark at 5 and gives "i".
    auto mnemonic = [](const QString &text) {
      const qsizetype at =
          QString(text).replace(QStringLiteral("&&"), QStringLiteral("__")).indexOf(u'&');
      return at < 0 ? QChar() : text[at + 1].toLower();
    };
    // The bar itself is the first group and each menu's items form another. A letter may return in
    // a different group, as "e" does in "&Edit" and in "&Export image...".
    QList<QList<QAction *>> menus{Window().menuBar()->actions()};
    for (QAction *menu : Window().menuBar()->actions())
      menus << menu->menu()->actions();
    for (const QList<QAction *> &items : menus) {
      QList<QChar> taken;
      for (QAction *item : items) {
        const QChar letter = mnemonic(item->text());
        // Separators and captions without a mark end up here and take up no letter.
        if (letter.isNull())
          continue;
        QVERIFY2(!taken.contains(letter), qPrintable(item->text()));
        taken << letter;
      }
    }
  }

  // The time unit box offers the units in the interface's language; the model keeps them
  // in Portuguese, and a unit of the user's own as written.
  void timeUnitsAreShownInTheLanguageAndKeptInPortuguese() {
    QStringList units;
    for (int i = 0; i < UnitBox()->count(); ++i)
      units << UnitBox()->itemText(i);
    QCOMPARE(units, english ? QStringList({"seconds", "minutes", "hours", "days", "weeks", "months",
                                           "years"})
                            : QStringList({"segundos", "minutos", "horas", "dias", "semanas",
                                           QString::fromUtf8("mêses"), "anos"}));
    // Index 3 reads "days" in English and "dias" in Portuguese, but the model must receive "dias"
    // in both. Otherwise the saved file would depend on the language.
    UnitBox()->setCurrentIndex(3);
    QCOMPARE(Model().Run.TimeUnit(), std::string("dias"));
    // The other direction: a unit set in the model reaches the box translated, and showing it must
    // not write the translation back into the model.
    Model().Run.SetTimeUnit("semanas");
    QCOMPARE(UnitBox()->currentText(), Said("semanas", "weeks"));
    QCOMPARE(Model().Run.TimeUnit(), std::string("semanas"));
    // Words of the other language are the user's own.
    Model().Run.SetTimeUnit("hours");
    // In English "horas" would look the same in the box, so only the model's own string, checked
    // next, shows that the user's "hours" was not turned into "horas".
    QCOMPARE(UnitBox()->currentText(), QStringLiteral("hours"));
    QCOMPARE(Model().Run.TimeUnit(), std::string("hours"));
    // Typed text that is not in the list counts as soon as it is edited, without Enter or a change
    // of the current index.
    UnitBox()->setEditText(QStringLiteral("quinzenas"));
    QCOMPARE(Model().Run.TimeUnit(), std::string("quinzenas"));
  }

  void propertyDialogsShowTheirTexts() {
    QCOMPARE(Find<TfVariavel>("fVariavel")->windowTitle(), Said("Variável", "Variable"));
    CompareTexts(*Find<TfVariavel>("fVariavel"),
                 {{"Label2", "Nome", "Name"},
                  {"grpTipo", "Tipo de variável", "Type of variable"},
                  {"bContinua", "Contínua", "Continuous"},
                  {"bLigaDesliga", "Liga-Desliga", "On-Off"},
                  {"grpFaixa", "Faixa de variação", "Range of values"},
                  {"bValoresPositivos", "Valores Positivos", "Positive values"},
                  {"bQualquerValor", "Qualquer Valor", "Any value"},
                  {"grpLigar", "Ligar", "Switch on"},
                  {"bValoresAcima", "Para valores acima", "For values above"},
                  {"bValoresAbaixo", "Para valores abaixo", "For values below"},
                  {"grpSituacao", "Situação", "State"},
                  {"bAcordada", "Acordada", "Awake"},
                  {"bDormindo", "Dormindo", "Asleep"},
                  {"grpEfeito", "Efeito quando ligada", "Effect when on"},
                  {"bIgualA", "Igual a...", "Equal to..."},
                  {"bFraco", "Fraco", "Weak"},
                  {"bForte", "Forte", "Strong"},
                  {"grpAutomudanca", "Auto-mudança", "Self-change"},
                  {"bDiminui", "Diminui", "Decreases"},
                  {"bAumenta", "Aumenta", "Increases"},
                  {"grpCombinacao", "Combinar relacionamentos", "Combine relationships"},
                  {"bSoma", "Soma", "Sum"},
                  {"bMultiplicacao", "Multiplicação", "Multiplication"},
                  {"bMedia", "Média Aritimética", "Arithmetic mean"},
                  {"GroupBox1", "Cor", "Color"},
                  {"GroupBox2", "Gráfico", "Graph"},
                  {"bGrafico", "Desenhar", "Plot"},
                  {"bOk", "OK", "OK"},
                  {"bCancelar", "Cancelar", "Cancel"}});

    OpenExample();
    TRelacionamento *r = Model().Relationships.front().get();
    // The relationship is set before FormShow, which fills in the captions built from the names at
    // its two ends. FormShow is called directly, so the dialog need not be opened.
    Find<TfRelacionamento>("fRelacionamento")->SetRelationship(r);
    Find<TfRelacionamento>("fRelacionamento")->FormShow();
    const QString source = QString::fromStdString(r->Source->Name);
    const QString target = QString::fromStdString(r->Target->Name);
    QCOMPARE(Find<TfRelacionamento>("fRelacionamento")->windowTitle(),
             Said("Relacionamento", "Relationship"));
    CompareTexts(*Find<TfRelacionamento>("fRelacionamento"),
                 {{"grpTipo", "Tipo de Relacionamento", "Relationship type"},
                  {"grpDirecao", "Direção", "Direction"},
                  {"bMesma", "Mesma", "Same"},
                  {"bOposta", "Oposta", "Opposite"},
                  {"grpSituacao", "Situação", "State"},
                  {"bAcordado", "Acordado", "Awake"},
                  {"bDormindo", "Dormindo", "Asleep"},
                  {"grpEfeito", "Efeito", "Effect"},
                  {"bFraco", "Fraco", "Weak"},
                  {"bNormal", "Normal", "Normal"},
                  {"bForte", "Forte", "Strong"},
                  {"bOk", "OK", "OK"},
                  {"bCancelar", "Cancelar", "Cancel"}});
    // These captions contain the names of variables and cannot stand in the fixed table above, so
    // they are read one by one.
    auto text = [](const char *name) {
      return TextOf(
          Find<TfRelacionamento>("fRelacionamento")->findChild<QObject *>(QLatin1String(name)));
    };
    QCOMPARE(text("bTipo1"), Said("\"%1\" determina quanto", "\"%1\" sets how much").arg(source));
    QCOMPARE(text("lTipo1"), Said("\"%1\" vai mudar.", "\"%1\" will change.").arg(target));
    // This sentence is split between the radio button and the label beneath it. The label holds
    // just the quoted target and a full stop, and is therefore the same in both languages.
    QCOMPARE(text("bTipo2"),
             Said("\"%1\" determina o valor de", "\"%1\" sets the value of").arg(source));
    QCOMPARE(text("lTipo2"), QStringLiteral("\"%1\".").arg(target));

    // What the pointer's tooltip and a screen reader say of the objects.
    const QStringList said = QString::fromStdString(DescribeRelationship(*r, '.')).split(u'\n');
    // value() gives an empty string for a line that is not there, so a shorter description fails
    // the comparison instead of running past the list.
    QCOMPARE(said.value(0), Said("Relacionamento de taxa", "Rate relationship"));
    QCOMPARE(said.value(1), Said("De %1 para %2", "From %1 to %2").arg(source, target));
    QAccessibleInterface *area = QAccessible::queryAccessibleInterface(Area());
    QVERIFY(area);
    // The area's accessible children are the variables first and the relationships after them.
    // With the example's three variables the first relationship is child 3.
    QCOMPARE(area->child(int(Model().Variables.size()))->text(QAccessible::Name),
             Said("Relacionamento de taxa de %1 para %2", "Rate relationship from %1 to %2")
                 .arg(source, target));
    // Child 0 is the first variable. Only the word before the number is compared, so the check
    // does not depend on the example's value.
    QVERIFY(area->child(0)->text(QAccessible::Value).startsWith(Said("valor ", "value ")));
  }

  void smallDialogsShowTheirTexts() {
    QCOMPARE(Find<TfVelocidade>("fVelocidade")->windowTitle(), Said("Velocidade", "Speed"));
    // "Cancel" stands in both columns, and everyTextChangesWithTheLanguage counts it among the
    // shared words for that reason.
    CompareTexts(*Find<TfVelocidade>("fVelocidade"),
                 {{"GroupBox1", "Velocidade da Animação", "Animation speed"},
                  {"OKBtn", "OK", "OK"},
                  {"CancelBtn", "Cancel", "Cancel"}});
    QCOMPARE(Find<TfrmSobre>("frmSobre")->windowTitle(), QStringLiteral("Causim"));
    CompareTexts(*Find<TfrmSobre>("frmSobre"),
                 {{"Label1", "versão 1.0", "version 1.0"},
                  {"Label2", "Concepção e Modelagem:", "Concept and modeling:"},
                  {"Label3", "Equipe causim", "The causim team"},
                  {"label10", "Implementação:", "Implementation:"},
                  {"BitBtn1", "OK", "OK"}});
    // The question whether to save the changes.
    QCOMPARE(Find<TfConfirma>("fConfirma")->windowTitle(), Said("Confirme:", "Confirm:"));
    CompareTexts(*Find<TfConfirma>("fConfirma"),
                 {{"Label1", "Deseja gravar o modelo antes de fechá-lo?",
                   "Save the model before closing it?"},
                  {"btnSim", "&Sim", "&Yes"},
                  {"btnNao", "&Não", "&No"},
                  {"btnCancelar", "Cancelar", "Cancel"}});
  }

  // The dialogs are laid out at fixed places: every caption fits its control. The
  // relationship dialog keeps its size for names of up to nine letters and widens for
  // longer ones ("Temperatura" was cut to "Temper..." in English).
  void textsFitTheirPlaces_data() {
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("writtenSize");
    QTest::newRow("nine letters") << "Temperado"
                                  << "Aquecedor" << true;
    QTest::newRow("Temperatura") << "Temperatura"
                                 << "Aquecedor" << false;
    QTest::newRow("long names") << "Temperatura da água do mar"
                                << "Evaporação no oceano Atlântico" << false;
  }
  void textsFitTheirPlaces() {
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(bool, writtenSize);
    OpenExample();
    TRelacionamento *r = Model().Relationships.front().get();
    // The example's variables are renamed in memory before the dialog is filled, because FormShow
    // takes the names as they are at that moment.
    r->Source->SetName(source.toStdString());
    r->Target->SetName(target.toStdString());
    Find<TfRelacionamento>("fRelacionamento")->SetRelationship(r);
    Find<TfRelacionamento>("fRelacionamento")->FormShow();
    // Only the row with short names fixes the size. The other rows leave the width open and rely
    // on the checks below.
    if (writtenSize)
      QCOMPARE(Find<TfRelacionamento>("fRelacionamento")->size(), QSize(217, 248));
    const QRect dialog = Find<TfRelacionamento>("fRelacionamento")->rect();
    for (const char *name : {"grpTipo", "bOk", "bCancelar"}) {
      const QWidget *w =
          Find<TfRelacionamento>("fRelacionamento")->findChild<QWidget *>(QLatin1String(name));
      // QRect::right() is the last pixel inside, so a dialog 217 pixels wide ends at 216 and these
      // controls may reach 214 at most. A dialog that widened without room for its group, or a
      // group that grew without its dialog, fails here.
      QVERIFY2(dialog.right() - w->geometry().right() >= 2, name);
    }
    Find<TfVariavel>("fVariavel")
        ->findChild<QAbstractButton *>(QStringLiteral("bLigaDesliga"))
        ->setChecked(true);
    // Misfits are gathered and reported together at the end, so one run shows all the captions
    // that need work in these windows.
    QStringList cut;
    for (QWidget *dialog : std::initializer_list<QWidget *>{
             Find<TfVariavel>("fVariavel"), Find<TfRelacionamento>("fRelacionamento"),
             Find<TfVelocidade>("fVelocidade"), Find<TfrmSobre>("frmSobre"),
             Find<TfConfirma>("fConfirma"), Find<QWidget>("pBarraOpcoes")}) {
      for (QWidget *w : dialog->findChildren<QWidget *>()) {
        // Stays 0 for kinds not measured below, which therefore never count as cut.
        int needed = 0;
        // The width a control needs is its text plus what is drawn beside it: 8 pixels for a
        // group's title, the indicator and its spacing for radio buttons and check boxes, 8 pixels
        // and any icon for push buttons. "&" is removed from button texts because it is not drawn.
        // The widths come from the widget's own font and style, so the result follows the platform
        // the test runs on.
        if (auto *box = qobject_cast<QGroupBox *>(w))
          needed = box->fontMetrics().horizontalAdvance(box->title()) + 8;
        else if (auto *radio = qobject_cast<QRadioButton *>(w))
          needed = w->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, w) +
                   w->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, w) +
                   radio->fontMetrics().horizontalAdvance(QString(radio->text()).remove(u'&'));
        else if (auto *check = qobject_cast<QCheckBox *>(w))
          needed = w->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, w) +
                   w->style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, w) +
                   check->fontMetrics().horizontalAdvance(QString(check->text()).remove(u'&'));
        else if (auto *button = qobject_cast<QPushButton *>(w))
          needed = button->fontMetrics().horizontalAdvance(QString(button->text()).remove(u'&')) +
                   (button->icon().isNull() ? 8 : 8 + button->iconSize().width());
        else if (auto *label = qobject_cast<QLabel *>(w); label && !label->text().isEmpty())
          needed = label->fontMetrics().horizontalAdvance(label->text());
        // A text of 80 pixels in a label 75 wide is listed as "path: 80 > 75"; an exact fit
        // passes.
        if (needed > w->width())
          cut << QStringLiteral("%1: %2 > %3").arg(PathOf(w)).arg(needed).arg(w->width());
        // Nor may a control run past its group's right edge.
        if (qobject_cast<QGroupBox *>(w->parentWidget()) &&
            w->geometry().right() > w->parentWidget()->width() - 2)
          cut << QStringLiteral("%1: right edge %2 outside %3")
                     .arg(PathOf(w))
                     .arg(w->geometry().right())
                     .arg(w->parentWidget()->width());
      }
    }
    QVERIFY2(cut.isEmpty(), qPrintable(cut.join(u'\n')));
  }

  void resultsWindowShowsItsTexts() {
    OpenExample();
    Window().Resultados1Click();
    TfResultados *results = ResultsWindow();
    QVERIFY(results);
    QCOMPARE(results->windowTitle(), Said("Resultados", "Results"));
    QCOMPARE(results->Abas->tabText(0), Said("Gráfico", "Chart"));
    QCOMPARE(results->Abas->tabText(1), Said("Tabela", "Table"));
    CompareTexts(*results, {{"bGuardar", "Guardar execução", "Keep run"},
                            {"bExportarCsv", "Exportar CSV...", "Export CSV..."},
                            {"bExportarPng", "Exportar PNG...", "Export PNG..."},
                            {"bExportarSvg", "Exportar SVG...", "Export SVG..."}});
    // The caption above the list of runs is looked for by its text among all labels of the window,
    // not by an object name.
    QStringList labels;
    for (QLabel *label : results->findChildren<QLabel *>())
      labels << label->text();
    QVERIFY(labels.contains(Said("Execuções:", "Runs:")));
    // The current run has the first row even though no run has been kept yet.
    QCOMPARE(results->lstExecucoes->item(0)->text(), Said("Execução atual", "Current run"));
    QCOMPARE(results->tblValores->model()->headerData(0, Qt::Horizontal).toString(),
             Said("Tempo", "Time"));
    // The chart on screen: its axes, and the model's unit as the box shows it.
    const TChartTexts chart = ScreenChartTexts(QStringLiteral("x"), QString());
    // The unit "x" is no known one and must come through unchanged, while the word around it is
    // translated.
    QCOMPARE(chart.TimeAxis, Said("Tempo (x)", "Time (x)"));
    QCOMPARE(chart.ValueAxis, Said("Valor", "Value"));
    // Keeping a run without one is refused in the language.
    QString refusal;
    // Catches the refusal's text in place of the window's usual report, so that it can be compared
    // below.
    results->ShowError = [&refusal](const QString &text, const QString &) { refusal = text; };
    // Setting the clock to zero leaves no run to keep, so the click that follows has to be
    // refused.
    Model().Results.ZeroClock(Model());
    results->bGuardarClick();
    QCOMPARE(refusal, Said("Não há execução para guardar.", "There is no run to keep."));
  }

  // The names of undo steps are built from the model's names in the language.
  void undoStepsAreNamedInTheLanguage() {
    OpenExample();
    TVariavel *rain = Model().Variables.front().get();
    // Deleting acts on the selection, so the variable is chosen first. Both go through the history
    // as steps of their own, and the menu then names the latest one, the deletion.
    Window().History->RecordStep(Window().Recorder.Choose(rain));
    Window().History->RecordStep(Window().Recorder.DeleteSelected());
    QCOMPARE(
        Action("Desfazer1")->text(),
        Said("&Desfazer apagar %1", "&Undo delete %1").arg(QString::fromStdString(rain->Name)));
  }

  // The print question is a message box: its text and Qt's own buttons in the language.
  void printQuestionSpeaksTheLanguageWithQtsButtons() {
    // Output goes to a PDF in the temporary folder and the choice of printer is answered by a
    // function, so no printer is needed and the code goes straight on to its question.
    Printout().Printer->setOutputFormat(QPrinter::PdfFormat);
    Printout().Printer->setOutputFileName(folder.filePath(QStringLiteral("nada.pdf")));
    Window().Dialogs.ChoosePrinter = [](QPrinter &) { return true; };
    QString question;
    QStringList buttons;
    bool answered = false;
    // The answer is arranged before the click, because the message box runs its own event loop and
    // the click does not return until the box is closed.
    WhenModal<QMessageBox>(
        [&](QMessageBox &box) {
          question = box.text();
          for (QAbstractButton *b : box.buttons())
            buttons << b->text();
          box.button(QMessageBox::No)->click();
        },
        &answered);
    ClickButton(Button("bImprimir"));
    QVERIFY(answered);
    QCOMPARE(question, Said("Pronto para imprimir?", "Ready to print?"));
    // The order of a message box's buttons depends on the platform's style, so the captions are
    // sorted before they are compared.
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons, english ? QStringList({QStringLiteral("&No"), QStringLiteral("&Yes")})
                              : QStringList({QStringLiteral("&Não"), QStringLiteral("&Sim")}));
    // The question was answered with "No", so nothing may have been printed to the file.
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("nada.pdf"))));
  }

  void fileDialogSpeaksTheLanguage() {
    QString title, lookIn, fileName, filter;
    bool answered = false;
    WhenModal<QFileDialog>(
        [&](QFileDialog &d) {
          title = d.windowTitle();
          // These labels belong to the dialog Qt draws itself and their texts come from Qt's own
          // translation, so this also checks that Qt's catalogue is loaded along with the
          // program's.
          lookIn = d.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
          fileName = d.findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text();
          filter = d.nameFilters().value(1);
          // Closes the dialog without choosing a file, which lets the click on the button return.
          d.reject();
        },
        &answered);
    ClickButton(Button("bAbrir"));
    QVERIFY(answered);
    QCOMPARE(title, Said("Abrir", "Open"));
    QCOMPARE(lookIn, Said("Procurar em:", "Look in:"));
    QCOMPARE(fileName, Said("&Nome do arquivo:", "File &name:"));
    QCOMPARE(filter, Said("Todos os arquivos (*.*)", "All files (*.*)"));
  }

  // The interface's language does not change how numbers are written.
  void numbersKeepTheUsersLocale() {
    const QString oneAndAHalf = qEnvironmentVariable("CAUSIM_TEST_NUMBER");
    QVERIFY(!oneAndAHalf.isEmpty());
    QCOMPARE(QLocale().toString(1.5), oneAndAHalf);
    // The second character of "1,5" or "1.5" is the separator that the checks below expect.
    const QChar separator = oneAndAHalf[1];
    QCOMPARE(
        Find<TfVariavel>("fVariavel")->findChild<QLabel *>(QStringLiteral("lAutoMudanca"))->text(),
        QStringLiteral("0") + separator + QStringLiteral("00"));
    OpenExample();
    const QString said = QString::fromStdString(
        DescribeVariable(*Model().Variables.front(), Model().DecimalSeparator));
    // The word follows the interface and the separator follows the locale: English under a locale
    // with a comma must give "Level: 0,5000".
    QVERIFY2(said.contains(Said("\nNível: 0", "\nLevel: 0") + separator + QStringLiteral("5000")),
             qPrintable(said));
  }

  // The recovery question writes its date as its sentence's language does
  // (CAUSIM_TEST_DATE_LOCALE), whatever the regional settings: under C, month names came out
  // in English inside a Portuguese sentence.
  void recoveryDateSpeaksTheLanguage() {
    // The question about a lost model comes when windows start, so the ones from init are ended
    // before the file is prepared.
    EndWindows();
    TModelAutosave lost;
    QVERIFY(lost.Write({"CAUSIM - VERSAO 1.0", "", "FIM"}, QString()).Ok());
    // A lost one, as a dead window leaves it: an autosave nobody holds.
    const QString orphan = QFileInfo(lost.Path()).path() + QStringLiteral("/perdido.csm");
    // QFile::copy does not overwrite, so a file left by an earlier run would make the copy fail.
    QFile::remove(orphan);
    QVERIFY(QFile::copy(lost.Path(), orphan));
    // Once the held autosave is removed, the copy is the only one of the two left to be found.
    lost.Remove();
    // Read before the windows start, since the answer given below deletes the file.
    const QDateTime written = QFileInfo(orphan).lastModified();
    QString said;
    bool answered = false;
    WhenModal<QMessageBox>(
        [&said](QMessageBox &box) {
          said = box.informativeText();
          // The button that discards the copy is found by its role, so the test does not depend on
          // the caption's language.
          for (QAbstractButton *b : box.buttons())
            if (box.buttonRole(b) == QMessageBox::DestructiveRole)
              b->click();
        },
        &answered);
    QVERIFY(StartWindows({}, messages));
    // The question may come only after StartWindows has returned, so the answer is waited for.
    QTRY_VERIFY(answered);
    const QLocale dates(qEnvironmentVariable("CAUSIM_TEST_DATE_LOCALE"));
    // A variable that is unset or names another language, such as C, stops the test here instead
    // of giving a wrong expected date.
    QVERIFY(dates.language() == QLocale::Portuguese || dates.language() == QLocale::English);
    QCOMPARE(
        said,
        Said("Cópia de %1.", "Copy from %1.").arg(dates.toString(written, QLocale::ShortFormat)));
    // Discarding must also delete the copy, or the next start would ask again.
    QVERIFY(!QFile::exists(orphan));
  }

  // Nothing the windows show or give a screen reader stays Portuguese in English, save the
  // few words the two languages share.
  void everyTextChangesWithTheLanguage() {
    std::map<QString, QString> shown[2];
    const char *languages[] = {"pt", "en"};
    for (int i = 0; i < 2; ++i) {
      QVERIFY(StartIn(languages[i]));
      // Both passes open the same model, results window and relationship, so that they contain the
      // same objects and their places can be matched.
      OpenExample();
      Window().Resultados1Click();
      Find<TfRelacionamento>("fRelacionamento")
          ->SetRelationship(Model().Relationships.front().get());
      Find<TfRelacionamento>("fRelacionamento")->FormShow();
      shown[i] = ShownTexts();
    }
    // Words both languages share, and what shows the model and the clock.
    const QStringList shared{QStringLiteral("OK"), QStringLiteral("Normal"),
                             QStringLiteral("Causim"), QStringLiteral("Cancel")};
    // Parts of places, not of texts: a place that contains one of them is left out of the
    // comparison, whatever it shows.
    const QStringList data{QStringLiteral("fEditor:title"),               // the model's file
                           QStringLiteral("/ArquivosRecentes1/QAction#"), // its path
                           QStringLiteral("/lTempo:text"),
                           QStringLiteral("/lTipo2:text"),
                           QStringLiteral("/lAutoMudanca:text"),
                           QStringLiteral("/lIntervalo:text")};
    // Equal counts, together with the check below that each Portuguese place exists in English,
    // mean that both maps have the same places.
    QCOMPARE(shown[0].size(), shown[1].size());
    // Guards against a pass with nothing compared, should the collecting of texts break.
    QVERIFY(shown[0].size() > 150);
    QStringList unchanged;
    for (const auto &[place, portuguese] : shown[0]) {
      QVERIFY2(shown[1].count(place), qPrintable(place));
      const bool isData = std::any_of(data.begin(), data.end(),
                                      [&place](const QString &p) { return place.contains(p); });
      // A text is reported when it is equal in both languages, is not as a whole one of the shared
      // words and does not show data. "Normal" passes as a shared word; a longer caption that
      // merely contains it would not.
      if (shown[1][place] == portuguese && !shared.contains(portuguese) && !isData)
        unchanged << place + QStringLiteral(": ") + portuguese;
    }
    QVERIFY2(unchanged.isEmpty(), qPrintable(unchanged.join(u'\n')));
  }

  // Model files, exported pictures and the results' files are the same in both languages.
  void filesAreTheSameInBothLanguages() {
    // One map per language, from a file's ending to its bytes, so that "pt.svg" and "en.svg" meet
    // under ".svg".
    std::map<QString, QByteArray> written[2];
    const char *languages[] = {"pt", "en"};
    for (int i = 0; i < 2; ++i) {
      QVERIFY(StartIn(languages[i]));
      OpenExample();
      UnitBox()->setCurrentIndex(2);    // "horas", as a user picks it
      Model().Run.SetInterval(1000000); // no tick but those below
      Animation().bPlayClick();
      // The ticks are called by hand, so both runs have the same number of steps however fast the
      // machine is.
      for (int tick = 0; tick < 25; ++tick)
        Animation().RelogioTimer();
      Animation().SpeedButton2Click();
      const QString prefix = folder.filePath(QLatin1String(languages[i]));
      // Answers the save dialog with this pass's own file. It refers to the local prefix, so it is
      // set again in each pass and used while that prefix exists.
      Window().Dialogs.ChooseFileToSave = [&](const QString &) { return prefix + ".csm"; };
      Document().SalvarComo1Click();
      QVERIFY(Exports().ExportModelImage(prefix + "-2x.png", 2));
      QVERIFY(Exports().ExportModelImage(prefix + ".svg", 0));
      Window().Resultados1Click();
      TfResultados *results = ResultsWindow();
      // The same size in both passes, so that a window fitted to longer or shorter captions cannot
      // appear as a difference between the charts.
      results->resize(900, 600);
      QVERIFY(QTest::qWaitForWindowExposed(results));
      QVERIFY(results->ExportCsv(prefix + "-results.csv"));
      QVERIFY(results->ExportChartPng(prefix + "-chart.png"));
      QVERIFY(results->ExportChartSvg(prefix + "-chart.svg"));
      QVERIFY(messages.isEmpty());
      for (const char *file :
           {".csm", "-2x.png", ".svg", "-results.csv", "-chart.png", "-chart.svg"}) {
        // Opened without text translation, so line ends are compared exactly as written.
        QFile f(prefix + file);
        QVERIFY(f.open(QIODevice::ReadOnly));
        written[i][QLatin1String(file)] = f.readAll();
      }
    }
    for (const auto &[file, bytes] : written[0]) {
      // Two empty files would be equal, so emptiness is ruled out first.
      QVERIFY2(!bytes.isEmpty(), qPrintable(file));
      QVERIFY2(bytes == written[1][file], qPrintable(file + QStringLiteral(" differs")));
    }
    // Equality alone would also hold if both runs had written English. The English run's files are
    // therefore checked for the Portuguese unit on a line of its own, the fixed name of the live
    // run and the Portuguese axis title, although the chart on screen is translated.
    QVERIFY(written[1][".csm"].contains("\r\nhoras\r\n"));
    QVERIFY(written[1]["-results.csv"].contains(kLiveRunName));
    QVERIFY(written[1]["-chart.svg"].contains("Tempo (horas)"));
  }
};

// Provides main() with an application object and runs the private slots as tests. The class is
// declared in a source file, so its generated moc code has to be included after it.
QTEST_MAIN(InterfaceLanguageTest)
#include "InterfaceLanguageTest.moc"
