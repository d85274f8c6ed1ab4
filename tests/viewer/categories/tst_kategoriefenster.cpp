/*
 * Opens the category windows and checks what a double-click on their pictures, captions and
 * background brings up. The tests that read values go through two helpers: bild opens a window and
 * finds a picture in it, and werteNachDoppelklick double-clicks a target and returns the dialog's
 * label texts in the order of wertfelder, so a position in the list stands for a label. Further
 * tests look at geometry, drawing, captions, the name made from a caption, and the F1 and Escape
 * keys. Cleanup closes the windows after each test row, so every row opens the ones it needs.
 */
#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/catalogue/katalog.h"
#include "viewer/categories/bildfeld.h"
#include "viewer/categories/kategoriefenster.h"
#include "viewer/categories/kategorietafeln.h"
#include "wholetexts.h"

#include <QtTest>
#include <set>

using viewer::Bildfeld;
using viewer::Kategoriefenster;

using namespace fensterhilfe;
using namespace viewer;

// Drives the category windows: double-clicks on their pictures open the information dialog,
// whose values are read back from its labels.
class TestKategoriefenster : public QObject
{
    Q_OBJECT

private slots:
    // QtTest calls this after each test function and each data row, also after a failed one, so no
    // window is carried over into the next row.
    void cleanup() { alleSchliessen(); }

    void doppelklickZeigtWert_data();
    void doppelklickZeigtWert();
    void alleVierzehnWerteEinesEintrags();
    void jedesBildOeffnetGenauSeinenEintrag();
    void gleicheEintraegeZeigenGleicheWerte_data();
    void gleicheEintraegeZeigenGleicheWerte();
    void spaeterEintragErsetztFrueheren();
    void beschriftungenUndHintergrundTunNichts_data();
    void beschriftungenUndHintergrundTunNichts();
    void bildfeldHatTooltipUndObjektnamen();
    void bildfeldPasstSichDemBildAn();
    void linieReichtUeberDasFenster();
    void keineBeschriftungAbgeschnitten();
    void objektnameOhneTrennstellen_data();
    void objektnameOhneTrennstellen();
    void tastenDesFensters_data();
    void tastenDesFensters();

private:
    // Double-clicks the picture and returns what the information dialog showed; empty when no
    // dialog appeared.
    QStringList werteNachDoppelklick(QWidget *ziel, QPoint punkt = {});
    // Opens the window as a side effect. Returns nullptr when the window cannot be shown or holds
    // no picture of that name.
    QWidget *bild(const QString &fenster, const QString &bildname);

    // Used by tastenDesFensters alone, which clears it first because the same object serves all
    // its rows.
    HelpCallLog m_log;
};

// The search is limited to Bildfeld children, so a caption or line of the same object name would
// not be taken for the picture.
QWidget *TestKategoriefenster::bild(const QString &fenster, const QString &bildname)
{
    QWidget *kategorie = Kategoriefenster::zeigen(fenster);
    return kategorie ? kategorie->findChild<Bildfeld *>(bildname) : nullptr;
}

// A null point stands for the centre of the target. An empty result therefore means that no dialog
// opened, while a dialog that lacks one of the labels still gives 14 texts, with a "<kein ...>"
// marker in that place.
QStringList TestKategoriefenster::werteNachDoppelklick(QWidget *ziel, QPoint punkt)
{
    // The dialog is modal: the double-click returns only once the timer has read and closed it.
    // A timer that finds no dialog ran after a double-click that opened none.
    QStringList werte;
    // Queued before the double-click, because that call blocks in the dialog's own event loop, and
    // the timer has to fire inside it. Without the close at the end of the lambda the double-click
    // would not return.
    QTimer::singleShot(0, this, [&werte] {
        if (QWidget *dialog = QApplication::activeModalWidget()) {
            werte = angezeigteWerte(dialog);
            dialog->close();
        }
    });
    // QPoint(0, 0) counts as null too, so the exact upper left corner cannot be asked for; it
    // turns into the centre.
    QTest::mouseDClick(ziel, Qt::LeftButton, {}, punkt.isNull() ? ziel->rect().center() : punkt);
    // When no dialog opened, the timer is still pending. It has to run here, while werte, which it
    // holds by reference, is alive; otherwise it would fire in a later test.
    QCoreApplication::processEvents();
    closeAllModalWidgets();
    return werte;
}

