// A push button showing the style's standard picture for its kind (OK, yes, no, cancel)
// left of its caption, either 2 pixels from the left edge with the caption centred in the
// rest, or both centred together.
#pragma once

#include <QPushButton>
#include <QStyle>

namespace causim {

// The pictures that answer yes and no: the style's own yes and no pictures are plain coloured
// dots; its check mark and its crossed circle say yes and no.
inline constexpr QStyle::StandardPixmap kYesPicture = QStyle::SP_DialogApplyButton;
inline constexpr QStyle::StandardPixmap kNoPicture = QStyle::SP_MessageBoxCritical;

class TPictureButton : public QPushButton {
  Q_OBJECT
public:
  enum class Layout { PictureAtLeft, Centred };

  TPictureButton(const QString &caption, QStyle::StandardPixmap picture, Layout layout,
                 QWidget *parent);

protected:
  void paintEvent(QPaintEvent *event) override;

private:
  Layout layout_;
};

} // namespace causim
