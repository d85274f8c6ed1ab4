/*
 * Makes saving, building, creating and opening fail in a running editor window, then checks that a
 * message box names the cause and that the files on disk keep their bytes. Disk faults come from a
 * TinyDisk mounted over a folder; other cases use a removed folder, characters outside the code
 * page, help paths that hit a project or source file, and one enormous line. Each test queues its
 * Answers, triggers the command and compares the filled MessageBoxSeen with the expected text.
 * File contents are noted before the command, since the proof is that they are equal afterwards.
 */
#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "editorwindowtest.h"
#include "helpcalllog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QtTest>

using editor::frmHaupt;

using namespace editortest;
using Kind = Answers::Kind;

// Files that cannot be written or read, and text the code page cannot hold: the user is told in
// a message box, the project file keeps every byte, and the program goes on.
class TestFileFaults : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void readOnlyDisk_data();
    void readOnlyDisk();
    void fullDisk_data();
    void fullDisk();
    void vanishedFolder_data();
    void vanishedFolder();
    void fullDiskDuringTheBuildKeepsTheOldHelpFile();
    void neuOnAReadOnlyDiskKeepsTheOpenProject();
    void unencodableCharacterIsNamedAndNothingWritten();
    void unencodableHelpNameCreatesNoProject();
    void helpFileNamingTheProjectIsRefused_data();
    void helpFileNamingTheProjectIsRefused();
    void helpFileNamingASourceIsRefused();
    void hugeLineIsRefusedAndTheOpenProjectStays();

private:
    // A command whose saving fails shows exactly one message box; returns it.
    MessageBoxSeen runFailing(const std::function<void()> &command);
};

namespace {

// A tiny tmpfs of its own, to make writes fail as they do on a full or read-only disk: root,
// which these tests usually run as, is not stopped by file permissions.
class TinyDisk
{
public:
    // The folder must exist beforehand, as mount needs a mount point. Any result but 0, also the
    // negative ones QProcess::execute gives when mount cannot be started, leaves m_mounted false;
    // outside Linux nothing is tried and it stays false too.
    TinyDisk(const QString &folder, const QString &size)
        : m_folder(folder)
    {
#ifdef Q_OS_LINUX
        m_mounted = QProcess::execute(QStringLiteral("mount"),
                                      {"-t", "tmpfs", "-o", "size=" + size, "tmpfs", folder})
            == 0;
#endif
    }
    ~TinyDisk()
    {
        // A lazy unmount detaches the folder even while something still holds a file on it. Being
        // in the destructor, it also runs when a failed QVERIFY leaves the test early.
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {"-l", m_folder});
    }
    bool mounted() const
    {
        return m_mounted;
    }
    // Has to come after the files the test needs are on the disk. Callers check the result: after
    // a failed remount the command would simply succeed, and the missing message box would point
    // to the wrong cause.
    bool makeReadOnly() const
    {
        return QProcess::execute(QStringLiteral("mount"), {"-o", "remount,ro", m_folder}) == 0;
    }

private:
    QString m_folder;
    bool m_mounted = false;
};

// A macro and not a function, because QSKIP returns from the function it stands in; inside a
// helper the test would carry on without its disk.
#define REQUIRE_MOUNTED(disk)                                                                      \
    if (!(disk).mounted())                                                                         \
        QSKIP("A tmpfs cannot be mounted here (needs Linux and root); the fault cannot be made.");

// A project of about this many KiB, without sections, listing the topic A on line 4. On a disk
// of 16 KiB, one of 10 KiB leaves no room for a second copy, one of 14 KiB no room at all.
QByteArray largeProject(int kib)
{
    QByteArray bytes = crlf({"PAGELORN", "TXT", "Gross", "A", "", ""});
    while (bytes.size() < kib * 1024)
        bytes += "Eine Zeile Text, die das Projekt fuellt.\r\n";
    return bytes;
}

// Four commands that are each expected to save the open project first, so a fault in saving has to
// look the same from every one of them.
enum class Command { Speichern, ThemaHinzufuegen, ThemaLoeschen, Hilfedatei };

} // namespace

// The answer is queued before the command runs, because a modal box holds up command() until
// somebody closes it.
MessageBoxSeen TestFileFaults::runFailing(const std::function<void()> &command)
{
    MessageBoxSeen seen;
    Answers answers;
    answers.messageBox(&seen);
    command();
    // QVERIFY cannot stand here: it returns without a value, and this function returns one. A
    // missing box therefore gives a warning, and the caller fails on seen.shown or on the text it
    // looks for.
    if (!answers.allAnswered())
        qWarning("no message box appeared");
    return seen;
}

