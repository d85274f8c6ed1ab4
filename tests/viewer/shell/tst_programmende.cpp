#include "fensterhilfe.h"
#include "viewer/shell/frmhaupt.h"

#include <QAbstractButton>
#include <QtTest>

using viewer::frmHaupt;

using namespace fensterhilfe;

namespace {

// Counts the close events a window receives.
class Schliesszaehler : public QObject
{
public:
    int anzahl = 0;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        anzahl += event->type() == QEvent::Close;
        return false;
    }
};

QAbstractButton *schaltflaeche(const QString &fenster, const QString &name)
{
    QWidget *offen = offenesFenster(fenster);
    return offen ? offen->findChild<QAbstractButton *>(name) : nullptr;
}

// Runs the program's event loop as its main does, until the program ends; a watchdog ends it
// with 99 if the program would not.
int ereignisschleife()
{
    QTimer watchdog;
    watchdog.setSingleShot(true);
    QObject::connect(&watchdog, &QTimer::timeout, [] { QCoreApplication::exit(99); });
    watchdog.start(10000);
    return QApplication::exec();
}

} // namespace

// The two ways the program ends: "Ende" at once, or when its last window has been closed,
// whichever window that is.
class TestProgrammende : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { alleSchliessen(); }
    void endeBeendetSofort();
    void letztesFensterBeendet();
};

void TestProgrammende::endeBeendetSofort()
{
    QWidget *haupt = frmHaupt::zeigen();
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDI"), Qt::LeftButton);
    QWidget *gdi = offenesFenster("frmGDI");
    Schliesszaehler zaehler;
    haupt->installEventFilter(&zaehler);
    gdi->installEventFilter(&zaehler);
    QVERIFY(aktivieren(haupt));

    QTimer::singleShot(0, haupt,
                       [haupt] { QTest::keyClick(haupt, Qt::Key_E, Qt::ControlModifier); });
    QCOMPARE(ereignisschleife(), 0);
    // No window was asked or ran a step of its own on the way out.
    QCOMPARE(zaehler.anzahl, 0);
}

void TestProgrammende::letztesFensterBeendet()
{
    QPointer<QWidget> haupt = frmHaupt::zeigen();
    QTest::mouseClick(schaltflaeche("frmHaupt", "cmdGDI"), Qt::LeftButton);
    QTest::mouseClick(schaltflaeche("frmGDI", "cmdEinheiten"), Qt::LeftButton);

    bool ohneHauptfensterGearbeitet = false;
    bool letztesGeschlossen = false;
    QTimer::singleShot(0, qApp, [&] {
        haupt->close();
        QTimer::singleShot(0, qApp, [&] {
            // The main window is gone; the others are still open and still work.
            QWidget *gdi = offenesFenster("frmGDI");
            if (!haupt.isNull() || !gdi || !offenesFenster("frmGDIEinheiten"))
                return;
            QTest::mouseClick(schaltflaeche("frmGDI", "cmdBarriere"), Qt::LeftButton);
            QWidget *barriere = offenesFenster("frmGDIBarriere");
            ohneHauptfensterGearbeitet = barriere && hatSymbol(barriere);
            gdi->close();
            offenesFenster("frmGDIEinheiten")->close();
            QTimer::singleShot(0, qApp, [&] {
                letztesGeschlossen = true;
                offenesFenster("frmGDIBarriere")->close();
            });
        });
    });
    QCOMPARE(ereignisschleife(), 0);
    QVERIFY(ohneHauptfensterGearbeitet);
    QVERIFY(letztesGeschlossen);
}

QTEST_MAIN(TestProgrammende)
#include "tst_programmende.moc"
