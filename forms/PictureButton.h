// A push button showing the style's standard picture for its kind (OK, yes, no, cancel)
// left of its caption, either 2 pixels from the left edge with the caption centred in the
// rest, or both centred together.
#pragma once

#include <QPushButton>
#include <QStyle>

namespace causim {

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