static void runCommand(frmHaupt *window, Command command)
{
    switch (command) {
    case Command::Speichern:
        pressKey(window, Qt::Key_F5);
        break;
    case Command::ThemaHinzufuegen: {
        // The menu saves first and fails there: no dialog opens.
        pressKey(window, Qt::Key_F6);
        break;
    }
    case Command::ThemaLoeschen:
        themaLoeschen(window, 4);
        break;
    case Command::Hilfedatei:
        QTest::mouseClick(child<QPushButton>(window, "cmdHilfedateierstellen"), Qt::LeftButton);
        break;
    }
}

// Shared by the tests for a read-only disk, a full disk and a vanished folder. A new Command needs
// a row here and a case in runCommand to be tried against all three.
static void addCommandRows()
{
    QTest::addColumn<Command>("command");
    QTest::newRow("Speichern") << Command::Speichern;
    QTest::newRow("Thema hinzufügen") << Command::ThemaHinzufuegen;
    QTest::newRow("Thema löschen") << Command::ThemaLoeschen;
    QTest::newRow("Hilfedatei erstellen") << Command::Hilfedatei;
}

void TestFileFaults::readOnlyDisk_data()
{
    addCommandRows();
}

void TestFileFaults::readOnlyDisk()
{
    QFETCH(Command, command);
    const QString disk = path("disk");
    QVERIFY(QDir().mkpath(disk));
    TinyDisk tiny(disk, "64k");
    REQUIRE_MOUNTED(tiny);
    const QString project = disk + "/p.qrp";
    const QByteArray content = crlf({"PAGELORN", "TXT", "H", "A", "", "", "[A]", "Text", ""});
    writeFile(project, content);
    QVERIFY(editortest::oeffnen(window(), project));
    // Follows the writing of the project, which would otherwise fail in the test itself.
    QVERIFY(tiny.makeReadOnly());
    // Makes view and file differ, so that comparing the file with content notices a save that got
    // through.
    view()->appendPlainText(QStringLiteral("neu"));

    const MessageBoxSeen seen = runFailing([&] { runCommand(window(), command); });
    QVERIFY(seen.shown);
    QCOMPARE(seen.icon, QMessageBox::Critical);
    QVERIFY2(seen.text.contains(QDir::toNativeSeparators(project)), qPrintable(seen.text));
    QVERIFY2(seen.text.contains(QStringLiteral("schreibgeschützt")), qPrintable(seen.text));
    QCOMPARE(fileBytes(project), content);
    // The view keeps the user's text, the program goes on.
    QVERIFY(view()->toPlainText().endsWith(QStringLiteral("neu")));
    QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(project));
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(window()->isVisible());
}

void TestFileFaults::fullDisk_data()
{
    addCommandRows();
}

// The edited project still has only some 10 KiB, so overwriting it in place would fit on the 16
// KiB disk, while a second copy beside it does not. The expected message thus shows that the old
// file is kept until a complete new one could be written.
void TestFileFaults::fullDisk()
{
    QFETCH(Command, command);
    const QString disk = path("disk");
    QVERIFY(QDir().mkpath(disk));
    TinyDisk tiny(disk, "16k");
    REQUIRE_MOUNTED(tiny);
    const QString project = disk + "/p.qrp";
    const QByteArray content = largeProject(10);
    writeFile(project, content);
    QVERIFY(editortest::oeffnen(window(), project));
    view()->appendPlainText(QStringLiteral("mehr"));

    const MessageBoxSeen seen = runFailing([&] { runCommand(window(), command); });
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.contains(QStringLiteral("nicht genug Platz")), qPrintable(seen.text));
    QCOMPARE(fileBytes(project), content);
    // No half-written second file may stay behind next to the project.
    QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList {"p.qrp"});
}

void TestFileFaults::vanishedFolder_data()
{
    addCommandRows();
}

void TestFileFaults::vanishedFolder()
{
    QFETCH(Command, command);
    const QString folder = path("ordner");
    QVERIFY(QDir().mkpath(folder));
    const QString project = folder + "/p.qrp";
    writeFile(project, crlf({"PAGELORN", "TXT", "H", "A", "", "", "[A]", "Text", ""}));
    QVERIFY(editortest::oeffnen(window(), project));
    // Removed after opening, so the window holds the path of a project whose folder is gone.
    QVERIFY(QDir(folder).removeRecursively());

    const MessageBoxSeen seen = runFailing([&] { runCommand(window(), command); });
    QVERIFY(seen.shown);
    QVERIFY2(seen.text.contains(QStringLiteral("existiert nicht")), qPrintable(seen.text));
    // Nothing is created in its place.
    QVERIFY(!QFileInfo::exists(folder));
    QVERIFY(window()->isVisible());
}

