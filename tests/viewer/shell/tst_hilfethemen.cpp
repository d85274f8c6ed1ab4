/*
 * Presses the help keys and clicks the help menu in the real windows and compares the logged calls
 * of the help viewer with the expected topic. Init shows the main window with an empty log, and
 * oeffnen clicks through from there to the window under test. Since the whole log is compared, a
 * surplus call fails a test just as a lost one does, including a call made on the way to the
 * window.
 */
#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/shell/frmhaupt.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QtTest>

using viewer::frmHaupt;

using namespace fensterhilfe;

// Every help topic of the viewer, from the real windows through the stand-in help viewer that
// lies beside this test: each press starts exactly one viewer with exactly this argument.
class TestHilfethemen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void taste_data();
    void taste();
    void menueEintrag_data();
    void menueEintrag();
    void jederDruckEinAufruf();

private:
    QAbstractButton *schaltflaeche(const QString &fenster, const QString &name);
    QWidget *oeffnen(const QString &fenster);

    // Set anew by init for each row; the guarded pointer turns null if the window is deleted in
    // between.
    QPointer<QWidget> m_haupt;
    HelpCallLog m_log;
};

// Clears the log before showing the window, so a call made while it opens would be counted too.
void TestHilfethemen::init()
{
    m_log.clear();
    m_haupt = frmHaupt::zeigen();
    QVERIFY(aktivieren(m_haupt));
}

void TestHilfethemen::cleanup()
{
    closeAllModalWidgets();
    alleSchliessen();
}

// Only a visible window is searched. The result is nullptr when the window is not open or has no
// such button.
QAbstractButton *TestHilfethemen::schaltflaeche(const QString &fenster, const QString &name)
{
    QWidget *offen = offenesFenster(fenster);
    return offen ? offen->findChild<QAbstractButton *>(name) : nullptr;
}

// Opens a modeless window the way the user does: through the buttons.
QWidget *TestHilfethemen::oeffnen(const QString &fenster)
{
    // Init has already opened the main window, so there is nothing to click.
    if (fenster == "frmHaupt")
        return m_haupt;
    // The longer prefix is tested first, because "frmGDIuNod" also begins with "frmGDI". Names
    // with neither prefix count as Nod.
    const QString partei = fenster.startsWith("frmGDIuNod") ? "GDIuNod"
        : fenster.startsWith("frmGDI")                      ? "GDI"
                                                            : "Nod";
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmd" + partei), Qt::LeftButton);
    // Skips "frm" and the side: for "frmGDIuNodGebäude" that is 3 + 7 characters, which leaves
    // "Gebäude" and a click on "cmdGebäude". For "frmNod" nothing is left, and the window opened
    // by the first click is the result.
    const QString kategorie = fenster.mid(3 + partei.size());
    if (!kategorie.isEmpty())
        QTest::mouseClick(schaltflaeche("frm" + partei, "cmd" + kategorie), Qt::LeftButton);
    return offenesFenster(fenster);
}

void TestHilfethemen::taste_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("thema");

    // A default-constructed set of flags, meaning that no modifier is held.
    const Qt::KeyboardModifiers ohne;
    QTest::newRow("frmHaupt F1") << "frmHaupt" << ohne << int(Qt::Key_F1) << "Inhalt";
    QTest::newRow("frmHaupt F2") << "frmHaupt" << ohne << int(Qt::Key_F2) << "Index";
    QTest::newRow("frmGDI F1") << "frmGDI" << ohne << int(Qt::Key_F1) << "GDI / Nod";
    QTest::newRow("frmNod F1") << "frmNod" << ohne << int(Qt::Key_F1) << "GDI / Nod";
    QTest::newRow("frmNod Shift+F1")
        << "frmNod" << Qt::KeyboardModifiers(Qt::ShiftModifier) << int(Qt::Key_F1) << "GDI / Nod";
    QTest::newRow("frmNod Ctrl+F1")
        << "frmNod" << Qt::KeyboardModifiers(Qt::ControlModifier) << int(Qt::Key_F1) << "GDI / Nod";
    QTest::newRow("frmGDIuNod Alt+F1")
        << "frmGDIuNod" << Qt::KeyboardModifiers(Qt::AltModifier) << int(Qt::Key_F1) << "GDI / Nod";
    const char *kategorien[]
        = {"frmGDIInfantrie",     "frmGDIEinheiten",   "frmGDIGebäude",     "frmGDIBarriere",
           "frmNodInfantrie",     "frmNodEinheiten",   "frmNodGebäude",     "frmGDIuNodInfantrie",
           "frmGDIuNodEinheiten", "frmGDIuNodGebäude", "frmGDIuNodBarriere"};
    // All category windows share one topic, so their rows differ only in the window. The names go
    // through fromUtf8 because some contain an umlaut.
    for (const char *kategorie : kategorien) {
        QTest::newRow(qPrintable(QString::fromUtf8(kategorie) + " F1"))
            << QString::fromUtf8(kategorie) << ohne << int(Qt::Key_F1) << "Einheiten / Gebäude";
    }
    QTest::newRow("frmInformationen F1")
        << "frmInformationen" << ohne << int(Qt::Key_F1) << "Informationen";
    // The modifiers stand in brackets because << binds more tightly than |.
    QTest::newRow("frmInformationen Ctrl+Shift+F1")
        << "frmInformationen" << (Qt::ControlModifier | Qt::ShiftModifier) << int(Qt::Key_F1)
        << "Informationen";
    QTest::newRow("frmInfo F1") << "frmInfo" << ohne << int(Qt::Key_F1) << "Info";
    QTest::newRow("frmInfo Alt+F1")
        << "frmInfo" << Qt::KeyboardModifiers(Qt::AltModifier) << int(Qt::Key_F1) << "Info";
}

