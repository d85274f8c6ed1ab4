/*
 * Drives the main window with function keys and scripted dialog answers, then compares the bytes
 * on disk, the lines in the view, the open project's path and kind, and the help topics called.
 * Answers are queued before the key is pressed, because the key press opens the dialogs. Hilfeart
 * is 0 for RTF and 1 for TXT, and it carries over from one project to the next, so several tests
 * open a project of the other kind first. The help log m_log is cleared where earlier calls would
 * blur what a test checks.
 */
#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "editorwindowtest.h"
#include "helpcalllog.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

using editor::frmHaupt;

using namespace editortest;
using Kind = Answers::Kind;

// The main window through its real menus and dialogs: Neu, Öffnen, Speichern, the help menu,
// the proposed help-file path and the project's controls.
class TestFrmHaupt : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void startsWithOnlyTheFileAndHelpCommands();
    void menuEntriesHaveTheirKeys_data();
    void menuEntriesHaveTheirKeys();
    void tabOrderAfterAProjectIsOpen();
    void typingAfterNeuOrOeffnenLandsInTheView_data();
    void typingAfterNeuOrOeffnenLandsInTheView();

    void neuWritesTheFiveLines_data();
    void neuWritesTheFiveLines();
    void neuKeepsTheKindWhenTheChooserIsLeftOtherwise_data();
    void neuKeepsTheKindWhenTheChooserIsLeftOtherwise();
    void cancellingTheFileDialogChangesNothing();
    void neuAsksBeforeReplacingAndThenHoldsOnlyTheNewProject();
    void neuAddsNoExtension();
    void chooserF1OpensItsTopicAndKeepsTheChoice();
    void dialogsOfNeuAndOeffnenAreSetUpAsTheyAsk();

    void oeffnenValidatesTheFirstTwoLines_data();
    void oeffnenValidatesTheFirstTwoLines();
    void refusedFileLeavesTheViewAndEmptiesTheProjectPath();
    void txtThenRtfProjectOpensTheRtfTopicDialog();

    void derivedHelpFilePath_data();
    void derivedHelpFilePath();

    void speichernWritesTheViewAsCrLfLines();
    void speichernWithoutProjectWritesNothing();
    void viewShowsLinesAndSavesThemBack_data();
    void viewShowsLinesAndSavesThemBack();
    void everyByteSurvivesOpenAndSave();

    void hilfeOpensTheContents();
    void infoOpensTheAboutDialogModeless();
    void commandsWithoutProjectDoNothing();

private:
    QLineEdit *helpPath() const { return child<QLineEdit>(window(), "txtNameHilfedatei"); }
    QStringList helpCalls(int count) { return m_log.waitForCalls(count); }
};

void TestFrmHaupt::startsWithOnlyTheFileAndHelpCommands()
{
    QCOMPARE(window()->windowTitle(), QStringLiteral("Quirnal"));
    QCOMPARE(child<QLabel>(window(), "lblNameHilfedatei")->text(),
             QStringLiteral("Pfad der Hilfedatei:"));
    QCOMPARE(child<QPushButton>(window(), "cmdHilfedateierstellen")->text(),
             QStringLiteral("Hilfedatei erstellen"));
    for (const char *name : {"lblNameHilfedatei", "txtNameHilfedatei", "cmdHilfedateierstellen"})
        QVERIFY2(!child<QWidget>(window(), name)->isEnabled(), name);
    QVERIFY(helpPath()->text().isEmpty());
    // Both topic commands wait for a project; neuWritesTheFiveLines checks that they are enabled
    // afterwards.
    QVERIFY(!child<QAction>(window(), "mnuThemahinzufügen")->isEnabled());
    QVERIFY(!child<QAction>(window(), "mnuThemalöschen")->isEnabled());
    // Speichern is enabled even now, so it has to cope with having no project, which
    // speichernWithoutProjectWritesNothing checks.
    for (const char *name : {"mnuNeu", "mnuÖffnen", "mnuSpeichern", "mnuHilfe1", "mnuInfo"})
        QVERIFY2(child<QAction>(window(), name)->isEnabled(), name);
    QCOMPARE(window()->centralWidget()->size(), QSize(521, 627));
}

