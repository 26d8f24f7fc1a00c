// The settings file against what may stand in its place: a pipe, a device behind a link, a
// folder, a file larger than any settings; and a recent-files list grown by hand.
#include "forms/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>

using namespace causim;

class UserSettingsTest : public QObject {
  Q_OBJECT

  QTemporaryDir home;
  QString config;

  // What standard error got while `run` ran.
  template <typename F> static QByteArray StandardErrorOf(F run) {
    QTemporaryDir dir;
    const QByteArray file = QFile::encodeName(dir.filePath(QStringLiteral("err")));
    std::fflush(stderr);
    const int saved = ::dup(2);
    FILE *capture = std::fopen(file.constData(), "w");
    ::dup2(::fileno(capture), 2);
    run();
    std::fflush(stderr);
    ::dup2(saved, 2);
    ::close(saved);
    std::fclose(capture);
    QFile read(QString::fromLocal8Bit(file));
    return read.open(QIODevice::ReadOnly) ? read.readAll() : QByteArray();
  }

private slots:
  void init() {
    config = home.filePath(QStringLiteral("config"));
    QDir(config).removeRecursively();
    QVERIFY(QDir().mkpath(config + QStringLiteral("/causim")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(config));
    QCOMPARE(UserSettingsPath(), config + QStringLiteral("/causim/causim.conf"));
  }

  // Left alone whatever it is, the settings of the run kept for the run only, one line on
  // standard error in the whole run.
  void aSettingsFileThatIsNoSmallRegularFileIsLeftAlone_data() {
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QByteArray>("reason");
    QTest::newRow("link to /dev/zero") << "zero" << QByteArray("não é um arquivo comum");
    QTest::newRow("pipe") << "fifo" << QByteArray("não é um arquivo comum");
    QTest::newRow("folder") << "folder" << QByteArray("não é um arquivo comum");
    QTest::newRow("2 MB") << "large" << QByteArray("tem mais de 1048576 bytes");
  }
  void aSettingsFileThatIsNoSmallRegularFileIsLeftAlone() {
    QFETCH(QString, kind);
    QFETCH(QByteArray, reason);
    static bool firstRow = true;
    const QString path = UserSettingsPath();
    const QByteArray local = QFile::encodeName(path);
    if (kind == "zero")
      QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
    else if (kind == "fifo")
      QCOMPARE(::mkfifo(local.constData(), 0644), 0); // no writer: must not wait
    else if (kind == "folder")
      QVERIFY(QDir().mkpath(path));
    else {
      QFile large(path);
      QVERIFY(large.open(QIODevice::WriteOnly));
      QVERIFY(large.resize(2 << 20));
    }
    const QByteArray said = StandardErrorOf([] {
      RememberRecentFile(QStringLiteral("/m/chuva.csm"));
      UserSettings()->setValue(QStringLiteral("lugar"), 7);
    });
    // Told once a run, naming the file.
    if (firstRow)
      QVERIFY2(said.contains(local) && said.contains(reason) && said.count('\n') == 1,
               said.constData());
    else
      QCOMPARE(said, QByteArray());
    firstRow = false;
    QCOMPARE(RecentFiles(), QStringList(QStringLiteral("/m/chuva.csm")));
    QCOMPARE(UserSettings()->value(QStringLiteral("lugar")).toInt(), 7);

    struct stat st {};
    QCOMPARE(::lstat(local.constData(), &st), 0);
    if (kind == "zero") {
      QVERIFY(S_ISLNK(st.st_mode));
      QCOMPARE(QFileInfo(path).symLinkTarget(), QStringLiteral("/dev/zero"));
      QCOMPARE(::stat("/dev/zero", &st), 0);
      QVERIFY(S_ISCHR(st.st_mode));
    } else if (kind == "fifo") {
      QVERIFY(S_ISFIFO(st.st_mode));
    } else if (kind == "folder") {
      QVERIFY(S_ISDIR(st.st_mode));
    } else {
      QCOMPARE(st.st_size, 2 << 20);
    }
  }

  // A list grown by hand to thousands of entries gives the menu its eight, and only eight
  // are written back.
  void aLongRecentFilesListIsCutToTheMenu() {
    QStringList many;
    for (int i = 0; i < 20000; ++i)
      many << QStringLiteral("/m/%1.csm").arg(i);
    UserSettings()->setValue(QStringLiteral("arquivosRecentes"), many);
    QVERIFY(QFileInfo(UserSettingsPath()).size() > 100000);
    QVERIFY(QFileInfo(UserSettingsPath()).size() < kMaxSettingsBytes);
    QCOMPARE(RecentFiles(), many.mid(0, kMaxRecentFiles));
    RememberRecentFile(QStringLiteral("/m/novo.csm"));
    QCOMPARE(RecentFiles(), QStringList(QStringLiteral("/m/novo.csm")) + many.mid(0, 7));
    QVERIFY(QFileInfo(UserSettingsPath()).size() < 1000);
  }
};

QTEST_MAIN(UserSettingsTest)
#include "UserSettingsTest.moc"
