/*
 * Clicks and types its way through the main window and the windows opened from it, checking names,
 * titles, sizes, activation and menus. Before each test function, and again for each of its data
 * rows, init empties the help log and shows and activates a main window; cleanup then closes what
 * is still open. Windows are found by name through offenesFenster and buttons through
 * schaltflaeche, so a window has to be open before a button in it can be clicked. m_haupt follows
 * the main window even when a test closes or replaces it.
 */
#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/shell/frmhaupt.h"

#include <QAbstractButton>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScopeGuard>
#include <QStyle>
#include <QtTest>

using viewer::frmHaupt;

using namespace fensterhilfe;

// The main window and the faction windows: which button opens which window, one instance per
// window, the menus, the pop-up menu and the keys that belong to the main window alone.
class TestNavigation : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void schaltflaecheOeffnetFenster_data();
    void schaltflaecheOeffnetFenster();
    void offenesFensterKommtNachVorn();
    void nachEscEntstehtNeuesFenster();
    void nodHatDreiKategorien();
    void hauptfensterBeimStart();
    void hellgrauUnterJedemStil_data();
    void hellgrauUnterJedemStil();
    void tooltips_data();
    void tooltips();
    void popupMenue_data();
    void popupMenue();
    void rechtsDrueckenUndWoandersLoslassen_data();
    void rechtsDrueckenUndWoandersLoslassen();
    void menuetastenNurImHauptfenster_data();
    void menuetastenNurImHauptfenster();
    void fensterOhneHauptfensterArbeitenWeiter();

private:
    // Gives null when the window is not open or holds no such button, so callers check the result
    // or rely on earlier steps having opened the window.
    QAbstractButton *schaltflaeche(const QString &fenster, const QString &name);

    // Turns null by itself once the window is deleted, which lets a test wait for the end of a
    // closed main window.
    QPointer<QWidget> m_haupt;
    HelpCallLog m_log;
};

void TestNavigation::init()
{
    m_log.clear();
    m_haupt = frmHaupt::zeigen();
    QVERIFY(aktivieren(m_haupt));
}

void TestNavigation::cleanup()
{
    // An open modal dialog blocks input to the other windows and may still be running its own
    // event loop, so dialogs go first.
    closeAllModalWidgets();
    alleSchliessen();
}

QAbstractButton *TestNavigation::schaltflaeche(const QString &fenster, const QString &name)
{
    // Looks the window up afresh on each call, so after closing and reopening it yields the button
    // of the new instance. findChild matches the object name at any depth.
    QWidget *offen = offenesFenster(fenster);
    return offen ? offen->findChild<QAbstractButton *>(name) : nullptr;
}

void TestNavigation::schaltflaecheOeffnetFenster_data()
{
    QTest::addColumn<QStringList>("klicks"); // window/button, in order
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QSize>("groesse");

    const QSize partei(672, 704);
    QTest::newRow("cmdGDI") << QStringList {"frmHaupt/cmdGDI"} << "frmGDI"
                            << "GDI" << partei;
    QTest::newRow("cmdNod") << QStringList {"frmHaupt/cmdNod"} << "frmNod"
                            << "Nod" << partei;
    QTest::newRow("cmdGDIuNod") << QStringList {"frmHaupt/cmdGDIuNod"} << "frmGDIuNod"
                                << "GDI und Nod" << partei;

    // The texts are UTF-8 because of names such as cmdGebäude, and are converted with fromUtf8
    // when the rows are built. Within the struct, partei names the window that holds the button;
    // it is not the size declared above.
    const struct
    {
        const char *partei, *knopf, *fenster, *titel;
        QSize groesse;
    } kategorien[] = {
        {"frmGDI", "cmdInfantrie", "frmGDIInfantrie", "GDI: Infantrie", {120, 150}},
        {"frmGDI", "cmdGebäude", "frmGDIGebäude", "GDI: Gebäude", {581, 302}},
        {"frmGDI", "cmdEinheiten", "frmGDIEinheiten", "GDI: Einheiten", {319, 173}},
        {"frmGDI", "cmdBarriere", "frmGDIBarriere", "GDI: Barriere", {115, 151}},
        {"frmNod", "cmdInfantrie", "frmNodInfantrie", "Nod: Infantrie", {127, 150}},
        {"frmNod", "cmdGebäude", "frmNodGebäude", "Nod: Gebäude", {606, 534}},
        {"frmNod", "cmdEinheiten", "frmNodEinheiten", "Nod: Einheiten", {508, 165}},
        {"frmGDIuNod", "cmdInfantrie", "frmGDIuNodInfantrie", "GDI und Nod: Infantrie", {256, 151}},
        {"frmGDIuNod", "cmdGebäude", "frmGDIuNodGebäude", "GDI und Nod: Gebäude", {814, 550}},
        {"frmGDIuNod", "cmdEinheiten", "frmGDIuNodEinheiten", "GDI und Nod: Einheiten", {582, 135}},
        {"frmGDIuNod", "cmdBarriere", "frmGDIuNodBarriere", "GDI und Nod: Barriere", {319, 150}},
    };
    for (const auto &k : kategorien) {
        const QString faction = QString::fromUtf8(k.partei);
        // The button that opens a faction window carries the window's name with cmd in place of
        // frm. Dropping three characters from frmGDI gives frmHaupt/cmdGDI as the first click,
        // followed by frmGDI/cmdInfantrie as the second.
        const QString ersterKlick = QStringLiteral("frmHaupt/cmd") + faction.mid(3);
        QTest::newRow(qPrintable(faction + " " + QString::fromUtf8(k.knopf)))
            << QStringList {ersterKlick, faction + "/" + QString::fromUtf8(k.knopf)}
            << QString::fromUtf8(k.fenster) << QString::fromUtf8(k.titel) << k.groesse;
    }
}