// Each row gives the object name and title of a menu, then the object name, text and shortcut of
// one entry in it.
void TestFrmHaupt::menuEntriesHaveTheirKeys_data()
{
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("menuText");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QKeySequence>("key");
    QTest::newRow("Neu") << "mnuDatei"
                         << "Datei"
                         << "mnuNeu"
                         << "Neu" << QKeySequence(Qt::Key_F3);
    QTest::newRow("Öffnen") << "mnuDatei"
                            << "Datei"
                            << "mnuÖffnen"
                            << "Öffnen" << QKeySequence(Qt::Key_F4);
    QTest::newRow("Speichern") << "mnuDatei"
                               << "Datei"
                               << "mnuSpeichern"
                               << "Speichern" << QKeySequence(Qt::Key_F5);
    QTest::newRow("Thema hinzufügen") << "mnuBearbeiten"
                                      << "Bearbeiten"
                                      << "mnuThemahinzufügen"
                                      << "Thema hinzufügen" << QKeySequence(Qt::Key_F6);
    QTest::newRow("Thema löschen") << "mnuBearbeiten"
                                   << "Bearbeiten"
                                   << "mnuThemalöschen"
                                   << "Thema löschen" << QKeySequence(Qt::Key_F7);
    QTest::newRow("Hilfe") << "mnuHilfe0"
                           << "?"
                           << "mnuHilfe1"
                           << "Hilfe" << QKeySequence(Qt::Key_F1);
    QTest::newRow("Info") << "mnuHilfe0"
                          << "?"
                          << "mnuInfo"
                          << "Info" << QKeySequence(Qt::Key_F2);
}

void TestFrmHaupt::menuEntriesHaveTheirKeys()
{
    QFETCH(QString, menu);
    QFETCH(QString, menuText);
    QFETCH(QString, entry);
    QFETCH(QString, text);
    QFETCH(QKeySequence, key);
    auto *menuWidget = window()->findChild<QMenu *>(menu);
    QVERIFY(menuWidget);
    QCOMPARE(menuWidget->title(), menuText);
    QAction *action = nullptr;
    // Searching the menu's own actions, and not all children of the window, makes an entry in the
    // wrong menu fail.
    for (QAction *candidate : menuWidget->actions()) {
        if (candidate->objectName() == entry)
            action = candidate;
    }
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->shortcut(), key);
}

void TestFrmHaupt::tabOrderAfterAProjectIsOpen()
{
    QVERIFY(neu(window(), path("p.qrp"), Kind::Rtf, QStringLiteral("Hilfe")));
    // QApplication::focusWidget() is null while no window of the program is active, so the focus
    // checks need an active window first.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    view()->setFocus();
    QCOMPARE(QApplication::focusWidget(), view());
    // A QPlainTextEdit takes Tab as text by default, so this step also shows that the view hands
    // the key on to the next control.
    QTest::keyClick(view(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("cmdHilfedateierstellen"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget()->objectName(), QStringLiteral("txtNameHilfedatei"));
}

void TestFrmHaupt::typingAfterNeuOrOeffnenLandsInTheView_data()
{
    QTest::addColumn<bool>("neu");
    QTest::newRow("Neu") << true;
    QTest::newRow("Öffnen") << false;
}

void TestFrmHaupt::typingAfterNeuOrOeffnenLandsInTheView()
{
    QFETCH(bool, neu);
    const QString file = path("p.qrp");
    if (neu) {
        // Qualified because the fetched bool named neu hides the function of that name here.
        QVERIFY(editortest::neu(window(), file, Kind::Rtf, QStringLiteral("Hilfe")));
    } else {
        writeFile(file, crlf({"PAGELORN", "TXT", "Hilfe", "", ""}));
        QVERIFY(oeffnen(window(), file));
    }
    // The platform gives the window back the keyboard once its dialogs are gone; offscreen,
    // the test does.
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    // The test sets no focus itself: Neu or Öffnen must already have made the view the focus
    // widget of the window, or the typed word would go to another control.
    QCOMPARE(QApplication::focusWidget(), view());
    // Typed the way a user does: into whatever has the keyboard.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Wort"));
    QVERIFY2(view()->toPlainText().contains(QStringLiteral("Wort")),
             qPrintable(view()->toPlainText()));
}

void TestFrmHaupt::neuWritesTheFiveLines_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<std::optional<QString>>("name");
    QTest::addColumn<QByteArray>("expected");
    QTest::addColumn<int>("hilfeart");
    QTest::newRow("RTF") << Kind::Rtf << std::optional<QString>("Beispiel")
                         << crlf({"PAGELORN", "RTF", "Beispiel", "", ""}) << 0;
    QTest::newRow("TXT") << Kind::Txt << std::optional<QString>("Beispiel")
                         << crlf({"PAGELORN", "TXT", "Beispiel", "", ""}) << 1;
    // An absent name stands for a cancelled input box. Cancelling there does not cancel Neu: the
    // project is still written, with an empty third line.
    QTest::newRow("input box cancelled: empty name")
        << Kind::Txt << std::optional<QString>() << crlf({"PAGELORN", "TXT", "", "", ""}) << 1;
    // Ü, ü and ß are expected as the single bytes DC, FC and DF. The literal is split because a
    // hex escape swallows every hex digit after it: \xDC directly before the b of bersicht would
    // be read as \xDCB.
    QTest::newRow("umlauts in the ANSI code page")
        << Kind::Rtf << std::optional<QString>("Übersicht für Straßen")
        << crlf({"PAGELORN", "RTF",
                 "\xDC"
                 "bersicht f\xFC"
                 "r Stra\xDF"
                 "en",
                 "", ""})
        << 0;
    QTest::newRow("blanks kept") << Kind::Rtf << std::optional<QString>("  Hilfe  ")
                                 << crlf({"PAGELORN", "RTF", "  Hilfe  ", "", ""}) << 0;
}

void TestFrmHaupt::neuWritesTheFiveLines()
{
    QFETCH(Kind, kind);
    QFETCH(std::optional<QString>, name);
    QFETCH(QByteArray, expected);
    QFETCH(int, hilfeart);

    const QString file = path("projekt.qrp");
    QVERIFY(neu(window(), file, kind, name));
    QCOMPARE(fileBytes(file), expected);
    QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(file));
    QCOMPARE(int(window()->offenesProjekt().Hilfeart), hilfeart);
    // Five lines in the file are five in the view, so four line breaks: the last CR LF ends the
    // fifth line and does not open a sixth. For TXT and Beispiel the text is PAGELORN, TXT,
    // Beispiel and two empty lines.
    QCOMPARE(
        view()->toPlainText(),
        QStringLiteral("PAGELORN\n%1\n%2\n\n").arg(hilfeart ? "TXT" : "RTF", name.value_or("")));
    QCOMPARE(helpPath()->text(), QDir::toNativeSeparators(path("projekt.pgl")));
    for (const char *control :
         {"lblNameHilfedatei", "txtNameHilfedatei", "cmdHilfedateierstellen", "RichTextBox"})
        QVERIFY2(child<QWidget>(window(), control)->isEnabled(), control);
    QVERIFY(child<QAction>(window(), "mnuThemahinzufügen")->isEnabled());
    QVERIFY(child<QAction>(window(), "mnuThemalöschen")->isEnabled());
}

