// causim's command line outside the window, read top to bottom from the table of options
// (cli/OptionTable.h), which also makes the help. The short usage shown after a mistake
// (kHeadlessUsage) is written by hand: keep it in step with the table.
#include "cli/HeadlessOptions.h"

#include "cli/ArgumentReader.h"
#include "cli/OptionTable.h"
#include "cli/OptionValues.h"
#include "editor/uEditor.h"
#include "image/AnimationGif.h"
#include "platform/UserText.h"

#include <QtGlobal>

#ifndef CAUSIM_VERSION
// Stands in when the build defines no version; VersionText joins it to other text, so it must be a
// string literal.
#define CAUSIM_VERSION "0"
#endif

namespace causim {

// The macro only marks the text for translation and leaves it in Portuguese; the code that shows
// it has to look it up under "CommandLine".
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

// The upper bound of --jobs, also named in its error message.
constexpr int kMaxJobs = 1024;

TResult Usage(std::string reason) {
  return TResult::Failure(TResultKind::BadUsage, std::move(reason));
}

// A value name or description as shown.
std::string Shown(const char *text) {
  return *text ? Tr("CommandLine", text) : std::string();
}

// --simulate, --ticks and --method.
TResult ReadModelAndTicks(const TGivenOptions &given, THeadlessOptions &o) {
  // The one option a run cannot do without; --help and --version never get this far.
  if (!given.IsSet("simulate"))
    return Usage(Tr("CommandLine", "falta --simulate MODELO.csm"));
  o.ModelPath = given.Value("simulate");
  if (given.IsSet("ticks")) {
    // Zero ticks are accepted, only negative or unreadable numbers are refused. Without the option
    // the default of THeadlessOptions, 100, stays.
    const auto ticks = ArgumentInt64(given.Value("ticks"));
    if (!ticks || *ticks < 0)
      return Usage(Fill(Tr("CommandLine", "--ticks pede um inteiro não negativo: %1"),
                        {given.Value("ticks")}));
    o.Ticks = *ticks;
  }
  // The names are matched exactly, in lower case. Without the option Method stays empty, and
  // PrepareRun then leaves the editor's method as it is.
  if (given.IsSet("method")) {
    const std::string method = given.Value("method");
    if (method == "euler")
      o.Method = TMethod::Euler;
    else if (method == "rk4")
      o.Method = TMethod::RungeKutta;
    else
      return Usage(Fill(Tr("CommandLine", "--method pede euler ou rk4: %1"), {method}));
  }
  return TResult::Success();
}

// Every output's path, --gif-every, and the sizes of the pictures.
TResult ReadOutputs(const TGivenOptions &given, THeadlessOptions &o) {
  // The table holds for each output a pointer to its member of THeadlessOptions, so a new output
  // needs no line here. This loop comes first because the checks below read the paths it sets.
  for (const TOptionSpec *output : OutputOptions())
    if (given.IsSet(output->Name))
      o.*output->Output = given.Value(output->Name);
  if (given.IsSet("gif-every")) {
    const auto every = ArgumentInt64(given.Value("gif-every"));
    if (!every || *every < 1)
      return Usage(Fill(Tr("CommandLine", "--gif-every pede um inteiro positivo: %1"),
                        {given.Value("gif-every")}));
    if (!o.GifPath)
      return Usage(Tr("CommandLine", "--gif-every pede --gif"));
    o.GifEvery = *every;
  }
  // "-" is standard output for every output; two would mix there.
  const TOptionSpec *toStandardOutput = nullptr;
  // Remembers the first output sent to "-" and refuses the second, naming both in the order of
  // OutputOptions: "--csv -" with "--loops -" fails, either one alone passes.
  for (const TOptionSpec *output : OutputOptions()) {
    if (!(o.*output->Output) || *(o.*output->Output) != "-")
      continue;
    if (toStandardOutput)
      return Usage(Fill(Tr("CommandLine", "--%1 e --%2 não podem ir ambos para a saída padrão"),
                        {toStandardOutput->Name, output->Name}));
    toStandardOutput = output;
  }
  for (const char *name : {"graph-size", "area-size"}) {
    if (!given.IsSet(name))
      continue;
    // Compared as a string, since two const char pointers would compare addresses and not text.
    const bool graph = std::string(name) == "graph-size";
    if (!ParseSize(given.Value(name), graph ? o.GraphWidth : o.AreaWidth,
                   graph ? o.GraphHeight : o.AreaHeight))
      return Usage(Fill(Tr("CommandLine", "--%1 pede LARGURAxALTURA (1 a %2): %3"),
                        {name, std::to_string(kMaxPictureSide), given.Value(name)}));
  }
  // Checked after both sizes are read, because the frame is made of the two pictures and each may
  // pass alone while the frame is too large.
  if (o.GifPath) {
    const TFrameLayout frame =
        FrameLayoutFor(o.AreaWidth, o.AreaHeight, o.GraphWidth, o.GraphHeight);
    // Widened before multiplying: 65536 x 32768 is 2147483648, one more than a 32-bit int holds.
    if (static_cast<long long>(frame.Width) * frame.Height > kMaxFramePixels)
      return Usage(
          Fill(Tr("CommandLine", "--gif: um quadro de %1 x %2 pixels (--area-size sobre "
                                 "--graph-size) passa dos %3 (8192 x 16384) de uma animação"),
               {std::to_string(frame.Width), std::to_string(frame.Height),
                std::to_string(kMaxFramePixels)}));
  }
  return TResult::Success();
}

// --set and --sweep: no parameter twice, and not more variants than a sweep may make.
TResult ReadChanges(const TGivenOptions &given, THeadlessOptions &o) {
  // The sets are read before the sweeps so that each sweep can be compared with all of them below.
  for (const std::string &text : given.Values("set")) {
    TOverride set;
    if (TResult parsed = ParseSet(text, set); !parsed.Ok())
      return parsed;
    o.Sets.push_back(set);
  }
  // The number of variants is the product of the counts: sweeps of 1000 and 1000 make 1000000 and
  // pass, a third of 2 makes 2000000 and is refused.
  long long runs = 1;
  for (const std::string &text : given.Values("sweep")) {
    TSweep sweep;
    if (TResult parsed = ParseSweep(text, sweep); !parsed.Ok())
      return parsed;
    for (const TSweep &other : o.Sweeps)
      if (other.Parameter.Text == sweep.Parameter.Text)
        return Usage(
            Fill(Tr("CommandLine", "--sweep %1 foi dada mais de uma vez"), {sweep.Parameter.Text}));
    for (const TOverride &set : o.Sets)
      if (set.Parameter.Text == sweep.Parameter.Text)
        return Usage(
            Fill(Tr("CommandLine", "%1 está em --set e em --sweep"), {sweep.Parameter.Text}));
    runs *= sweep.Count;
    // Tested after each factor, so the product starts every step at no more than a million, and a
    // million times an int fits in 64 bits.
    if (runs > kMaxSweepRuns)
      return Usage(Fill(Tr("CommandLine", "--sweep pede mais de %1 variantes"),
                        {std::to_string(kMaxSweepRuns)}));
    o.Sweeps.push_back(sweep);
  }
  return TResult::Success();
}

// --jobs, --summary and --shard, and what a sweep needs and refuses.
TResult ReadSweepRun(const TGivenOptions &given, THeadlessOptions &o) {
  // Zero cannot be asked for, although the default of 0 has a meaning of its own: one thread per
  // core.
  if (given.IsSet("jobs")) {
    const auto jobs = ArgumentInt(given.Value("jobs"));
    if (!jobs || *jobs < 1 || *jobs > kMaxJobs)
      return Usage(Fill(Tr("CommandLine", "--jobs pede um inteiro de 1 a %1: %2"),
                        {std::to_string(kMaxJobs), given.Value("jobs")}));
    o.Jobs = *jobs;
  }
  o.Summary = given.IsSet("summary");
  if (given.IsSet("shard") && !ParseShard(given.Value("shard"), o.Shard))
    return Usage(Fill(Tr("CommandLine", "--shard pede K/N, inteiros com 1 <= K <= N <= %1: %2"),
                      {std::to_string(kMaxSweepRuns), given.Value("shard")}));
  // Relies on ReadChanges having filled Sweeps already.
  if (given.IsSet("shard") && o.Sweeps.empty())
    return Usage(Tr("CommandLine", "--shard pede --sweep: divide as variantes de uma varredura"));
  // The rules below concern sweeps only; a single run may do without --csv and use every output.
  if (o.Sweeps.empty())
    return TResult::Success();
  // RunSweepCommand dereferences CsvPath without asking, so a sweep must not get past here without
  // one.
  if (!o.CsvPath)
    return Usage(Tr("CommandLine", "--sweep pede --csv: as variantes vão para um só CSV"));
  for (const TOptionSpec *output : OutputOptions())
    if (o.*output->Output && !output->WithSweep)
      return Usage(Fill(Tr("CommandLine", "--%1 não combina com --sweep (um só arquivo para todas "
                                          "as variantes)"),
                        {output->Name}));
  return TResult::Success();
}

// Command is left at its default, BadUsage, which is what makes the caller report Problem.
TCommandLine Bad(TResult problem) {
  TCommandLine line;
  line.Problem = std::move(problem);
  return line;
}

} // namespace

