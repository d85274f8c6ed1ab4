/*
 * Checks that an open help window follows its file while that is rewritten, replaced, removed or
 * made unreadable. A test usually writes a help file, opens the window on it, changes the file and
 * then waits with the QTRY macros, which keep the event loop running so the window can notice the
 * change. The checks after such a wait do not wait themselves: page, title, contents and scroll
 * position must fit together once the new state is shown. The files are built by helpWith, and the
 * writing helpers stand for the different ways a file reaches the disk.
 */
#include "ansilines.h"
#include "helpviewer/window/helpwindow.h"
#include "rootpermissions.h"
#include "shownhelp.h"

#include <QAction>
#include <QListView>
#include <QSaveFile>
#include <QScrollBar>
#include <QTextBrowser>
#include <QtTest>
#include <fcntl.h>
#include <sys/stat.h>

using helpviewer::HelpWindow;
using helpwindowtest::pageText;

namespace {

// Builds a whole help file: the header, the topics as the contents list, then a section for each.
// Zug gives "[Zug]" with the page "Thema Zug."; Lang gets a long page whose last words the caller
// can choose.
QByteArray helpWith(const QStringList &topics, const QString &longEnd = QStringLiteral("Ende."))
{
    QStringList lines {"PAGELORN", "RTF", "Kordex-Hilfe", ""};
    lines << topics << "";
    for (const QString &topic : topics) {
        lines << u'[' + topic + u']';
        // Eighty short paragraphs make the page taller than the pane, and a different end changes
        // the text without moving the paragraphs above it.
        if (topic == u"Lang")
            lines << "{\\rtf1 " + QStringLiteral("Absatz\\par ").repeated(80) + longEnd + u'}';
        else
            lines << "{\\rtf1 Thema " + topic + ".}";
        lines << "";
    }
    return crlf(lines);
}

const QStringList firstTopics {"Zug", "Lang", "Affe"};

QScrollBar *scrollBar(HelpWindow &window)
{
    return window.findChild<QTextBrowser *>(QStringLiteral("txtThema"))->verticalScrollBar();
}

// Read from the model, so rows scrolled out of view count too.
QStringList contentsList(HelpWindow &window)
{
    auto *list = window.findChild<QListView *>(QStringLiteral("lstInhalt"));
    QStringList names;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        names << list->model()->index(row, 0).data().toString();
    return names;
}

// As the editor writes a help file: a new file renamed onto the old one.
bool saveSafely(const QString &path, const QByteArray &content)
{
    // QSaveFile writes to a temporary file and renames it on commit, so a reader never finds half
    // a file at the path. If a write falls short, commit is not reached and the old file stays.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.commit();
}

bool writeInPlace(const QString &path, const QByteArray &content)
{
    // Keeps the same file and empties it first, so a reader may meet it empty or in part. The
    // content is flushed when the file object goes out of scope.
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

timespec writtenTime(const QString &path)
{
    // The word struct is needed because stat is also the name of the function. The empty braces
    // set all fields to zero, so a failed call gives a time of zero.
    struct stat status
    {
    };
    ::stat(QFile::encodeName(path).constData(), &status);
    return status.st_mtim;
}

// As a copy that keeps times does (cp -p, rsync -t): the time of writing set back to the
// nanosecond.
bool setWrittenTime(const QString &path, const timespec &written)
{
    // The first entry is the time of access, left alone by UTIME_OMIT, and the second the time of
    // writing. The file's change time still moves on, as this call cannot set it.
    const timespec times[2] = {{0, UTIME_OMIT}, written};
    return ::utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0) == 0;
}

} // namespace

class TestHelpReload : public helpwindowtest::ShownHelpTest
{
    Q_OBJECT

public:
    // Each test writes the help file itself, as the editor would.
    TestHelpReload()
        : ShownHelpTest(QStringLiteral("Kordex Hilfe.pgl"), QByteArray())
    { }

private slots:
    void rebuiltHelpIsShownWhereTheReaderWas_data();
    void rebuiltHelpIsShownWhereTheReaderWas();
    void topicsGoneFromTheRebuiltHelpAreToldOf();
    void rewriteKeepingSizeAndTimeIsShown_data();
    void rewriteKeepingSizeAndTimeIsShown();
    void slowCopyKeepsTheShownTopic();
    void missingFileIsToldAndReadOnceItIsBack();
    void fileThatBecomesAFolderIsToldAndReadOnceItIsBack();
    void unreadableFileIsToldAndReadOnceItIsReadable();
    void fileMissingAtTheStartIsReadOnceItIsThere();
    void topicsOfAnIndexEntryGiveWayToTheIndex();
};

