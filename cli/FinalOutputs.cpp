/*
 * Turns what a finished run holds into bytes and hands them to WriteOutput with the path, the
 * option's name and the stream. The PNGs are taken from the run's surfaces, while the SVGs and the
 * model file are made from the editor's state. Each output is built whole in memory first, so a
 * PNG that fails to encode is returned as a failure before WriteOutput is called.
 */
#include "cli/FinalOutputs.h"

#include "cli/OutputSink.h"
#include "cli/QtApplication.h"
#include "cli/VariantRun.h"
#include "editor/ModelFileIO.h"
#include "editor/ModelPicture.h"
#include "image/ResultsChart.h"
#include "image/SurfaceImage.h"

#include <vector>

namespace causim {

namespace {

// The results chart of --graph-svg, the size of the results window's chart.
constexpr QSize kGraphSvgSize(800, 500);

// The image as PNG, as SaveSurfacePng writes it, through WriteOutput.
TResult WritePng(const Surface &surface, const std::string &path, const char *option,
                 std::ostream &out) {
  const TResultOf<QByteArray> png = SurfacePngBytes(surface, path);
  if (!png.Ok())
    return png.Status();
  // The view only borrows the bytes, so png must live until WriteOutput returns.
  return WriteOutput(path, option, std::string_view(png->constData(), std::size_t(png->size())),
                     out);
}

} // namespace

TResult WriteGraphPng(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out) {
  return WritePng(run.Graph(), path, option, out);
}

TResult WriteModelPng(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out) {
  return WritePng(run.Area(), path, option, out);
}

TResult WriteModelSvg(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out) {
  // Only the size comes from the surface; its pixels are not used.
  return WriteOutput(path, option, ModelSvg(run.Editor(), run.Area().Width(), run.Area().Height()),
                     out);
}

TResult WriteGraphSvg(TVariantRun &run, const std::string &path, const char *option,
                      std::ostream &out) {
  // Held to the end of the function, so that an application made here is still there while the
  // chart is drawn.
  const auto fonts = ApplicationIfNone(true);
  // A file: the same texts in every language.
  const QByteArray svg =
      ResultsChartSvg(run.Editor().Results, kGraphSvgSize,
                      FileChartTexts(QString::fromStdString(run.Editor().Run.TimeUnit()),
                                     QStringLiteral("Execução")));
  return WriteOutput(path, option, std::string_view(svg.constData(), std::size_t(svg.size())), out);
}

// As TEditor::SaveFile writes it.
TResult WriteModelFile(TVariantRun &run, const std::string &path, const char *option,
                       std::ostream &out) {
  std::vector<std::string> lines;
  run.Editor().WriteLines(lines);
  return WriteOutput(path, option, ModelFileBytes(lines), out);
}

} // namespace causim