void TestNavigation::schaltflaecheOeffnetFenster()
{
    QFETCH(QStringList, klicks);
    QFETCH(QString, fenster);
    QFETCH(QString, titel);
    QFETCH(QSize, groesse);

    // The clicks have to run in order, since the second button exists only in the window that the
    // first click opens. In frmGDI/cmdGebäude the part before the slash is the window and the rest
    // is the button.
    for (const QString &klick : klicks) {
        QAbstractButton *knopf = schaltflaeche(klick.section('/', 0, 0), klick.section('/', 1));
        QVERIFY2(knopf, qPrintable(klick));
        QTest::mouseClick(knopf, Qt::LeftButton);
    }
    QWidget *offen = offenesFenster(fenster);
    QVERIFY(offen);
    QCOMPARE(anzahlOffen(fenster), 1);
    QCOMPARE(offen->windowTitle(), titel);
    QCOMPARE(offen->size(), groesse);
    // Without a parent the window does not go down with the main window.
    QVERIFY(!offen->parentWidget());
    QVERIFY(hatSymbol(offen));
    QVERIFY(!(offen->windowFlags() & Qt::WindowMaximizeButtonHint));
    QVERIFY(!(offen->windowFlags() & Qt::WindowMinimizeButtonHint));
    QVERIFY(!offen->isModal());
    const QPoint bildschirmmitte = offen->screen()->availableGeometry().center();
    // Centres are rounded to whole pixels, so a difference of one pixel over both axes together is
    // accepted, but not one pixel in each.
    QVERIFY((offen->frameGeometry().center() - bildschirmmitte).manhattanLength() <= 1);
    QCOMPARE(offen->minimumSize(), offen->maximumSize());
    QVERIFY(offenesFenster("frmHaupt")->isEnabled());
}

void TestNavigation::offenesFensterKommtNachVorn()
{
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDI"), Qt::LeftButton);
    QPointer<QWidget> gdi = offenesFenster("frmGDI");
    QVERIFY(gdi);
    // The Nod window has to take the activation first; if GDI were still active, the last check
    // would pass without the third click having any effect.
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdNod"), Qt::LeftButton);
    QTRY_COMPARE(QApplication::activeWindow(), offenesFenster("frmNod"));

    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDI"), Qt::LeftButton);
    // Count and pointer together show that the old window was reused: a closed and rebuilt one
    // would also count as one, but gdi would then be null or point elsewhere.
    QCOMPARE(anzahlOffen("frmGDI"), 1);
    QCOMPARE(offenesFenster("frmGDI"), gdi.data());
    QTRY_COMPARE(QApplication::activeWindow(), gdi.data());
}

