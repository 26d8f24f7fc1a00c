// Runs the installer's test classes under one QApplication.
#include <QApplication>
#include <QTest>

#include "ConfirmTest.h"
#include "FailureBoxTest.h"
#include "XdgEntriesTest.h"

int main(int argc, char **argv) {
  QApplication application(argc, argv);
  // qExec returns a failure count; adding them up lets the later classes run after a failing one.
  int failures = 0;
  {
    XdgEntriesTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    ConfirmTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  {
    FailureBoxTest test;
    failures += QTest::qExec(&test, argc, argv);
  }
  // Reduced to 0 or 1: where exit statuses keep eight bits, 256 failures would read as success.
  return failures == 0 ? 0 : 1;
}
