// Checks of a dialog's layout that hold whatever its sizes: every caption fits its control,
// no two controls overlap, every control lies inside its parent, and Tab visits each control
// once. Each returns the faults found, one line each, empty when there is none.
#pragma once

#include <QAbstractButton>
#include <QCheckBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextDocument>
#include <QTranslator>
#include <QWidget>

#include <algorithm>

namespace causim::test {

// A caption as shown: the mnemonic markers gone, "&&" shown as "&".
inline QString ShownCaption(QString caption) {
  caption.remove(QRegularExpression(QStringLiteral("&(?!&)")));
  return caption.replace(QStringLiteral("&&"), QStringLiteral("&"));
}

inline QString NameOf(const QWidget *w) {
  return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                   : w->objectName();
}

// The widgets under `root` a person sees with it (hidden ones, and those of hidden parents,
// left out).
inline QList<QWidget *> ShownControls(QWidget &root) {
  QList<QWidget *> shown;
  for (QWidget *w : root.findChildren<QWidget *>())
    if (!w->isWindow() && w->isVisibleTo(&root) && !w->objectName().startsWith(u"qt_"))
      shown.append(w);
  return shown;
}

// The room a button's style gives its caption, and the width its caption and picture need.
inline QString ButtonCaptionProblem(QAbstractButton &button) {
  const QString caption = ShownCaption(button.text());
  if (caption.isEmpty())
    return {};
  QStyleOptionButton option;
  option.initFrom(&button);
  option.text = button.text();
  option.icon = button.icon();
  option.iconSize = button.iconSize();
  QStyle::SubElement contents = QStyle::SE_PushButtonContents;
  if (qobject_cast<QRadioButton *>(&button))
    contents = QStyle::SE_RadioButtonContents;
  else if (qobject_cast<QCheckBox *>(&button))
    contents = QStyle::SE_CheckBoxContents;
  const QRect room = button.style()->subElementRect(contents, &option, &button);
  const int picture = button.icon().isNull() ? 0 : button.iconSize().width() + 4;
  const int needed = button.fontMetrics().horizontalAdvance(caption) + picture;
  if (needed <= room.width() && button.fontMetrics().height() <= room.height())
    return {};
  return QStringLiteral("\"%1\" needs %2 x %3 pixels in %4, which has %5 x %6")
      .arg(caption)
      .arg(needed)
      .arg(button.fontMetrics().height())
      .arg(NameOf(&button))
      .arg(room.width())
      .arg(room.height());
}

inline QString LabelCaptionProblem(QLabel &label) {
  if (label.text().isEmpty() || label.textFormat() == Qt::RichText ||
      (label.textFormat() == Qt::AutoText && Qt::mightBeRichText(label.text())))
    return {};
  const QString caption = ShownCaption(label.text());
  const QRect room = label.contentsRect();
  const QFontMetrics metrics = label.fontMetrics();
  const QSize needed =
      label.wordWrap()
          ? metrics.boundingRect(QRect(0, 0, room.width(), 100000), Qt::TextWordWrap, caption)
                .size()
          : QSize(metrics.horizontalAdvance(caption), metrics.height());
  if (needed.width() <= room.width() && needed.height() <= room.height())
    return {};
  return QStringLiteral("\"%1\" needs %2 x %3 pixels in %4, which has %5 x %6")
      .arg(caption)
      .arg(needed.width())
      .arg(needed.height())
      .arg(NameOf(&label))
      .arg(room.width())
      .arg(room.height());
}

// A group box's title, where its style puts it, must lie within the box.
inline QString GroupTitleProblem(QGroupBox &box) {
  if (box.title().isEmpty())
    return {};
  QStyleOptionGroupBox option;
  option.initFrom(&box);
  option.text = box.title();
  option.lineWidth = 1;
  option.midLineWidth = 0;
  option.textAlignment = box.alignment();
  option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
  if (box.isCheckable())
    option.subControls |= QStyle::SC_GroupBoxCheckBox;
  const QRect title =
      box.style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, &box);
  const int needed = box.fontMetrics().horizontalAdvance(ShownCaption(box.title()));
  if (box.rect().contains(title) && title.width() >= needed)
    return {};
  return QStringLiteral("the title \"%1\" of %2 (%3 pixels wide) is not within its %4 pixels")
      .arg(box.title(), NameOf(&box))
      .arg(needed)
      .arg(box.width());
}

