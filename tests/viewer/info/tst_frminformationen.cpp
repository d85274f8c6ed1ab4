/*
 * Checks the information dialog from the moment a double-click opens it until it is destroyed.
 * Init opens one category window, and the tests double-click pictures in it or in another category
 * window. Because the double-click blocks while the modal dialog is open, each test first hands
 * ModalDriver a function that examines the dialog, stores what it saw in local variables and
 * closes it. The comparisons follow after the double-click has returned.
 */
#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/categories/kategoriefenster.h"
#include "viewer/core/start.h"
#include "viewer/info/frminformationen.h"

#include <QPushButton>
#include <QtTest>

using viewer::Kategoriefenster;

using namespace fensterhilfe;
using namespace viewer;

// The information dialog as a double-click opens it: modal, filled from the shared record,
// closed by OK, Enter, Esc or the close box, and destroyed on closing.
class TestFrmInformationen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fenster();
    void schliessen_data();
    void schliessen();
    void f1LaesstDialogOffen();
    void laengsteTexteBleibenLesbar_data();
    void laengsteTexteBleibenLesbar();
    void kategoriefensterNimmtKeineEingaben();

private:
    QWidget *bild(const QString &name);

    // A guarded pointer, because the window can be deleted on closing while this object lives on
    // through all tests.
    QPointer<QWidget> m_kategorie;
    HelpCallLog m_log;
};

// Runs before every data row. If the window does not become active, the failed check here makes
// QtTest skip the row.
void TestFrmInformationen::init()
{
    // The log object outlives the single test, so calls made by an earlier one have to go before
    // new ones are counted.
    m_log.clear();
    m_kategorie = Kategoriefenster::zeigen("frmNodEinheiten");
    QVERIFY(aktivieren(m_kategorie));
}

void TestFrmInformationen::cleanup()
{
    closeAllModalWidgets();
    alleSchliessen();
}

QWidget *TestFrmInformationen::bild(const QString &name)
{
    return m_kategorie->findChild<QWidget *>(name);
}

void TestFrmInformationen::fenster()
{
    QPointer<QWidget> offen;
    QStringList beschriftungen;
    QString fokus;
    QSize groesse;
    // Starts as true, the failing value, while the other flags start as false. If the function
    // below never ran, every one of these checks would fail.
    bool sanduhr = true;
    ModalDriver treiber;
    // Has to exist before the double-click, because the icon and the hourglass are set while the
    // dialog loads, before the function below gets to see it.
    const Sanduhrbeobachter beobachter("frmInformationen");
    bool ohneBesitzer = false;
    QString titel;
    bool mitSymbol = false;
    // Only records and closes. A QVERIFY in here would leave just the lambda, skip the close and
    // keep the double-click from returning.
    treiber.whenModalShown([&](QWidget *dialog) {
        aufAktivWarten(dialog);
        offen = dialog;
        groesse = dialog->size();
        fokus = QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : "";
        sanduhr = QApplication::overrideCursor() != nullptr;
        for (auto *label : dialog->findChildren<QLabel *>()) {
            // The names in wertfelder have at most six characters, as in "lblEBL", so a longer
            // name marks a caption and not a value.
            if (label->objectName().size() > 6)
                beschriftungen << label->text();
        }
        mitSymbol = hatSymbol(dialog);
        ohneBesitzer = !dialog->parentWidget();
        titel = dialog->windowTitle();
        dialog->close();
    });
    QTest::mouseDClick(bild("Picture3"), Qt::LeftButton);
    QVERIFY(treiber.handled());
    // Closing only schedules the deletion, so the event loop has to turn before the pointer
    // becomes null.
    QTRY_VERIFY(offen.isNull());
    QCOMPARE(groesse, QSize(393, 329));
    QCOMPARE(titel, "Informationen");
    QVERIFY(ohneBesitzer);
    QVERIFY(mitSymbol);
    QCOMPARE(fokus, "cmdOK");
    // Shows that the icon change was seen at all; without it, a false mitSanduhr could simply mean
    // that nothing was observed.
    QVERIFY(beobachter.symbolGesetzt);
    QVERIFY(beobachter.mitSanduhr);
    QVERIFY(!sanduhr);
    // The dialog never names the object ("Faust von Nod").
    QCOMPARE(beschriftungen.size(), 14);
    QVERIFY(!beschriftungen.join('|').contains("Faust"));
    // The captions come in the order of the dialog's child list, so these two positions also pin
    // down that order.
    QCOMPARE(beschriftungen.at(2), "Erstes Bau - Level:");
    QCOMPARE(beschriftungen.at(13), "Tiberium Kapazität:");
}

void TestFrmInformationen::schliessen_data()
{
    QTest::addColumn<QString>("wie");
    QTest::newRow("OK clicked") << "ok";
    QTest::newRow("Enter") << "enter";
    QTest::newRow("Esc on OK") << "esc";
    // The key goes to a label that does nothing with it, so it has to pass up to the dialog.
    QTest::newRow("Esc on a label") << "esc label";
    QTest::newRow("close box") << "close";
}

