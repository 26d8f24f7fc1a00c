// Parsing of the headless run's command line.
#include "cli/HeadlessOptions.h"

#include "editor/uEditor.h"

#include <charconv>

namespace causim {

const char *const kHeadlessUsage =
    "uso: causim --simulate MODELO.csm [--ticks N] [--method euler|rk4] [--csv SAIDA|-]\n"
    "            [--png SAIDA.png] [--model-png SAIDA.png] [--save SAIDA.csm]\n"
    "            [--model-svg SAIDA.svg] [--graph-svg SAIDA.svg]\n"
    "            [--graph-size LxA] [--area-size LxA]\n";

namespace {

constexpr int kMaxPictureSide = 16384;

template <class T> bool ParseWhole(const std::string &text, T &value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

bool ParseSize(const std::string &text, int &width, int &height) {
  size_t x = text.find('x');
  if (x == std::string::npos)
    return false;
  int w = 0, h = 0;
  if (!ParseWhole(text.substr(0, x), w) || !ParseWhole(text.substr(x + 1), h))
    return false;
  if (w < 1 || h < 1 || w > kMaxPictureSide || h > kMaxPictureSide)
    return false;
  width = w;
  height = h;
  return true;
}

} // namespace

std::optional<THeadlessOptions> ParseHeadlessOptions(const std::vector<std::string> &args,
                                                     std::string &error) {
  THeadlessOptions o;
  bool simulate = false;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string &a = args[i];
    auto value = [&](std::string &into) {
      if (i + 1 >= args.size()) {
        error = a + " pede um valor";
        return false;
      }
      into = args[++i];
      return true;
    };
    std::string v;
    if (a == "--simulate") {
      if (!value(v))
        return std::nullopt;
      o.ModelPath = v;
      simulate = true;
    } else if (a == "--ticks") {
      if (!value(v))
        return std::nullopt;
      if (!ParseWhole(v, o.Ticks) || o.Ticks < 0) {
        error = "--ticks pede um inteiro não negativo: " + v;
        return std::nullopt;
      }
    } else if (a == "--method") {
      if (!value(v))
        return std::nullopt;
      if (v == "euler")
        o.Method = TMethod::Euler;
      else if (v == "rk4")
        o.Method = TMethod::RungeKutta;
      else {
        error = "--method pede euler ou rk4: " + v;
        return std::nullopt;
      }
    } else if (a == "--csv") {
      if (!value(v))
        return std::nullopt;
      o.CsvPath = v;
    } else if (a == "--png") {
      if (!value(v))
        return std::nullopt;
      o.GraphPngPath = v;
    } else if (a == "--model-png") {
      if (!value(v))
        return std::nullopt;
      o.ModelPngPath = v;
    } else if (a == "--model-svg") {
      if (!value(v))
        return std::nullopt;
      o.ModelSvgPath = v;
    } else if (a == "--graph-svg") {
      if (!value(v))
        return std::nullopt;
      o.GraphSvgPath = v;
    } else if (a == "--save") {
      if (!value(v))
        return std::nullopt;
      o.SavePath = v;
    } else if (a == "--graph-size" || a == "--area-size") {
      if (!value(v))
        return std::nullopt;
      bool graph = a == "--graph-size";
      if (!ParseSize(v, graph ? o.GraphWidth : o.AreaWidth, graph ? o.GraphHeight : o.AreaHeight)) {
        error = a + " pede LARGURAxALTURA (1 a " + std::to_string(kMaxPictureSide) + "): " + v;
        return std::nullopt;
      }
    } else {
      error = "opção desconhecida: " + a;
      return std::nullopt;
    }
  }
  if (!simulate) {
    error = "falta --simulate MODELO.csm";
    return std::nullopt;
  }
  return o;
}

} // namespace causim