void TestFrmHaupt::neuKeepsTheKindWhenTheChooserIsLeftOtherwise_data()
{
    QTest::addColumn<Kind>("leaving");
    QTest::newRow("Abbrechen") << Kind::Cancel;
    QTest::newRow("Esc") << Kind::Escape;
    QTest::newRow("close box") << Kind::CloseBox;
}

// Leaving the chooser by another way than Weiter gives up the choice but not the new project,
// which is still written with the kind the window had before. That is why the same way of leaving
// gives RTF at first and TXT once a TXT project was made.
void TestFrmHaupt::neuKeepsTheKindWhenTheChooserIsLeftOtherwise()
{
    QFETCH(Kind, leaving);
    // The first project of a run is an RTF project.
    QVERIFY(neu(window(), path("erstes.qrp"), leaving, QStringLiteral("A")));
    QCOMPARE(fileBytes(path("erstes.qrp")), crlf({"PAGELORN", "RTF", "A", "", ""}));
    // After a TXT project the next one is a TXT project again.
    QVERIFY(neu(window(), path("txt.qrp"), Kind::Txt, QStringLiteral("B")));
    QVERIFY(neu(window(), path("wieder.qrp"), leaving, QStringLiteral("C")));
    QCOMPARE(fileBytes(path("wieder.qrp")), crlf({"PAGELORN", "TXT", "C", "", ""}));
    // Weiter with RTF selected after a TXT project makes an RTF project.
    QVERIFY(neu(window(), path("rtf.qrp"), Kind::Rtf, QStringLiteral("D")));
    QCOMPARE(fileBytes(path("rtf.qrp")), crlf({"PAGELORN", "RTF", "D", "", ""}));
}

void TestFrmHaupt::cancellingTheFileDialogChangesNothing()
{
    QVERIFY(neu(window(), path("p.qrp"), Kind::Txt, QStringLiteral("Hilfe")));
    // Differs from the file, so that reloading the project or saving it would show in one of the
    // comparisons below.
    view()->setPlainText(QStringLiteral("ungespeichert"));
    for (Qt::Key key : {Qt::Key_F3, Qt::Key_F4}) {
        // Fresh for each key, so allAnswered() speaks for the one dialog of this round. The absent
        // file name cancels it.
        Answers answers;
        answers.fileDialog(std::nullopt);
        pressKey(window(), key);
        QVERIFY(answers.allAnswered());
        QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(path("p.qrp")));
        QCOMPARE(int(window()->offenesProjekt().Hilfeart), 1);
        QCOMPARE(view()->toPlainText(), QStringLiteral("ungespeichert"));
        QCOMPARE(helpPath()->text(), QDir::toNativeSeparators(path("p.pgl")));
        QCOMPARE(fileBytes(path("p.qrp")), crlf({"PAGELORN", "TXT", "Hilfe", "", ""}));
    }
    // The file set is checked too, since a cancelled Neu could otherwise leave an empty file
    // unnoticed.
    QCOMPARE(QDir(folderPath()).entryList(QDir::Files), QStringList {"p.qrp"});
}

