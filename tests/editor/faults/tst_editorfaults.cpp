// File faults through the real editor, and what comes after them: a project file that alone is
// read-only (its folder is not), a read-only or removed project folder, a full disk, an RTF
// topic file that exists but may not be read, a missing help-file folder. After each, the
// project file is byte for byte what it was, nothing is left behind in its folder, the user
// has been told, and once the fault is gone the same window saves and builds. (Every command
// against a read-only, full or vanished disk is in tests/editor/shell/tst_filefaults.cpp.)

#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "faultsite.h"
#include "helpcalllog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

using editor::frmHaupt;

using faulttest::Fault;
using faulttest::FaultSite;

namespace {

// What a row asks of the editor; run() turns each value into the key or button a user would use.
enum class Command { Speichern, ThemaHinzufuegen, ThemaLoeschen, HilfedateiErstellen };

// Every modal window shown while it lives, answered as a user would: a message box is read and
// closed with OK, a topic dialog is filled in by topicDialog, anything else is closed. Unlike a
// one-shot answer it also notices a message box that should not have come.
class ModalWatch
{
public:
    // A copy taken before the window is answered, since the answer may destroy it. Text and icon
    // are filled in for message boxes alone.
    struct Seen
    {
        QString className;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
    };

    // A modal dialog runs its own event loop, in which this timer keeps ticking; that is how a
    // window gets answered while the command that opened it is still waiting. Without topicDialog,
    // topic dialogs are closed like any other window.
    explicit ModalWatch(std::function<void(QWidget *)> topicDialog = {})
        : m_topicDialog(std::move(topicDialog))
    {
        // The connection captures this and needs no disconnecting: the timer is a member and ends
        // with the watch.
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start(10);
    }

    QList<Seen> seen;

private:
    void look()
    {
        QWidget *modal = QApplication::activeModalWidget();
        // A window that is not active yet is left for a later tick. While one is being answered,
        // ticks do nothing, so the same window is not recorded twice; another one opened meanwhile
        // waits until that answer has returned.
        if (!modal || !modal->isVisible() || !modal->isActiveWindow() || m_busy)
            return;
        m_busy = true;
        Seen entry;
        entry.className = QString::fromLatin1(modal->metaObject()->className());
        entry.title = modal->windowTitle();
        if (auto *box = qobject_cast<QMessageBox *>(modal)) {
            entry.text = box->text();
            entry.icon = box->icon();
            // Recorded before the click, because the click lets the waiting command go on and may
            // end the box.
            seen.append(entry);
            QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
        } else if (m_topicDialog && modal->objectName().endsWith(QStringLiteral("Thema"))) {
            seen.append(entry);
            m_topicDialog(modal);
        } else {
            // Closed so that the test can go on, but recorded, so the count of seen windows gives
            // it away.
            seen.append(entry);
            modal->close();
        }
        m_busy = false;
    }