// A row names a window, a picture in it, one value label of the dialog and the text expected
// there. The pair of window and picture is needed because names such as Picture1 occur in several
// windows.
void TestKategoriefenster::doppelklickZeigtWert_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("bild");
    QTest::addColumn<QString>("wertfeld");
    QTest::addColumn<QString>("erwartet");

    QTest::newRow("zero shows 0, not empty") << "frmGDIInfantrie"
                                             << "Picture1"
                                             << "lblEB"
                                             << "0";
    QTest::newRow("text that does not apply shows -") << "frmGDIInfantrie"
                                                      << "Picture1"
                                                      << "lblF"
                                                      << "-";
    // The cost is a text and not a plain number, so the remark in brackets has to arrive in the
    // label unshortened.
    QTest::newRow("heliport cost in full") << "frmGDIuNodGebäude"
                                           << "Picture9"
                                           << "lblK"
                                           << "1500 (Hubschrauber: 1200)";
    QTest::newRow("largest integer: silo capacity") << "frmGDIuNodGebäude"
                                                    << "Picture5"
                                                    << "lblTK"
                                                    << "1500";
    QTest::newRow("temple hit points") << "frmNodGebäude"
                                       << "Picture2"
                                       << "lblHp"
                                       << "1000";
    // The next rows cover lblTM, lblEM and lblT, the three labels that show Ja or Nein. Each has a
    // Ja row of its own, so two swapped labels would be noticed.
    QTest::newRow("Ja: transport of the BMT") << "frmGDIuNodEinheiten"
                                              << "Picture1"
                                              << "lblTM"
                                              << "Ja";
    QTest::newRow("Ja: harvesting of the Sammler") << "frmGDIuNodEinheiten"
                                                   << "Picture4"
                                                   << "lblEM"
                                                   << "Ja";
    QTest::newRow("Ja: stealth of the Mantel") << "frmNodEinheiten"
                                               << "Picture7"
                                               << "lblT"
                                               << "Ja";
    QTest::newRow("Nein elsewhere") << "frmNodEinheiten"
                                    << "Picture6"
                                    << "lblT"
                                    << "Nein";
    // This row and the next read two labels of the same picture with different numbers, 15 and 30,
    // so mixing up lblEB and lblEP fails both.
    QTest::newRow("power demand of the Bauanlage") << "frmGDIuNodGebäude"
                                                   << "Picture1"
                                                   << "lblEB"
                                                   << "15";
    QTest::newRow("power production of the Bauanlage") << "frmGDIuNodGebäude"
                                                       << "Picture1"
                                                       << "lblEP"
                                                       << "30";
    QTest::newRow("mobile HQ cost") << "frmGDIuNodEinheiten"
                                    << "Picture2"
                                    << "lblK"
                                    << "700";
    QTest::newRow("mobile HQ level -") << "frmGDIuNodEinheiten"
                                       << "Picture2"
                                       << "lblEBL"
                                       << "-";
    // This weapon text and the one in the next row differ by a single letter. The comparison is
    // exact, so each entry has to show its own text.
    QTest::newRow("Chemniespray of the Nod sprayer") << "frmNodInfantrie"
                                                     << "Picture1"
                                                     << "lblB"
                                                     << "Chemniespray";
    QTest::newRow("Chemiespray of the Viceroid") << "frmGDIuNodEinheiten"
                                                 << "Picture3"
                                                 << "lblB"
                                                 << "Chemiespray";
    QTest::newRow("longest weapon text") << "frmGDIEinheiten"
                                         << "Picture1"
                                         << "lblB"
                                         << "120mm Zwillingskanone, Mehrfachreketenwerfer";
    QTest::newRow("range with umlaut") << "frmGDIEinheiten"
                                       << "Picture1"
                                       << "lblR"
                                       << "Mittel bis groß";
    QTest::newRow("barrier hit points") << "frmGDIuNodBarriere"
                                        << "Picture3"
                                        << "lblHp"
                                        << "1";
    QTest::newRow("barrier sight radius") << "frmGDIBarriere"
                                          << "Picture1"
                                          << "lblS"
                                          << "0";
    QTest::newRow("barrier speed") << "frmGDIuNodBarriere"
                                   << "Picture4"
                                   << "lblG"
                                   << "0";
    QTest::newRow("Picture10 of the shared buildings") << "frmGDIuNodGebäude"
                                                       << "Picture10"
                                                       << "lblTK"
                                                       << "100";
    QTest::newRow("Nod building with a label of its own") << "frmNodGebäude"
                                                          << "Picture5"
                                                          << "lblB"
                                                          << "Geschützturm Kanone";
    QTest::newRow("silencer") << "frmGDIuNodInfantrie"
                              << "Picture3"
                              << "lblB"
                              << "Sturmgwehr mit Schalldämpfer";
}

