/*
 * Drives the About dialog with mouse and keys and watches what leaves it: addresses for the link
 * opener and calls for help. init() puts a recorder in the opener's place, so a clicked link ends
 * up in m_opened and starts no browser. Tests reach the dialog through openDialog(), which calls
 * frmInfo::zeigen() and then searches the top-level windows, and reach its labels through lbl().
 * cleanup() takes the recorder out and destroys the windows, so that the next search cannot meet
 * an old dialog.
 */
#include "common/qt/links.h"
#include "editor/about/frminfo.h"
#include "helpcalllog.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QtTest>

using editor::frmInfo;

// The editor's About dialog: modeless, once, the version appended once per opening, the links
// with their colour while pressed, no help.
class TestFrmInfo : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsTheVersionOncePerOpening();
    void linksOpenTheirAddresses_data();
    void linksOpenTheirAddresses();
    void pressedLinkTurnsDarkRed();
    void doubleClickOpensOnce();
    void otherLabelsDoNothing();
    void keysCloseItAndF1OpensNoHelp_data();
    void keysCloseItAndF1OpensNoHelp();

private:
    static QWidget *openDialog();
    static QLabel *lbl(QWidget *dialog, int index);

    // Addresses in the order in which the opener got them; emptied before each row.
    QStringList m_opened;
    HelpCallLog m_log;
};

void TestFrmInfo::init()
{
    m_opened.clear();
    m_log.clear();
    // The recorder holds this, so it must not stay installed longer than the test object lives;
    // cleanup() replaces it with an empty one.
    common::setLinkOpenerForTesting([this](const QString &address) { m_opened << address; });
}

void TestFrmInfo::cleanup()
{
    common::setLinkOpenerForTesting({});
    for (QWidget *window : QApplication::topLevelWidgets())
        window->close();
    // A window that deletes itself on closing does so through a deferred delete, which otherwise
    // waits for an event loop. Sending those events here destroys it before the next test starts.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

QWidget *TestFrmInfo::openDialog()
{
    frmInfo::zeigen();
    for (QWidget *window : QApplication::topLevelWidgets()) {
        // The visibility check passes over a dialog that is closed but not yet deleted.
        if (window->objectName() == QLatin1String("frmInfo") && window->isVisible())
            return window;
    }
    return nullptr;
}

// The labels share the object name "lbl" and differ in their "index" property. A label without
// that property reads as 0, so 0 is no useful index to ask for. Returns null when none matches.
QLabel *TestFrmInfo::lbl(QWidget *dialog, int index)
{
    for (QLabel *label : dialog->findChildren<QLabel *>(QStringLiteral("lbl"))) {
        if (label->property("index").toInt() == index)
            return label;
    }
    return nullptr;
}

void TestFrmInfo::showsTheVersionOncePerOpening()
{
    QWidget *dialog = openDialog();
    QVERIFY(dialog);
    QVERIFY(!dialog->isModal());
    QCOMPARE(dialog->windowTitle(), QStringLiteral("Info"));
    auto *label1 = dialog->findChild<QLabel *>(QStringLiteral("Label1"));
    QCOMPARE(label1->text(), QStringLiteral("Windows Hilfesystem Editor v2.5"));
    // Info again while open: the same dialog, the version still once.
    QCOMPARE(openDialog(), dialog);
    QCOMPARE(label1->text(), QStringLiteral("Windows Hilfesystem Editor v2.5"));
    int open = 0;
    // Each match adds 1, so a second visible dialog would make it 2.
    for (QWidget *window : QApplication::topLevelWidgets())
        open += window->objectName() == QLatin1String("frmInfo") && window->isVisible();
    QCOMPARE(open, 1);
    // Closed and opened again: a new dialog, the version once more once.
    QPointer<QWidget> first = dialog;
    QTest::mouseClick(dialog->findChild<QPushButton *>(QStringLiteral("cmdOK")), Qt::LeftButton);
    // The pointer turns null once the dialog is destroyed, not when it is hidden. The macro keeps
    // events running until then, which the deferred delete needs.
    QTRY_VERIFY(!first);
    QWidget *second = openDialog();
    QCOMPARE(second->findChild<QLabel *>(QStringLiteral("Label1"))->text(),
             QStringLiteral("Windows Hilfesystem Editor v2.5"));
    // Opening must leave no application-wide pointer image set, or it would cover those of the
    // links.
    QVERIFY(!QApplication::overrideCursor());
}

void TestFrmInfo::linksOpenTheirAddresses_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("address");
    QTest::newRow("web") << 1 << "https://www.example.org/quirnal/";
    // Compared as plain text, so the space in the subject has to arrive unescaped.
    QTest::newRow("mail") << 2 << "mailto:quirnal@example.org?Subject=Quirnal v2.5";
}