void TestNavigation::nachEscEntstehtNeuesFenster()
{
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdNod"), Qt::LeftButton);
    QPointer<QWidget> erstes = offenesFenster("frmNod");
    QVERIFY(aktivieren(erstes));
    QTest::keyClick(erstes->focusWidget(), Qt::Key_Escape);
    // The window must be gone from the lookup at once, whereas its deletion may wait for the event
    // loop, which QTRY_VERIFY keeps running.
    QVERIFY(!offenesFenster("frmNod"));
    QTRY_VERIFY(erstes.isNull());

    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdNod"), Qt::LeftButton);
    QWidget *zweites = offenesFenster("frmNod");
    QVERIFY(zweites);
    QVERIFY(hatSymbol(zweites));
    QCOMPARE(anzahlOffen("frmNod"), 1);
}

void TestNavigation::nodHatDreiKategorien()
{
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdNod"), Qt::LeftButton);
    QWidget *nod = offenesFenster("frmNod");
    QCOMPARE(nod->findChildren<QAbstractButton *>().size(), 3);
    // The rectangle expected for cmdEinheiten follows from its twips at 15 to the pixel: 2640 / 15
    // = 176, 7200 / 15 = 480, 4815 / 15 = 321 and 3135 / 15 = 209.
    QVERIFY(!nod->findChild<QAbstractButton *>("cmdBarriere"));
    // Centred beneath the two upper buttons: 2640, 7200, 4815 x 3135 twips.
    QCOMPARE(nod->findChild<QAbstractButton *>("cmdEinheiten")->geometry(),
             QRect(176, 480, 321, 209));

    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDI"), Qt::LeftButton);
    QCOMPARE(offenesFenster("frmGDI")->findChildren<QAbstractButton *>().size(), 4);
}

void TestNavigation::hauptfensterBeimStart()
{
    auto *haupt = qobject_cast<QMainWindow *>(m_haupt);
    QVERIFY(haupt);
    QCOMPARE(haupt->windowTitle(), "Ironvale 1 - Gebäude und Einheiten Betrachter");
    // This is the client area alone; the menu bar and the frame are left out because their extent
    // varies with platform and style.
    QCOMPARE(haupt->centralWidget()->size(), QSize(534, 489));
    QCOMPARE(QApplication::focusWidget(), schaltflaeche("frmHaupt", "cmdNod"));
    QVERIFY(hatSymbol(haupt));

    // Focus order: cmdNod, cmdGDI, cmdGDIuNod.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), schaltflaeche("frmHaupt", "cmdGDI"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), schaltflaeche("frmHaupt", "cmdGDIuNod"));

    // Only the palette is read here; hellgrauUnterJedemStil looks at the painted pixels.
    const QColor grau(192, 192, 192);
    for (const char *name : {"cmdGDI", "cmdNod", "cmdGDIuNod"})
        QCOMPARE(schaltflaeche("frmHaupt", name)->palette().color(QPalette::Button), grau);
}

void TestNavigation::hellgrauUnterJedemStil_data()
{
    QTest::addColumn<QString>("stil");
    QTest::newRow("Fusion") << "Fusion";
    QTest::newRow("Windows, which draws no palette's button colour natively") << "Windows";
}

// What the user sees: the face of each main button, beside its picture and caption, is light
// grey, whatever the style.
void TestNavigation::hellgrauUnterJedemStil()
{
    QFETCH(QString, stil);
    const QString vorher = QApplication::style()->name();
    // Restores the style on every way out, including the early return of a failed check. The guard
    // is declared after vorher and so runs before that string is destroyed.
    const auto zurueck = qScopeGuard([&vorher] { QApplication::setStyle(vorher); });
    // The window from init was built under the old style, so it is closed and another one is built
    // after the change.
    alleSchliessen();
    QVERIFY(QApplication::setStyle(stil));
    QCOMPARE(QApplication::style()->name().toLower(), stil.toLower());
    m_haupt = frmHaupt::zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(m_haupt));
    const QColor grau(192, 192, 192);
    for (const char *name : {"cmdGDI", "cmdNod", "cmdGDIuNod"}) {
        QAbstractButton *knopf = schaltflaeche("frmHaupt", name);
        QVERIFY(knopf);
        const QImage bild = knopf->grab().toImage();
        // Three points near the edges, clear of picture and caption. In a button 100 pixels wide,
        // x = 93 leaves the same 6 pixels at the right as x = 6 does at the left.
        for (const QPoint punkt : {QPoint(6, bild.height() / 2), QPoint(bild.width() - 7, 6),
                                   QPoint(bild.width() / 2, 6)})
            QCOMPARE(bild.pixelColor(punkt), grau);
    }
}

