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

using helpviewer::HelpWindow;
using helpwindowtest::pageText;

namespace {

QByteArray helpWith(const QStringList &topics, const QString &longEnd = QStringLiteral("Ende."))
{
    QStringList lines {"PAGELORN", "RTF", "Kordex-Hilfe", ""};
    lines << topics << "";
    for (const QString &topic : topics) {
        lines << u'[' + topic + u']';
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
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(content) == content.size()
        && file.commit();
}

bool writeInPlace(const QString &path, const QByteArray &content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate)
        && file.write(content) == content.size();
}

} // namespace

class TestHelpReload : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void rebuiltHelpIsShownWhereTheReaderWas_data();
    void rebuiltHelpIsShownWhereTheReaderWas();
    void topicsGoneFromTheRebuiltHelpAreToldOf();
    void missingFileIsToldAndReadOnceItIsBack();
    void fileThatBecomesAFolderIsToldAndReadOnceItIsBack();
    void unreadableFileIsToldAndReadOnceItIsReadable();
    void fileMissingAtTheStartIsReadOnceItIsThere();
    void topicsOfAnIndexEntryGiveWayToTheIndex();

private:
    HelpWindow &openShown(const QString &topic);

    std::unique_ptr<QTemporaryDir> folder_;
    QString path_;
    std::unique_ptr<HelpWindow> window_;
};

void TestHelpReload::init()
{
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    path_ = folder_->filePath(QStringLiteral("Kordex Hilfe.pgl"));
}

void TestHelpReload::cleanup()
{
    window_.reset();
    folder_.reset();
}

HelpWindow &TestHelpReload::openShown(const QString &topic)
{
    window_ = helpwindowtest::showHelp(path_, topic);
    return *window_;
}

void TestHelpReload::rebuiltHelpIsShownWhereTheReaderWas_data()
{
    QTest::addColumn<bool>("safely");
    QTest::newRow("new file renamed onto the old one") << true;
    QTest::newRow("rewritten in place") << false;
}

void TestHelpReload::rebuiltHelpIsShownWhereTheReaderWas()
{
    QFETCH(bool, safely);
    const auto write = safely ? saveSafely : writeInPlace;
    QVERIFY(write(path_, helpWith(firstTopics)));
    HelpWindow &window = openShown(QStringLiteral("Zug"));
    window.showTopic(QStringLiteral("Lang"));
    QScrollBar *scroll = scrollBar(window);
    QVERIFY(scroll->maximum() > 0);
    scroll->setValue(scroll->maximum() / 2);
    const int whereTheReaderWas = scroll->value();

    QVERIFY(write(path_, helpWith({"Zug", "Lang", "Affe", "Neu"}, QStringLiteral("Schluss."))));
    QTRY_VERIFY(pageText(window).endsWith(QStringLiteral("Schluss.")));
    QCOMPARE(scroll->value(), whereTheReaderWas);
    QCOMPARE(window.windowTitle(), QStringLiteral("Lang – Kordex-Hilfe"));
    QCOMPARE(contentsList(window), (QStringList {"Zug", "Lang", "Affe", "Neu"}));
    // The history is kept: Back still leads to the topic before.
    window.findChild<QAction *>(QStringLiteral("cmdZurück"))->trigger();
    QCOMPARE(pageText(window), QStringLiteral("Thema Zug."));

    // Every later rebuild is followed too.
    QVERIFY(write(path_, helpWith({"Zug", "Lang"})));
    QTRY_COMPARE(contentsList(window), (QStringList {"Zug", "Lang"}));
    QCOMPARE(pageText(window), QStringLiteral("Thema Zug."));
}

void TestHelpReload::topicsGoneFromTheRebuiltHelpAreToldOf()
{
    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    HelpWindow &window = openShown(QStringLiteral("Affe"));
    window.showTopic(QStringLiteral("Zug"));

    // The shown topic is gone: the contents instead.
    QVERIFY(saveSafely(path_, helpWith({"Lang"})));
    QTRY_COMPARE(contentsList(window), QStringList {"Lang"});
    QCOMPARE(pageText(window), QStringLiteral("Kordex-Hilfe\nLang"));
    // A topic of the history that is gone: told when the reader comes back to it.
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    back->trigger();
    QVERIFY(pageText(window).startsWith(
        QStringLiteral("Thema nicht gefunden\n\nDas Thema „Zug“ gibt es in dieser Hilfe nicht.")));
    back->trigger();
    QVERIFY(
        pageText(window).startsWith(QStringLiteral("Thema nicht gefunden\n\nDas Thema „Affe“")));

    // Once the topic is back, so is its page.
    QVERIFY(saveSafely(path_, helpWith({"Lang", "Affe"})));
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
}

