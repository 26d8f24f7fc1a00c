// extreg's one mapping of a failure to the box it shows.
#pragma once

#include <QObject>

class FailureBoxTest : public QObject {
  Q_OBJECT

private slots:
  void everyKindIsAnErrorBoxWithItsReason_data();
  void everyKindIsAnErrorBoxWithItsReason();
};