    std::function<void(QWidget *)> m_topicDialog;
    QTimer m_timer;
    bool m_busy = false;
};

// Each line gets its CR LF, the last one too, and an empty string makes a blank line: {"TXT", ""}
// becomes "TXT\r\n\r\n".
QByteArray crlfLines(const QStringList &lines)
{
    QByteArray bytes;
    for (const auto &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Includes hidden and system entries, so a temporary file left by a save is noticed. A folder that
// does not exist gives an empty list.
QStringList entriesOf(const QString &folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                  | QDir::NoDotAndDotDot);
}

// The faults that hit the project's own file, folder or disk. For these the test makes an edit
// first; with the others the project stays as it was opened.
bool writesTheProject(Fault fault)
{
    return fault == Fault::ProjectFileReadOnly || fault == Fault::FolderReadOnly
        || fault == Fault::FolderRemoved || fault == Fault::DiskFull;
}

} // namespace

Q_DECLARE_METATYPE(Fault)
Q_DECLARE_METATYPE(Command)

class TestEditorFaults : public QObject
{
    Q_OBJECT

private slots:
    void faultLeavesTheProjectIntact_data();
    void faultLeavesTheProjectIntact();

private:
    void writeProject(const FaultSite &site, helpformat::HelpKind kind);
    void run(frmHaupt *window, Command command);
};

void TestEditorFaults::faultLeavesTheProjectIntact_data()
{
    QTest::addColumn<Fault>("fault");
    QTest::addColumn<Command>("command");
    QTest::addColumn<helpformat::HelpKind>("kind");

    const struct
    {
        const char *name;
        Command command;
    } commands[] = {
        {"Speichern", Command::Speichern},
        {"Thema hinzufügen", Command::ThemaHinzufuegen},
        {"Thema löschen", Command::ThemaLoeschen},
        {"Hilfedatei erstellen", Command::HilfedateiErstellen},
    };
    // The read-only project file is tried with each of the four commands, the other six faults
    // with one command each: ten rows in all.
    for (const auto &command : commands) {
        QTest::addRow("project file read-only, %s", command.name)
            << Fault::ProjectFileReadOnly << command.command << helpformat::rtfHelp;
    }
    QTest::newRow("project folder read-only, Thema hinzufügen")
        << Fault::FolderReadOnly << Command::ThemaHinzufuegen << helpformat::rtfHelp;
    QTest::newRow("project folder removed, Thema löschen")
        << Fault::FolderRemoved << Command::ThemaLoeschen << helpformat::rtfHelp;
    QTest::newRow("project disk full, Hilfedatei erstellen")
        << Fault::DiskFull << Command::HilfedateiErstellen << helpformat::rtfHelp;
    QTest::newRow("help file's disk full, TXT build")
        << Fault::HelpDiskFull << Command::HilfedateiErstellen << helpformat::txtHelp;
    QTest::newRow("RTF topic file unreadable, build")
        << Fault::SourceUnreadable << Command::HilfedateiErstellen << helpformat::rtfHelp;
    QTest::newRow("help file's folder missing, RTF build")
        << Fault::HelpFolderMissing << Command::HilfedateiErstellen << helpformat::rtfHelp;
}

// Needs the folders from prepare(). Both RTF files are written for either kind, but only an RTF
// project refers to them.
void TestEditorFaults::writeProject(const FaultSite &site, helpformat::HelpKind kind)
{
    // The name has to stay "start.rtf": FaultSite takes the permissions away from the file of that
    // name.
    const QString start = site.sourceFolder() + QStringLiteral("/start.rtf");
    const QString anhang = site.sourceFolder() + QStringLiteral("/anhang.rtf");
    editortest::writeFile(start, "{\\rtf1 Willkommen}\r\n");
    editortest::writeFile(anhang, "{\\rtf1 Anhang}\r\n");
    // A TXT project holds the topics' texts themselves, an RTF project the paths of their files.
    // The blank lines differ as well: before the topic names for RTF, two after them for TXT.
    if (helpformat::isTxt(kind)) {
        editortest::writeFile(site.projectFile(),
                              crlfLines({"PAGELORN", "TXT", "Fehlerprobe", "Start", "Anhang", "",
                                         "", "[Start]", "Willkommen", "", "[Anhang]", "Ende", ""}));
    } else {
        editortest::writeFile(site.projectFile(),
                              crlfLines({"PAGELORN", "RTF", "Fehlerprobe", "", "Start", "Anhang",
                                         "", "[Start]", start, "", "[Anhang]", anhang, ""}));
    }
}

void TestEditorFaults::run(frmHaupt *window, Command command)
{
    switch (command) {
    case Command::Speichern:
        editortest::pressKey(window, Qt::Key_F5);
        break;
    case Command::ThemaHinzufuegen:
        editortest::pressKey(window, Qt::Key_F6);
        break;
    case Command::ThemaLoeschen: {
        auto *view = editortest::child<QPlainTextEdit>(window, "RichTextBox");
        // find() searches onwards from the cursor, so it has to start at the top. It leaves the
        // first "Anhang" selected for the F7 that follows.
        view->moveCursor(QTextCursor::Start);
        // A failure here leaves run() but not the test that called it, which goes on to its own
        // checks.
        QVERIFY(view->find(QStringLiteral("Anhang")));
        editortest::pressKey(window, Qt::Key_F7);
        break;
    }
    case Command::HilfedateiErstellen:
        QTest::mouseClick(editortest::child<QPushButton>(window, "cmdHilfedateierstellen"),
                          Qt::LeftButton);
        break;
    }
}

void TestEditorFaults::faultLeavesTheProjectIntact()
{
    QFETCH(Fault, fault);
    QFETCH(Command, command);
    QFETCH(helpformat::HelpKind, kind);
    // Asked before anything is created or mounted, so a skipped row leaves nothing to undo.
    if (const auto why = FaultSite::cannotMake(fault))
        QSKIP(qPrintable(QStringLiteral("Cannot make this fault: ") + *why));

    QTemporaryDir base;
    // Declared after the temporary folder and so destroyed before it: the mounts are gone when the
    // folder is deleted.
    FaultSite site(base.path(), fault);
    QVERIFY(site.prepare());
    // Has to stand between prepare() and inject(): earlier, a tmpfs would cover the files; later,
    // the fault would keep them from being written.
    writeProject(site, kind);
    // An older help file, which a build that runs out of space must leave as it was.
    const QByteArray oldHelpFile = "eine ältere Hilfedatei\r\n";
    if (fault == Fault::HelpDiskFull)
        editortest::writeFile(site.helpFile(), oldHelpFile);

    const auto window = editortest::openMainWindow();
    QVERIFY(editortest::oeffnen(window.get(), site.projectFile()));
    QCOMPARE(window->offenesProjekt().Projektdatei, site.projectFile());
    editortest::child<QLineEdit>(window.get(), "txtNameHilfedatei")->setText(site.helpFile());
    // Taken from the disk after opening, so it would also hold anything that opening had changed.
    const QByteArray projectBefore = editortest::fileBytes(site.projectFile());
    QByteArray projectAfterSave = projectBefore;
    if (writesTheProject(fault)) {
        // An edit in the view, so that a save that half happened would show.
        auto *view = editortest::child<QPlainTextEdit>(window.get(), "RichTextBox");
        view->moveCursor(QTextCursor::End);
        editortest::typeText(view, QStringLiteral("\nZusatz"), Qt::NoModifier);
        // The project ended in a blank line, and the typed line comes after it, so the saved file
        // has to end in "\r\n\r\nZusatz\r\n".
        projectAfterSave += "Zusatz\r\n";
    }
    // Two listings are needed: this one is compared once the fault is gone, the next one while it
    // lasts, because the fault itself can change the folder, as the file that fills the disk does.
    const QStringList projectFolderBefore = entriesOf(site.projectFolder());
    HelpCallLog helpCalls;
    helpCalls.clear();

    // The window already has the project open, so the fault strikes in the middle of the work and
    // not at opening.
    QVERIFY(site.inject());
    const QStringList projectFolderFaulty = entriesOf(site.projectFolder());
    const QStringList helpFolderFaulty = entriesOf(site.helpFolder());
    {
        // Lives only within this block. A second watch follows below, and two at once would both
        // answer the same window.
        ModalWatch watch([&](QWidget *dialog) {
            editortest::typeText(editortest::child<QLineEdit>(dialog, "TextName"),
                                 QStringLiteral("Neu"));
            // The field for a path tells the two topic dialogs apart; where it is missing, the
            // text is typed in directly.
            if (auto *path = editortest::child<QLineEdit>(dialog, "TextRTFDatei"))
                editortest::typeText(path, site.sourceFolder() + QStringLiteral("/anhang.rtf"));
            else
                editortest::typeText(editortest::child<QWidget>(dialog, "TextThema"),
                                     QStringLiteral("Neuer Text"));
            QTest::mouseClick(editortest::child<QAbstractButton>(dialog, "cmdThemahinzufügen"),
                              Qt::LeftButton);
            // A dialog that stays open after the click would keep the command waiting.
            if (dialog->isVisible())
                dialog->close();
        });
        // The overrides are set aside just for the command, so the test's own checks run with the
        // usual rights again.
        site.withFaultInForce([&] { run(window.get(), command); });

        // The user was told: by the help topic the editor has for it, else by a message box
        // that names the file.
        if (fault == Fault::SourceUnreadable || fault == Fault::HelpFolderMissing) {
            const QString topic = fault == Fault::SourceUnreadable
                ? QStringLiteral("Hilfedatei erstellen: Fehler 2")
                : QStringLiteral("Hilfedatei erstellen: Fehler 1");
            // Exactly one call with exactly this topic, and no message box besides.
            QCOMPARE(
                helpCalls.waitForCalls(1),
                QStringList {HelpCallLog::expectedArgument(QStringLiteral("quirnal.pgl"), topic)});
            QCOMPARE(watch.seen.size(), 0);
        } else {
            // One box, neither none nor two: a fault reported twice fails too.
            QCOMPARE(watch.seen.size(), 1);
            QCOMPARE(watch.seen[0].className, QStringLiteral("QMessageBox"));
            QCOMPARE(watch.seen[0].icon, QMessageBox::Critical);
            // The message must name the file that could not be written: the help file when its
            // disk is full, otherwise the project file.
            const QString named = fault == Fault::HelpDiskFull ? QStringLiteral("hilfe.pgl")
                                                               : QStringLiteral("hilfe.qrp");
            QVERIFY2(watch.seen[0].text.contains(named), qPrintable(watch.seen[0].text));
        }
    }

    // Nothing lost, nothing left behind.
    if (fault == Fault::FolderRemoved) {
        // The failed command must not have brought the folder back.
        QVERIFY(!QFileInfo::exists(site.projectFolder()));
    } else {
        QCOMPARE(editortest::fileBytes(site.projectFile()), projectBefore);
        // Compared with the listing under the fault, so a temporary file left by a broken save
        // stands out.
        QCOMPARE(entriesOf(site.projectFolder()), projectFolderFaulty);
    }
    if (fault == Fault::HelpDiskFull) {
        QCOMPARE(editortest::fileBytes(site.helpFile()), oldHelpFile);
        QCOMPARE(entriesOf(site.helpFolder()), helpFolderFaulty);
    }
    if (fault == Fault::HelpFolderMissing)
        QVERIFY(!QFileInfo::exists(site.helpFolder()));
    QVERIFY(window->isVisible());
    // The project stays open after the failure; the save below relies on that.
    QCOMPARE(window->offenesProjekt().Projektdatei, site.projectFile());

    // Once the fault is gone, the same window saves and builds.
    QVERIFY(site.remove());
    helpCalls.clear();
    // Given no answer for topic dialogs: from here on any modal window is unexpected, and the
    // count below must stay 0.
    ModalWatch watch;
    editortest::pressKey(window.get(), Qt::Key_F5);
    // Without an edit the save must reproduce the file byte for byte; with one, the text typed
    // before the fault must have survived in the window.
    QCOMPARE(editortest::fileBytes(site.projectFile()), projectAfterSave);
    // After a full disk this also shows that the filler and any temporary file are gone.
    if (fault != Fault::FolderRemoved)
        QCOMPARE(entriesOf(site.projectFolder()), projectFolderBefore);
    run(window.get(), Command::HilfedateiErstellen);
    QCOMPARE(watch.seen.size(), 0);
    const QByteArray help = editortest::fileBytes(site.helpFile());
    QVERIFY2(help.startsWith("PAGELORN\r\n"), help.constData());
    // The build puts the content of the topic file into the help file, so finding it proves that
    // the file could be read again.
    if (!helpformat::isTxt(kind))
        QVERIFY2(help.contains("{\\rtf1 Willkommen}\r\n"), help.constData());
    // Building must not alter the project that was just saved.
    QCOMPARE(editortest::fileBytes(site.projectFile()), projectAfterSave);
    QCOMPARE(helpCalls.waitForCalls(0, 500), QStringList {});
}

QTEST_MAIN(TestEditorFaults)
#include "tst_editorfaults.moc"
