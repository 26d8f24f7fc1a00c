// The windows' one mapping of a result to a message box: each kind to its icon, text and
// detail, and a box shown only for a failure.
#include "forms/ResultMessage.h"

#include <QFile>
#include <QTest>

using namespace causim;

// Each data row builds one result and checks it along two paths: the message ResultMessage
// returns, and the one ReportResult hands to a callback standing in for the real box, so no window
// opens. Both must match the same row. The icon type is declared to Qt's meta-type system because
// the table stores it as a column and QFETCH reads it back by type.
Q_DECLARE_METATYPE(QMessageBox::Icon)

class ResultMessageTest : public QObject {
  Q_OBJECT

private slots:
  void everyKindHasItsBox_data() {
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("line");
    QTest::addColumn<QMessageBox::Icon>("icon");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("detail");
    const QString heading = QStringLiteral("Não foi possível abrir \"/m/ação.csm\".");
    const QString reason = QStringLiteral("o motivo");
    // These values are also what an untouched TResultMessage must hold, since no box is shown for
    // this row and seen keeps its defaults.
    QTest::newRow("ok") << int(TResultKind::Ok) << 0 << QMessageBox::NoIcon << QString()
                        << QString();
    // Not the user's error: the refusal itself, the file under it.
    QTest::newRow("refused") << int(TResultKind::Refused) << 1 << QMessageBox::Information << reason
                             << QStringLiteral("/m/ação.csm");
    QTest::newRow("file") << int(TResultKind::FileError) << 0 << QMessageBox::Critical << heading
                          << reason;
    QTest::newRow("line") << int(TResultKind::BadLine) << 20 << QMessageBox::Critical << heading
                          << QStringLiteral("linha 20: o motivo");
    QTest::newRow("input") << int(TResultKind::BadInput) << 0 << QMessageBox::Critical << heading
                           << reason;
    QTest::newRow("usage") << int(TResultKind::BadUsage) << 0 << QMessageBox::Critical << heading
                           << reason;
    QTest::newRow("unexpected") << int(TResultKind::Unexpected) << 0 << QMessageBox::Critical
                                << heading << reason;
  }

  void everyKindHasItsBox() {
    QFETCH(int, kind);
    QFETCH(int, line);
    QFETCH(QMessageBox::Icon, icon);
    QFETCH(QString, text);
    QFETCH(QString, detail);
    const QString heading = QStringLiteral("Não foi possível abrir \"/m/ação.csm\".");
    // The path goes in as file-name bytes, so the refused row, whose detail is the path, also
    // checks that "ação" survives the conversion back.
    const TResult result = {TResultKind(kind),
                            QFile::encodeName(QStringLiteral("/m/ação.csm")).toStdString(), line,
                            kind == int(TResultKind::Ok) ? "" : "o motivo"};
    const TResultMessage message = ResultMessage(result, heading);
    QCOMPARE(message.Icon, icon);
    QCOMPARE(message.Text, text);
    QCOMPARE(message.Detail, detail);

    int shown = 0;
    TResultMessage seen;
    const TShowMessage show = [&](QMessageBox::Icon i, const QString &t, const QString &d) {
      ++shown;
      seen = {i, t, d};
    };
    QCOMPARE(ReportResult(show, result, heading), result.Ok());
    // Counting the calls catches a second box, which seen alone would hide by keeping just the
    // last.
    QCOMPARE(shown, result.Ok() ? 0 : 1);
    QCOMPARE(seen.Icon, icon);
    QCOMPARE(seen.Text, text);
    QCOMPARE(seen.Detail, detail);
  }
};

QTEST_MAIN(ResultMessageTest)
#include "ResultMessageTest.moc"