// The project lies on the ordinary disk and just the help file on the tiny one, so saving before
// the build succeeds and the fault hits the writing of the help. The old help file's single 4 KiB
// page leaves 12 KiB for the output of a 14 KiB project.
void TestFileFaults::fullDiskDuringTheBuildKeepsTheOldHelpFile()
{
    const QString disk = path("disk");
    QVERIFY(QDir().mkpath(disk));
    TinyDisk tiny(disk, "16k");
    REQUIRE_MOUNTED(tiny);
    const QString help = disk + "/p.pgl";
    writeFile(help, "alte Hilfe");
    writeFile(path("p.qrp"), largeProject(14));
    QVERIFY(editortest::oeffnen(window(), path("p.qrp")));
    for (bool rtf : {false, true}) {
        // offenesProjekt() gives a reference to the window's own project, so one file can be built
        // as both kinds without being opened again.
        window()->offenesProjekt().Hilfeart = rtf ? helpformat::rtfHelp : helpformat::txtHelp;
        child<QLineEdit>(window(), "txtNameHilfedatei")->setText(help);
        const MessageBoxSeen seen = runFailing([&] {
            QTest::mouseClick(child<QPushButton>(window(), "cmdHilfedateierstellen"),
                              Qt::LeftButton);
        });
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.contains(QDir::toNativeSeparators(help)), qPrintable(seen.text));
        QCOMPARE(fileBytes(help), QByteArray("alte Hilfe"));
        QCOMPARE(QDir(disk).entryList(QDir::Files), QStringList {"p.pgl"});
    }
}

// Neu picks RTF while a TXT project is open, so Hilfeart must still be 1, TXT, after the failure.
// No input box is queued: the message has to follow the kind chooser without a name being asked
// for.
void TestFileFaults::neuOnAReadOnlyDiskKeepsTheOpenProject()
{
    const QString disk = path("disk");
    QVERIFY(QDir().mkpath(disk));
    TinyDisk tiny(disk, "64k");
    REQUIRE_MOUNTED(tiny);
    QVERIFY(tiny.makeReadOnly());
    QVERIFY(neu(window(), path("offen.qrp"), Kind::Txt, QStringLiteral("Offen")));

    MessageBoxSeen seen;
    Answers answers;
    answers.fileDialog(disk + "/neu.qrp");
    answers.kindChooser(Kind::Rtf);
    answers.messageBox(&seen);
    pressKey(window(), Qt::Key_F3);
    QVERIFY(answers.allAnswered());
    QVERIFY2(seen.text.contains(QStringLiteral("schreibgeschützt")), qPrintable(seen.text));
    QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(path("offen.qrp")));
    QCOMPARE(int(window()->offenesProjekt().Hilfeart), 1);
    QCOMPARE(view()->toPlainText(), QStringLiteral("PAGELORN\nTXT\nOffen\n\n"));
}

void TestFileFaults::unencodableCharacterIsNamedAndNothingWritten()
{
    const QString project = path("p.qrp");
    QVERIFY(neu(window(), project, Kind::Rtf, QStringLiteral("H")));
    const QByteArray before = fileBytes(project);
    view()->appendPlainText(QStringLiteral("Łódź"));
    const MessageBoxSeen seen = runFailing([&] { pressKey(window(), Qt::Key_F5); });
    QVERIFY2(seen.text.contains(QStringLiteral("„Ł“ (U+0141)")), qPrintable(seen.text));
    QVERIFY2(seen.text.contains(QStringLiteral("Zeile 6")), qPrintable(seen.text));
    QCOMPARE(fileBytes(project), before);
    QCOMPARE(QDir(folderPath()).entryList(QDir::Files), QStringList {"p.qrp"});
}

// The name is the last thing Neu asks for, yet a bad one must leave no trace: no file, no
// Projektdatei, and Hilfeart back at its starting value 0 although TXT was chosen.
void TestFileFaults::unencodableHelpNameCreatesNoProject()
{
    MessageBoxSeen seen;
    Answers answers;
    answers.fileDialog(path("p.qrp"));
    answers.kindChooser(Kind::Txt);
    answers.inputBox(QStringLiteral("Hilfe ✓"));
    answers.messageBox(&seen);
    pressKey(window(), Qt::Key_F3);
    QVERIFY(answers.allAnswered());
    QVERIFY2(seen.text.contains(QStringLiteral("„✓“")), qPrintable(seen.text));
    QVERIFY(QDir(folderPath()).isEmpty());
    QVERIFY(window()->offenesProjekt().Projektdatei.isEmpty());
    QCOMPARE(int(window()->offenesProjekt().Hilfeart), 0);
}

