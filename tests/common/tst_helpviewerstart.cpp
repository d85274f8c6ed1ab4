/*
 * Follows a help call into a second process and back: openHelpTopic starts the viewer, and
 * HelpCallLog yields the arguments of the calls made. The viewer runs detached, so the log is the
 * way to learn what reached it, and the tests have to wait for its entries.
 */
#include "common/detachedprocess.h"
#include "common/qt/help.h"
#include "helpcalllog.h"

#include <QtTest>

// Starts the stand-in viewer that lies beside this test through the real process start.
class TestHelpViewerStart : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs this before each test function and each data row, so calls from an earlier row
    // are not counted again.
    void init() { m_log.clear(); }
    void topicReachesViewerAsOneArgument_data();
    void topicReachesViewerAsOneArgument();
    void everyCallStartsOneMoreViewer();
    void missingViewerIsReportedNotFatal();

private:
    HelpCallLog m_log;
};

void TestHelpViewerStart::topicReachesViewerAsOneArgument_data()
{
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("topic");
    QTest::newRow("plain topic") << "Kordex.pgl" << "Inhalt";
    QTest::newRow("blanks and slash") << "Kordex.pgl" << "Einheiten / Gebäude";
    QTest::newRow("comma and colon") << "quirnal.pgl" << "Hilfedatei erstellen: Fehler 2";
}

void TestHelpViewerStart::topicReachesViewerAsOneArgument()
{
    QFETCH(QString, helpFile);
    QFETCH(QString, topic);

    QVERIFY(common::openHelpTopic(helpFile, topic));
    const QStringList calls = m_log.waitForCalls(1);
    // Comparing the whole list also catches an argument split at a blank or an extra call.
    QCOMPARE(calls, QStringList {HelpCallLog::expectedArgument(helpFile, topic)});
}

void TestHelpViewerStart::everyCallStartsOneMoreViewer()
{
    for (int i = 0; i < 3; ++i)
        common::openHelpTopic(QStringLiteral("Kordex.pgl"), QStringLiteral("Index"));
    // The three calls are identical, so a start skipped as a repeat would leave the count below 3.
    QCOMPARE(m_log.waitForCalls(3).size(), 3);
}

void TestHelpViewerStart::missingViewerIsReportedNotFatal()
{
#ifndef _WIN32
    QVERIFY(!common::startDetached("/nonexistent/folder/pagelorn", {"x, y"}));
#endif
}

QTEST_GUILESS_MAIN(TestHelpViewerStart)
#include "tst_helpviewerstart.moc"
