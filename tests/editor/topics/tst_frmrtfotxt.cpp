/*
 * Tests the kind chooser without the main window: first its state on opening, then what zeigen
 * returns for each way of leaving it. A table row gives the kind passed in, whether TXT is
 * clicked, the key pressed and the kind expected back. zeigen blocks until the dialog closes, so a
 * ModalDriver is armed before the call and works the dialog meanwhile.
 */
#include "editor/topics/frmrtfotxt.h"
#include "helpcalllog.h"
#include "modaldriver.h"

#include <QApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

using editor::frmRTFoTXT;

// The kind chooser on its own: layout, keys and the kind it returns.
class TestFrmRTFoTXT : public QObject
{
    Q_OBJECT

private slots:
    void opensFreshWithRtfSelected();
    void leavingDecidesHilfeart_data();
    void leavingDecidesHilfeart();
};

void TestFrmRTFoTXT::opensFreshWithRtfSelected()
{
    // The dialog is given the TXT kind, and the RTF option must still be the checked one.
    frmRTFoTXT dialog(helpformat::txtHelp);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowActive(&dialog));
    QCOMPARE(dialog.windowTitle(), QStringLiteral("RTF- oder TXT-Hilfedatei"));
    QCOMPARE(dialog.size(), QSize(218, 137));
    auto *optRTF = dialog.findChild<QRadioButton *>(QStringLiteral("optRTF"));
    QCOMPARE(optRTF->text(), QStringLiteral("RTF-Hilfedatei"));
    QVERIFY(optRTF->isChecked());
    QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("optTXT"))->text(),
             QStringLiteral("TXT-Hilfedatei"));
    QCOMPARE(QApplication::focusWidget(), optRTF);
    auto *weiter = dialog.findChild<QPushButton *>(QStringLiteral("cmdWeiter"));
    QCOMPARE(weiter->text(), QStringLiteral("Weiter"));
    QVERIFY(weiter->isDefault());
    QCOMPARE(dialog.findChild<QPushButton *>(QStringLiteral("cmdAbbrechen"))->text(),
             QStringLiteral("Abbrechen"));
}

void TestFrmRTFoTXT::leavingDecidesHilfeart_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<bool>("chooseTxt");
    QTest::addColumn<Qt::Key>("key");
    QTest::addColumn<int>("after");
    QTest::newRow("Enter with TXT") << 0 << true << Qt::Key_Return << 1;
    QTest::newRow("Enter with RTF after TXT") << 1 << false << Qt::Key_Return << 0;
    QTest::newRow("Esc keeps TXT") << 1 << true << Qt::Key_Escape << 1;
    // TXT is clicked before Esc, so a result of 1 would mean that Esc had taken over the
    // selection.
    QTest::newRow("Esc keeps RTF") << 0 << true << Qt::Key_Escape << 0;
    // 7 matches neither option, and Esc has to hand it back as it is, not turned into 0 or 1.
    QTest::newRow("any other value is kept too") << 7 << false << Qt::Key_Escape << 7;
}

void TestFrmRTFoTXT::leavingDecidesHilfeart()
{
    QFETCH(int, before);
    QFETCH(bool, chooseTxt);
    QFETCH(Qt::Key, key);
    QFETCH(int, after);
    ModalDriver driver;
    driver.whenModalShown(
        [&](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowActive(dialog));
            if (chooseTxt) {
                // The click also moves the focus, so the key below goes to the option just chosen.
                QTest::mouseClick(dialog->findChild<QRadioButton *>(QStringLiteral("optTXT")),
                                  Qt::LeftButton);
            }
            // Enter on an option button presses the default button Weiter.
            QTest::keyClick(dialog->focusWidget(), key);
        },
        "editor::frmRTFoTXT");
    const helpformat::HelpKind chosen = frmRTFoTXT::zeigen(helpformat::HelpKind(before));
    QVERIFY(driver.handled() && !driver.failed());
    QCOMPARE(int(chosen), after);
    QVERIFY(!QApplication::overrideCursor());
}

QTEST_MAIN(TestFrmRTFoTXT)
#include "tst_frmrtfotxt.moc"