void TestNavigation::tooltips_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("knopf");
    QTest::addColumn<QString>("tooltip");
    QTest::addColumn<QString>("name");

    QTest::newRow("cmdGDI") << "frmHaupt"
                            << "cmdGDI"
                            << "Wenn sie hier klicken können sie alles von der GDI betrachen."
                            << "Globale Defensiv - Initiative";
    QTest::newRow("cmdNod") << "frmHaupt"
                            << "cmdNod"
                            << "Wenn sie hier klicken können sie alles von Nod betrachten."
                            << "Bruderschaft von Nod";
    QTest::newRow("cmdGDIuNod") << "frmHaupt"
                                << "cmdGDIuNod"
                                << "Wenn sie hier klicken können sie alles betrachen, was die "
                                   "GDI und Nod gemeinsam haben, betrachten."
                                << "GDI und Nod";
    QTest::newRow("Nod's infantry speaks of both factions")
        << "frmNod"
        << "cmdInfantrie"
        << "Klicken sie diesen Button, um die Infanteristen der GDI und Nod zu betrachten."
        << "Infantrie";
    QTest::newRow("GDI's buildings") << "frmGDI"
                                     << "cmdGebäude"
                                     << "Klicken sie diesen Button, um die Gebäude der GDI und "
                                        "Nod zu betrachten."
                                     << "Gebäude";
    QTest::newRow("shared units") << "frmGDIuNod"
                                  << "cmdEinheiten"
                                  << "Klicken sie diesen Button, um die Einheiten der GDI und "
                                     "Nod zu betrachten."
                                  << "Einheiten";
    QTest::newRow("shared barriers") << "frmGDIuNod"
                                     << "cmdBarriere"
                                     << "Klicken sie diesen Button, um die Barrieren der GDI und "
                                        "Nod zu betrachten."
                                     << "Barriere";
}

void TestNavigation::tooltips()
{
    QFETCH(QString, fenster);
    QFETCH(QString, knopf);
    QFETCH(QString, tooltip);
    QFETCH(QString, name);

    // Other windows are opened from the main window first, for example frmGDIuNod through
    // cmdGDIuNod. One click is enough because the rows name no category window.
    if (fenster != "frmHaupt")
        QTest::mouseClick(schaltflaeche("frmHaupt", "cmd" + fenster.mid(3)), Qt::LeftButton);
    QAbstractButton *schalter = schaltflaeche(fenster, knopf);
    QVERIFY(schalter);
    QCOMPARE(schalter->toolTip(), tooltip);
    QCOMPARE(schalter->accessibleName(), name);
    QCOMPARE(schalter->text(), name);
}

void TestNavigation::popupMenue_data()
{
    QTest::addColumn<QString>("ziel"); // a button, or empty for the free client area
    QTest::addColumn<Qt::MouseButton>("taste");
    QTest::addColumn<bool>("menue");

    QTest::newRow("right beside the buttons") << QString() << Qt::RightButton << true;
    QTest::newRow("left beside the buttons") << QString() << Qt::LeftButton << false;
    QTest::newRow("middle beside the buttons") << QString() << Qt::MiddleButton << false;
    QTest::newRow("right on cmdGDI") << "cmdGDI" << Qt::RightButton << false;
    QTest::newRow("right on cmdGDIuNod") << "cmdGDIuNod" << Qt::RightButton << false;
}

