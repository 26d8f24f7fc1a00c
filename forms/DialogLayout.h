// Building blocks the two property dialogs share: their fonts, group boxes of radio
// buttons at fixed places, the OK and "Cancelar" buttons, and centring on the screen.
#pragma once

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>

#include <initializer_list>
#include <vector>

namespace causim {

// The platform's sans at 11 pixels: bold for the dialog itself (group box captions,
// labels), plain for radio buttons and check boxes. Semi-condensed, because the fixed boxes
// were measured for a narrower face than the usual desktop sans: at its normal width
// "Valores Positivos" would not fit its box.
inline QFont DialogFont(bool bold) {
  QFont font = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(11);
  font.setStretch(QFont::SemiCondensed);
  font.setBold(bold);
  return font;
}

// Where a form names Arial: its metric twin, Liberation Sans, at a pixel height.
inline QFont ArialFont(int pixelHeight, bool bold = false) {
  QFont font(QStringLiteral("Liberation Sans"));
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

// The fixed dialog frame with only the system menu and the close box.
inline void MakeFixedDialog(QDialog &dialog, const QString &caption, int width, int height) {
  dialog.setWindowTitle(caption);
  dialog.setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
  dialog.setFixedSize(width, height);
  dialog.setFont(DialogFont(true));
}

// left := (screen width - form width) / 2, top likewise; C++ division rounds toward zero.
inline void CentreOnScreen(QWidget &form) {
  const QScreen *screen = QGuiApplication::primaryScreen();
  if (!screen)
    return;
  const QRect area = screen->geometry();
  const QSize size = form.frameGeometry().size();
  form.move(area.x() + (area.width() - size.width()) / 2,
            area.y() + (area.height() - size.height()) / 2);
}

inline QGroupBox *AddGroupBox(QWidget *parent, const char *name, const QString &caption,
                              QRect geometry) {
  auto *box = new QGroupBox(caption, parent);
  box->setObjectName(QString::fromLatin1(name));
  box->setGeometry(geometry);
  return box;
}

struct RadioItem {
  const char *Name;
  QString Caption;
};

// Radio buttons stacked in a group box from row `top`, one every `step` pixels, from 8
// pixels inside its left side to its frame on the right; they exclude each other and carry
// the ids 0, 1, ... in order.
inline QButtonGroup *AddRadioButtons(QGroupBox *box, std::initializer_list<RadioItem> items,
                                     int top, int step) {
  auto *group = new QButtonGroup(box);
  int id = 0;
  for (const RadioItem &item : items) {
    auto *button = new QRadioButton(item.Caption, box);
    button->setObjectName(QString::fromLatin1(item.Name));
    button->setFont(DialogFont(false));
    button->setGeometry(8, top + id * step, box->width() - 10, 17);
    group->addButton(button, id++);
  }
  return group;
}

// Checks the button with this id; an id of no button (negative) leaves none checked.
inline void CheckInGroup(QButtonGroup &group, int id) {
  if (QAbstractButton *button = group.button(id)) {
    button->setChecked(true);
    return;
  }
  group.setExclusive(false);
  for (QAbstractButton *button : group.buttons())
    button->setChecked(false);
  group.setExclusive(true);
}

// OK (the default button, accepts) and "Cancelar" (Escape's button, rejects).
inline void AddOkCancel(QDialog &dialog, QRect okGeometry, QRect cancelGeometry, QPushButton *&ok,
                        QPushButton *&cancel) {
  ok = new QPushButton(QCoreApplication::translate("DialogLayout", "OK"), &dialog);
  ok->setObjectName(QStringLiteral("bOk"));
  ok->setGeometry(okGeometry);
  ok->setDefault(true);
  QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
  cancel = new QPushButton(QCoreApplication::translate("DialogLayout", "Cancelar"), &dialog);
  cancel->setObjectName(QStringLiteral("bCancelar"));
  cancel->setGeometry(cancelGeometry);
  QObject::connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
}

// The keyboard focus passes through the widgets in this order.
inline void ChainTabOrder(const std::vector<QWidget *> &widgets) {
  for (std::size_t i = 1; i < widgets.size(); ++i)
    QWidget::setTabOrder(widgets[i - 1], widgets[i]);
}

} // namespace causim
