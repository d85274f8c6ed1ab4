/*
 * Tests the topic dialogs from the main window down to the bytes of the project file. A test
 * creates a project with neu, opens the dialog for its kind with F6, either through
 * themaHinzufuegen or with an answer of its own, and compares the file afterwards. Answers run
 * while pressKey is still blocked by the dialog, so they note what they see in local variables,
 * and the checks follow once the dialog is gone. Folder, window and help log are new for each
 * test, so the tests do not depend on one another.
 */
#include "editor/shell/frmhaupt.h"
#include "editordriver.h"
#include "editorwindowtest.h"
#include "helpcalllog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QtTest>

using editor::frmHaupt;

using namespace editortest;
using Kind = Answers::Kind;

// The two topic dialogs through the main window: the worked examples byte for byte, every
// check with its help topic and focus, listed and unlisted topics, names with blanks.
class TestThemadialoge : public EditorWindowTest
{
    Q_OBJECT

private slots:
    void workedExampleRtf();
    void workedExampleTxt();
    void namesAreListedAsTypedAndHeadedTrimmed_data();
    void namesAreListedAsTypedAndHeadedTrimmed();
    void checksOpenTheirTopicAndKeepTheInput_data();
    void checksOpenTheirTopicAndKeepTheInput();
    void dialogsOpenWithTheirFocusAndTabOrder_data();
    void dialogsOpenWithTheirFocusAndTabOrder();
    void f1OpensTheTopicInEveryControl();
    void enterInTheTextAddsCtrlEnterBreaksTheLine();
    void rtfFileChosenInTheFileDialog();
    void unsavedViewEditsAreRewritten();
    void noEmptyLineFromTheFirstListLineMeansNoEntry();
    void abbrechenWritesNothing();

private:
    // Usable only while a test runs, since the folder behind path is created in init and removed
    // in cleanup.
    QString project() const { return path("projekt.qrp"); }
};

void TestThemadialoge::workedExampleRtf()
{
    QVERIFY(neu(window(), project(), Kind::Rtf, QStringLiteral("Beispiel")));
    QVERIFY(themaHinzufuegen(window(), "Start", R"(C:\Hilfe\start.rtf)", true));
    QVERIFY(themaHinzufuegen(window(), "Anhang", R"(C:\Hilfe\anhang.rtf)", false));
    // Start is listed on the fifth line, and the empty line after it ends the list. Anhang was
    // added unlisted, so it has a section but no entry above the first header. Each section closes
    // with an empty line.
    QCOMPARE(fileBytes(project()),
             crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]",
                   R"(C:\Hilfe\start.rtf)", "", "[Anhang]", R"(C:\Hilfe\anhang.rtf)", ""}));
    // The view shows the rewritten file.
    QCOMPARE(child<QPlainTextEdit>(window(), "RichTextBox")->toPlainText(),
             QString::fromLatin1(fileBytes(project())).replace("\r\n", "\n").chopped(1));
    // The view holds the file's twelve lines, one paragraph each, not the lines before the
    // last addition.
    QCOMPARE(child<QPlainTextEdit>(window(), "RichTextBox")->document()->blockCount(), 12);
}

void TestThemadialoge::workedExampleTxt()
{
    QVERIFY(neu(window(), project(), Kind::Txt, QStringLiteral("Beispiel")));
    QVERIFY(themaHinzufuegen(window(), "Start", "Willkommen\nZweite Zeile", true));
    QVERIFY(themaHinzufuegen(window(), "Anhang", "Ende", false));
    // In a TXT project the list begins on the fourth line, directly after the title, and two empty
    // lines separate it from the first section. The line break typed in the text becomes a line of
    // its own in the section.
    QCOMPARE(fileBytes(project()),
             crlf({"PAGELORN", "TXT", "Beispiel", "Start", "", "", "[Start]", "Willkommen",
                   "Zweite Zeile", "", "[Anhang]", "Ende", ""}));
}