void TestHelpReload::rebuiltHelpIsShownWhereTheReaderWas_data()
{
    QTest::addColumn<bool>("safely");
    QTest::newRow("new file renamed onto the old one") << true;
    QTest::newRow("rewritten in place") << false;
}

void TestHelpReload::rebuiltHelpIsShownWhereTheReaderWas()
{
    QFETCH(bool, safely);
    // Both helpers have the same signature, so the choice gives one function pointer and the test
    // reads the same for both rows.
    const auto write = safely ? saveSafely : writeInPlace;
    QVERIFY(write(helpPath(), helpWith(firstTopics)));
    HelpWindow &window = showHelpFile(QStringLiteral("Zug"));
    window.showTopic(QStringLiteral("Lang"));
    QScrollBar *scroll = scrollBar(window);
    // Without room to scroll the position would be 0 before and after, and the comparison further
    // down would show nothing.
    QVERIFY(scroll->maximum() > 0);
    // The middle differs from both ends, so a jump to the top or to the bottom would be noticed.
    scroll->setValue(scroll->maximum() / 2);
    const int whereTheReaderWas = scroll->value();

    QVERIFY(
        write(helpPath(), helpWith({"Zug", "Lang", "Affe", "Neu"}, QStringLiteral("Schluss."))));
    // The new last word is the sign that the rebuilt file has been read; the wait gives up after
    // the macro's time limit.
    QTRY_VERIFY(pageText(window).endsWith(QStringLiteral("Schluss.")));
    QCOMPARE(scroll->value(), whereTheReaderWas);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lang – Kordex-Hilfe"));
    QCOMPARE(contentsList(window), (QStringList {"Zug", "Lang", "Affe", "Neu"}));
    // The history is kept: Back still leads to the topic before.
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    QCOMPARE(pageText(window), QStringLiteral("Thema Zug."));

    // Every later rebuild is followed too.
    QVERIFY(write(helpPath(), helpWith({"Zug", "Lang"})));
    // The wait is on the contents, because the shown topic Zug reads the same before and after
    // this rebuild. After a rename this is the second file to take the path's place.
    QTRY_COMPARE(contentsList(window), (QStringList {"Zug", "Lang"}));
    QCOMPARE(pageText(window), QStringLiteral("Thema Zug."));
}

void TestHelpReload::topicsGoneFromTheRebuiltHelpAreToldOf()
{
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    HelpWindow &window = showHelpFile(QStringLiteral("Affe"));
    window.showTopic(QStringLiteral("Zug"));

    // The shown topic is gone: the contents instead.
    QVERIFY(saveSafely(helpPath(), helpWith({"Lang"})));
    QTRY_COMPARE(contentsList(window), QStringList {"Lang"});
    // The page that stands in for the lost topic is the contents page: the title of the help and
    // then its one topic.
    QCOMPARE(pageText(window), QStringLiteral("Kordex-Hilfe\nLang"));
    // A topic of the history that is gone: told when the reader comes back to it.
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    // The contents page came as a step of its own, so the first Back leads to Zug and the second
    // to Affe.
    back->trigger();
    QVERIFY(pageText(window).startsWith(
        QStringLiteral("Thema nicht gefunden\n\nDas Thema „Zug“ gibt es in dieser Hilfe nicht.")));
    back->trigger();
    QVERIFY(
        pageText(window).startsWith(QStringLiteral("Thema nicht gefunden\n\nDas Thema „Affe“")));

    // Once the topic is back, so is its page.
    QVERIFY(saveSafely(helpPath(), helpWith({"Lang", "Affe"})));
    // Nobody chooses anything here: the page saying that Affe is not found gives way to the topic
    // by itself.
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
}