inline QStringList CaptionProblems(QWidget &root) {
  QStringList problems;
  for (QWidget *w : ShownControls(root)) {
    QString problem;
    if (auto *button = qobject_cast<QAbstractButton *>(w))
      problem = ButtonCaptionProblem(*button);
    else if (auto *label = qobject_cast<QLabel *>(w))
      problem = LabelCaptionProblem(*label);
    else if (auto *box = qobject_cast<QGroupBox *>(w))
      problem = GroupTitleProblem(*box);
    if (!problem.isEmpty())
      problems << problem;
  }
  return problems;
}

inline QString Describe(const QRect &r) {
  return QStringLiteral("(%1, %2) %3 x %4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The part of a control that shows something, in its parent's coordinates: a label's ink
// where its alignment puts it, a radio button's or check box's indicator and caption, the
// whole of any other control. A label or button may reach over a neighbour where it shows
// nothing.
inline QRect ShowingPart(const QWidget &w) {
  const QString caption = [&w] {
    if (auto *label = qobject_cast<const QLabel *>(&w))
      return label->pixmap().isNull() ? ShownCaption(label->text()) : QString();
    return QString();
  }();
  if (auto *label = qobject_cast<const QLabel *>(&w); label && !caption.isEmpty()) {
    // The glyphs' ink on the line the alignment places: a line's empty descent may reach
    // over the next label.
    const QFontMetrics metrics = label->fontMetrics();
    const QRect line = QStyle::alignedRect(
        label->layoutDirection(), label->alignment(),
        QSize(metrics.horizontalAdvance(caption), metrics.height()), label->contentsRect());
    return metrics.tightBoundingRect(caption)
        .translated(line.left(), line.top() + metrics.ascent())
        .translated(w.pos());
  }
  auto *button = qobject_cast<const QAbstractButton *>(&w);
  if (button && (qobject_cast<const QRadioButton *>(&w) || qobject_cast<const QCheckBox *>(&w))) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    const bool radio = qobject_cast<const QRadioButton *>(&w);
    const QRect contents = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &option, button);
    const int right =
        contents.left() + button->fontMetrics().horizontalAdvance(ShownCaption(button->text()));
    const int indicator = button->style()->pixelMetric(
        radio ? QStyle::PM_ExclusiveIndicatorHeight : QStyle::PM_IndicatorHeight, &option, button);
    const QSize shown(std::min(right, w.width()),
                      std::min(std::max(indicator, button->fontMetrics().height()), w.height()));
    return QStyle::alignedRect(button->layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter, shown,
                               w.rect())
        .translated(w.pos());
  }
  return w.geometry();
}

// Shown controls side by side within one parent must not show anything over each other, and
// each lies within its parent.
inline QStringList PlacementProblems(QWidget &root) {
  QStringList problems;
  const QList<QWidget *> shown = ShownControls(root);
  for (int i = 0; i < shown.size(); ++i) {
    const QWidget *a = shown[i];
    if (!a->parentWidget()->rect().contains(a->geometry()))
      problems << QStringLiteral("%1 at (%2, %3) %4 x %5 reaches outside %6 (%7 x %8)")
                      .arg(NameOf(a))
                      .arg(a->x())
                      .arg(a->y())
                      .arg(a->width())
                      .arg(a->height())
                      .arg(NameOf(a->parentWidget()))
                      .arg(a->parentWidget()->width())
                      .arg(a->parentWidget()->height());
    for (int j = i + 1; j < shown.size(); ++j) {
      const QWidget *b = shown[j];
      if (a->parentWidget() == b->parentWidget() && ShowingPart(*a).intersects(ShowingPart(*b)))
        problems << QStringLiteral("%1 and %2 overlap: %3 and %4")
                        .arg(NameOf(a), NameOf(b), Describe(ShowingPart(*a)),
                             Describe(ShowingPart(*b)));
    }
  }
  return problems;
}