void TestFrmInfo::linksOpenTheirAddresses()
{
    QFETCH(int, index);
    QFETCH(QString, address);
    QWidget *dialog = openDialog();
    QTest::mouseClick(lbl(dialog, index), Qt::LeftButton);
    // The whole list is compared: a second opening fails as surely as a wrong address.
    QCOMPARE(m_opened, QStringList {address});
    QVERIFY(dialog->isVisible());
}

void TestFrmInfo::pressedLinkTurnsDarkRed()
{
    QWidget *dialog = openDialog();
    for (int index : {1, 2}) {
        QLabel *link = lbl(dialog, index);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The right button recolours the link as the left one does but opens nothing, so the
        // colours can be checked while m_opened stays empty.
        QTest::mousePress(link, Qt::RightButton);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(128, 0, 0));
        QTest::mouseRelease(link, Qt::RightButton);
        QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
        // The pointer image of the first link is the second one's too.
        QCOMPARE(link->cursor().pixmap().toImage(), lbl(dialog, 1)->cursor().pixmap().toImage());
    }
    QVERIFY(m_opened.isEmpty());
}

void TestFrmInfo::doubleClickOpensOnce()
{
    QWidget *dialog = openDialog();
    QLabel *link = lbl(dialog, 1);
    QTest::mouseDClick(link, Qt::LeftButton);
    // However many presses and releases make up the double click, one address may be recorded, and
    // the link must not stay dark red.
    QCOMPARE(m_opened, QStringList {QStringLiteral("https://www.example.org/quirnal/")});
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
}

void TestFrmInfo::otherLabelsDoNothing()
{
    QWidget *dialog = openDialog();
    for (int index = 3; index <= 7; ++index) {
        QLabel *label = lbl(dialog, index);
        // Checked before use, since lbl() returns null for an index that no label has.
        QVERIFY(label);
        const QColor before = label->palette().color(QPalette::WindowText);
        // The left button is the one that opens links, so a label wrongly wired as a link would
        // show up here or in m_opened.
        QTest::mousePress(label, Qt::LeftButton);
        QCOMPARE(label->palette().color(QPalette::WindowText), before);
        QTest::mouseRelease(label, Qt::LeftButton);
    }
    QVERIFY(m_opened.isEmpty());
    QCOMPARE(lbl(dialog, 7)->text(),
             QStringLiteral("Ich freue mich auf Ihre Kommentare und Anregungen."));
    QCOMPARE(lbl(dialog, 3)->text(), QStringLiteral("Oder schreiben Sie mir:"));
}

void TestFrmInfo::keysCloseItAndF1OpensNoHelp_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Enter") << Qt::Key_Return;
    QTest::newRow("Esc") << Qt::Key_Escape;
}

void TestFrmInfo::keysCloseItAndF1OpensNoHelp()
{
    QFETCH(Qt::Key, key);
    QPointer<QWidget> dialog = openDialog();
    // Focus and keys need an active window; before that, focusWidget() need not be the button yet.
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    QCOMPARE(dialog->focusWidget()->objectName(), QStringLiteral("cmdOK"));
    // Sent to the focused button, as real typing would be; a key the button does not use travels
    // up to the dialog.
    QTest::keyClick(dialog->focusWidget(), Qt::Key_F1);
    QVERIFY(m_log.waitForCalls(0).isEmpty());
    QVERIFY(dialog->isVisible());
    QTest::keyClick(dialog->focusWidget(), key);
    // Waits for the dialog to be destroyed, so one that merely hides itself on Enter or Esc fails.
    QTRY_VERIFY(!dialog);
}

QTEST_MAIN(TestFrmInfo)
#include "tst_frminfo.moc"
