/*
 * Drives the dialog in a real main window with simulated keys and mouse events. Most tests go
 * through imDialog, which opens the dialog, hands it to a lambda and closes it again; the lambda
 * notes colours and visibility in local variables, and the test compares them once the dialog is
 * gone. Opened links do not reach the system: a replacement opener collects them in m_geoeffnet,
 * which init empties before each test along with the log of help calls.
 */
#include "common/qt/links.h"
#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/about/herausgeber.h"
#include "viewer/about/version.h"
#include "viewer/shell/frmhaupt.h"

#include <QPushButton>
#include <QtTest>

using viewer::frmHaupt;

using namespace fensterhilfe;
using namespace viewer;

// The About dialog as the main window's F3 opens it: version text, links and their colours,
// help and closing.
class TestFrmInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void versionstext_data();
    void versionstext();
    void versionEinmalJeOeffnung();
    void verweis_data();
    void verweis();
    void mausAufVerweisUndAusserhalbLoslassen();
    void rechteMaustasteFaerbtOhneZuOeffnen();
    void doppelklickOeffnetEinmal();
    void andereBeschriftungenTunNichts_data();
    void andereBeschriftungenTunNichts();
    void zeigerDerVerweise();
    void tasten();

private:
    // Opens the dialog through F3 in the main window, runs action on it while it is open, then
    // closes it unless action did.
    void imDialog(const std::function<void(QWidget *)> &action);
    // Finds one of the labels that share the object name "lbl" by their dynamic property "index";
    // returns null when none has that index.
    static QLabel *lbl(QWidget *dialog, int index);

    // Becomes null by itself when the window is deleted.
    QPointer<QWidget> m_haupt;
    // Addresses handed to the link opener since init, in order; comparing the whole list also
    // shows whether a link was opened twice.
    QStringList m_geoeffnet;
    HelpCallLog m_log;
};

void TestFrmInfo::initTestCase()
{
    // Installed once and kept for the whole run, so the lambda may hold this; the test object
    // outlives its test functions.
    common::setLinkOpenerForTesting([this](const QString &adresse) { m_geoeffnet << adresse; });
}

void TestFrmInfo::init()
{
    m_log.clear();
    m_geoeffnet.clear();
    m_haupt = frmHaupt::zeigen();
    QVERIFY(aktivieren(m_haupt));
}

void TestFrmInfo::cleanup()
{
    // QtTest calls this after a failed test too, so a dialog left open does not reach the next
    // one.
    closeAllModalWidgets();
    alleSchliessen();
}

void TestFrmInfo::imDialog(const std::function<void(QWidget *)> &action)
{
    ModalDriver treiber;
    // The callback has to be registered before F3 is sent, because handled() is asked as soon as
    // the key click returns.
    treiber.whenModalShown([&](QWidget *dialog) {
        // If the dialog does not become active, action is skipped and the variables of the caller
        // keep their initial values.
        if (QTest::qWaitForWindowActive(dialog))
            action(dialog);
        // A failed QVERIFY or QCOMPARE inside action returns from that lambda only, so this line
        // is still reached and the dialog does not stay open.
        if (dialog->isVisible())
            dialog->close();
    });
    QVERIFY(aktivieren(m_haupt));
    QTest::keyClick(m_haupt, Qt::Key_F3);
    QVERIFY(treiber.handled());
    QVERIFY(!treiber.failed());
}

QLabel *TestFrmInfo::lbl(QWidget *dialog, int index)
{
    const auto labels = dialog->findChildren<QLabel *>("lbl");
    for (QLabel *label : labels) {
        // A label without the property yields an invalid QVariant, whose toInt() is 0, so it would
        // match index 0.
        if (label->property("index").toInt() == index)
            return label;
    }
    return nullptr;
}

void TestFrmInfo::versionstext_data()
{
    QTest::addColumn<int>("haupt");
    QTest::addColumn<int>("neben");
    QTest::addColumn<QString>("text");
    QTest::newRow("this program") << 1 << 1 << "1.1";
    // The numbers are joined as whole numbers, not as a decimal fraction: 1 and 10 give "1.10",
    // which must stay distinct from the "1.1" of the first row.
    QTest::newRow("minor 10, not 1.010") << 1 << 10 << "1.10";
    QTest::newRow("minor 0") << 2 << 0 << "2.0";
    QTest::newRow("editor's numbers") << 2 << 5 << "2.5";
}

