// A registration that fails, of any kind, leaves the type unregistered: the box is an
// error box whose text is the reason, which names what failed, with no line number added.
#include "FailureBoxTest.h"

#include "FailureBox.h"

#include <QTest>

using causim::TResult;
using causim::TResultKind;

void FailureBoxTest::everyKindIsAnErrorBoxWithItsReason_data() {
  QTest::addColumn<int>("kind");
  QTest::addColumn<int>("line");
  QTest::newRow("file") << int(TResultKind::FileError) << 0;
  QTest::newRow("refused") << int(TResultKind::Refused) << 1;
  QTest::newRow("line") << int(TResultKind::BadLine) << 7;
  QTest::newRow("input") << int(TResultKind::BadInput) << 0;
  QTest::newRow("usage") << int(TResultKind::BadUsage) << 0;
  QTest::newRow("unexpected") << int(TResultKind::Unexpected) << 0;
}

void FailureBoxTest::everyKindIsAnErrorBoxWithItsReason() {
  QFETCH(int, kind);
  QFETCH(int, line);
  const QString reason = QStringLiteral("Não foi possível gravar o valor de \"x\" em /é: negado");
  const extreg::FailureBox box = extreg::FailureBoxFor(
      TResult::Failure(TResultKind(kind), reason.toStdString(), "/é/causim.desktop", line));
  QCOMPARE(box.icon, QMessageBox::Critical);
  QCOMPARE(box.text, reason);
}
