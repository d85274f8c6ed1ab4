/*
 * Checks how LoadedHelp reads a help file from disk, finds topics in it and explains files it
 * cannot show. The tests put bytes into one temporary folder, call LoadedHelp::read on the path
 * and look at the Reading that comes back: either its help is set, or its problem carries a
 * heading and a message. Topic lookups run against a fixed set of section names chosen to collide
 * in case, in blanks and by repetition. The last test reads a path that keeps turning into a FIFO,
 * where only two outcomes count as right.
 */
#include "ansilines.h"
#include "flippingpath.h"
#include "helpfilewriting.h"
#include "helpviewer/help/loadedhelp.h"

#include <QtTest>

using helpviewer::LoadedHelp;

namespace {

// Seven sections, of which the contents list only the first three: KASTEN, both Doppelt and Mit
// Rand can be found through their headers alone. Adding or renaming a name changes what the lookup
// rows expect, and a fourth name in the contents would break the count of 3 entries in the FIFO
// test.
const QByteArray namesHelp = crlf({"PAGELORN",
                                   "RTF",
                                   "Namen",
                                   "",
                                   "Wartung, Kosten",
                                   QStringLiteral("Straße"),
                                   "Kasten",
                                   "",
                                   "[Wartung, Kosten]",
                                   "{\\rtf1 Wartung.}",
                                   "",
                                   QStringLiteral("[Straße]"),
                                   "{\\rtf1 Stra\\'dfe.}",
                                   "",
                                   "[Kasten]",
                                   "{\\rtf1 Kasten.}",
                                   "",
                                   "[KASTEN]",
                                   "{\\rtf1 KASTEN.}",
                                   "",
                                   "[Doppelt]",
                                   "{\\rtf1 Erstes.}",
                                   "",
                                   "[Doppelt]",
                                   "{\\rtf1 Zweites.}",
                                   "",
                                   "[ Mit Rand ]",
                                   "{\\rtf1 Rand.}",
                                   ""});

} // namespace

class TestLoadedHelp : public QObject
{
    Q_OBJECT

private slots:
    void findsTopics_data();
    void findsTopics();
    void offersNearTopicsFromAllSections();
    void tellsWhyAFileCannotBeShown_data();
    void tellsWhyAFileCannotBeShown();
    void noticesAChangeOnDisk();
    void pathTurningIntoAFifoIsNeverWaitedOn();

private:
    // Shared by all tests of this object, and files stay in it from one test to the next, so no
    // test may ever write fehlt.pgl.
    QTemporaryDir m_folder;
};

void TestLoadedHelp::findsTopics_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("section"); // empty: none

    QTest::newRow("exactly") << "Wartung, Kosten"
                             << "Wartung, Kosten";
    QTest::newRow("in another case") << "wartung, kosten"
                                     << "Wartung, Kosten";
    QTest::newRow("in capitals with outer blanks") << "  WARTUNG, KOSTEN "
                                                   << "Wartung, Kosten";
    // Comparing without case has to work on Unicode characters: the capital ẞ matches ß, while the
    // row with Strasse shows that ß is not spelled out as ss.
    QTest::newRow("capital sharp s, which the code page lacks")
        << QStringLiteral("STRAẞE") << QStringLiteral("Straße");
    QTest::newRow("exactly, though another differs only in case") << "KASTEN"
                                                                  << "KASTEN";
    // No section has exactly this spelling and two match it without case, so the lookup gives none
    // rather than pick one. In the row before, an exact match settles the same pair.
    QTest::newRow("two that differ only in case: neither") << "kasten"
                                                           << "";
    // Two sections of the very same name are no ambiguity, unlike Kasten and KASTEN.
    QTest::newRow("one name twice: the first") << "doppelt"
                                               << "Doppelt";
    QTest::newRow("header with blanks, in another case") << "mit rand"
                                                         << "Mit Rand";
    QTest::newRow("umlauts written out are another name") << "Strasse"
                                                          << "";
    QTest::newRow("part of a name") << "Wartung"
                                    << "";
    QTest::newRow("nothing") << ""
                             << "";
}

void TestLoadedHelp::findsTopics()
{
    QFETCH(QString, topic);
    QFETCH(QString, section);
    const QString path = m_folder.filePath(QStringLiteral("namen.pgl"));
    helptest::writeHelpFile(path, namesHelp);
    const LoadedHelp::Reading reading = LoadedHelp::read(path);
    QVERIFY(reading.help);
    const auto found = reading.help->findTopic(topic);
    // A topic that is not found gives a null QString, which compares equal to the empty one in the
    // table.
    QCOMPARE(found ? reading.help->sectionName(*found) : QString(), section);
    // Both sections are called Doppelt, so comparing names cannot tell which one was found; the
    // result must be the one that the exact spelling gives. Dereferencing is fine here, since the
    // comparison above has already left the test if nothing was found.
    if (topic == u"doppelt")
        QCOMPARE(*found, reading.help->findTopic(QStringLiteral("Doppelt")));
}