void TestFrmInfo::versionstext()
{
    QFETCH(int, haupt);
    QFETCH(int, neben);
    QFETCH(QString, text);
    QCOMPARE(Version::text(haupt, neben), text);
}

void TestFrmInfo::versionEinmalJeOeffnung()
{
    // The second round shows that the dialog can be opened again after it was destroyed, with the
    // same version text.
    for (int oeffnung = 0; oeffnung < 2; ++oeffnung) {
        QString version;
        QPointer<QWidget> offen;
        // Has to exist before the dialog is opened, since the wait cursor is already gone when the
        // lambda runs.
        const Sanduhrbeobachter beobachter("frmInfo");
        imDialog([&](QWidget *dialog) {
            offen = dialog;
            version = dialog->findChild<QLabel *>("lblVersion")->text();
            QCOMPARE(dialog->objectName(), "frmInfo");
            QCOMPARE(dialog->windowTitle(), "Info");
            QCOMPARE(dialog->size(), QSize(378, 513));
            QVERIFY(hatSymbol(dialog));
            QVERIFY(!QApplication::overrideCursor());
        });
        QCOMPARE(version, "Version 1.1");
        QVERIFY(beobachter.mitSanduhr);
        // Closing must also delete the dialog. The check is repeated for a while because the
        // deletion may need the event loop to run first.
        QTRY_VERIFY(offen.isNull());
    }
}

void TestFrmInfo::verweis_data()
{
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("adresse");
    QTest::newRow("web page") << 1 << QString::fromUtf8(Herausgeber::webadresse);
    // The subject is expected as plain text, with its blanks and umlaut, because the opener gets
    // the address as a string and the comparison is literal.
    QTest::newRow("mail with subject") << 2
                                       << "mailto:" + QString::fromUtf8(Herausgeber::mailadresse)
            + "?Subject=Ironvale 1 - Gebäude und Einheiten Betrachter v1.1";
}

void TestFrmInfo::verweis()
{
    QFETCH(int, index);
    QFETCH(QString, adresse);

    QColor gedrueckt, losgelassen, vorher;
    bool offenNachKlick = false;
    imDialog([&](QWidget *dialog) {
        QLabel *verweis = lbl(dialog, index);
        vorher = verweis->palette().color(QPalette::WindowText);
        QCOMPARE(verweis->text(),
                 index == 1 ? QString::fromUtf8(Herausgeber::webadresse)
                            : QString::fromUtf8(Herausgeber::mailadresse));
        QCOMPARE(verweis->palette().color(QPalette::Window), QColor(192, 192, 192));
        // Press and release are sent separately so that the colour and the still empty list can be
        // looked at in between.
        QTest::mousePress(verweis, Qt::LeftButton);
        gedrueckt = verweis->palette().color(QPalette::WindowText);
        QVERIFY(m_geoeffnet.isEmpty()); // the click follows the release
        QTest::mouseRelease(verweis, Qt::LeftButton);
        losgelassen = verweis->palette().color(QPalette::WindowText);
        offenNachKlick = dialog->isVisible();
    });
    // These comparisons stand outside the lambda, where a failure ends the test function itself.
    QCOMPARE(vorher, QColor(0, 0, 255));
    QCOMPARE(gedrueckt, QColor(128, 0, 0));
    QCOMPARE(losgelassen, QColor(0, 0, 255));
    QCOMPARE(m_geoeffnet, QStringList {adresse});
    // Following a link leaves the dialog open.
    QVERIFY(offenNachKlick);
}

void TestFrmInfo::mausAufVerweisUndAusserhalbLoslassen()
{
    QColor gedrueckt, losgelassen;
    imDialog([&](QWidget *dialog) {
        QLabel *verweis = lbl(dialog, 1);
        QTest::mousePress(verweis, Qt::LeftButton);
        gedrueckt = verweis->palette().color(QPalette::WindowText);
        // y = -20 lies above the label. The release still restores the colour, but it does not
        // count as a click.
        QTest::mouseRelease(verweis, Qt::LeftButton, {}, QPoint(verweis->width() / 2, -20));
        losgelassen = verweis->palette().color(QPalette::WindowText);
    });
    QCOMPARE(gedrueckt, QColor(128, 0, 0));
    QCOMPARE(losgelassen, QColor(0, 0, 255));
    QVERIFY(m_geoeffnet.isEmpty());
}