// Dialogs and modeless windows need different handling: opening a dialog blocks, so its key press
// has to be prepared beforehand, while the other windows are opened first and then get the key.
void TestHilfethemen::taste()
{
    QFETCH(QString, fenster);
    QFETCH(Qt::KeyboardModifiers, modifiers);
    QFETCH(int, key);
    QFETCH(QString, thema);

    const QStringList erwartet {HelpCallLog::expectedArgument("Kordex.pgl", thema)};
    if (fenster == "frmInformationen" || fenster == "frmInfo") {
        // Modal: pressed from a timer while the dialog is open; it stays open.
        bool offenNachTaste = false;
        ModalDriver treiber;
        treiber.whenModalShown([&](QWidget *dialog) {
            aufAktivWarten(dialog);
            QTest::keyClick(dialog->focusWidget(), Qt::Key(key), modifiers);
            QCoreApplication::processEvents();
            // The name is checked as well, so the key cannot pass by reaching some other dialog.
            offenNachTaste = dialog->isVisible() && QApplication::activeModalWidget() == dialog
                && dialog->objectName() == fenster;
            dialog->close();
        });
        if (fenster == "frmInfo") {
            // F3 in the main window opens frmInfo, while frmInformationen needs a double-click on
            // a picture in a category window.
            QTest::keyClick(m_haupt, Qt::Key_F3);
        } else {
            QWidget *kategorie = oeffnen("frmGDIuNodBarriere");
            QTest::mouseDClick(kategorie->findChild<QWidget *>("Picture2"), Qt::LeftButton);
        }
        // Tells a dialog that never appeared from one that closed on the key press.
        QVERIFY(treiber.handled());
        QVERIFY(offenNachTaste);
    } else {
        QWidget *offen = oeffnen(fenster);
        QVERIFY(offen);
        QVERIFY(aktivieren(offen));
        // The key goes to the focused control, as a user's would, or to the window when nothing in
        // it has the focus.
        QTest::keyClick(offen->focusWidget() ? offen->focusWidget() : offen, Qt::Key(key),
                        modifiers);
        QVERIFY(offen->isVisible());
    }
    // Exactly one entry is expected, so the clicks and the F3 that led here must not have called
    // for help themselves.
    QCOMPARE(m_log.waitForCalls(1), erwartet);
}

void TestHilfethemen::menueEintrag_data()
{
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<QString>("thema");
    QTest::newRow("Inhalt") << "mnuInhalt"
                            << "Inhalt";
    QTest::newRow("Index") << "mnuIndex"
                           << "Index";
}

void TestHilfethemen::menueEintrag()
{
    QFETCH(QString, eintrag);
    QFETCH(QString, thema);

    // init keeps the window as a plain QWidget, but menuBar belongs to QMainWindow.
    auto *haupt = qobject_cast<QMainWindow *>(m_haupt.data());
    auto *mnuHilfe = haupt->findChild<QMenu *>("mnuHilfe");
    QMenuBar *leiste = haupt->menuBar();
    // Clicks at the place where the bar draws the menu title, so the menu opens as it does for the
    // user and not through a direct call.
    QTest::mouseClick(leiste, Qt::LeftButton, {},
                      leiste->actionGeometry(mnuHilfe->menuAction()).center());
    // The entry can be clicked only once the menu is on screen.
    QTRY_VERIFY(mnuHilfe->isVisible());
    auto *aktion = haupt->findChild<QAction *>(eintrag);
    QTest::mouseClick(mnuHilfe, Qt::LeftButton, {}, mnuHilfe->actionGeometry(aktion).center());
    QCOMPARE(m_log.waitForCalls(1),
             QStringList {HelpCallLog::expectedArgument("Kordex.pgl", thema)});
}

// Presses F1 three times without waiting in between. Three equal entries must arrive, so no press
// may be swallowed or merged while an earlier call is still being handled.
void TestHilfethemen::jederDruckEinAufruf()
{
    QWidget *nod = oeffnen("frmNod");
    QVERIFY(aktivieren(nod));
    for (int druck = 0; druck < 3; ++druck)
        QTest::keyClick(nod->focusWidget(), Qt::Key_F1);
    const QString argument = HelpCallLog::expectedArgument("Kordex.pgl", "GDI / Nod");
    QCOMPARE(m_log.waitForCalls(3), QStringList({argument, argument, argument}));
}

QTEST_MAIN(TestHilfethemen)
#include "tst_hilfethemen.moc"