void TestFrmHaupt::neuAsksBeforeReplacingAndThenHoldsOnlyTheNewProject()
{
    const QString file = path("alt.qrp");
    const QByteArray old = crlf({"PAGELORN", "TXT", "Alt", "Thema", "", "", "[Thema]", "Text", ""});
    writeFile(file, old);
    {
        // Declining keeps the file and leaves Neu at the dialog, which the user then cancels.
        Answers answers;
        // The false answers the question about replacing the file with no.
        answers.fileDialog(file, false);
        pressKey(window(), Qt::Key_F3);
        QVERIFY(answers.allAnswered());
        QCOMPARE(fileBytes(file), old);
        QVERIFY(window()->offenesProjekt().Projektdatei.isEmpty());
    }
    // Now the replacement is accepted. The old file has 48 bytes and the new one 24, so writing
    // over it without cutting it off would leave the end of the old project, its section [Thema]
    // included, behind the new lines.
    QVERIFY(neu(window(), file, Kind::Rtf, QStringLiteral("Neu")));
    QCOMPARE(fileBytes(file), crlf({"PAGELORN", "RTF", "Neu", "", ""}));
}

void TestFrmHaupt::neuAddsNoExtension()
{
    const QString file = path("ohneendung");
    QVERIFY(neu(window(), file, Kind::Rtf, QStringLiteral("X")));
    QCOMPARE(fileBytes(file), crlf({"PAGELORN", "RTF", "X", "", ""}));
    QVERIFY(!QFile::exists(file + ".qrp"));
    // The help path is cut at the first dot of the whole path. With no dot, nothing of the path
    // remains and the proposal is just pgl; a dot in the name of the test folder would give
    // another result, hence the condition.
    if (!file.contains(u'.'))
        QCOMPARE(helpPath()->text(), QStringLiteral("pgl"));
}

// F1 in the chooser must call the help topic without closing the dialog, so that TXT can still be
// confirmed and reaches the file.
void TestFrmHaupt::chooserF1OpensItsTopicAndKeepsTheChoice()
{
    QVERIFY(neu(window(), path("f1.qrp"), Kind::F1ThenTxt, QStringLiteral("H")));
    QCOMPARE(helpCalls(1), QStringList {call("Neu")});
    QCOMPARE(fileBytes(path("f1.qrp")), crlf({"PAGELORN", "TXT", "H", "", ""}));
}

