/*
 * Checks how a whole file is read into memory and how a failed read is reported. A result carries
 * either the bytes or a German reason, plus a flag that sets a file beyond the limit apart from
 * other failures. The tests cover sizes around the limit, a missing file and, on Linux, a path
 * that changes its kind while it is being read. No window is needed, so the program runs without a
 * GUI application.
 */
#include "editor/projectfiles/projectfiles.h"

#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_LINUX
#include "flippingpath.h"
#endif

// Reading a whole file: every byte, up to the limit and not one beyond.
class TestProjectFiles : public QObject
{
    Q_OBJECT

private slots:
    void readsTheWholeFileUpToTheLimit_data();
    void readsTheWholeFileUpToTheLimit();
    void missingFileIsNotRead();
#ifdef Q_OS_LINUX
    // Windows has no FIFOs.
    void topicPathTurningIntoAFifoIsNeverWaitedOn();
#endif
};

void TestProjectFiles::readsTheWholeFileUpToTheLimit_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<qint64>("largest");
    QTest::addColumn<bool>("read");
    // The odd size, 3145735 bytes, is no multiple of any even piece size, so the last piece read
    // is a partial one.
    QByteArray large(3 * 1024 * 1024 + 7, 'x');
    // Scatters changing marks over the filler: offsets 0, 4099 and 8198 get 0, 83 and 166. Pieces
    // lost, repeated or swapped would then show up in the comparison, which a run of equal bytes
    // could hide.
    for (qsizetype i = 0; i < large.size(); i += 4099)
        large[i] = char(i % 251);
    QTest::newRow("empty") << QByteArray() << qint64(10) << true;
    // The length is given because QByteArray would otherwise end the content at the NUL.
    QTest::newRow("a few bytes, NUL included") << QByteArray("a\0b\r\n", 5) << qint64(10) << true;
    QTest::newRow("exactly the limit") << QByteArray(10, 'y') << qint64(10) << true;
    QTest::newRow("one byte beyond the limit") << QByteArray(11, 'y') << qint64(10) << false;
    QTest::newRow("several read pieces") << large << qint64(large.size()) << true;
    QTest::newRow("several read pieces, one beyond") << large << qint64(large.size() - 1) << false;
}

void TestProjectFiles::readsTheWholeFileUpToTheLimit()
{
    QFETCH(QByteArray, content);
    QFETCH(qint64, largest);
    QFETCH(bool, read);
    QTemporaryDir folder;
    const QString path = folder.filePath("datei.qrp");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(content), content.size());
    // Closing flushes QFile's buffer; before that the file on disk could still be shorter than the
    // content.
    file.close();
    const editor::ReadResult result = editor::readWholeFile(path, largest);
    // An empty file must still yield bytes, just none of them, so success is judged by their
    // presence and not by their length.
    QCOMPARE(bool(result.bytes), read);
    QCOMPARE(result.tooLarge, !read);
    if (read) {
        QCOMPARE(QByteArray::fromStdString(*result.bytes), content);
        QVERIFY(result.reason.isEmpty());
    } else {
        QVERIFY(result.reason.contains(QStringLiteral("zu groß")));
    }
}

void TestProjectFiles::missingFileIsNotRead()
{
    QTemporaryDir folder;
    const editor::ReadResult result = editor::readWholeFile(folder.filePath("fehlt.qrp"));
    QVERIFY(!result.bytes);
    // The flag stays off here, so a caller can tell a missing file from one that is too large.
    QVERIFY(!result.tooLarge);
    QCOMPARE(result.reason, QStringLiteral("Die Datei existiert nicht."));
}

#ifdef Q_OS_LINUX
// A topic path that a FIFO takes the place of between a look at it and its opening once held
// a build up for ever.
void TestProjectFiles::topicPathTurningIntoAFifoIsNeverWaitedOn()
{
    QTemporaryDir folder;
    const QString path = folder.filePath("thema.rtf");
    const QByteArray content = "{\\rtf1 Thema.}";
    const testsupport::FlippingPath flipping(path, content);
    QVERIFY(flipping.ready());
    // A read may meet the regular file or the FIFO, so the check accepts two outcomes: the
    // complete content, or the refusal because it is no ordinary file. Partial content or another
    // reason counts as wrong.
    const testsupport::FlippedReads reads = testsupport::readWhileFlipping(flipping, 2000, [&] {
        const editor::ReadResult result = editor::readWholeFile(path);
        return result.bytes ? *result.bytes == content.toStdString()
                            : result.reason == u"Das ist keine gewöhnliche Datei.";
    });
    QVERIFY2(!reads.waited, "a read waited in the open of a FIFO");
    QCOMPARE(reads.wrong, 0);
}
#endif

QTEST_GUILESS_MAIN(TestProjectFiles)
#include "tst_projectfiles.moc"
