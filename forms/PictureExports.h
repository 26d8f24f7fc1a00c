// The main window's pictures and exports, in its "Arquivo" menu: "Exportar imagem..." (PNG
// at 1, 2 or 4 times the size, or SVG), "Exportar animação..." (a GIF recorded on a copy of
// the model under a progress dialog: nothing of the window's model changes, so there is
// nothing to undo), "Exportar para Insight Maker..." and "Copiar imagem".
#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QAction;
class QWidget;

namespace causim {

class TEditor;
struct TWindowDialogs;

class TPictureExports : public QObject {
  Q_OBJECT
public:
  // Sets the dialogs' default file choices for the exports; `window` is their parent.
  TPictureExports(TEditor &editor, TWindowDialogs &dialogs, QWidget &window);

  void ExportarImagem1Click();
  void ExportarAnimacao1Click();
  void ExportarInsightMaker1Click();
  void CopiarImagem1Click();

  // The model area as a PNG enlarged `factor` times, or as SVG for factor 0.
  bool ExportModelImage(const QString &path, int factor);
  // Records the model area and the graph from their present state into a GIF, on a copy of
  // the model, under a progress dialog whose "Cancelar" leaves no file; false when
  // cancelled or failed (the failure told).
  bool ExportAnimation(const QString &path, long long ticks, long long every);
  // The model for Insight Maker; false, having said why, when it cannot be written.
  bool ExportInsightMaker(const QString &path);

  // The file of the model open in the window, which no export replaces (empty for none).
  std::function<QString()> ModelFile = [] { return QString(); };

  // The four items, for the window's "Arquivo" menu.
  QAction *ExportarImagem1 = nullptr, *ExportarAnimacao1 = nullptr,
          *ExportarInsightMaker1 = nullptr, *CopiarImagem1 = nullptr;

private:
  TEditor &editor_;
  TWindowDialogs &dialogs_;
  QWidget &window_;
};

} // namespace causim