void TestThemadialoge::namesAreListedAsTypedAndHeadedTrimmed_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("listEntry");
    QTest::addColumn<QByteArray>("header");
    // The bare word Inhalt is refused, as checksOpenTheirTopicAndKeepTheInput shows. With a
    // leading blank it passes, so the check looks at the name as typed, and the header still comes
    // out as [Inhalt].
    QTest::newRow("leading blank before Inhalt")
        << " Inhalt" << QByteArray(" Inhalt") << QByteArray("[Inhalt]");
    // Case matters to the check: inhalt and INDEX are accepted, while Inhalt and Index are
    // refused.
    QTest::newRow("small inhalt") << "inhalt" << QByteArray("inhalt") << QByteArray("[inhalt]");
    QTest::newRow("capital INDEX") << "INDEX" << QByteArray("INDEX") << QByteArray("[INDEX]");
    QTest::newRow("blanks around") << "  a b  " << QByteArray("  a b  ") << QByteArray("[a b]");
    // Three blanks do not count as an empty name. Only the header is trimmed, which leaves a bare
    // pair of brackets.
    QTest::newRow("blanks only") << "   " << QByteArray("   ") << QByteArray("[]");
    // Brackets in a name are neither removed nor escaped, so the header has them doubled.
    QTest::newRow("brackets") << "[x]" << QByteArray("[x]") << QByteArray("[[x]]");
    // Ü is the single byte DC in Latin-1. The literal is split after it because a hex escape takes
    // in every hex digit that follows, and the b of "bung" is one.
    QTest::newRow("umlauts") << "Übung"
                             << QByteArray("\xDC"
                                           "bung")
                             << QByteArray("[\xDC"
                                           "bung]");
}

void TestThemadialoge::namesAreListedAsTypedAndHeadedTrimmed()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, listEntry);
    QFETCH(QByteArray, header);
    QVERIFY(neu(window(), project(), Kind::Rtf, QStringLiteral("H")));
    // Neither a.rtf nor b.rtf is created by the test: the dialog takes the path as typed, whether
    // or not there is such a file.
    QVERIFY(themaHinzufuegen(window(), name, "a.rtf", true));
    // The same name twice: a second section and a second entry.
    QVERIFY(themaHinzufuegen(window(), name, "b.rtf", true));
    // For "  a b  " this gives the four opening lines, the name with its blanks on lines five and
    // six, an empty line, then [a b] with a.rtf and [a b] with b.rtf. The second section follows
    // the first, so new sections go to the end.
    const QByteArray expected = crlf({"PAGELORN", "RTF", "H", ""}) + listEntry + "\r\n" + listEntry
        + "\r\n\r\n" + header + "\r\na.rtf\r\n\r\n" + header + "\r\nb.rtf\r\n\r\n";
    QCOMPARE(fileBytes(project()), expected);
}

void TestThemadialoge::checksOpenTheirTopicAndKeepTheInput_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("body");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QString>("focus");
    QTest::newRow("RTF: no name") << Kind::Rtf << ""
                                  << "a.rtf"
                                  << "Keinen Namen"
                                  << "TextName";
    QTest::newRow("RTF: Inhalt") << Kind::Rtf << "Inhalt"
                                 << "a.rtf"
                                 << "Keinen Namen"
                                 << "TextName";
    // Name and file are both wrong here, and the topic is the one for the name, so the name is
    // checked first.
    QTest::newRow("RTF: Index") << Kind::Rtf << "Index"
                                << ""
                                << "Keinen Namen"
                                << "TextName";
    // The name passes, so the check reaches the empty path. The focus goes to the button that
    // chooses a file, not to the path field.
    QTest::newRow("RTF: no file") << Kind::Rtf << "A"
                                  << ""
                                  << "Keine RTF-Datei"
                                  << "cmdRTFDateiwählen";
    QTest::newRow("TXT: no name") << Kind::Txt << ""
                                  << "Text"
                                  << "Keinen Namen"
                                  << "TextName";
    QTest::newRow("TXT: Index") << Kind::Txt << "Index"
                                << "Text"
                                << "Keinen Namen"
                                << "TextName";
    QTest::newRow("TXT: no text") << Kind::Txt << "A"
                                  << ""
                                  << "Keinen Text"
                                  << "TextThema";
}