void TestHelpReload::rewriteKeepingSizeAndTimeIsShown_data()
{
    QTest::addColumn<bool>("renamedOnto");
    QTest::newRow("rewritten in place (cp -p)") << false;
    QTest::newRow("new file renamed onto the old one (rsync -t)") << true;
}

void TestHelpReload::rewriteKeepingSizeAndTimeIsShown()
{
    QFETCH(bool, renamedOnto);
    QVERIFY(writeInPlace(helpPath(), helpWith(firstTopics)));
    // Taken before the window opens, with its nanoseconds, so that the rebuilt file can be given
    // exactly this time.
    const timespec written = writtenTime(helpPath());
    HelpWindow &window = showHelpFile(QStringLiteral("Zug"));

    // "Ente" in place of "Affe": not a byte more or less.
    const QByteArray rebuilt = helpWith({"Zug", "Lang", "Ente"});
    // Both names have four letters and stand in the same places: in the list, in the section
    // header and in the page.
    QCOMPARE(rebuilt.size(), helpWith(firstTopics).size());
    // For the rename the new content is prepared beside the help file, so it already carries the
    // old time when it takes its place.
    const QString copy = renamedOnto ? helpPath() + QStringLiteral(".tmp") : helpPath();
    QVERIFY(writeInPlace(copy, rebuilt));
    // Must follow the writing, since writing sets the time anew.
    QVERIFY(setWrittenTime(copy, written));
    if (renamedOnto)
        QCOMPARE(::rename(QFile::encodeName(copy).constData(),
                          QFile::encodeName(helpPath()).constData()),
                 0);
    // Confirms what the test rests on: neither the size nor the nanoseconds of the time give the
    // rewrite away.
    QCOMPARE(QFileInfo(helpPath()).size(), rebuilt.size());
    QCOMPARE(writtenTime(helpPath()).tv_nsec, written.tv_nsec);

    QTRY_COMPARE(contentsList(window), (QStringList {"Zug", "Lang", "Ente"}));
    QCOMPARE(pageText(window), QStringLiteral("Thema Zug."));
}

// A help file copied in place slowly is read while only its first topics are there: the shown
// topic, further on, is not left for that.
void TestHelpReload::slowCopyKeepsTheShownTopic()
{
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    HelpWindow &window = showHelpFile(QStringLiteral("Affe"));

    const QByteArray rebuilt = helpWith({"Zug", "Lang", "Affe", "Neu"});
    // The list names Affe without brackets, so this finds the section header. The first part
    // therefore lists Affe but ends before its section.
    const qsizetype affe = rebuilt.indexOf("[Affe]");
    QFile copy(helpPath());
    // Unbuffered, so that the first part is in the file during the pause and not held back until
    // the file is closed.
    QVERIFY(copy.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Unbuffered));
    QCOMPARE(copy.write(rebuilt.left(affe)), affe);
    // The copy pauses for longer than the viewer waits after a change before it reads.
    QTest::qWait(700);
    // The file on disk has no section for Affe at this moment, yet its page must still be shown.
    QCOMPARE(pageText(window), QStringLiteral("Thema Affe."));
    QCOMPARE(copy.write(rebuilt.mid(affe)), rebuilt.size() - affe);
    copy.close();

    QTRY_COMPARE(contentsList(window), (QStringList {"Zug", "Lang", "Affe", "Neu"}));
    QCOMPARE(pageText(window), QStringLiteral("Thema Affe."));
    QCOMPARE(window.windowTitle(), QStringLiteral("Affe – Kordex-Hilfe"));
}

void TestHelpReload::missingFileIsToldAndReadOnceItIsBack()
{
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    HelpWindow &window = showHelpFile(QStringLiteral("Lang"));
    QScrollBar *scroll = scrollBar(window);
    scroll->setValue(scroll->maximum() / 3);
    const int whereTheReaderWas = scroll->value();

    QVERIFY(QFile::remove(helpPath()));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht gefunden\n\n")));
    QVERIFY(pageText(window).contains(QDir::toNativeSeparators(helpPath())));
    QVERIFY(contentsList(window).isEmpty());

    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    // The message page came in between, so the position must have been remembered across it. The
    // file has the same content as before, so the same value means the same place.
    QCOMPARE(scroll->value(), whereTheReaderWas);
    QCOMPARE(contentsList(window), firstTopics);
}

