// Tests of the freedesktop texts on their own: the Exec quoting and the mimeapps.list merge.
#pragma once

#include <QObject>

class XdgEntriesTest : public QObject {
  Q_OBJECT

private slots:
  void execValueIsEscapedByHand_data();
  void execValueIsEscapedByHand();
  void defaultApplicationIsMerged_data();
  void defaultApplicationIsMerged();
};
