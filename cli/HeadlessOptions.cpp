// Parsing of causim's command line outside the window, through QCommandLineParser; the
// help text is made from the same table of options. The short usage shown after a
// mistake (kHeadlessUsage) is written by hand: keep it in step with the table.
#include "cli/HeadlessOptions.h"

#include "editor/uEditor.h"
#include "image/AnimationGif.h"
#include "platform/NumberFormat.h"
#include "platform/UserText.h"

#include <QCommandLineParser>

#include <array>
#include <string_view>

#ifndef CAUSIM_VERSION
#define CAUSIM_VERSION "0"
#endif

namespace causim {

const char *const kHeadlessUsage = QT_TRANSLATE_NOOP(
    "CommandLine",
    "uso: causim --simulate MODELO.csm [--ticks N] [--method euler|rk4] [--csv SAIDA|-]\n"
    "            [--png SAIDA.png] [--model-png SAIDA.png] [--save SAIDA.csm]\n"
    "            [--model-svg SAIDA.svg] [--graph-svg SAIDA.svg]\n"
    "            [--gif SAIDA.gif [--gif-every N]]\n"
    "            [--export-insightmaker SAIDA.InsightMaker]\n"
    "            [--graph-size LxA] [--area-size LxA] [--set NOME.CAMPO=VALOR]...\n"
    "            [--sweep NOME.CAMPO=DE:ATE:N]... [--jobs N] [--summary]\n"
    "            [--shard K/N] [--loops SAIDA|-] [--loop-scores SAIDA|-]\n"
    "     causim --help mostra todas as opções\n");

namespace {

constexpr int kMaxPictureSide = 16384;

// The options that name an output, in the order of the help.
constexpr const char *kOutputOptions[] = {
    "csv", "png",  "model-png",           "model-svg", "graph-svg",
    "gif", "save", "export-insightmaker", "loops",     "loop-scores"};
constexpr int kMaxJobs = 1024;

TResult Usage(std::string reason) {
  return TResult::Failure(TResultKind::BadUsage, std::move(reason));
}

// The value names and descriptions are marked for translation and shown translated.
struct TOptionEntry {
  const char *Name;
  const char *ValueName; // empty for a switch
  const char *Description;
  bool Repeatable = false;
};

const std::array<TOptionEntry, 24> kOptions = {{
    {"simulate", QT_TRANSLATE_NOOP("CommandLine", "MODELO.csm"),
     QT_TRANSLATE_NOOP("CommandLine", "anima o modelo sem janela")},
    {"ticks", "N", QT_TRANSLATE_NOOP("CommandLine", "passos da animação (padrão 100)")},
    {"method", "euler|rk4",
     QT_TRANSLATE_NOOP("CommandLine", "método de integração (padrão: o do modelo)")},
    {"csv", QT_TRANSLATE_NOOP("CommandLine", "SAIDA|-"),
     QT_TRANSLATE_NOOP("CommandLine", "CSV dos valores a cada passo (- : saída padrão)")},
    {"png", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.png"),
     QT_TRANSLATE_NOOP("CommandLine", "imagem do gráfico depois da animação")},
    {"model-png", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.png"),
     QT_TRANSLATE_NOOP("CommandLine", "imagem da área do modelo depois da animação")},
    {"model-svg", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.svg"),
     QT_TRANSLATE_NOOP("CommandLine", "desenho da área do modelo em SVG depois da animação")},
    {"graph-svg", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.svg"),
     QT_TRANSLATE_NOOP("CommandLine", "gráfico de resultados da animação inteira em SVG")},
    {"gif", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.gif"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "animação GIF da área do modelo e do gráfico, passo 0 a --ticks")},
    {"gif-every", "N",
     QT_TRANSLATE_NOOP("CommandLine", "um quadro do GIF a cada N passos (padrão 1)")},
    {"save", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.csm"),
     QT_TRANSLATE_NOOP("CommandLine", "grava o modelo depois da animação")},
    {"export-insightmaker", QT_TRANSLATE_NOOP("CommandLine", "SAIDA.InsightMaker"),
     QT_TRANSLATE_NOOP("CommandLine", "o modelo no formato do Insight Maker, antes da animação")},
    {"graph-size", QT_TRANSLATE_NOOP("CommandLine", "LxA"),
     QT_TRANSLATE_NOOP("CommandLine", "tamanho da imagem do gráfico (padrão 800x100)")},
    {"area-size", QT_TRANSLATE_NOOP("CommandLine", "LxA"),
     QT_TRANSLATE_NOOP("CommandLine", "tamanho da imagem do modelo (padrão 800x600)")},
    {"set", QT_TRANSLATE_NOOP("CommandLine", "NOME.CAMPO=VALOR"),
     QT_TRANSLATE_NOOP("CommandLine", "muda um valor antes da animação (repetível)"), true},
    {"sweep", QT_TRANSLATE_NOOP("CommandLine", "NOME.CAMPO=DE:ATE:N"),
     QT_TRANSLATE_NOOP("CommandLine", "N variantes de DE a ATE, em paralelo (repetível)"), true},
    {"jobs", "N",
     QT_TRANSLATE_NOOP("CommandLine", "variantes ao mesmo tempo (padrão: uma por núcleo)")},
    {"summary", "",
     QT_TRANSLATE_NOOP("CommandLine", "uma linha por animação em vez de uma por passo")},
    {"shard", "K/N",
     QT_TRANSLATE_NOOP("CommandLine",
                       "só as variantes de número K módulo N, para dividir a varredura")},
    {"loops", QT_TRANSLATE_NOOP("CommandLine", "SAIDA|-"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "CSV dos laços de realimentação do modelo (- : saída padrão)")},
    {"loop-scores", QT_TRANSLATE_NOOP("CommandLine", "SAIDA|-"),
     QT_TRANSLATE_NOOP("CommandLine",
                       "CSV da pontuação relativa de cada laço a cada passo (- : saída padrão)")},
    // Taken out of the arguments before these are parsed (translations/LanguageChoice.h).
    {"lang", "pt|en",
     QT_TRANSLATE_NOOP("CommandLine", "idioma das janelas e mensagens (padrão: o do sistema)")},
    {"help", "", QT_TRANSLATE_NOOP("CommandLine", "mostra esta ajuda")},
    {"version", "", QT_TRANSLATE_NOOP("CommandLine", "mostra a versão")},
}};

// A value name or description as shown.
std::string Shown(const char *text) {
  return *text ? Tr("CommandLine", text) : std::string();
}

// Arguments travel through Qt byte for byte: paths need not be valid text.
QString FromBytes(const std::string &s) {
  return QString::fromLatin1(s.data(), static_cast<qsizetype>(s.size()));
}
std::string ToBytes(const QString &s) {
  return s.toLatin1().toStdString();
}

// The number readers skip leading spaces, as the model file's lines need; an argument
// may not start with one.
bool StartsWithSpace(const std::string &text) {
  return !text.empty() && text[0] == ' ';
}
std::optional<int> ArgumentInt(const std::string &text) {
  return StartsWithSpace(text) ? std::nullopt : ParseInt(text);
}
std::optional<long long> ArgumentInt64(const std::string &text) {
  return StartsWithSpace(text) ? std::nullopt : ParseInt64(text);
}

bool ParseSize(const std::string &text, int &width, int &height) {
  const size_t x = text.find('x');
  if (x == std::string::npos)
    return false;
  const auto w = ArgumentInt(text.substr(0, x)), h = ArgumentInt(text.substr(x + 1));
  if (!w || !h)
    return false;
  if (*w < 1 || *h < 1 || *w > kMaxPictureSide || *h > kMaxPictureSide)
    return false;
  width = *w;
  height = *h;
  return true;
}

// A number as scripts write it: a point for the decimals, whatever the user's locale.
std::optional<double> ParseNumber(const std::string &text) {
  if (text.empty() || StartsWithSpace(text))
    return std::nullopt;
  return ParseDouble(text, '.');
}

// NAME.FIELD before the last '=', split at the last '.': names may hold dots, fields not.
TResult ParseParameter(const std::string &option, const std::string &text, TParameter &parameter,
                       std::string &value) {
  const size_t equals = text.rfind('=');
  const size_t dot = equals == std::string::npos ? equals : text.rfind('.', equals);
  if (equals == std::string::npos || dot == std::string::npos || dot == 0)
    return Usage(Fill(option == "--set" ? Tr("CommandLine", "%1 pede NOME.CAMPO=VALOR: %2")
                                        : Tr("CommandLine", "%1 pede NOME.CAMPO=DE:ATE:N: %2"),
                      {option, text}));
  parameter.Object = text.substr(0, dot);
  parameter.Field = text.substr(dot + 1, equals - dot - 1);
  parameter.Text = text.substr(0, equals);
  value = text.substr(equals + 1);
  for (const char *f : kParameterFields)
    if (parameter.Field == f)
      return TResult::Success();
  return Usage(Fill(Tr("CommandLine", "%1: campo desconhecido \"%2\" (os campos são %3): %4"),
                    {option, parameter.Field, NamesInWords(kParameterFields), text}));
}

// K/N, 1 <= K <= N.
bool ParseShard(const std::string &text, TShard &shard) {
  const size_t slash = text.find('/');
  if (slash == std::string::npos)
    return false;
  const auto index = ArgumentInt(text.substr(0, slash)),
             count = ArgumentInt(text.substr(slash + 1));
  if (!index || !count || *index < 1 || *index > *count || *count > kMaxSweepRuns)
    return false;
  shard = {*index, *count};
  return true;
}

TResult ParseSet(const std::string &text, TOverride &set) {
  std::string value;
  if (TResult named = ParseParameter("--set", text, set.Parameter, value); !named.Ok())
    return named;
  const auto number = ParseNumber(value);
  if (!number)
    return Usage(Fill(Tr("CommandLine", "--set %1 pede um número com ponto decimal: %2"),
                      {set.Parameter.Text, value}));
  set.Value = *number;
  return TResult::Success();
}

TResult ParseSweep(const std::string &text, TSweep &sweep) {
  std::string range;
  if (TResult named = ParseParameter("--sweep", text, sweep.Parameter, range); !named.Ok())
    return named;
  const size_t first = range.find(':');
  const size_t second = first == std::string::npos ? first : range.find(':', first + 1);
  std::optional<double> from, to;
  std::optional<int> count;
  if (second != std::string::npos) {
    from = ParseNumber(range.substr(0, first));
    to = ParseNumber(range.substr(first + 1, second - first - 1));
    count = ArgumentInt(range.substr(second + 1));
  }
  if (!from || !to || !count || *count < 1 || *count > kMaxSweepRuns)
    return Usage(Fill(
        Tr("CommandLine", "--sweep %1 pede DE:ATE:N (números com ponto decimal, N de 1 a %2): %3"),
        {sweep.Parameter.Text, std::to_string(kMaxSweepRuns), range}));
  sweep.From = *from;
  sweep.To = *to;
  sweep.Count = *count;
  return TResult::Success();
}

// The option QCommandLineParser's message is about: the text between its quotes.
std::string OptionInMessage(const QString &message) {
  const qsizetype open = message.indexOf(u'\'');
  const qsizetype close = message.indexOf(u'\'', open + 1);
  return open < 0 || close < 0 ? std::string() : ToBytes(message.mid(open + 1, close - open - 1));
}

std::string Dashed(const QString &name) {
  return (name.size() == 1 ? "-" : "--") + ToBytes(name);
}

TCommandLine Bad(std::string error) {
  TCommandLine line;
  line.Problem = Usage(std::move(error));
  return line;
}

TCommandLine Bad(TResult problem) {
  TCommandLine line;
  line.Problem = std::move(problem);
  return line;
}

} // namespace

std::string NamesInWords(std::span<const char *const> names, const char *last) {
  const std::string before = last ? std::string(last) : Tr("CommandLine", " e ");
  std::string text;
  for (size_t i = 0; i < names.size(); ++i) {
    if (i > 0)
      text += i + 1 == names.size() ? before : ", ";
    text += names[i];
  }
  return text;
}

double TSweep::Value(int i) const {
  if (i == 0)
    return From;
  if (i == Count - 1)
    return To;
  return From + (To - From) * i / (Count - 1);
}

std::string HelpText() {
  std::string text =
      Tr("CommandLine", "uso: causim [MODELO.csm]                      abre a janela\n"
                        "     causim --simulate MODELO.csm [opções]   anima sem "
                        "janela\n\nopções:\n");
  for (const TOptionEntry &entry : kOptions) {
    std::string left = std::string("  --") + entry.Name;
    if (*entry.ValueName)
      left += " " + Shown(entry.ValueName);
    if (left.size() < 28)
      left.resize(28, ' ');
    else
      left += "\n" + std::string(28, ' ');
    text += left + Shown(entry.Description) + "\n";
  }
  text += Fill(Tr("CommandLine", "\nCAMPO: %1 (variável NOME) ou %2 (relacionamento\n"
                                 "Origem>Destino); números com ponto decimal\n"),
               {NamesInWords(kVariableFields, ", "), kRelationshipField});
  text += Tr("CommandLine", "\n- no lugar de SAIDA: a saída padrão, para uma das saídas só (uma "
                            "imagem\nnão vai para um terminal)\n");
  text += Tr("CommandLine",
             "\nestado de saída: 0 feito; 2 opções erradas ou entrada inválida (modelo ilegível,\n"
             "nome, campo ou valor errado, saída que não pode ser gravada); 1 outra falha\n");
  return text;
}

std::string VersionText() {
  return std::string("causim ") + CAUSIM_VERSION + "\n";
}

TCommandLine ParseCommandLine(const std::vector<std::string> &args) {
  for (const std::string &a : args)
    if (a == "--help" || a == "-h")
      return {TCommand::Help, {}, {}};

  QCommandLineParser parser;
  for (const TOptionEntry &entry : kOptions)
    parser.addOption(*entry.ValueName ? QCommandLineOption(QString::fromLatin1(entry.Name),
                                                           QString::fromUtf8(entry.Description),
                                                           QString::fromUtf8(entry.ValueName))
                                      : QCommandLineOption(QString::fromLatin1(entry.Name),
                                                           QString::fromUtf8(entry.Description)));
  QStringList list{QStringLiteral("causim")};
  for (const std::string &a : args)
    list << FromBytes(a);
  if (!parser.parse(list)) {
    if (!parser.unknownOptionNames().isEmpty())
      return Bad(Fill(Tr("CommandLine", "opção desconhecida: %1"),
                      {Dashed(parser.unknownOptionNames().first())}));
    const QString message = parser.errorText();
    const std::string option = OptionInMessage(message);
    if (message.startsWith(QLatin1String("Missing value")))
      return Bad(Fill(Tr("CommandLine", "%1 pede um valor"), {option}));
    if (message.startsWith(QLatin1String("Unexpected value")))
      return Bad(Fill(Tr("CommandLine", "%1 não leva valor"), {option}));
    return Bad(ToBytes(message));
  }
  if (!parser.positionalArguments().isEmpty())
    return Bad(Fill(Tr("CommandLine", "argumento inesperado: %1"),
                    {ToBytes(parser.positionalArguments().first())}));
  for (const TOptionEntry &entry : kOptions)
    if (!entry.Repeatable && parser.values(QString::fromLatin1(entry.Name)).size() > 1)
      return Bad(Fill(Tr("CommandLine", "--%1 foi dada mais de uma vez"), {entry.Name}));
  if (parser.isSet(QStringLiteral("version")))
    return {TCommand::Version, {}, {}};

  TCommandLine line;
  line.Command = TCommand::Run;
  THeadlessOptions &o = line.Options;
  auto value = [&](const char *name) { return ToBytes(parser.value(QString::fromLatin1(name))); };
  auto isSet = [&](const char *name) { return parser.isSet(QString::fromLatin1(name)); };

  if (!isSet("simulate"))
    return Bad(Tr("CommandLine", "falta --simulate MODELO.csm"));
  o.ModelPath = value("simulate");
  if (isSet("ticks")) {
    const auto ticks = ArgumentInt64(value("ticks"));
    if (!ticks || *ticks < 0)
      return Bad(
          Fill(Tr("CommandLine", "--ticks pede um inteiro não negativo: %1"), {value("ticks")}));
    o.Ticks = *ticks;
  }
  if (isSet("method")) {
    if (value("method") == "euler")
      o.Method = TMethod::Euler;
    else if (value("method") == "rk4")
      o.Method = TMethod::RungeKutta;
    else
      return Bad(Fill(Tr("CommandLine", "--method pede euler ou rk4: %1"), {value("method")}));
  }
  if (isSet("csv"))
    o.CsvPath = value("csv");
  if (isSet("png"))
    o.GraphPngPath = value("png");
  if (isSet("model-png"))
    o.ModelPngPath = value("model-png");
  if (isSet("model-svg"))
    o.ModelSvgPath = value("model-svg");
  if (isSet("graph-svg"))
    o.GraphSvgPath = value("graph-svg");
  if (isSet("save"))
    o.SavePath = value("save");
  if (isSet("loops"))
    o.LoopsPath = value("loops");
  if (isSet("gif"))
    o.GifPath = value("gif");
  if (isSet("gif-every")) {
    const auto every = ArgumentInt64(value("gif-every"));
    if (!every || *every < 1)
      return Bad(Fill(Tr("CommandLine", "--gif-every pede um inteiro positivo: %1"),
                      {value("gif-every")}));
    if (!o.GifPath)
      return Bad(Tr("CommandLine", "--gif-every pede --gif"));
    o.GifEvery = *every;
  }
  if (isSet("loop-scores"))
    o.LoopScoresPath = value("loop-scores");
  if (isSet("export-insightmaker"))
    o.InsightMakerPath = value("export-insightmaker");
  // "-" is standard output for every output; two would mix there.
  const char *toStandardOutput = nullptr;
  for (const char *name : kOutputOptions) {
    if (!isSet(name) || value(name) != "-")
      continue;
    if (toStandardOutput)
      return Bad(Fill(Tr("CommandLine", "--%1 e --%2 não podem ir ambos para a saída padrão"),
                      {toStandardOutput, name}));
    toStandardOutput = name;
  }
  for (const char *name : {"graph-size", "area-size"}) {
    if (!isSet(name))
      continue;
    const bool graph = std::string(name) == "graph-size";
    if (!ParseSize(value(name), graph ? o.GraphWidth : o.AreaWidth,
                   graph ? o.GraphHeight : o.AreaHeight))
      return Bad(Fill(Tr("CommandLine", "--%1 pede LARGURAxALTURA (1 a %2): %3"),
                      {name, std::to_string(kMaxPictureSide), value(name)}));
  }
  if (o.GifPath) {
    const TFrameLayout frame =
        FrameLayoutFor(o.AreaWidth, o.AreaHeight, o.GraphWidth, o.GraphHeight);
    if (static_cast<long long>(frame.Width) * frame.Height > kMaxFramePixels)
      return Bad(
          Fill(Tr("CommandLine", "--gif: um quadro de %1 x %2 pixels (--area-size sobre "
                                 "--graph-size) passa dos %3 (8192 x 16384) de uma animação"),
               {std::to_string(frame.Width), std::to_string(frame.Height),
                std::to_string(kMaxFramePixels)}));
  }
  for (const QString &text : parser.values(QStringLiteral("set"))) {
    TOverride set;
    if (TResult parsed = ParseSet(ToBytes(text), set); !parsed.Ok())
      return Bad(std::move(parsed));
    o.Sets.push_back(set);
  }
  long long runs = 1;
  for (const QString &text : parser.values(QStringLiteral("sweep"))) {
    TSweep sweep;
    if (TResult parsed = ParseSweep(ToBytes(text), sweep); !parsed.Ok())
      return Bad(std::move(parsed));
    for (const TSweep &other : o.Sweeps)
      if (other.Parameter.Text == sweep.Parameter.Text)
        return Bad(
            Fill(Tr("CommandLine", "--sweep %1 foi dada mais de uma vez"), {sweep.Parameter.Text}));
    for (const TOverride &set : o.Sets)
      if (set.Parameter.Text == sweep.Parameter.Text)
        return Bad(
            Fill(Tr("CommandLine", "%1 está em --set e em --sweep"), {sweep.Parameter.Text}));
    runs *= sweep.Count;
    if (runs > kMaxSweepRuns)
      return Bad(Fill(Tr("CommandLine", "--sweep pede mais de %1 variantes"),
                      {std::to_string(kMaxSweepRuns)}));
    o.Sweeps.push_back(sweep);
  }
  if (isSet("jobs")) {
    const auto jobs = ArgumentInt(value("jobs"));
    if (!jobs || *jobs < 1 || *jobs > kMaxJobs)
      return Bad(Fill(Tr("CommandLine", "--jobs pede um inteiro de 1 a %1: %2"),
                      {std::to_string(kMaxJobs), value("jobs")}));
    o.Jobs = *jobs;
  }
  o.Summary = isSet("summary");
  if (isSet("shard") && !ParseShard(value("shard"), o.Shard))
    return Bad(Fill(Tr("CommandLine", "--shard pede K/N, inteiros com 1 <= K <= N <= %1: %2"),
                    {std::to_string(kMaxSweepRuns), value("shard")}));
  if (isSet("shard") && o.Sweeps.empty())
    return Bad(Tr("CommandLine", "--shard pede --sweep: divide as variantes de uma varredura"));
  if (!o.Sweeps.empty()) {
    if (!o.CsvPath)
      return Bad(Tr("CommandLine", "--sweep pede --csv: as variantes vão para um só CSV"));
    for (const char *name : kOutputOptions)
      if (isSet(name) && std::string_view(name) != "csv")
        return Bad(Fill(Tr("CommandLine", "--%1 não combina com --sweep (um só arquivo para todas "
                                          "as variantes)"),
                        {name}));
  }
  return line;
}

} // namespace causim