void TestFrmHaupt::dialogsOfNeuAndOeffnenAreSetUpAsTheyAsk()
{
    // The strings start as unset because empty is an expected result: suffix and file name would
    // otherwise pass even if the dialog had not been looked at.
    struct Seen
    {
        QStringList filters;
        QFileDialog::AcceptMode mode = QFileDialog::AcceptOpen;
        QString suffix = "unset";
        bool confirmsOverwrite = false;
        bool platformDialogAllowed = false;
        QString file = "unset";
    };
    // Builds the handler for either dialog. The inner lambda copies the pointer, as the parameter
    // is gone by the time the dialog opens; the Seen it points to must outlive the key press.
    const auto noteFileDialog = [](Seen *seen) {
        return [seen](QWidget *modal) {
            auto *dialog = static_cast<QFileDialog *>(modal);
            seen->filters = dialog->nameFilters();
            seen->mode = dialog->acceptMode();
            seen->suffix = dialog->defaultSuffix();
            seen->confirmsOverwrite = !dialog->testOption(QFileDialog::DontConfirmOverwrite);
            // These tests answer Qt's own dialog; the programs show the platform's if it has one.
            seen->platformDialogAllowed = !dialog->testOption(QFileDialog::DontUseNativeDialog);
            // This is the object name of the name field in Qt's own file dialog; a platform dialog
            // has no such child, so the line depends on these tests getting Qt's dialog.
            seen->file = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
            // Rejecting ends the dialog with no file chosen, so Neu and Öffnen stop there and the
            // window stays without a project for the next part.
            dialog->reject();
        };
    };
    Seen neuDialog, oeffnenDialog;
    {
        Answers answers;
        answers.custom("QFileDialog", noteFileDialog(&neuDialog));
        pressKey(window(), Qt::Key_F3);
        QVERIFY(answers.allAnswered());
    }
    {
        Answers answers;
        answers.custom("QFileDialog", noteFileDialog(&oeffnenDialog));
        pressKey(window(), Qt::Key_F4);
        QVERIFY(answers.allAnswered());
    }
    QCOMPARE(neuDialog.filters, QStringList {"*.qrp"});
    QCOMPARE(neuDialog.mode, QFileDialog::AcceptSave);
    QVERIFY(neuDialog.suffix.isEmpty());
    QVERIFY(neuDialog.confirmsOverwrite);
    QVERIFY(neuDialog.platformDialogAllowed);
    QVERIFY(neuDialog.file.isEmpty());
    QCOMPARE(oeffnenDialog.filters, QStringList {"*.qrp"});
    QCOMPARE(oeffnenDialog.mode, QFileDialog::AcceptOpen);
    QVERIFY(oeffnenDialog.platformDialogAllowed);
    QVERIFY(oeffnenDialog.file.isEmpty());

    QString title, label, preset = "unset";
    Answers answers;
    answers.fileDialog(path("p.qrp"));
    answers.kindChooser(Kind::Rtf);
    // The input box comes third in Neu, after the file and the kind, so both must be answered to
    // reach it. Its texts are copied before reject() closes it.
    answers.custom("QInputDialog", [&](QWidget *modal) {
        auto *box = static_cast<QInputDialog *>(modal);
        title = box->windowTitle();
        label = box->labelText();
        preset = box->textValue();
        box->reject();
    });
    pressKey(window(), Qt::Key_F3);
    QVERIFY(answers.allAnswered());
    QCOMPARE(title, QStringLiteral("Namen eingeben!"));
    QCOMPARE(label, QStringLiteral("Geben Sie einen Namen für die Hilfe ein."));
    QVERIFY(preset.isEmpty());
    // Even with the input box rejected the project is created, its name line empty.
    QCOMPARE(fileBytes(path("p.qrp")), crlf({"PAGELORN", "RTF", "", "", ""}));
}

// For refused rows the hilfeart column is not used, since the kind of the earlier project has to
// remain.
void TestFrmHaupt::oeffnenValidatesTheFirstTwoLines_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<int>("hilfeart");
    QTest::newRow("RTF project") << crlf({"PAGELORN", "RTF", "Name", "", ""}) << true << 0;
    QTest::newRow("TXT project") << crlf({"PAGELORN", "TXT", "Name", "", ""}) << true << 1;
    // Just TXT in capitals selects the TXT kind. Another second line is no reason to refuse the
    // file: it counts as RTF, as does an empty one.
    QTest::newRow("kind in small letters is RTF") << crlf({"PAGELORN", "txt"}) << true << 0;
    QTest::newRow("empty kind is RTF") << crlf({"PAGELORN", ""}) << true << 0;
    // A lone CR ends a line like CR LF does, so this file has a complete second line.
    QTest::newRow("CR-only line ends") << QByteArray("PAGELORN\rTXT\r") << true << 1;
    QTest::newRow("no line end after the kind") << QByteArray("PAGELORN\r\nTXT") << true << 1;
    QTest::newRow("wrong magic") << crlf({"PAGELORM", "RTF"}) << false << 0;
    QTest::newRow("magic in small letters") << crlf({"pagelorn", "RTF"}) << false << 0;
    QTest::newRow("magic with a trailing blank") << crlf({"PAGELORN ", "RTF"}) << false << 0;
    // The CR LF after the magic ends the first line but starts no second one. The accepted row
    // with an empty kind has one CR LF more, and so an empty second line.
    QTest::newRow("missing second line") << crlf({"PAGELORN"}) << false << 0;
    // LF does not end a line here, so the whole file is a single line that is not PAGELORN and has
    // no line after it.
    QTest::newRow("LF-only line ends: one line") << QByteArray("PAGELORN\nTXT\n") << false << 0;
    QTest::newRow("empty file") << QByteArray() << false << 0;
    // The length is given because a QByteArray made from the plain literal would stop at its
    // leading NUL and be empty. 4 bytes, 8 letters and CR LF make 14.
    QTest::newRow("binary") << QByteArray("\x00\x01\xFF\xFEPAGELORN\r\n", 14) << false << 0;
}