// Each way of closing must end the modal state and destroy the dialog, but leave the category
// window open.
void TestFrmInformationen::schliessen()
{
    QFETCH(QString, wie);

    QPointer<QWidget> offen;
    ModalDriver treiber;
    treiber.whenModalShown([&](QWidget *dialog) {
        aufAktivWarten(dialog);
        offen = dialog;
        auto *ok = dialog->findChild<QPushButton *>("cmdOK");
        if (wie == "ok")
            QTest::mouseClick(ok, Qt::LeftButton);
        else if (wie == "enter")
            QTest::keyClick(ok, Qt::Key_Return);
        else if (wie == "esc")
            QTest::keyClick(ok, Qt::Key_Escape);
        else if (wie == "esc label")
            QTest::keyClick(dialog->findChild<QLabel *>("lblK"), Qt::Key_Escape);
        else
            dialog->close();
    });
    // The handler returns only once the dialog has been closed.
    QTest::mouseDClick(bild("Picture1"), Qt::LeftButton);
    QVERIFY(treiber.handled());
    QVERIFY(!treiber.failed());
    QVERIFY(!QApplication::activeModalWidget());
    QTRY_VERIFY(offen.isNull());
    QVERIFY(m_kategorie->isVisible());
}

// Presses F1 twice, the second time with Shift, and expects two calls with the same argument while
// the dialog stays visible and modal.
void TestFrmInformationen::f1LaesstDialogOffen()
{
    bool offenUndModal = false;
    ModalDriver treiber;
    treiber.whenModalShown([&](QWidget *dialog) {
        aufAktivWarten(dialog);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_F1);
        QTest::keyClick(dialog->focusWidget(), Qt::Key_F1, Qt::ShiftModifier);
        QCoreApplication::processEvents();
        offenUndModal = dialog->isVisible() && QApplication::activeModalWidget() == dialog;
        dialog->close();
    });
    QTest::mouseDClick(bild("Picture5"), Qt::LeftButton);
    // Starts as false, so this also fails when no dialog appeared.
    QVERIFY(offenUndModal);
    const QString argument = HelpCallLog::expectedArgument("Kordex.pgl", "Informationen");
    QCOMPARE(m_log.waitForCalls(2), QStringList({argument, argument}));
}

void TestFrmInformationen::laengsteTexteBleibenLesbar_data()
{
    QTest::addColumn<QString>("fenster");
    QTest::addColumn<QString>("bild");
    QTest::newRow("longest function") << "frmGDIGebäude"
                                      << "Picture1";
    QTest::newRow("longest weapon") << "frmGDIEinheiten"
                                    << "Picture1";
    QTest::newRow("longest cost") << "frmGDIuNodGebäude"
                                  << "Picture9";
}

void TestFrmInformationen::laengsteTexteBleibenLesbar()
{
    QFETCH(QString, fenster);
    QFETCH(QString, bild);

    // Whatever the desktop's default font, no caption and no value is cut off.
    QStringList abgeschnitten;
    int labels = 0;
    ModalDriver treiber;
    treiber.whenModalShown([&](QWidget *dialog) {
        for (const QLabel *label : dialog->findChildren<QLabel *>()) {
            ++labels;
            const QFontMetrics metrik(label->font());
            // Measures each text as a single line. A label is listed when its text is wider than
            // the label, when a line is more than one pixel higher than it, or when the font is
            // below 6 points, so shrinking the font without limit does not pass.
            if (metrik.horizontalAdvance(label->text()) > label->width()
                || metrik.height() > label->height() + 1 || label->font().pointSizeF() < 6)
                abgeschnitten << label->objectName();
        }
        dialog->close();
    });
    QWidget *kategorie = Kategoriefenster::zeigen(fenster);
    QTest::mouseDClick(kategorie->findChild<QWidget *>(bild), Qt::LeftButton);
    // 14 captions and 14 values. The count stays 0 if the dialog never opened, and the empty list
    // below would then prove nothing.
    QCOMPARE(labels, 28);
    QCOMPARE(abgeschnitten, QStringList());
}

void TestFrmInformationen::kategoriefensterNimmtKeineEingaben()
{
    // While the dialog for Picture1 is open, a double-click on Picture2 and F1 and Esc in the
    // category window underneath reach nothing.
    int dialoge = 0;
    QStringList werte;
    ModalDriver treiber;
    treiber.whenModalShown([&](QWidget *dialog) {
        aufAktivWarten(dialog);
        ++dialoge;
        QTest::mouseDClick(bild("Picture2"), Qt::LeftButton);
        // Sent to the QWindow, the keys take the path of real input, where a modal dialog blocks
        // them. Keys sent to the widget itself would bypass that.
        QTest::keyClick(m_kategorie->windowHandle(), Qt::Key_Escape);
        QTest::keyClick(m_kategorie->windowHandle(), Qt::Key_F1);
        QCoreApplication::processEvents();
        // Read after the blocked input, so a value changed by Picture2 would show.
        werte = angezeigteWerte(dialog);
        dialog->close();
    });
    QTest::mouseDClick(bild("Picture1"), Qt::LeftButton);
    QCOMPARE(dialoge, 1);
    // Position 5 is lblB, which must still hold the weapon of Picture1.
    QCOMPARE(werte.at(5), "Honest John");
    QVERIFY(m_kategorie->isVisible());
    QVERIFY(m_log.waitForCalls(1, 300).isEmpty());
}

QTEST_MAIN(TestFrmInformationen)
#include "tst_frminformationen.moc"