// Looks up the label's position in wertfelder and compares the text at the same position. For lblK
// that is position 1, for lblTK position 13.
void TestKategoriefenster::doppelklickZeigtWert()
{
    QFETCH(QString, fenster);
    QFETCH(QString, bild);
    QFETCH(QString, wertfeld);
    QFETCH(QString, erwartet);

    // The fetched column bild hides the member function of the same name, hence the call through
    // this.
    QWidget *bildfeld = this->bild(fenster, bild);
    QVERIFY(bildfeld);
    const QStringList werte = werteNachDoppelklick(bildfeld);
    // An empty list, meaning that no dialog opened, stops the test here, before the access by
    // position below.
    QCOMPARE(werte.size(), 14);
    // The wertfeld column must hold a name from wertfelder. An unknown name gives the end
    // iterator, and its distance of 14 lies past the last value.
    const auto zeile = std::find(wertfelder.begin(), wertfelder.end(), wertfeld.toLatin1());
    QCOMPARE(werte.at(std::distance(wertfelder.begin(), zeile)), erwartet);
}

void TestKategoriefenster::alleVierzehnWerteEinesEintrags()
{
    // Same order as wertfelder: the function in lblF comes first, "2000" belongs to lblK, "200" to
    // lblHp, the three "Nein" to lblTM, lblEM and lblT, and "30" to lblEB.
    const QStringList erwartet {"Herstellung von Fahrzeugen und Flugeinheiten",
                                "2000",
                                "5",
                                "3",
                                "200",
                                "-",
                                "-",
                                "0",
                                "Nein",
                                "Nein",
                                "Nein",
                                "30",
                                "0",
                                "0"};
    QCOMPARE(werteNachDoppelklick(bild("frmGDIGebäude", "Picture1")), erwartet);
}

// Proves a one-to-one match between pictures and catalogue entries. The first loop goes from each
// picture to its entry, the second from each entry back to a picture, and the counts on both sides
// have to agree.
void TestKategoriefenster::jedesBildOeffnetGenauSeinenEintrag()
{
    // Keyed by window and picture together, since the picture name alone repeats from window to
    // window.
    std::set<std::pair<QString, QString>> geoeffnet;
    for (const Kategorietafel &tafel : kategorietafeln()) {
        const QString fenster = QString::fromUtf8(tafel.fenster);
        QWidget *kategorie = Kategoriefenster::zeigen(fenster);
        const auto bilder = kategorie->findChildren<Bildfeld *>();
        for (Bildfeld *bildfeld : bilder) {
            // The object name of a picture is its key in the catalogue, so renaming a picture
            // without its entry fails on the next line.
            const Katalogeintrag *eintrag = Katalog::eintrag(fenster, bildfeld->objectName());
            QVERIFY2(eintrag, qPrintable(fenster + " " + bildfeld->objectName()));
            const QStringList werte = werteNachDoppelklick(bildfeld);
            QVERIFY2(!werte.isEmpty(), qPrintable(fenster + " " + bildfeld->objectName()));
            // Positions 1, 5 and 4 are lblK, lblB and lblHp. Cost and weapon are compared as
            // stored texts, while the hit points are a number and need converting first.
            QCOMPARE(werte.at(1), eintrag->werte.Kosten);
            QCOMPARE(werte.at(5), eintrag->werte.Bewaffnung);
            QCOMPARE(werte.at(4), QString::number(eintrag->werte.Hitpoints));
            // The insertion fails when the pair is already there, so two pictures of one name in
            // the same window are caught.
            QVERIFY(geoeffnet.emplace(fenster, bildfeld->objectName()).second);
        }
        // The pictures belong to this window, so it may close only after the last of them has been
        // double-clicked.
        kategorie->close();
    }
    // The sum over all windows. A new picture with its entry changes this number and the entry
    // count at the end of the test.
    QCOMPARE(geoeffnet.size(), size_t(51));
    // Every entry belongs to one of the pictures just opened.
    for (const Katalogeintrag &eintrag : Katalog::alleEintraege()) {
        QVERIFY2(
            geoeffnet.count({QString::fromUtf8(eintrag.fenster), QString::fromUtf8(eintrag.bild)}),
            eintrag.bild);
    }
    QCOMPARE(Katalog::alleEintraege().size(), size_t(51));
}