void TestFrmHaupt::oeffnenValidatesTheFirstTwoLines()
{
    QFETCH(QByteArray, content);
    QFETCH(bool, accepted);
    QFETCH(int, hilfeart);
    // An open TXT project first, whose view must stay when the file is refused.
    QVERIFY(neu(window(), path("vorher.qrp"), Kind::Txt, QStringLiteral("Vorher")));
    const QString previousView = view()->toPlainText();
    // Leaves in the log just the calls that opening datei.qrp causes: none for an accepted file,
    // one for a refused one.
    m_log.clear();

    const QString file = path("datei.qrp");
    writeFile(file, content);
    QVERIFY(editortest::oeffnen(window(), file));
    if (accepted) {
        QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(file));
        QCOMPARE(int(window()->offenesProjekt().Hilfeart), hilfeart);
        QCOMPARE(helpPath()->text(), QDir::toNativeSeparators(path("datei.pgl")));
        QVERIFY(helpCalls(0).isEmpty());
    } else {
        QCOMPARE(helpCalls(1), QStringList {call("Datei ungültig")});
        // After a refusal the window is in a mixed state on purpose: no project path, but the
        // kind, view and help path of the project before. Saving then has no target, so the old
        // text cannot land in the refused file.
        QVERIFY(window()->offenesProjekt().Projektdatei.isEmpty());
        QCOMPARE(int(window()->offenesProjekt().Hilfeart), 1);
        QCOMPARE(view()->toPlainText(), previousView);
        QCOMPARE(helpPath()->text(), QDir::toNativeSeparators(path("vorher.pgl")));
    }
    // Opening must not write, whether the file was accepted or not.
    QCOMPARE(fileBytes(file), content);
}

void TestFrmHaupt::refusedFileLeavesTheViewAndEmptiesTheProjectPath()
{
    // A path that names no file, and (on Linux) a file that opens but cannot be read.
    QStringList unreadable {path("gibtsnicht.qrp")};
#ifdef Q_OS_LINUX
    // Opening this file works, but reading from its start fails because nothing is mapped at
    // address 0. It stands for a fault that appears after open() has succeeded.
    unreadable << QStringLiteral("/proc/self/mem");
#endif
    for (const QString &file : unreadable) {
        // Made anew in each round, since the refusal before emptied the project path.
        QVERIFY(neu(window(), path("p.qrp"), Kind::Rtf, QStringLiteral("P")));
        m_log.clear();
        QVERIFY(editortest::oeffnen(window(), file));
        QCOMPARE(helpCalls(1), QStringList {call("Datei ungültig")});
        QVERIFY(window()->offenesProjekt().Projektdatei.isEmpty());
        QCOMPARE(view()->toPlainText(), QStringLiteral("PAGELORN\nRTF\nP\n\n"));
    }
    // Then a valid one opens as usual.
    writeFile(path("gut.qrp"), crlf({"PAGELORN", "TXT", "Gut"}));
    QVERIFY(editortest::oeffnen(window(), path("gut.qrp")));
    QCOMPARE(window()->offenesProjekt().Projektdatei, QDir::toNativeSeparators(path("gut.qrp")));
    QCOMPARE(view()->toPlainText(), QStringLiteral("PAGELORN\nTXT\nGut"));
}

// The kind has to follow the file opened last. If it stayed with the TXT project, Thema hinzufügen
// would bring up the dialog for text topics.
void TestFrmHaupt::txtThenRtfProjectOpensTheRtfTopicDialog()
{
    writeFile(path("t.qrp"), crlf({"PAGELORN", "TXT", "T", "", ""}));
    writeFile(path("r.qrp"), crlf({"PAGELORN", "RTF", "R", "", ""}));
    QVERIFY(editortest::oeffnen(window(), path("t.qrp")));
    QVERIFY(editortest::oeffnen(window(), path("r.qrp")));
    QString shown;
    Answers answers;
    // Notes the name and closes the dialog from inside, because the key press does not return
    // while the modal dialog is open.
    answers.custom("QDialog", [&shown](QWidget *dialog) {
        shown = dialog->objectName();
        dialog->close();
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    QCOMPARE(shown, QStringLiteral("frmRTFThema"));
}

// The rule is to keep the path up to its first dot and put pgl after it. No file is touched, so
// Windows paths can be tried on every platform.
void TestFrmHaupt::derivedHelpFilePath_data()
{
    QTest::addColumn<QString>("project");
    QTest::addColumn<QString>("help");
    QTest::newRow("ordinary") << R"(C:\Hilfe\projekt.qrp)"
                              << R"(C:\Hilfe\projekt.pgl)";
    // The first dot stands in the folder name, so the rest of the path falls away and C:\Hilfe.pgl
    // is left.
    QTest::newRow("dot in a folder") << R"(C:\Hilfe.neu\projekt.qrp)"
                                     << R"(C:\Hilfe.pgl)";
    QTest::newRow("no dot") << R"(C:\Hilfe\projekt)"
                            << "pgl";
    // The cut is at the dot before c, not at the one before the extension, so c is dropped as
    // well.
    QTest::newRow("two dots in the name") << "/a/b.c.qrp"
                                          << "/a/b.pgl";
}

void TestFrmHaupt::derivedHelpFilePath()
{
    QFETCH(QString, project);
    QFETCH(QString, help);
    QCOMPARE(frmHaupt::abgeleiteterHilfedateipfad(project), help);
}

void TestFrmHaupt::speichernWritesTheViewAsCrLfLines()
{
    const QString file = path("s.qrp");
    QVERIFY(neu(window(), file, Kind::Rtf, QStringLiteral("S")));
    window()->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window()));
    view()->setFocus();
    // The fifth line is empty and the caret goes there. Typing fills it with Zeile and adds a
    // sixth, which is why the saved file has one empty line between S and Zeile and none at the
    // end.
    view()->moveCursor(QTextCursor::End);
    typeText(view(), QStringLiteral("Zeile\nÄnderung"), Qt::NoModifier);
    pressKey(window(), Qt::Key_F5);
    QCOMPARE(fileBytes(file), crlf({"PAGELORN", "RTF", "S", "", "Zeile", "\xC4nderung"}));
    // The wait cursor must be taken back after saving; an override left on the stack would stay
    // for the whole program.
    QVERIFY(!QApplication::overrideCursor());
}

