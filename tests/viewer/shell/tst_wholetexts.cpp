#include "fensterhilfe.h"
#include "helpcalllog.h"
#include "modaldriver.h"
#include "viewer/about/frminfo.h"
#include "viewer/categories/kategoriefenster.h"
#include "viewer/categories/kategorietafeln.h"
#include "viewer/shell/frmhaupt.h"
#include "viewer/shell/parteifenster.h"
#include "wholetexts.h"

#include <QFontInfo>
#include <QLabel>
#include <QtTest>

using namespace fensterhilfe;
using namespace viewer;

// Every window of the viewer, as a user opens it, shows each text of its labels and buttons
// whole inside its box at the layout's size, none drawn below 8 pt.
class TestGanzeTexte : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void fenster_data();
    void fenster();
    void informationen_data();
    void informationen();
    void info();
    void layoutschrift();

private:
    static void pruefen(const QWidget *fenster, int mindestens);

    HelpCallLog m_log;
};

void TestGanzeTexte::init()
{
    m_log.clear();
}

void TestGanzeTexte::cleanup()
{
    alleSchliessen();
}

void TestGanzeTexte::pruefen(const QWidget *fenster, int mindestens)
{
    QVERIFY(fenster);
    const TextsSeen gesehen = checkTextsShownWhole(fenster);
    QVERIFY2(gesehen.controls >= mindestens, qPrintable(QString::number(gesehen.controls)));
    QCOMPARE(gesehen.notWhole, QStringList());
}

void TestGanzeTexte::fenster_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("texte");
    QTest::newRow("frmHaupt") << "frmHaupt" << 3;
    for (const char *partei : {"frmGDI", "frmNod", "frmGDIuNod"})
        QTest::newRow(partei) << QString::fromUtf8(partei) << (qstrcmp(partei, "frmNod") ? 4 : 3);
    for (const Kategorietafel &tafel : kategorietafeln())
        QTest::newRow(tafel.fenster)
            << QString::fromUtf8(tafel.fenster) << static_cast<int>(tafel.bilder.size());
}

void TestGanzeTexte::fenster()
{
    QFETCH(QString, name);
    QFETCH(int, texte);
    QWidget *fenster = nullptr;
    if (name == QLatin1String("frmHaupt"))
        fenster = frmHaupt::zeigen();
    else if (kategorietafel(name))
        fenster = Kategoriefenster::zeigen(name);
    else
        fenster = Parteifenster::zeigen(name);
    pruefen(fenster, texte);
}

void TestGanzeTexte::informationen_data()
{
    QTest::addColumn<QString>("kategorie");
    QTest::addColumn<QString>("bild");
    for (const Kategorietafel &tafel : kategorietafeln()) {
        for (const Bildfeldangabe &bild : tafel.bilder) {
            const QString zeile = QStringLiteral("%1 %2").arg(
                QString::fromUtf8(tafel.fenster),
                objektname(QString::fromUtf8(bild.beschriftungen.front().text)));
            QTest::newRow(qPrintable(zeile))
                << QString::fromUtf8(tafel.fenster) << QString::fromUtf8(bild.name);
        }
    }
}

// Opened as the user opens it, by a double-click on the object's picture.
void TestGanzeTexte::informationen()
{
    QFETCH(QString, kategorie);
    QFETCH(QString, bild);
    TextsSeen gesehen;
    QString dialogname;
    ModalDriver treiber;
    treiber.whenModalShown([&](QWidget *dialog) {
        dialogname = dialog->objectName();
        gesehen = checkTextsShownWhole(dialog);
        dialog->close();
    });
    QWidget *fenster = Kategoriefenster::zeigen(kategorie);
    QTest::mouseDClick(fenster->findChild<QWidget *>(bild), Qt::LeftButton);
    QVERIFY(!treiber.failed());
    QCOMPARE(dialogname, "frmInformationen");
    QVERIFY(gesehen.controls >= 14 + 14 + 1);
    QCOMPARE(gesehen.notWhole, QStringList());
}

void TestGanzeTexte::info()
{
    TextsSeen gesehen;
    ModalDriver treiber;
    treiber.whenModalShown([&](QWidget *dialog) {
        gesehen = checkTextsShownWhole(dialog);
        dialog->close();
    });
    frmInfo::zeigen();
    QVERIFY(!treiber.failed());
    QVERIFY(gesehen.controls >= 11);
    QCOMPARE(gesehen.notWhole, QStringList());
}

// The layout's 8-point face, not the desktop's: the widths the layout was drawn for.
void TestGanzeTexte::layoutschrift()
{
    QWidget *fenster = Kategoriefenster::zeigen("frmGDIGebäude");
    const auto *label = fenster->findChild<QLabel *>("Label1");
    QVERIFY(label);
    const QFontInfo schrift(label->font());
    QVERIFY2(schrift.family().startsWith("Liberation Sans"), qPrintable(schrift.family()));
    QCOMPARE(label->font().pointSizeF(), 8.0);
}

QTEST_MAIN(TestGanzeTexte)
#include "tst_ganzetexte.moc"