void TestFrmInfo::rechteMaustasteFaerbtOhneZuOeffnen()
{
    QColor gedrueckt, losgelassen;
    imDialog([&](QWidget *dialog) {
        QLabel *verweis = lbl(dialog, 2);
        QTest::mousePress(verweis, Qt::RightButton);
        gedrueckt = verweis->palette().color(QPalette::WindowText);
        // The colour follows the right button just as it follows the left; only the opening
        // depends on which button it was.
        QTest::mouseRelease(verweis, Qt::RightButton);
        losgelassen = verweis->palette().color(QPalette::WindowText);
    });
    QCOMPARE(gedrueckt, QColor(128, 0, 0));
    QCOMPARE(losgelassen, QColor(0, 0, 255));
    QVERIFY(m_geoeffnet.isEmpty());
}

void TestFrmInfo::doppelklickOeffnetEinmal()
{
    QColor nachher;
    imDialog([&](QWidget *dialog) {
        QLabel *verweis = lbl(dialog, 1);
        QTest::mouseDClick(verweis, Qt::LeftButton);
        nachher = verweis->palette().color(QPalette::WindowText);
    });
    // One entry for the pair of clicks; a second opening would make the list longer and fail here.
    QCOMPARE(m_geoeffnet, QStringList {QString::fromUtf8(Herausgeber::webadresse)});
    QCOMPARE(nachher, QColor(0, 0, 255));
}

void TestFrmInfo::andereBeschriftungenTunNichts_data()
{
    QTest::addColumn<int>("index");
    QTest::newRow("title") << 0;
    QTest::newRow("invitation to write") << 3;
    QTest::newRow("publisher's name") << 4;
    QTest::newRow("comments") << 7;
    QTest::newRow("empty note") << 9;
}

void TestFrmInfo::andereBeschriftungenTunNichts()
{
    QFETCH(int, index);

    QColor vorher, gedrueckt, nachher;
    imDialog([&](QWidget *dialog) {
        QLabel *label = lbl(dialog, index);
        vorher = label->palette().color(QPalette::WindowText);
        QTest::mousePress(label, Qt::LeftButton);
        gedrueckt = label->palette().color(QPalette::WindowText);
        QTest::mouseRelease(label, Qt::LeftButton);
        nachher = label->palette().color(QPalette::WindowText);
    });
    // Compared with the colour before the press and not with a fixed one, so the test holds
    // whatever colour a label has.
    QCOMPARE(gedrueckt, vorher);
    QCOMPARE(nachher, vorher);
    QVERIFY(m_geoeffnet.isEmpty());
}

void TestFrmInfo::zeigerDerVerweise()
{
    imDialog([&](QWidget *dialog) {
        QLabel *web = lbl(dialog, 1);
        QLabel *mail = lbl(dialog, 2);
        QCOMPARE(web->cursor().shape(), Qt::BitmapCursor);
        QCOMPARE(mail->cursor().shape(), Qt::BitmapCursor);
        // The pictures are compared as images, by their pixels, so the two links need not share
        // one cursor object.
        QCOMPARE(mail->cursor().pixmap().toImage(), web->cursor().pixmap().toImage());
        QCOMPARE(lbl(dialog, 0)->cursor().shape(), Qt::ArrowCursor);
    });
}

void TestFrmInfo::tasten()
{
    bool offenNachF1 = false;
    QPointer<QWidget> offen;
    imDialog([&](QWidget *dialog) {
        offen = dialog;
        // Keys go to the child that has the focus, as they would from a keyboard, so the dialog
        // must react to them from there.
        QTest::keyClick(dialog->focusWidget(), Qt::Key_F1, Qt::ControlModifier);
        QCoreApplication::processEvents();
        offenNachF1 = dialog->isVisible();
        QTest::keyClick(dialog->focusWidget(), Qt::Key_Escape);
        // Escape has closed the dialog itself, so imDialog finds it hidden and does not close it
        // again.
        QVERIFY(!dialog->isVisible());
    });
    QVERIFY(offenNachF1);
    QTRY_VERIFY(offen.isNull());
    // The list must hold exactly this one call; a second one logged by then would fail the
    // comparison.
    QCOMPARE(m_log.waitForCalls(1),
             QStringList {HelpCallLog::expectedArgument("Kordex.pgl", "Info")});
}

QTEST_MAIN(TestFrmInfo)
#include "tst_frminfo.moc"