void TestFileFaults::helpFileNamingTheProjectIsRefused_data()
{
    QTest::addColumn<QString>("spelling");
    QTest::newRow("the same path") << "p.qrp";
    QTest::newRow("through a dot folder") << "./p.qrp";
    QTest::newRow("through the parent") << "sub/../p.qrp";
#ifndef Q_OS_WIN
    // On Windows QFile::link makes a shortcut and not a symbolic link, so opening that name would
    // not lead to the project file.
    QTest::newRow("through a link") << "link.qrp";
#endif
}

void TestFileFaults::helpFileNamingTheProjectIsRefused()
{
    QFETCH(QString, spelling);
    // The system resolves sub/../p.qrp only if sub exists.
    QVERIFY(QDir(folderPath()).mkdir("sub"));
    const QString project = path("p.qrp");
    // Made before the project exists. A symbolic link refers to its target by name, so it also
    // holds after the second round has replaced the file.
    QFile::link(project, path("link.qrp"));
    for (bool rtf : {false, true}) {
        QVERIFY(neu(window(), project, rtf ? Kind::Rtf : Kind::Txt, QStringLiteral("H")));
        const QByteArray before = fileBytes(project);
        // Unsaved text shows when the refusal comes: had the project been saved first, its bytes
        // would differ from before.
        view()->appendPlainText(QStringLiteral("ungespeichert"));
        child<QLineEdit>(window(), "txtNameHilfedatei")->setText(path(spelling));
        const MessageBoxSeen seen = runFailing([&] {
            QTest::mouseClick(child<QPushButton>(window(), "cmdHilfedateierstellen"),
                              Qt::LeftButton);
        });
        QVERIFY2(seen.text.contains(QStringLiteral("nennt die Projektdatei selbst")),
                 qPrintable(seen.text));
        QCOMPARE(fileBytes(project), before);
    }
}

// Section [A] names a.rtf as its source and the help path names the same file. A build would put
// the help in place of the user's own text, so it has to be refused with the source unchanged.
void TestFileFaults::helpFileNamingASourceIsRefused()
{
    const QString source = path("a.rtf");
    writeFile(source, "Quelle\r\n");
    writeFile(path("p.qrp"),
              crlf({"PAGELORN", "RTF", "H", "", "", "[A]"})
                  + QDir::toNativeSeparators(source).toLocal8Bit() + "\r\n\r\n");
    QVERIFY(editortest::oeffnen(window(), path("p.qrp")));
    child<QLineEdit>(window(), "txtNameHilfedatei")->setText(source);
    const MessageBoxSeen seen = runFailing([&] {
        QTest::mouseClick(child<QPushButton>(window(), "cmdHilfedateierstellen"), Qt::LeftButton);
    });
    QVERIFY2(seen.text.contains(QStringLiteral("zugleich die RTF-Datei")), qPrintable(seen.text));
    QCOMPARE(fileBytes(source), QByteArray("Quelle\r\n"));
}

// The first two lines are valid, so the file gets past that check and is turned down for its third
// line, 104857600 characters without a line end. Unlike a file with a bad header, which empties
// Projektdatei, this refusal must leave path, kind and view of the open project alone.
void TestFileFaults::hugeLineIsRefusedAndTheOpenProjectStays()
{
    QVERIFY(neu(window(), path("offen.qrp"), Kind::Txt, QStringLiteral("Offen")));
    const QString huge = path("riesig.qrp");
    {
        // The inner block ends the life of the QFile and so flushes and closes it before the
        // window reads it. Writing in pieces of 1 MiB spares the test from holding the whole line.
        QFile file(huge);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("PAGELORN\r\nRTF\r\n");
        const QByteArray block(1024 * 1024, 'x');
        for (int i = 0; i < 100; ++i)
            QCOMPARE(file.write(block), block.size());
    }
    MessageBoxSeen seen;
    Answers answers;
    answers.fileDialog(huge);
    answers.messageBox(&seen);
    pressKey(window(), Qt::Key_F4);
    QVERIFY(answers.allAnswered());
    QVERIFY2(seen.text.contains(QStringLiteral("kann nicht angezeigt werden")),
             qPrintable(seen.text));
    QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(path("offen.qrp")));
    QCOMPARE(int(window()->offenesProjekt().Hilfeart), 1);
    QCOMPARE(view()->toPlainText(), QStringLiteral("PAGELORN\nTXT\nOffen\n\n"));
}

QTEST_MAIN(TestFileFaults)
#include "tst_filefaults.moc"