void TestLoadedHelp::offersNearTopicsFromAllSections()
{
    const QString path = m_folder.filePath(QStringLiteral("namen.pgl"));
    helptest::writeHelpFile(path, namesHelp);
    const LoadedHelp::Reading reading = LoadedHelp::read(path);
    QVERIFY(reading.help);
    // Sections missing from the contents too; a name written twice once.
    QCOMPARE(reading.help->nearTopics(QStringLiteral("kasten")),
             (QStringList {"Kasten", "KASTEN"}));
    QCOMPARE(reading.help->nearTopics(QStringLiteral("Doppel")), QStringList {"Doppelt"});
    // Two swapped letters at the end still lead to the name, though findTopic would want the whole
    // name.
    QCOMPARE(reading.help->nearTopics(QStringLiteral("Wartung, Kostne")),
             QStringList {"Wartung, Kosten"});
}

void TestLoadedHelp::tellsWhyAFileCannotBeShown_data()
{
    QTest::addColumn<QString>("fileName"); // "." for a folder, empty for none
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("cause"); // a part of the message

    QTest::newRow("no path") << "" << QByteArray() << "Keine Hilfedatei angegeben"
                             << "";
    // With empty content the test writes no file, so the path leads nowhere.
    QTest::newRow("missing") << "fehlt.pgl" << QByteArray() << "Hilfedatei nicht gefunden"
                             << "fehlt.pgl";
    QTest::newRow("folder") << "." << QByteArray() << "Hilfedatei nicht lesbar"
                            << "";
    QTest::newRow("no help file") << "x.pgl" << QByteArray("[Zug]\r\n") << "Keine Hilfedatei"
                                  << "erste Zeile";
    // A lone LF ends no line, so all of this content is one long line that differs from PAGELORN.
    // The message has to name the line ends as the cause.
    QTest::newRow("line ends converted to LF")
        << "lf.pgl" << QByteArray("PAGELORN\nRTF\nTitel\n\nZug\n\n[Zug]\n{\\rtf1 x}\n")
        << "Keine Hilfedatei"
        << "statt mit CR LF";
    // The three bytes of the byte order mark stand before PAGELORN, so the first line no longer
    // equals it.
    QTest::newRow("saved again as UTF-8")
        << "utf8.pgl" << QByteArray("\xEF\xBB\xBFPAGELORN\r\nRTF\r\nTitel\r\n")
        << "Keine Hilfedatei"
        << "als UTF-8";
}

void TestLoadedHelp::tellsWhyAFileCannotBeShown()
{
    QFETCH(QString, fileName);
    QFETCH(QByteArray, content);
    QString path;
    if (fileName == u".") {
        path = m_folder.path();
    } else if (!fileName.isEmpty()) {
        path = m_folder.filePath(fileName);
        if (!content.isEmpty()) {
            // The QFile lives only in this block: leaving it closes the file, so the bytes are on
            // disk before LoadedHelp::read opens the path.
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(content);
        }
    }
    const LoadedHelp::Reading reading = LoadedHelp::read(path);
    QVERIFY(!reading.help);
    QTEST(reading.problem.heading, "heading");
    QFETCH(QString, cause);
    // Every string contains the empty one, so for rows without a cause this is the only check of
    // the message.
    QVERIFY(!reading.problem.message.isEmpty());
    QVERIFY2(reading.problem.message.contains(cause), qPrintable(reading.problem.message));
}

void TestLoadedHelp::noticesAChangeOnDisk()
{
    const QString path = m_folder.filePath(QStringLiteral("wechsel.pgl"));
    helptest::writeHelpFile(path, namesHelp);
    const LoadedHelp::Reading first = LoadedHelp::read(path);
    QVERIFY(first.help);
    QVERIFY(!first.help->changedOnDisk());
    const LoadedHelp::Reading again = LoadedHelp::read(path);
    QVERIFY(first.help->sameContent(*again.help));

    // The appended line end adds no header but changes both size and bytes. Closing first matters,
    // as QFile buffers what is written.
    QFile file(path);
    QVERIFY(file.open(QIODevice::Append));
    file.write("\r\n");
    file.close();
    QVERIFY(first.help->changedOnDisk());
    const LoadedHelp::Reading changed = LoadedHelp::read(path);
    QVERIFY(!first.help->sameContent(*changed.help));
}

// The window reads its help on the thread that draws it: a help file that a FIFO takes the
// place of between a look at it and its opening must not stop the window for ever.
void TestLoadedHelp::pathTurningIntoAFifoIsNeverWaitedOn()
{
    const QString path = m_folder.filePath(QStringLiteral("wendet.pgl"));
    const testsupport::FlippingPath flipping(path, namesHelp);
    QVERIFY(flipping.ready());
    // A read is right if it gives the whole help, with the three names of its contents, or says
    // that the path is not readable. Any other outcome counts as wrong, even a report that the
    // file was not found.
    const testsupport::FlippedReads reads = testsupport::readWhileFlipping(flipping, 1000, [&] {
        const LoadedHelp::Reading reading = LoadedHelp::read(path);
        return reading.help ? reading.help->entries().size() == 3
                            : reading.problem.heading == u"Hilfedatei nicht lesbar";
    });
    QVERIFY2(!reads.waited, "a read waited in the open of a FIFO");
    QCOMPARE(reads.wrong, 0);
}

QTEST_GUILESS_MAIN(TestLoadedHelp)
#include "tst_loadedhelp.moc"