// The last separator differs from the others: three names give "level, selfchange e threshold" by
// default, and commas throughout when `last` is ", ", as HelpText asks. One name gets no
// separator, and no names give an empty text.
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

// Expects i from 0 to Count - 1. From 0 to 10 with a Count of 5, i = 1 gives 0 + 10 * 1 / 4 = 2.5.
// The ends are returned as given because rounding could miss To. Testing i == 0 first also keeps a
// Count of 1 from dividing by zero.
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
  for (const TOptionSpec &option : OptionTable()) {
    std::string left = "  " + option.Dashed();
    if (option.TakesValue())
      left += " " + Shown(option.ValueName);
    // Descriptions start at column 28. A left part of 27 is padded with one space; one of 28 would
    // touch its description, so that goes to the next line, indented alike.
    if (left.size() < 28)
      left.resize(28, ' ');
    else
      left += "\n" + std::string(28, ' ');
    text += left + Shown(option.Description) + "\n";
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
  // Help wins over every mistake, wherever it stands.
  for (const std::string &a : args)
    if (a == "--help" || a == "-h")
      return {TCommand::Help, {}, {}};
  TGivenOptions given;
  if (TResult read = ReadArguments(args, given); !read.Ok())
    return Bad(std::move(read));
  // Asked after ReadArguments, so an unknown option still wins over --version, but before the
  // readers below, so --version needs no --simulate.
  if (given.IsSet("version"))
    return {TCommand::Version, {}, {}};

  TCommandLine line;
  line.Command = TCommand::Run;
  // The order matters: ReadSweepRun checks the paths set by ReadOutputs and the sweeps set by
  // ReadChanges. The first problem ends the reading, and Bad returns a new TCommandLine, so
  // half-filled options are dropped.
  for (const auto read : {ReadModelAndTicks, ReadOutputs, ReadChanges, ReadSweepRun})
    if (TResult problem = read(given, line.Options); !problem.Ok())
      return Bad(std::move(problem));
  return line;
}

} // namespace causim
