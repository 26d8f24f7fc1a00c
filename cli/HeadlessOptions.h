// Command-line options of causim outside the window: the headless run, its overrides and
// sweeps, --help and --version.
#pragma once

#include "editor/uEditor.h"
#include "platform/Result.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace causim {

// A value of the model named on the command line: "Chuva.level", "Chuva>Rio.strength".
struct TParameter {
  std::string Object; // a variable's name, or "Source>Target" for a relationship
  std::string Field;  // one of kParameterFields
  std::string Text;   // as written, for messages and the sweep's column
};

// The fields a parameter may name: a variable's three, then a relationship's one.
inline constexpr std::array<const char *, 4> kParameterFields = {"level", "selfchange", "threshold",
                                                                 "strength"};
inline constexpr std::span<const char *const> kVariableFields =
    std::span(kParameterFields).first<3>();
inline constexpr const char *kRelationshipField = kParameterFields[3];

// The names joined by ", ", the last by `last`, by default " e " in the interface's
// language: "level, selfchange e threshold".
std::string NamesInWords(std::span<const char *const> names, const char *last = nullptr);

// --set NAME.FIELD=VALUE
struct TOverride {
  TParameter Parameter;
  double Value = 0;
};

// --sweep NAME.FIELD=FROM:TO:COUNT
struct TSweep {
  TParameter Parameter;
  double From = 0, To = 0;
  int Count = 1;
  // Value i of COUNT evenly spaced from FROM to TO, both ends exact.
  double Value(int i) const;
};

// --shard K/N: of a sweep's variants, those whose run number is congruent to K modulo N.
// 1/1, the default, is every variant.
struct TShard {
  long long Index = 1, Count = 1;
};

struct THeadlessOptions {
  std::string ModelPath;
  long long Ticks = 100;
  std::optional<TMethod> Method;      // when given
  std::optional<std::string> CsvPath; // "-" for standard output
  std::optional<std::string> GraphPngPath;
  std::optional<std::string> ModelPngPath;
  std::optional<std::string> ModelSvgPath; // the model area as SVG
  std::optional<std::string> GraphSvgPath; // the results chart of the run as SVG
  std::optional<std::string> SavePath;
  std::optional<std::string> LoopsPath;      // the feedback loops' CSV; "-" for standard output
  std::optional<std::string> LoopScoresPath; // "-" for standard output
  std::optional<std::string> GifPath;        // the animation: area and graph every GifEvery ticks
  long long GifEvery = 1;
  std::optional<std::string> InsightMakerPath; // the model for Insight Maker, before the run
  int GraphWidth = 800, GraphHeight = 100;
  int AreaWidth = 800, AreaHeight = 600;
  std::vector<TOverride> Sets;
  std::vector<TSweep> Sweeps; // the first varies slowest
  int Jobs = 0;               // threads of a sweep; 0: one per core
  bool Summary = false;       // one row per run instead of one per tick
  TShard Shard;               // the part of a sweep this run makes
};

enum class TCommand { Run, Help, Version, BadUsage };

struct TCommandLine {
  TCommand Command = TCommand::BadUsage;
  THeadlessOptions Options; // for Run
  TResult Problem;          // for BadUsage: a BadUsage result naming the option
};

// Reads the arguments after the program name.
TCommandLine ParseCommandLine(const std::vector<std::string> &args);

// Every option with a one-line description, and the exit statuses.
std::string HelpText();
std::string VersionText();

// The short form shown after a usage error.
extern const char *const kHeadlessUsage;

// Most variants a sweep may ask for.
inline constexpr long long kMaxSweepRuns = 1000000;

} // namespace causim
