// Qt's own texts in the Portuguese windows when the user's locale is C (this test runs under
// LC_ALL=C): the buttons of the print question and the labels of the file dialog, while
// numbers keep following the user's locale.
#include "WindowDriver.h"

#include "forms/InterfaceLanguage.h"

#include <QAbstractButton>
#include <QFileDialog>
#include <QLabel>
#include <QPrinter>
#include <QTemporaryDir>
#include <QtTest>

#include <algorithm>

using namespace causim;
using namespace causim::test;

class InterfaceLanguageTest : public QObject {
  Q_OBJECT

  QList<TShownMessage> messages;
  QTemporaryDir folder;

private slots:
  void initTestCase() {
    // Without the C locale this test would prove nothing.
    QCOMPARE(QLocale::system().name(), QStringLiteral("C"));
    QVERIFY(folder.isValid());
    QVERIFY(InstallQtTranslations(*QCoreApplication::instance()));
  }
  void init() {
    messages.clear();
    QVERIFY(StartWindows({}, messages));
  }
  void cleanup() { EndWindows(); }

  void printQuestionHasPortugueseButtons() {
    fEditor->Printer->setOutputFormat(QPrinter::PdfFormat);
    fEditor->Printer->setOutputFileName(folder.filePath(QStringLiteral("nada.pdf")));
    QString question;
    QStringList buttons;
    bool answered = false;
    WhenModal<QMessageBox>(
        [&](QMessageBox &box) {
          question = box.text();
          for (QAbstractButton *b : box.buttons())
            buttons << b->text();
          box.button(QMessageBox::No)->click();
        },
        &answered);
    ClickButton(fEditor->bImprimir);
    QVERIFY(answered);
    QCOMPARE(question, QStringLiteral("Pronto para imprimir?"));
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons, QStringList({QStringLiteral("&Não"), QStringLiteral("&Sim")}));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("nada.pdf"))));
  }

  void fileDialogIsPortuguese() {
    QString lookIn, fileName;
    bool answered = false;
    WhenModal<QFileDialog>(
        [&](QFileDialog &d) {
          lookIn = d.findChild<QLabel *>(QStringLiteral("lookInLabel"))->text();
          fileName = d.findChild<QLabel *>(QStringLiteral("fileNameLabel"))->text();
          d.reject();
        },
        &answered);
    ClickButton(fEditor->bAbrir);
    QVERIFY(answered);
    QCOMPARE(lookIn, QStringLiteral("Procurar em:"));
    QCOMPARE(fileName, QStringLiteral("&Nome do arquivo:"));
  }

  // The interface's language does not change how numbers are written.
  void numbersKeepTheUsersLocale() { QCOMPARE(QLocale().toString(1.5), QStringLiteral("1.5")); }
};

QTEST_MAIN(InterfaceLanguageTest)
#include "InterfaceLanguageTest.moc"