// The controls Tab visits from `first`, in order, once round: shown, enabled, taking the
// focus by Tab.
inline QList<QWidget *> TabCycle(QWidget &root, QWidget *first) {
  QList<QWidget *> cycle;
  QWidget *w = first;
  do {
    if (w != &root && w->isVisibleTo(&root) && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus))
      cycle << w;
    w = w->nextInFocusChain();
  } while (w != first);
  return cycle;
}

inline QStringList NamesOf(const QList<QWidget *> &widgets) {
  QStringList names;
  for (const QWidget *w : widgets)
    names << NameOf(w);
  return names;
}

// Every shown control that takes the focus by Tab is visited once.
inline QStringList TabCoverageProblems(QWidget &root, const QList<QWidget *> &cycle) {
  QStringList problems;
  for (QWidget *w : ShownControls(root)) {
    if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
      continue;
    const int visits = int(cycle.count(w));
    if (visits != 1)
      problems << QStringLiteral("Tab visits %1 %2 times").arg(NameOf(w)).arg(visits);
  }
  return problems;
}

// Consecutive Tab stops read as a person reads: the next one on the same row further right,
// or on a row further down.
inline QStringList ReadingOrderProblems(QWidget &root, const QList<QWidget *> &cycle) {
  QStringList problems;
  auto place = [&root](const QWidget *w) {
    return QRect(w->mapTo(&root, QPoint(0, 0)), w->size());
  };
  for (int i = 1; i < cycle.size(); ++i) {
    const QRect a = place(cycle[i - 1]), b = place(cycle[i]);
    const bool sameRow = b.top() <= a.bottom() && a.top() <= b.bottom();
    const bool next = sameRow ? b.left() > a.left() : b.top() > a.bottom();
    if (!next)
      problems << QStringLiteral("Tab goes from %1 back to %2")
                      .arg(NameOf(cycle[i - 1]), NameOf(cycle[i]));
  }
  return problems;
}

// The shown control Tab should reach first: the top one, the leftmost of the top row.
inline QWidget *FirstInReadingOrder(QWidget &root) {
  QWidget *first = nullptr;
  QRect at;
  for (QWidget *w : ShownControls(root)) {
    if (!w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus))
      continue;
    const QRect place(w->mapTo(&root, QPoint(0, 0)), w->size());
    const bool sameRow = place.top() <= at.bottom() && at.top() <= place.bottom();
    if (!first || (sameRow ? place.left() < at.left() : place.top() < at.top()))
      first = w, at = place;
  }
  return first;
}

// Two rows of test data, `label` in Portuguese (no translation) and in English: columns
// `value` and the translation's path.
template <class T>
void AddRowsInEitherLanguage(const QString &label, const T &value, const QString &english) {
  QTest::newRow(qPrintable(label + QStringLiteral(", Portuguese"))) << value << QString();
  QTest::newRow(qPrintable(label + QStringLiteral(", English"))) << value << english;
}

// A translation installed for the lifetime of this object (none for an empty path).
class TTranslationInstalled {
public:
  explicit TTranslationInstalled(const QString &qmPath) {
    if (qmPath.isEmpty())
      return;
    loaded_ = translator_.load(qmPath) && QCoreApplication::installTranslator(&translator_);
  }
  ~TTranslationInstalled() { QCoreApplication::removeTranslator(&translator_); }
  bool Failed() const { return !loaded_; }

private:
  QTranslator translator_;
  bool loaded_ = true;
};

} // namespace causim::test
