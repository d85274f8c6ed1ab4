// Printing the shown topic through the printing module beside the program: to a PDF file, and
// what the reader is told when the file cannot be written or the module is missing.

#include "helpviewer/window/helpwindow.h"
#include "loadedplugins.h"
#include "modaldriver.h"
#include "pdftext.h"
#include "shownhelp.h"

#include <QAction>
#include <QMessageBox>
#include <QTextBrowser>
#include <QtTest>

using helpviewer::HelpWindow;
using helpwindowtest::printToFile;
using testsupport::pdfText;

namespace {

// Prints the shown topic and gives the text of the message box that tells of the failure.
QString messageOnPrinting(HelpWindow &window)
{
    ModalDriver message;
    QString told;
    message.whenModalShown(
        [&](QWidget *box) {
            told = qobject_cast<QMessageBox *>(box)->text();
            box->close();
        },
        "QMessageBox", 10000);
    window.findChild<QAction *>(QStringLiteral("cmdDrucken"))->trigger();
    if (!QTest::qWaitFor([&] { return message.handled(); }, 10000))
        return QStringLiteral("(no message shown)");
    return told;
}

} // namespace

class TestPrintModule : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

private slots:
    void printsTheTopicToAPdfFile();
    void tellsWhenPrintingFails();
    void tellsWhenThePrintingModuleIsMissing();
};

void TestPrintModule::printsTheTopicToAPdfFile()
{
    HelpWindow &window = openShown(QStringLiteral("Öl"));
    // The shown window has not loaded printing: the module beside the program brings it.
    QCOMPARE(loadedFiles("libQt6PrintSupport"), QStringList());
    const QString pdf = filePath(QStringLiteral("Öl gedruckt.pdf"));
    ModalDriver driver;
    driver.whenModalShown([&](QWidget *dialog) { printToFile(dialog, pdf); }, "QPrintDialog");
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QTest::keyClick(text, Qt::Key_P, Qt::ControlModifier);
    QVERIFY(driver.handled());
    QCOMPARE(loadedFiles("libQt6PrintSupport").size(), 1);
    QVERIFY(!driver.failed());
    QVERIFY(QFileInfo(pdf).size() > 0);
    // The text as printed, ligatures spelt out, with the page's number below it.
    QCOMPARE(pdfText(pdf).normalized(QString::NormalizationForm_KC).simplified(),
             QStringLiteral("Öl ist ein Rohstoff. Rohstoff, Rohstoff. 1"));
}

void TestPrintModule::tellsWhenPrintingFails()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    const QString pdf = filePath(QStringLiteral("fehlt/Zug.pdf"));
    ModalDriver dialog;
    dialog.whenModalShown([&](QWidget *shown) { printToFile(shown, pdf); }, "QPrintDialog");
    QCOMPARE(messageOnPrinting(window),
             QStringLiteral("Das Thema konnte nicht in die Datei „%1“ gedruckt werden.")
                 .arg(QDir::toNativeSeparators(pdf)));
    QVERIFY(!QFileInfo::exists(pdf));
}

void TestPrintModule::tellsWhenThePrintingModuleIsMissing()
{
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    const QString module = filePath(QStringLiteral("fehlt/pagelorn-print.so"));
    window.setPrintModule(module);
    QCOMPARE(messageOnPrinting(window),
             QStringLiteral("Das Thema kann nicht gedruckt werden: Das Druckmodul „%1“ "
                            "fehlt oder ist unbrauchbar.")
                 .arg(QDir::toNativeSeparators(module)));
}

QTEST_MAIN(TestPrintModule)
#include "tst_printmodule.moc"