void TestNavigation::popupMenue()
{
    QFETCH(QString, ziel);
    QFETCH(Qt::MouseButton, taste);
    QFETCH(bool, menue);

    auto *haupt = qobject_cast<QMainWindow *>(m_haupt);
    QWidget *empfaenger = haupt->centralWidget();
    // Without a named button the click goes into the free area near the top left corner; with one
    // it goes to the button's centre, in the button's own coordinates.
    QPoint punkt(5, 5);
    if (!ziel.isEmpty()) {
        empfaenger = schaltflaeche("frmHaupt", ziel);
        punkt = empfaenger->rect().center();
    }
    QTest::mouseClick(empfaenger, taste, {}, punkt);
    QCoreApplication::processEvents();

    auto *popup = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    QCOMPARE(popup != nullptr, menue);
    if (!popup)
        return;
    QCOMPARE(popup->objectName(), "mnuHilfe");
    QCOMPARE(popup->pos(), empfaenger->mapToGlobal(punkt));
    // Its entries act as in the menu bar.
    QTest::keyClick(popup, Qt::Key_Down);
    // Down moves the highlight through the entries and Return triggers the highlighted one, which
    // has to be the entry that calls for Index in Kordex.pgl. Reordering the menu therefore
    // changes what these keys reach.
    QTest::keyClick(popup, Qt::Key_Down);
    QTest::keyClick(popup, Qt::Key_Return);
    QCOMPARE(m_log.waitForCalls(1),
             QStringList {HelpCallLog::expectedArgument("Kordex.pgl", "Index")});
}

void TestNavigation::rechtsDrueckenUndWoandersLoslassen_data()
{
    QTest::addColumn<bool>("aufFreierFlaeche"); // where the right button goes down
    QTest::newRow("pressed beside, released on cmdNod") << true;
    QTest::newRow("pressed on cmdNod, released beside") << false;
}

void TestNavigation::rechtsDrueckenUndWoandersLoslassen()
{
    QFETCH(bool, aufFreierFlaeche);

    // Only a release over the free client area of a press there opens the menu.
    QWidget *flaeche = qobject_cast<QMainWindow *>(m_haupt)->centralWidget();
    const QPoint frei(5, 5);
    // geometry() is relative to the button's parent, so its centre serves as a point on the
    // central widget. Both events are sent to that widget itself, and only their positions tell
    // whether the button was hit.
    const QPoint knopf = schaltflaeche("frmHaupt", "cmdNod")->geometry().center();
    QTest::mousePress(flaeche, Qt::RightButton, {}, aufFreierFlaeche ? frei : knopf);
    QTest::mouseRelease(flaeche, Qt::RightButton, {}, aufFreierFlaeche ? knopf : frei);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activePopupWidget());
}

void TestNavigation::menuetastenNurImHauptfenster_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::newRow("faction window") << "frmGDI";
    QTest::newRow("category window") << "frmGDIInfantrie";
}

void TestNavigation::menuetastenNurImHauptfenster()
{
    QFETCH(QString, fenster);

    // The spies have to be attached before the keys are sent, because they record only signals
    // emitted afterwards.
    QSignalSpy ende(m_haupt->findChild<QAction *>("mnuEnde"), &QAction::triggered);
    QSignalSpy info(m_haupt->findChild<QAction *>("mnuInfo"), &QAction::triggered);
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDI"), Qt::LeftButton);
    if (fenster != "frmGDI")
        QTest::mouseClick(schaltflaeche("frmGDI", "cmdInfantrie"), Qt::LeftButton);
    QWidget *offen = offenesFenster(fenster);
    // Shortcuts are matched against the active window, so without this step the keys would prove
    // nothing.
    QVERIFY(aktivieren(offen));

    QTest::keyClick(offen, Qt::Key_F2);
    QTest::keyClick(offen, Qt::Key_F3);
    QTest::keyClick(offen, Qt::Key_E, Qt::ControlModifier);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
    QCOMPARE(ende.size(), 0);
    QCOMPARE(info.size(), 0);
    // An empty list is the expected result: no help call may have been logged by the time the wait
    // ends.
    QVERIFY(m_log.waitForCalls(1, 300).isEmpty());
    QVERIFY(offen->isVisible());
}

void TestNavigation::fensterOhneHauptfensterArbeitenWeiter()
{
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDIuNod"), Qt::LeftButton);
    m_haupt->close();
    // Waits for the deletion, not just the closing, so that nothing after it can lean on the main
    // window's object.
    QTRY_VERIFY(m_haupt.isNull());

    QWidget *partei = offenesFenster("frmGDIuNod");
    QVERIFY(partei);
    QTest::mouseClick(schaltflaeche("frmGDIuNod", "cmdBarriere"), Qt::LeftButton);
    QWidget *barriere = offenesFenster("frmGDIuNodBarriere");
    QVERIFY(barriere);
    QVERIFY(hatSymbol(barriere));
}

QTEST_MAIN(TestNavigation)
#include "tst_navigation.moc"