// Pairs of pictures whose entries must show the same 14 values. The last row opens one picture
// twice, which checks that showing an entry does not alter it.
void TestKategoriefenster::gleicheEintraegeZeigenGleicheWerte_data()
{
    QTest::addColumn<QString>("fensterA");
    QTest::addColumn<QString>("bildA");
    QTest::addColumn<QString>("fensterB");
    QTest::addColumn<QString>("bildB");
    QTest::newRow("Kaserne and Hand von Nod") << "frmGDIGebäude"
                                              << "Picture3"
                                              << "frmNodGebäude"
                                              << "Picture3";
    QTest::newRow("Latten - Zaun and Stacheldraht - Zaun") << "frmGDIBarriere"
                                                           << "Picture1"
                                                           << "frmGDIuNodBarriere"
                                                           << "Picture1";
    QTest::newRow("the same picture twice") << "frmNodEinheiten"
                                            << "Picture2"
                                            << "frmNodEinheiten"
                                            << "Picture2";
}

void TestKategoriefenster::gleicheEintraegeZeigenGleicheWerte()
{
    QFETCH(QString, fensterA);
    QFETCH(QString, bildA);
    QFETCH(QString, fensterB);
    QFETCH(QString, bildB);

    const QStringList a = werteNachDoppelklick(bild(fensterA, bildA));
    const QStringList b = werteNachDoppelklick(bild(fensterB, bildB));
    // Two dialogs that failed to open would give two empty lists, which are equal. Checking the
    // length first rules that out.
    QCOMPARE(a.size(), 14);
    QCOMPARE(b, a);
}

// Opens an entry with long weapon and range texts first and then one that has "-" in both places.
// Anything left over from the first dialog would show up at positions 5 and 6 of the second list.
void TestKategoriefenster::spaeterEintragErsetztFrueheren()
{
    werteNachDoppelklick(bild("frmGDIEinheiten", "Picture1"));
    const QStringList hospital {"-", "-",    "-",    "2",    "200", "-", "-",
                                "0", "Nein", "Nein", "Nein", "20",  "0", "100"};
    QCOMPARE(werteNachDoppelklick(bild("frmGDIuNodGebäude", "Picture10")), hospital);
}

// An empty text selects the window itself as the target instead of one of its captions.
void TestKategoriefenster::beschriftungenUndHintergrundTunNichts_data()
{
    QTest::addColumn<QString>("text");
    // The trailing blank is part of the caption, and the test looks for the exact text, so the row
    // needs it as well.
    QTest::newRow("Heliport name") << "Heliport ";
    QTest::newRow("Heliport note") << "(Mit Ocra oder Angriffshubschrauber)";
    QTest::newRow("window background") << QString();
}

