// Tests of extreg's window and what a confirmed run leaves in temporary XDG folders.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <memory>

// Qt Test runs the private slots one by one, and a slot whose name ends in _data only fills the
// table of rows for the slot it is named after, which then runs once for each row. The helpers
// below the slots are not slots, so they are never run as tests. Fields outlive a single test, as
// one object serves the whole run.
class ConfirmTest : public QObject {
  Q_OBJECT

private slots:
  void initTestCase();
  // Runs before every test and again before each data row, unlike initTestCase, which runs once.
  void init();
  void cleanup();

  void windowFollowsTheLayout();
  void layoutHolds_data();
  void layoutHolds();
  void answers_data();
  void answers();
  void runningTwiceGivesTheSameFiles();
  void programPathIsQuotedSafely_data();
  void programPathIsQuotedSafely();
  void baseFolderThatIsNoFolderIsReported_data();
  void baseFolderThatIsNoFolderIsReported();
  void valueThatCannotBeWrittenIsReported();
  void realMimeDatabaseTakesThePackage();
  void locatesTheProgramThatWillRun_data();
  void locatesTheProgramThatWillRun();
  void refusesWhenNoProgramExists();
  void desktopOpensTheModelWithTheProgram_data();
  void desktopOpensTheModelWithTheProgram();
  void speaksTheLanguageChosen();
  void helpAndWrongOptionsOpenNoWindow_data();
  void helpAndWrongOptionsOpenNoWindow();
  void associationListThatIsNoSmallFileIsLeftAlone_data();
  void associationListThatIsNoSmallFileIsLeftAlone();
  void aFileInThePlaceOfTheLinkIsReported();
  void ownFolderComesFromTheSystemNotTheWorkingDirectory_data();
  void ownFolderComesFromTheSystemNotTheWorkingDirectory();

private:
  // Every file under the two XDG folders, by path below the temporary folder.
  QMap<QString, QByteArray> Written() const;
  // With both flags left out, the icon and the default application are expected too.
  QMap<QString, QByteArray> ExpectedFiles(const QString &exec, bool withIcon = true,
                                          bool withDefaultApplication = true) const;
  QStringList ToolCalls() const;
  void UseHomes(const QString &dataHome, const QString &configHome);

  // Destroying or replacing the QTemporaryDir deletes its folder, unless automatic removal is
  // turned off.
  std::unique_ptr<QTemporaryDir> root;
  QByteArray originalPath;
  QString dataHome;
  QString configHome;
  QString toolLog;
};