void TestThemadialoge::checksOpenTheirTopicAndKeepTheInput()
{
    QFETCH(Kind, kind);
    QFETCH(QString, name);
    QFETCH(QString, body);
    QFETCH(QString, topic);
    QFETCH(QString, focus);
    QVERIFY(neu(window(), project(), kind, QStringLiteral("H")));
    const QByteArray before = fileBytes(project());

    QString focused, nameAfter, bodyAfter;
    bool stayedOpen = false, checkKept = false;
    Answers answers;
    answers.custom("QDialog", [&](QWidget *dialog) {
        auto *textName = child<QLineEdit>(dialog, "TextName");
        typeText(textName, name);
        // Null in the TXT dialog, just as text is null in the RTF one. The same test picks the
        // field to type into and, after the click, the field to read back.
        auto *rtfPath = child<QLineEdit>(dialog, "TextRTFDatei");
        auto *text = child<QPlainTextEdit>(dialog, "TextThema");
        if (rtfPath)
            typeText(rtfPath, body);
        else
            typeText(text, body);
        // The box is checked when the dialog opens, so Space clears it. If the refused click reset
        // the dialog, the box would be checked again and checkKept would be false.
        QTest::keyClick(child<QCheckBox>(dialog, "Check"), Qt::Key_Space);
        QTest::mouseClick(child<QAbstractButton>(dialog, "cmdThemahinzufügen"), Qt::LeftButton);
        stayedOpen = dialog->isVisible();
        focused = dialog->focusWidget() ? dialog->focusWidget()->objectName() : "";
        nameAfter = textName->text();
        bodyAfter = rtfPath ? rtfPath->text() : text->toPlainText();
        checkKept = !child<QCheckBox>(dialog, "Check")->isChecked();
        // The refused dialog is still open and holds up pressKey until this click closes it, so
        // the state has to be noted before.
        QTest::mouseClick(child<QAbstractButton>(dialog, "cmdAbbrechen"), Qt::LeftButton);
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    QVERIFY(stayedOpen);
    // The refused click must open exactly one help topic, the one that belongs to the failed
    // check.
    QCOMPARE(m_log.waitForCalls(1), QStringList {call(topic)});
    QCOMPARE(focused, focus);
    QCOMPARE(nameAfter, name);
    QCOMPARE(bodyAfter, body);
    QVERIFY(checkKept);
    // Neither the refused attempt nor leaving with Abbrechen may touch the file.
    QCOMPARE(fileBytes(project()), before);
}

void TestThemadialoge::dialogsOpenWithTheirFocusAndTabOrder_data()
{
    QTest::addColumn<Kind>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QStringList>("tabOrder");
    // The first name is the control with the focus on opening. It stands again at the end to show
    // that Tab wraps round, so six controls give seven entries.
    QTest::newRow("RTF") << Kind::Rtf << "RTF-Thema hinzufügen"
                         << QStringList {"TextName", "TextRTFDatei",       "cmdRTFDateiwählen",
                                         "Check",    "cmdThemahinzufügen", "cmdAbbrechen",
                                         "TextName"};
    // Tab has to leave TextThema and not put a tab into the text, or cmdAbbrechen would not come
    // after it.
    QTest::newRow("TXT") << Kind::Txt << "TXT-Thema hinzufügen"
                         << QStringList {"cmdAbbrechen", "cmdThemahinzufügen", "Check",
                                         "TextName",     "TextThema",          "cmdAbbrechen"};
}

void TestThemadialoge::dialogsOpenWithTheirFocusAndTabOrder()
{
    QFETCH(Kind, kind);
    QFETCH(QString, caption);
    QFETCH(QStringList, tabOrder);
    QVERIFY(neu(window(), project(), kind, QStringLiteral("H")));
    QStringList visited;
    QString title;
    bool checked = false;
    Answers answers;
    answers.custom("QDialog", [&](QWidget *dialog) {
        title = dialog->windowTitle();
        checked = child<QCheckBox>(dialog, "Check")->isChecked();
        for (int i = 0; i < tabOrder.size(); ++i) {
            QWidget *focus = dialog->focusWidget();
            // A missing focus is noted as an empty string, so it shows up as a difference in the
            // comparison with tabOrder.
            visited << (focus ? focus->objectName() : QString());
            if (focus)
                QTest::keyClick(focus, Qt::Key_Tab);
        }
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    QCOMPARE(title, caption);
    QVERIFY(checked);
    QCOMPARE(visited, tabOrder);
}

void TestThemadialoge::f1OpensTheTopicInEveryControl()
{
    QVERIFY(neu(window(), project(), Kind::Txt, QStringLiteral("H")));
    bool stillOpen = false;
    QString text;
    Answers answers;
    answers.custom("QDialog", [&](QWidget *dialog) {
        auto *textThema = child<QPlainTextEdit>(dialog, "TextThema");
        typeText(textThema, "abc");
        textThema->setFocus();
        // F1 is pressed plain in the text and with Ctrl in the name field. Both have to open the
        // same topic and leave the dialog open with its text unchanged.
        QTest::keyClick(textThema, Qt::Key_F1);
        QTest::keyClick(child<QWidget>(dialog, "TextName"), Qt::Key_F1, Qt::ControlModifier);
        stillOpen = dialog->isVisible();
        text = textThema->toPlainText();
        dialog->close();
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    QVERIFY(stillOpen);
    QCOMPARE(text, QStringLiteral("abc"));
    QCOMPARE(m_log.waitForCalls(2),
             (QStringList {call("Thema hinzufügen"), call("Thema hinzufügen")}));
}

void TestThemadialoge::enterInTheTextAddsCtrlEnterBreaksTheLine()
{
    QVERIFY(neu(window(), project(), Kind::Txt, QStringLiteral("H")));
    Answers answers;
    answers.custom("QDialog", [&](QWidget *dialog) {
        typeText(child<QLineEdit>(dialog, "TextName"), "T");
        auto *text = child<QPlainTextEdit>(dialog, "TextThema");
        typeText(text, "eins\nzwei\n");
        // typeText sent both line breaks as Ctrl+Enter, which stay in the text. This plain Return
        // has to press the add button, and nothing else in the answer closes the dialog.
        QTest::keyClick(text, Qt::Key_Return);
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    // A text that ends with a line break leaves an empty line before the closing one.
    QCOMPARE(fileBytes(project()),
             crlf({"PAGELORN", "TXT", "H", "T", "", "", "[T]", "eins", "zwei", "", ""}));
}

void TestThemadialoge::rtfFileChosenInTheFileDialog()
{
    QVERIFY(neu(window(), project(), Kind::Rtf, QStringLiteral("H")));
    const QString rtf = path("thema.rtf");
    writeFile(rtf, "{\\rtf1}");
    QString afterChoice, afterCancel;
    QStringList filters;
    bool openMode = false;
    Answers answers;
    answers.custom("editor::frmRTFThema", [&](QWidget *dialog) {
        auto *file = child<QLineEdit>(dialog, "TextRTFDatei");
        // A path is typed first, so that the choice has to replace it and not merely fill an empty
        // field.
        typeText(file, "getippt.rtf");
        // The file dialog opens on top of the topic dialog, inside the click below, so its answer
        // is queued here, while the outer answer is still running.
        Answers inner;
        inner.custom("QFileDialog", [&](QWidget *modal) {
            auto *chooser = static_cast<QFileDialog *>(modal);
            filters = chooser->nameFilters();
            openMode = chooser->acceptMode() == QFileDialog::AcceptOpen;
            auto *name = chooser->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
            name->setText(rtf);
            QTest::keyClick(name, Qt::Key_Return);
        });
        QTest::mouseClick(child<QAbstractButton>(dialog, "cmdRTFDateiwählen"), Qt::LeftButton);
        afterChoice = file->text();
        // Puts the typed path back, so that a cancel which changed the field, by clearing it or by
        // setting the earlier choice again, would be noticed.
        file->setText(QStringLiteral("getippt.rtf"));
        Answers cancel;
        cancel.fileDialog(std::nullopt);
        QTest::mouseClick(child<QAbstractButton>(dialog, "cmdRTFDateiwählen"), Qt::LeftButton);
        afterCancel = file->text();
        dialog->close();
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    QCOMPARE(filters, QStringList {"*.rtf"});
    QVERIFY(openMode);
    // The field shows the path with the platform's own separators, so on Windows the forward
    // slashes of rtf become backslashes.
    QCOMPARE(afterChoice, QDir::toNativeSeparators(rtf));
    QCOMPARE(afterCancel, QStringLiteral("getippt.rtf"));
}

void TestThemadialoge::unsavedViewEditsAreRewritten()
{
    QVERIFY(neu(window(), project(), Kind::Rtf, QStringLiteral("H")));
    auto *view = child<QPlainTextEdit>(window(), "RichTextBox");
    // Changes the view only, while the file still has the title H. Finding the new title in the
    // file shows that the topic is added to what the view holds. The two line breaks at the end
    // leave lines four and five empty, and A goes in before the fifth.
    view->setPlainText(QStringLiteral("PAGELORN\nRTF\nGeändert\n\n"));
    QVERIFY(themaHinzufuegen(window(), "A", R"(C:\Hilfe\a.rtf)", true));
    // ä is written as the single Latin-1 byte E4. No split is needed here, since n is not a hex
    // digit.
    QCOMPARE(fileBytes(project()),
             crlf({"PAGELORN", "RTF", "Ge\xE4ndert", "", "A", "", "[A]", R"(C:\Hilfe\a.rtf)", ""}));
}

void TestThemadialoge::noEmptyLineFromTheFirstListLineMeansNoEntry()
{
    QVERIFY(neu(window(), project(), Kind::Rtf, QStringLiteral("H")));
    child<QPlainTextEdit>(window(), "RichTextBox")
        ->setPlainText(QStringLiteral("PAGELORN\nRTF\nH\n\nX"));
    // The list starts at the fifth line, X, and no empty line follows it, so there is no place for
    // an entry although listed is true. The empty fourth line lies before the list and does not
    // count. A gets its section only, directly after X.
    QVERIFY(themaHinzufuegen(window(), "A", "a.rtf", true));
    QCOMPARE(fileBytes(project()), crlf({"PAGELORN", "RTF", "H", "", "X", "[A]", "a.rtf", ""}));
}

void TestThemadialoge::abbrechenWritesNothing()
{
    QVERIFY(neu(window(), project(), Kind::Rtf, QStringLiteral("H")));
    const QByteArray before = fileBytes(project());
    Answers answers;
    answers.custom("QDialog", [&](QWidget *dialog) {
        typeText(child<QLineEdit>(dialog, "TextName"), "A");
        typeText(child<QLineEdit>(dialog, "TextRTFDatei"), "a.rtf");
        // Name and path would both pass the checks, so only leaving with Esc can be what keeps the
        // file unchanged.
        QTest::keyClick(child<QLineEdit>(dialog, "TextName"), Qt::Key_Escape);
    });
    pressKey(window(), Qt::Key_F6);
    QVERIFY(answers.allAnswered());
    QCOMPARE(fileBytes(project()), before);
}

QTEST_MAIN(TestThemadialoge)
#include "tst_themadialoge.moc"