void TestKategoriefenster::beschriftungenUndHintergrundTunNichts()
{
    QFETCH(QString, text);

    QWidget *fenster = Kategoriefenster::zeigen("frmGDIuNodGebäude");
    QWidget *ziel = fenster;
    // Three pixels inside the lower right corner, used for the background row only; a caption row
    // replaces both target and point below.
    QPoint punkt(fenster->width() - 3, fenster->height() - 3);
    if (!text.isEmpty()) {
        // Several captions share the object name Label1, so the wanted one is picked by its text.
        const auto labels = fenster->findChildren<QLabel *>("Label1");
        const auto label = std::find_if(labels.begin(), labels.end(),
                                        [&](QLabel *l) { return l->text() == text; });
        QVERIFY(label != labels.end());
        ziel = *label;
        punkt = ziel->rect().center();
    }
    QVERIFY(werteNachDoppelklick(ziel, punkt).isEmpty());
    // The counterpart to the check above: a picture in the same kind of window still opens the
    // dialog, so the empty result came from the target and not from a dialog that never opens.
    QVERIFY(!werteNachDoppelklick(bild("frmGDIuNodGebäude", "Picture9")).isEmpty());
}

void TestKategoriefenster::bildfeldHatTooltipUndObjektnamen()
{
    QWidget *bildfeld = bild("frmGDIInfantrie", "Picture1");
    QCOMPARE(bildfeld->toolTip(),
             "Doppelklicken sie auf das gewünschte Objekt, um nähere "
             "Informationen dazu zu erhalten.");
    // The accessible name is the plain object name, without hyphenation or outer blanks. Both
    // expected names also appear as results in objektnameOhneTrennstellen_data.
    QCOMPARE(bildfeld->accessibleName(), "Grenadier RG2");
    QCOMPARE(bild("frmGDIuNodGebäude", "Picture9")->accessibleName(), "Heliport");
}

void TestKategoriefenster::bildfeldPasstSichDemBildAn()
{
    // 94 x 140 pixels in a border of two pixels: 1470 x 2160 twips.
    QWidget *bildfeld = bild("frmGDIuNodGebäude", "Picture10");
    // At 15 twips to the pixel, 1470 x 2160 twips make 98 x 144 pixels, which is the bitmap's 94 x
    // 140 plus two border pixels on each side.
    QCOMPARE(bildfeld->geometry(), QRect(648, 304, 98, 144));
    // Inside the border it shows its bitmap, pixel for pixel.
    const QImage bitmap(":/viewer/pictures/GDIuNodGebaeude/Picture10.png");
    // The grab includes the border, so bitmap pixel (0, 0) is found at (2, 2) and the last one,
    // (93, 139), at (95, 141). First, middle and last pixel together would reveal a shifted or
    // scaled picture.
    const QImage gezeigt = bildfeld->grab().toImage();
    for (const QPoint punkt : {QPoint(0, 0), QPoint(47, 70), QPoint(93, 139)})
        QCOMPARE(gezeigt.pixelColor(punkt + QPoint(2, 2)), bitmap.pixelColor(punkt));
}

void TestKategoriefenster::linieReichtUeberDasFenster()
{
    // Line14 runs at height 7080 twips from beyond the right edge to the left edge.
    QWidget *fenster = Kategoriefenster::zeigen("frmGDIuNodGebäude");
    // 7080 twips divided by 15 give pixel row 472. The line colour is expected there at both edges
    // of the window, and the background colour two rows further down, which limits the line's
    // thickness.
    const QImage bild = fenster->grab().toImage();
    const QColor linie = fenster->palette().color(QPalette::WindowText);
    const QColor grund = fenster->palette().color(QPalette::Window);
    QCOMPARE(bild.pixelColor(bild.width() - 1, 472), linie);
    QCOMPARE(bild.pixelColor(0, 472), linie);
    QCOMPARE(bild.pixelColor(bild.width() - 1, 474), grund);
    QWidget *line14 = fenster->findChild<QWidget *>("Line14");
    QVERIFY(line14);
    // The widget starts at the left edge and ends beyond the right one. The window clips the rest,
    // so the line touches both edges.
    QCOMPARE(line14->x(), 0);
    QVERIFY(line14->geometry().right() > fenster->width());
}