void TestHelpReload::missingFileIsToldAndReadOnceItIsBack()
{
    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    HelpWindow &window = openShown(QStringLiteral("Lang"));
    QScrollBar *scroll = scrollBar(window);
    scroll->setValue(scroll->maximum() / 3);
    const int whereTheReaderWas = scroll->value();

    QVERIFY(QFile::remove(path_));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht gefunden\n\n")));
    QVERIFY(pageText(window).contains(QDir::toNativeSeparators(path_)));
    QVERIFY(contentsList(window).isEmpty());

    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Absatz")));
    QCOMPARE(scroll->value(), whereTheReaderWas);
    QCOMPARE(contentsList(window), firstTopics);
}

void TestHelpReload::fileThatBecomesAFolderIsToldAndReadOnceItIsBack()
{
    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    HelpWindow &window = openShown(QStringLiteral("Affe"));
    QVERIFY(QFile::remove(path_));
    QVERIFY(QDir().mkdir(path_));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht lesbar\n\n")));

    QVERIFY(QDir().rmdir(path_));
    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
}

// Root reads any file: the window's thread is held to file permissions for this check.
void TestHelpReload::unreadableFileIsToldAndReadOnceItIsReadable()
{
    const testsupport::FilePermissionsBindThisThread bound;
    if (!bound.bound())
        QSKIP("root's right to read any file cannot be set aside here");
    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    HelpWindow &window = openShown(QStringLiteral("Affe"));
    QVERIFY(QFile::setPermissions(path_, {}));
    QFile probe(path_);
    if (probe.open(QIODevice::ReadOnly))
        QSKIP("this user reads any file");
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht lesbar\n\n")));
    QVERIFY(QFile::setPermissions(path_, QFile::ReadOwner | QFile::WriteOwner));
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
}

void TestHelpReload::fileMissingAtTheStartIsReadOnceItIsThere()
{
    HelpWindow &window = openShown(QStringLiteral("affe"));
    QVERIFY(pageText(window).startsWith(QStringLiteral("Hilfedatei nicht gefunden\n\n")));
    QVERIFY(saveSafely(path_, helpWith(firstTopics)));
    QTRY_COMPARE(pageText(window), QStringLiteral("Thema Affe."));
    QCOMPARE(window.windowTitle(), QStringLiteral("Affe – Kordex-Hilfe"));
}

// The topics an index entry leads to are counted anew from the rebuilt help: until it is chosen
// again, the index stands in for the list, whose topics may be gone.
void TestHelpReload::topicsOfAnIndexEntryGiveWayToTheIndex()
{
    const auto withPanzerIn = [](const QStringList &topics) {
        QStringList lines {"PAGELORN", "RTF", "Katalog", "", "Zug", ""};
        for (const QString &topic : topics)
            lines << u'[' + topic + u']'
                  << "{\\rtf1 " + topic + "{\\field{\\*\\fldinst XE \"Panzer\"}{\\fldrslt }}.\\par}"
                  << "";
        return crlf(lines);
    };
    QVERIFY(saveSafely(path_, withPanzerIn({"Zug", "Kosten", "Objekte"})));
    HelpWindow &window = openShown(QStringLiteral("Index"));
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    QTRY_VERIFY(pageText(window).contains(QStringLiteral("Panzer")));
    QTextCursor link = text->document()->find(QStringLiteral("Panzer"));
    link.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(link).center());
    QCOMPARE(pageText(window), QStringLiteral("Themen zu „Panzer“\nZug\nKosten\nObjekte"));

    QVERIFY(saveSafely(path_, withPanzerIn({"Objekte"})));
    QTRY_VERIFY(pageText(window).startsWith(QStringLiteral("Index\n")));
    QTRY_VERIFY(pageText(window).contains(QStringLiteral("Panzer")));
    link = text->document()->find(QStringLiteral("Panzer"));
    link.setPosition(link.selectionStart() + 1);
    QTest::mouseClick(text->viewport(), Qt::LeftButton, {}, text->cursorRect(link).center());
    QCOMPARE(pageText(window), QStringLiteral("Objekte.\n"));
}

QTEST_MAIN(TestHelpReload)
#include "tst_helpreload.moc"