// The view holds text worth saving, but without a Projektdatei there is no file to put it in, and
// F5 must neither create one nor ask.
void TestFrmHaupt::speichernWithoutProjectWritesNothing()
{
    view()->setPlainText(QStringLiteral("Text"));
    pressKey(window(), Qt::Key_F5);
    QVERIFY(QDir(folderPath()).isEmpty());
    QVERIFY(window()->offenesProjekt().Projektdatei.isEmpty());
}

void TestFrmHaupt::viewShowsLinesAndSavesThemBack_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QByteArray>("saved");
    // U+240A, the visible sign for a line feed, stands in the view for an LF inside a line, since
    // a real one would break the line there. Saving turns it back into LF.
    const QString lf(QChar(0x240A));
    QTest::newRow("CR LF") << crlf({"PAGELORN", "RTF", "a"}) << "PAGELORN\nRTF\na"
                           << crlf({"PAGELORN", "RTF", "a"});
    // Reading accepts CR alone but saving writes CR LF, so this file comes back with other line
    // ends and the same lines.
    QTest::newRow("lone CR ends a line")
        << QByteArray("PAGELORN\rRTF\ra\r") << "PAGELORN\nRTF\na" << crlf({"PAGELORN", "RTF", "a"});
    QTest::newRow("lone LF stays in its line")
        << QByteArray("PAGELORN\r\nRTF\r\na\nb\r\n") << "PAGELORN\nRTF\na" + lf + "b"
        << QByteArray("PAGELORN\r\nRTF\r\na\nb\r\n");
    // LF CR is not taken as one line end: the LF belongs to the line x and the CR ends it, so y is
    // the next line. Saved, that is x, LF, CR LF, y, CR LF.
    QTest::newRow("LF CR is LF then a line end")
        << QByteArray("PAGELORN\r\nRTF\r\nx\n\ry") << "PAGELORN\nRTF\nx" + lf + "\ny"
        << crlf({"PAGELORN", "RTF", "x\n", "y"});
    QTest::newRow("last line without line end gets one")
        << QByteArray("PAGELORN\r\nRTF\r\nende") << "PAGELORN\nRTF\nende"
        << crlf({"PAGELORN", "RTF", "ende"});
    // The length keeps the bytes behind the NUL: 10 for the first line, 5 for the second and 5 for
    // a, NUL, b, CR, LF make 20.
    QTest::newRow("NUL bytes") << QByteArray("PAGELORN\r\nRTF\r\na\0b\r\n", 20)
                               << QString("PAGELORN\nRTF\na") + QChar(0) + "b"
                               << QByteArray("PAGELORN\r\nRTF\r\na\0b\r\n", 20);
    // Four lines give three line breaks in the view, and both empty lines must be written again,
    // not trimmed.
    QTest::newRow("empty lines at the end")
        << crlf({"PAGELORN", "RTF", "", ""}) << "PAGELORN\nRTF\n\n"
        << crlf({"PAGELORN", "RTF", "", ""});
}

