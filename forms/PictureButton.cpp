// Painting of the picture buttons: the style draws the bevel and focus, we place picture
// and caption.
#include "forms/PictureButton.h"

#include <QPainter>
#include <QRegularExpression>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace causim {

namespace {
constexpr int kPictureSize = 16;
constexpr int kPictureGap = 4; // between picture and caption when centred together
constexpr int kLeftMargin = 2;
} // namespace

TPictureButton::TPictureButton(const QString &caption, QStyle::StandardPixmap picture,
                               Layout layout, QWidget *parent)
    : QPushButton(caption, parent), layout_(layout) {
  setIcon(style()->standardIcon(picture, nullptr, this));
  setIconSize(QSize(kPictureSize, kPictureSize));
}

void TPictureButton::paintEvent(QPaintEvent *) {
  QStylePainter painter(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  // The bevel, without the style's own placement of text and icon.
  const QString caption = option.text;
  option.text.clear();
  option.icon = QIcon();
  painter.drawControl(QStyle::CE_PushButton, option);

  const QRect area = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  const QFontMetrics metrics(font());
  // Strip the mnemonic marker for measuring; drawItemText shows it underlined.
  QString plain = caption;
  plain.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  const int textWidth = metrics.horizontalAdvance(plain);
  const QIcon::Mode mode = isEnabled() ? QIcon::Normal : QIcon::Disabled;
  const QPixmap picture = icon().pixmap(iconSize(), devicePixelRatio(), mode);
  const int pictureTop = (height() - kPictureSize) / 2;

  int pictureLeft;
  QRect textRect;
  if (layout_ == Layout::PictureAtLeft) {
    pictureLeft = kLeftMargin;
    const int restLeft = pictureLeft + kPictureSize;
    textRect = QRect(restLeft, 0, width() - restLeft, height());
  } else {
    const int total = kPictureSize + kPictureGap + textWidth;
    pictureLeft = (width() - total) / 2;
    textRect = QRect(pictureLeft + kPictureSize + kPictureGap, 0, textWidth, height());
  }
  if (isDown() || isChecked()) {
    const int shift = style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this);
    pictureLeft += shift;
    textRect.translate(shift, style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
  }
  painter.drawPixmap(pictureLeft, pictureTop, picture);
  textRect.setTop(area.top());
  textRect.setBottom(area.bottom());
  painter.drawItemText(textRect, Qt::AlignCenter | Qt::TextShowMnemonic, palette(), isEnabled(),
                       caption, QPalette::ButtonText);
}

} // namespace causim
