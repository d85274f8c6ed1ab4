/*
 * Opens each kind of window and dialog in turn and hands it to verifyTextsShownWhole together with
 * the number of texts it must hold. The rows come from kategorietafeln, so a category or picture
 * added to those tables is tested without a change here. Modal dialogs are inspected and closed
 * inside a callback of ModalDriver, which has to be registered before the dialog is opened.
 */
#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/about/frminfo.h"
#include "viewer/categories/kategoriefenster.h"
#include "viewer/categories/kategorietafeln.h"
#include "viewer/shell/frmhaupt.h"
#include "viewer/shell/parteifenster.h"
#include "wholetexts.h"

#include <QLabel>
#include <QtTest>

using namespace fensterhilfe;
using namespace viewer;

// Every window of the viewer, as a user opens it, shows each text of its labels and buttons
// whole inside its box at the layout's size, none drawn below 8 pt.
class TestWholeTexts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windows_data();
    void windows();
    void informationDialog_data();
    void informationDialog();
    void aboutDialog();
    void layoutFace();

private:
    HelpCallLog m_log;
};

void TestWholeTexts::init()
{
    m_log.clear();
}

void TestWholeTexts::cleanup()
{
    alleSchliessen();
}

void TestWholeTexts::windows_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("texts");
    QTest::newRow("frmHaupt") << "frmHaupt" << 3;
    // qstrcmp gives 0 for equal strings, so frmNod gets 3 texts and the other two get 4.
    for (const char *partei : {"frmGDI", "frmNod", "frmGDIuNod"})
        QTest::newRow(partei) << QString::fromUtf8(partei) << (qstrcmp(partei, "frmNod") ? 4 : 3);
    for (const Kategorietafel &tafel : kategorietafeln())
        QTest::newRow(tafel.fenster)
            << QString::fromUtf8(tafel.fenster) << static_cast<int>(tafel.bilder.size());
}

void TestWholeTexts::windows()
{
    QFETCH(QString, name);
    QFETCH(int, texts);
    QWidget *window = nullptr;
    // The name decides which class opens the window; one that is neither frmHaupt nor in the
    // category tables is taken for a faction window.
    if (name == QLatin1String("frmHaupt"))
        window = frmHaupt::zeigen();
    else if (kategorietafel(name))
        window = Kategoriefenster::zeigen(name);
    else
        window = Parteifenster::zeigen(name);
    verifyTextsShownWhole(window, texts);
}

void TestWholeTexts::informationDialog_data()
{
    QTest::addColumn<QString>("category");
    QTest::addColumn<QString>("picture");
    // One row per picture, labelled with its first caption, so each picture needs at least one
    // caption for front() to be valid.
    for (const Kategorietafel &tafel : kategorietafeln()) {
        for (const Bildfeldangabe &bild : tafel.bilder) {
            const QString row = QStringLiteral("%1 %2").arg(
                QString::fromUtf8(tafel.fenster),
                objektname(QString::fromUtf8(bild.beschriftungen.front().text)));
            QTest::newRow(qPrintable(row))
                << QString::fromUtf8(tafel.fenster) << QString::fromUtf8(bild.name);
        }
    }
}

// Opened as the user opens it, by a double-click on the object's picture.
void TestWholeTexts::informationDialog()
{
    QFETCH(QString, category);
    QFETCH(QString, picture);
    QString dialogName;
    ModalDriver driver;
    // The callback closes the dialog, since the double-click does not return while a modal dialog
    // runs. If none appears, dialogName stays empty and the last comparison fails.
    driver.whenModalShown([&](QWidget *dialog) {
        dialogName = dialog->objectName();
        verifyTextsShownWhole(dialog, 14 + 14 + 1);
        dialog->close();
    });
    QWidget *window = Kategoriefenster::zeigen(category);
    QTest::mouseDClick(window->findChild<QWidget *>(picture), Qt::LeftButton);
    QVERIFY(!driver.failed());
    QCOMPARE(dialogName, "frmInformationen");
}

void TestWholeTexts::aboutDialog()
{
    ModalDriver driver;
    driver.whenModalShown([&](QWidget *dialog) {
        verifyTextsShownWhole(dialog, 11);
        dialog->close();
    });
    frmInfo::zeigen();
    QVERIFY(!driver.failed());
}

// The layout's 8-point face, not the desktop's: the widths the layout was drawn for.
void TestWholeTexts::layoutFace()
{
    QWidget *window = Kategoriefenster::zeigen("frmGDIGebäude");
    verifyDrawnInLayoutFace(window->findChild<QLabel *>("Label1"), 8.0);
}

QTEST_MAIN(TestWholeTexts)
#include "tst_wholetexts.moc"
