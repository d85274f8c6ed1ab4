/*
 * Fixes the exact text of the call that opens a help topic: the viewer's path, a blank, the help
 * file's path, a comma, a blank and the topic. The first test reads the joined command line with
 * the default separator and viewer name; the second passes its own and reads path and argument
 * separately. Nothing is started here, only strings are compared.
 */
#include "common/helpcall.h"

#include <QtTest>

#include <string>

using common::helpViewerCall;

class TestHelpCall : public QObject
{
    Q_OBJECT

private slots:
    void windowsCommandLine_data();
    void windowsCommandLine();
    void posixCallHasOneArgument();
};

void TestHelpCall::windowsCommandLine_data()
{
    QTest::addColumn<QString>("dir");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("expected");

    QTest::newRow("contents of the catalogue")
        << "C:\\Programme\\Kordex" << "Kordex.pgl" << "Inhalt"
        << "C:\\Programme\\Kordex\\pagelorn.exe C:\\Programme\\Kordex\\Kordex.pgl, Inhalt";
    QTest::newRow("folder with blanks stays unquoted")
        << "C:\\Program Files\\Mein Ordner" << "quirnal.pgl" << "Keinen Namen"
        << "C:\\Program Files\\Mein Ordner\\pagelorn.exe C:\\Program Files\\Mein "
           "Ordner\\quirnal.pgl, Keinen Namen";
    // The root already ends in a separator; adding another without dropping it would give
    // D:\\pagelorn.exe with two backslashes.
    QTest::newRow("trailing separator of a drive root is dropped")
        << "D:\\" << "Kordex.pgl" << "GDI / Nod" << "D:\\pagelorn.exe D:\\Kordex.pgl, GDI / Nod";
    QTest::newRow("umlaut and colon in the topic")
        << "C:\\K" << "quirnal.pgl" << "Hilfedatei erstellen: Fehler 1"
        << "C:\\K\\pagelorn.exe C:\\K\\quirnal.pgl, Hilfedatei erstellen: Fehler 1";
    QTest::newRow("umlaut in the folder")
        << "C:\\Bücher" << "Kordex.pgl" << "Einheiten / Gebäude"
        << "C:\\Bücher\\pagelorn.exe C:\\Bücher\\Kordex.pgl, Einheiten / Gebäude";
}

void TestHelpCall::windowsCommandLine()
{
    QFETCH(QString, dir);
    QFETCH(QString, helpFile);
    QFETCH(QString, topic);
    QFETCH(QString, expected);

    // Both directions go through UTF-8, so the umlauts in the rows survive the trip through
    // std::string.
    const auto call = helpViewerCall(dir.toStdString(), helpFile.toStdString(), topic.toStdString());
    QCOMPARE(QString::fromStdString(call.commandLine()), expected);
    QVERIFY(QString::fromStdString(call.viewerPath).endsWith("\\pagelorn.exe"));
}

void TestHelpCall::posixCallHasOneArgument()
{
    // The folder's trailing slash must not be doubled, and the blank in it must not split the
    // argument or bring in quotation marks.
    const auto call = helpViewerCall("/opt/mein kordex/", "Kordex.pgl", "Inhalt", '/', "pagelorn");
    QCOMPARE(call.viewerPath, std::string("/opt/mein kordex/pagelorn"));
    QCOMPARE(call.argument, std::string("/opt/mein kordex/Kordex.pgl, Inhalt"));
}

QTEST_GUILESS_MAIN(TestHelpCall)
#include "tst_helpcall.moc"