void TestKategoriefenster::keineBeschriftungAbgeschnitten()
{
    // Every caption shows whole, broken at its blanks, down to its lowest ink, at 8 pt or more.
    QStringList abgeschnitten;
    // Counts the examined captions, because an empty list of cut-off ones would also result from
    // finding no captions at all.
    int beschriftungen = 0;
    for (const Kategorietafel &tafel : kategorietafeln()) {
        QWidget *fenster = Kategoriefenster::zeigen(QString::fromUtf8(tafel.fenster));
        const TextsSeen gesehen = checkTextsShownWhole(fenster);
        beschriftungen += gesehen.controls;
        abgeschnitten << gesehen.notWhole;
        fenster->close();
    }
    // The sum over all category windows; adding or removing a caption changes it.
    QCOMPARE(beschriftungen, 52);
    QCOMPARE(abgeschnitten, QStringList());
}

// Captions carry hyphens followed by a blank so that they can wrap. The rows fix which of these
// are dropped and which belong to the name.
void TestKategoriefenster::objektnameOhneTrennstellen_data()
{
    QTest::addColumn<QString>("beschriftung");
    QTest::addColumn<QString>("name");
    QTest::newRow("break inside a word") << "Grena- dier RG2"
                                         << "Grenadier RG2";
    // Each "- " is removed together with its blank, also after a digit: "4- WD" becomes "4WD".
    QTest::newRow("several breaks") << "Wüs- ten- jäger 4- WD"
                                    << "Wüstenjäger 4WD";
    QTest::newRow("dash between blanks stays") << "Latten - Zaun"
                                               << "Latten - Zaun";
    // The first hyphen directly follows a letter and goes, while the second has a blank before it
    // and stays.
    QTest::newRow("both kinds") << "Stachel- draht - Zaun"
                                << "Stacheldraht - Zaun";
    // Looks like a break inside a word, but the "und" after it marks a shortened word, so hyphen
    // and blank stay.
    QTest::newRow("shortened word before und") << "Funk- und Radarzentrale"
                                               << "Funk- und Radarzentrale";
    QTest::newRow("trailing blank") << "Heliport "
                                    << "Heliport";
    QTest::newRow("no break") << "Faust von Nod"
                              << "Faust von Nod";
}

// Calls the function directly, with no window involved.
void TestKategoriefenster::objektnameOhneTrennstellen()
{
    QFETCH(QString, beschriftung);
    QFETCH(QString, name);
    QCOMPARE(objektname(beschriftung), name);
}

// The same two keys are pressed in each row; only the modifiers change, and the outcome has to
// stay the same.
void TestKategoriefenster::tastenDesFensters_data()
{
    QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
    QTest::newRow("F1") << Qt::KeyboardModifiers();
    QTest::newRow("Shift+F1") << Qt::KeyboardModifiers(Qt::ShiftModifier);
    QTest::newRow("Ctrl+F1") << Qt::KeyboardModifiers(Qt::ControlModifier);
    QTest::newRow("Alt+F1") << Qt::KeyboardModifiers(Qt::AltModifier);
    // The brackets are needed because << binds more tightly than |.
    QTest::newRow("Ctrl+Shift+Alt+F1")
        << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier);
}

// F1 must make one help call and leave the window open, and Escape must close and destroy it. F1
// has to come first, since no window is left after Escape.
void TestKategoriefenster::tastenDesFensters()
{
    QFETCH(Qt::KeyboardModifiers, modifiers);

    // Drops the calls of earlier rows, which would otherwise be compared along with this row's
    // call.
    m_log.clear();
    QWidget *fenster = Kategoriefenster::zeigen("frmNodEinheiten");
    QVERIFY(aktivieren(fenster));
    QTest::keyClick(fenster, Qt::Key_F1, modifiers);
    QCOMPARE(m_log.waitForCalls(1),
             QStringList {HelpCallLog::expectedArgument("Kordex.pgl", "Einheiten / Gebäude")});
    QVERIFY(fenster->isVisible());

    // Becomes null by itself once the window is deleted, which a plain pointer could not show.
    QPointer<QWidget> offen(fenster);
    QTest::keyClick(fenster, Qt::Key_Escape, modifiers);
    // The window is hidden at once but deleted later from the event loop, so the pointer is still
    // usable here and the deletion has to be waited for.
    QVERIFY(!fenster->isVisible());
    QTRY_VERIFY(offen.isNull());
}

QTEST_MAIN(TestKategoriefenster)
#include "tst_kategoriefenster.moc"
