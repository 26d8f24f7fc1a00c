/*
 * Keeps the constant table of command-line options and answers three kinds of question about it:
 * the whole table, one option by name, and the options that name an output. The answers are views
 * of, or pointers to, entries of the one static array, so they stay valid while the program runs
 * and can be compared by address. An entry counts as an output when its Output member pointer is
 * set. The order of the entries carries through to the views, so moving an entry changes what
 * callers see first.
 */
#include "cli/OptionTable.h"

#include "platform/UserText.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <vector>

namespace causim {

namespace {

using O = THeadlessOptions;

// The size must equal the number of entries: one entry too many does not compile, while one too
// few leaves a last element with a null Name, which FindOption would then compare. Entries without
// designators fill Name, ValueName, Description and then Repeatable, which is why "set" and
// "sweep" end in true. An empty ValueName makes a switch, as for "summary". QT_TRANSLATE_NOOP only
// marks a text and leaves it as written, so whoever shows it must look it up in the "CommandLine"
// context.
const std::array<TOptionSpec, 24> kOptions = {{
    {"simulate", QT_TRANSLATE_NOOP("CommandLine", "MODELO.csm"),
     QT_TRANSLATE_NOOP("CommandLine", "anima o modelo sem janela")},
    {"ticks", "N", QT_TRANSLATE_NOOP("CommandLine", "passos da animação (padrão 100)")},
    {"method", "euler|rk4",
     QT_TRANSLATE_NOOP("CommandLine", "método de integração (padrão: o do modelo)")},
    {.Name = "csv",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA|-"),
     .Description =
         QT_TRANSLATE_NOOP("CommandLine", "CSV dos valores a cada passo (- : saída padrão)"),
     .Output = &O::CsvPath,
     .WithSweep = true},
    {.Name = "png",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.png"),
     .Description = QT_TRANSLATE_NOOP("CommandLine", "imagem do gráfico depois da animação"),
     .Output = &O::GraphPngPath,
     .Image = true,
     .Final = WriteGraphPng},
    {.Name = "model-png",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.png"),
     .Description = QT_TRANSLATE_NOOP("CommandLine", "imagem da área do modelo depois da animação"),
     .Output = &O::ModelPngPath,
     .Image = true,
     .Final = WriteModelPng},
    {.Name = "model-svg",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.svg"),
     .Description =
         QT_TRANSLATE_NOOP("CommandLine", "desenho da área do modelo em SVG depois da animação"),
     .Output = &O::ModelSvgPath,
     .Final = WriteModelSvg},
    {.Name = "graph-svg",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.svg"),
     .Description =
         QT_TRANSLATE_NOOP("CommandLine", "gráfico de resultados da animação inteira em SVG"),
     .Output = &O::GraphSvgPath,
     .Final = WriteGraphSvg},
    {.Name = "gif",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.gif"),
     .Description = QT_TRANSLATE_NOOP(
         "CommandLine", "animação GIF da área do modelo e do gráfico, passo 0 a --ticks"),
     .Output = &O::GifPath,
     .Image = true},
    {"gif-every", "N",
     QT_TRANSLATE_NOOP("CommandLine", "um quadro do GIF a cada N passos (padrão 1)")},
    {.Name = "save",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.csm"),
     .Description = QT_TRANSLATE_NOOP("CommandLine", "grava o modelo depois da animação"),
     .Output = &O::SavePath,
     .Final = WriteModelFile},
    {.Name = "export-insightmaker",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA.InsightMaker"),
     .Description = QT_TRANSLATE_NOOP("CommandLine",
                                      "o modelo no formato do Insight Maker, antes da animação"),
     .Output = &O::InsightMakerPath},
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
    {.Name = "loops",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA|-"),
     .Description = QT_TRANSLATE_NOOP(
         "CommandLine", "CSV dos laços de realimentação do modelo (- : saída padrão)"),
     .Output = &O::LoopsPath},
    {.Name = "loop-scores",
     .ValueName = QT_TRANSLATE_NOOP("CommandLine", "SAIDA|-"),
     .Description = QT_TRANSLATE_NOOP(
         "CommandLine", "CSV da pontuação relativa de cada laço a cada passo (- : saída padrão)"),
     .Output = &O::LoopScoresPath},
    // Taken out of the arguments before these are read (translations/LanguageChoice.h).
    {"lang", "pt|en",
     QT_TRANSLATE_NOOP("CommandLine", "idioma das janelas e mensagens (padrão: o do sistema)")},
    {"help", "", QT_TRANSLATE_NOOP("CommandLine", "mostra esta ajuda")},
    {"version", "", QT_TRANSLATE_NOOP("CommandLine", "mostra a versão")},
}};

// Gathers the addresses of the entries whose Output is set, from "csv" first to "loop-scores"
// last; "ticks" or "lang" leave it null and are passed over.
std::vector<const TOptionSpec *> CollectOutputs() {
  std::vector<const TOptionSpec *> outputs;
  // The loop variable has to be a reference: the address of a copy would dangle once the loop
  // moved on.
  for (const TOptionSpec &option : kOptions)
    if (option.Output)
      outputs.push_back(&option);
  return outputs;
}

} // namespace

// The array converts to a span without copying, so callers read the table itself.
std::span<const TOptionSpec> OptionTable() {
  return kOptions;
}

// Takes the name without its dashes and compares it whole, case included: "csv" finds the entry,
// "--csv" and "CSV" give null. The first match wins, so a second entry with the same name would
// never be found.
const TOptionSpec *FindOption(std::string_view name) {
  const auto found = std::find_if(kOptions.begin(), kOptions.end(),
                                  [&](const TOptionSpec &o) { return o.Name == name; });
  // The end test comes first because the end iterator must not be dereferenced; &*found then gives
  // the address of the table's own entry.
  return found == kOptions.end() ? nullptr : &*found;
}

std::span<const TOptionSpec *const> OutputOptions() {
  // Built at the first call and kept; the language makes this initialisation happen once even with
  // several threads calling. The vector is not changed afterwards, so the returned span stays
  // valid.
  static const std::vector<const TOptionSpec *> outputs = CollectOutputs();
  return outputs;
}

} // namespace causim