void TestHelpReload::fileThatBecomesAFolderIsToldAndReadOnceItIsBack()
{
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    HelpWindow &window = showHelpFile(QStringLiteral("Affe"));
    QVERIFY(QFile::remove(helpPath()));
    QVERIFY(QDir().mkdir(helpPath()));
    // Between remove and mkdir there was no file at all, so the page may first say that it was not
    // found; the wait goes on until the folder is told of.
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht lesbar\n\n")));

    // The folder has to go first, since a file cannot be renamed onto a folder.
    QVERIFY(QDir().rmdir(helpPath()));
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
}

// Root reads any file: the window's thread is held to file permissions for this check.
void TestHelpReload::unreadableFileIsToldAndReadOnceItIsReadable()
{
    // A named object, so that it lasts to the end of the test; a temporary would be gone after
    // this line.
    const testsupport::FilePermissionsBindThisThread bound;
    if (!bound.bound())
        QSKIP("root's right to read any file cannot be set aside here");
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    HelpWindow &window = showHelpFile(QStringLiteral("Affe"));
    // The empty set takes away all permissions, while the content stays as it is.
    QVERIFY(QFile::setPermissions(helpPath(), {}));
    // Tries from the same thread whether reading is really refused. Where it is not, the case
    // cannot be set up and the test is skipped.
    QFile probe(helpPath());
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads any file");
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht lesbar\n\n")));
    QVERIFY(QFile::setPermissions(helpPath(), QFile::ReadOwner | QFile::WriteOwner));
    // Only the permissions have changed, so giving them back must be enough for the file to be
    // read again.
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
}

void TestHelpReload::fileMissingAtTheStartIsReadOnceItIsThere()
{
    // The name is asked in small letters while there is no file to look it up in. It has to be
    // kept and matched later, when the title shows it as the help writes it.
    HelpWindow &window = showHelpFile(QStringLiteral("affe"));
    QVERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht gefunden\n\n")));
    QVERIFY(saveSafely(helpPath(), helpWith(firstTopics)));
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
    QCOMPARE(window.windowTitle(), QStringLiteral("Affe – Kordex-Hilfe"));
}

// The topics an index entry leads to are counted anew from the rebuilt help: until it is chosen
// again, the index stands in for the list, whose topics may be gone.
void TestHelpReload::topicsOfAnIndexEntryGiveWayToTheIndex()
{
    // Each section carries a hidden index entry "Panzer", so the entry leads to as many topics as
    // are passed in. Only Zug is in the contents list.
    const auto withPanzerIn = [](const QStringList &topics) {
        QStringList lines {"PAGELORN", "RTF", "Katalog", "", "Zug", ""};
        for (const QString &topic : topics)
            lines << u'[' + topic + u']'
                  << "{\\rtf1 " + topic + "{\\field{\\*\\fldinst XE \"Panzer\"}{\\fldrslt }}.\\par}"
                  << "";
        return crlf(lines);
    };
    QVERIFY(saveSafely(helpPath(), withPanzerIn({"Zug", "Kosten", "Objekte"})));
    HelpWindow &window = showHelpFile(QStringLiteral("Index"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    // The entries may come after the page itself, so the link is waited for before it is searched.
    QTRY_VERIFY(pageText(window).contains(QStringLiteral("Panzer")));
    QTextCursor link = text->document()->find(QStringLiteral("Panzer"));
    link.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(link).center());
    // With three topics behind the entry, the click opens a page that lists them in the order of
    // the help.
    QCOMPARE(pageText(window), QStringLiteral("Themen zu „Panzer“\nZug\nKosten\nObjekte"));

    QVERIFY(saveSafely(helpPath(), withPanzerIn({"Objekte"})));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Index\n")));
    QTRY_VERIFY(pageText(window).contains(QStringLiteral("Panzer")));
    // Searched again because the page was built anew, so the position found earlier no longer
    // counts.
    link = text->document()->find(QStringLiteral("Panzer"));
    link.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(link).center());
    // Just one topic is left, so the entry leads straight to it without a list. The line break
    // comes from the closing \par of the section.
    QCOMPARE(pageText(window), QStringLiteral("Objekte.\n"));
}

QTEST_MAIN(TestHelpReload)
#include "tst_helpreload.moc"