void TestFrmHaupt::viewShowsLinesAndSavesThemBack()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, shown);
    QFETCH(QByteArray, saved);
    const QString file = path("v.qrp");
    writeFile(file, content);
    QVERIFY(editortest::oeffnen(window(), file));
    // toRawText() gives the characters as stored, while toPlainText() replaces some, such as the
    // no-break space. Blocks are divided by U+2029 there, which is changed to a line feed to
    // compare with the table.
    QCOMPARE(view()->document()->toRawText().replace(QChar::ParagraphSeparator, u'\n'), shown);
    // Saved without an edit, so every difference between content and saved comes from reading and
    // writing alone.
    pressKey(window(), Qt::Key_F5);
    QCOMPARE(fileBytes(file), saved);
}

void TestFrmHaupt::everyByteSurvivesOpenAndSave()
{
    QByteArray line;
    for (int byte = 0; byte < 256; ++byte) {
        // CR is left out because it would end the line and come back as CR LF. The other 255
        // bytes, NUL and LF among them, form one line.
        if (byte != '\r')
            line += char(byte);
    }
    const QByteArray content = crlf({"PAGELORN", "RTF"}) + line + "\r\n";
    const QString file = path("bytes.qrp");
    writeFile(file, content);
    QVERIFY(editortest::oeffnen(window(), file));
    pressKey(window(), Qt::Key_F5);
    // Characters that look alike must stay apart: byte A0 is a no-break space in the view, and a
    // save that took the text from toPlainText() would write an ordinary blank, 20, for it.
    QCOMPARE(fileBytes(file), content);
}

void TestFrmHaupt::hilfeOpensTheContents()
{
    pressKey(window(), Qt::Key_F1);
    QCOMPARE(helpCalls(1), QStringList {call("Inhalt")});
    // The wait cursor must be gone once the help has been called.
    QVERIFY(!QApplication::overrideCursor());
}

// No Answers are queued: a modal dialog would hold up the key press, whereas a modeless one lets
// it return and is then found among the open windows.
void TestFrmHaupt::infoOpensTheAboutDialogModeless()
{
    pressKey(window(), Qt::Key_F2);
    QWidget *info = nullptr;
    for (QWidget *candidate : QApplication::topLevelWidgets()) {
        // Visibility counts too, as a dialog that exists but is hidden would have the same object
        // name.
        if (candidate->objectName() == QLatin1String("frmInfo") && candidate->isVisible())
            info = candidate;
    }
    QVERIFY(info);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(!QApplication::overrideCursor());
    // The main window goes on taking commands while it is open.
    pressKey(window(), Qt::Key_F1);
    QCOMPARE(helpCalls(1), QStringList {call("Inhalt")});
    // Closed by hand, since no command of the main window does it and it would stay open into the
    // next test.
    info->close();
}

// Opening falsch.qrp is refused and empties the project path, while p.qrp's text stays in the
// view. Every command that needs a project is then tried, and none may fall back on p.qrp.
void TestFrmHaupt::commandsWithoutProjectDoNothing()
{
    // After a refused file the project controls stay enabled, but there is no project.
    QVERIFY(neu(window(), path("p.qrp"), Kind::Rtf, QStringLiteral("P")));
    writeFile(path("falsch.qrp"), crlf({"FALSCH"}));
    QVERIFY(editortest::oeffnen(window(), path("falsch.qrp")));
    QCOMPARE(helpCalls(1), QStringList {call("Datei ungültig")});
    m_log.clear();
    const QByteArray before = fileBytes(path("p.qrp"));
    view()->selectAll();
    // Changes the view, so that a save into p.qrp would show in its bytes.
    view()->insertPlainText(QStringLiteral("geändert"));

    pressKey(window(), Qt::Key_F5);
    pressKey(window(), Qt::Key_F6);
    QVERIFY(!QApplication::activeModalWidget());
    // With a selection, Thema löschen gets past its check for a marked topic and has to stop at
    // the missing project instead, without a help call.
    view()->selectAll();
    pressKey(window(), Qt::Key_F7);
    QTest::mouseClick(child<QPushButton>(window(), "cmdHilfedateierstellen"), Qt::LeftButton);

    QVERIFY(helpCalls(0).isEmpty());
    QCOMPARE(fileBytes(path("p.qrp")), before);
    // The extra parentheses keep the macro from splitting the list at its comma. entryList sorts
    // by name, so falsch.qrp comes first.
    QCOMPARE(QDir(folderPath()).entryList(QDir::Files), (QStringList {"falsch.qrp", "p.qrp"}));

    // Without a selection Thema löschen explains that first.
    view()->moveCursor(QTextCursor::End);
    pressKey(window(), Qt::Key_F7);
    QCOMPARE(helpCalls(1), QStringList {call("Kein Thema markiert")});
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestFrmHaupt)
#include "tst_frmhaupt.moc"
