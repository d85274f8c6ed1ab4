/*
 * Checks which existing names are offered for a name that was typed wrongly. nearestNames takes
 * the asked name, the candidates and a limit and returns the best matches, best first;
 * nameNearness scores one pair, and 1.0 stands for the same name. A table of misspellings runs
 * against a fixed list of topics, and the other tests cover the ranking, the limit together with
 * repeated names, and names of a million characters. Whole lists are compared, so an offer too
 * many fails as surely as a missing one.
 */
#include "helpviewer/search/nearnames.h"

#include <QtTest>

using helpviewer::search::nameNearness;
using helpviewer::search::nearestNames;

namespace {

// Has close neighbours on purpose of the rows below: two names begin with Energie, and Info stands
// beside Informationen. Adding a name here can change the offers of any row.
const QStringList kordexTopics {"Willkommen",
                                "Hauptfenster",
                                "GDI / Nod",
                                QStringLiteral("Einheiten / Gebäude"),
                                "Informationen",
                                "Kosten",
                                "Erstes Bau - Level",
                                "Sichtradius",
                                "Reichweite",
                                "Geschwindigkeit",
                                QStringLiteral("Transportmöglichkeit"),
                                QStringLiteral("Erntemöglichkeit"),
                                "Energiebedarf",
                                "Energieproduktion",
                                QStringLiteral("Tiberium Kapazität"),
                                "Tastatur und Maus",
                                "Hilfe benutzen",
                                "Info"};

} // namespace

class TestNearNames : public QObject
{
    Q_OBJECT

private slots:
    void offersWhatWasMeant_data();
    void offersWhatWasMeant();
    void theSameNameOutranksANearOne();
    void offersAHandfulAndEachOnce();
    void longNamesAreComparedByTheirBeginning();
};

void TestNearNames::offersWhatWasMeant_data()
{
    QTest::addColumn<QString>("asked");
    QTest::addColumn<QStringList>("offered");

    QTest::newRow("other case") << "kosten" << QStringList {"Kosten"};
    QTest::newRow("umlaut written out")
        << "Tiberium Kapazitaet" << QStringList {QStringLiteral("Tiberium Kapazität")};
    QTest::newRow("typo") << "Reichwiete" << QStringList {"Reichweite"};
    QTest::newRow("letter missing") << "Geschwindigkit" << QStringList {"Geschwindigkeit"};
    // "Energie" is the beginning of two names, and neither is preferred to the exclusion of the
    // other.
    QTest::newRow("cut short: both that start so")
        << "Energie" << QStringList {"Energiebedarf", "Energieproduktion"};
    QTest::newRow("a word more") << "Kosten und Preise" << QStringList {"Kosten"};
    QTest::newRow("a word less") << "Einheiten"
                                 << QStringList {QStringLiteral("Einheiten / Gebäude")};
    QTest::newRow("words in another order")
        << "Maus und Tastatur" << QStringList {"Tastatur und Maus"};
    QTest::newRow("nothing near") << "Mammutpanzer" << QStringList {};
    QTest::newRow("blanks only") << "   " << QStringList {};
    // Kosten and Kordex-like beginnings are not enough: a single letter offers nothing although a
    // topic starts with it.
    QTest::newRow("one letter") << "K" << QStringList {};
}

void TestNearNames::offersWhatWasMeant()
{
    QFETCH(QString, asked);
    QTEST(nearestNames(asked, kordexTopics, 5), "offered");
}

void TestNearNames::theSameNameOutranksANearOne()
{
    // Names that differ only in case score the full 1.0, while one changed letter, as in Kasten,
    // must stay below it.
    QCOMPARE(nameNearness(QStringLiteral("KOSTEN"), QStringLiteral("Kosten")), 1.0);
    QVERIFY(nameNearness(QStringLiteral("Kosten"), QStringLiteral("Kasten")) < 1.0);
    // Kasten comes last in the candidates but first in the result, since it is the asked name but
    // for its case. Kasten 2 begins with the asked name and so goes before Kosten, which has a
    // wrong letter.
    QCOMPARE(nearestNames(QStringLiteral("kasten"), {"Kasten 2", "Kosten", "Kasten"}, 5),
             (QStringList {"Kasten", "Kasten 2", "Kosten"}));
}

void TestNearNames::offersAHandfulAndEachOnce()
{
    // " Wert 1 " is the same name as "Wert 1" once the blanks around it are dropped, so it must
    // not use up one of the three places: the third offer is Wert 3.
    const QStringList many {"Wert 1", "Wert 2", " Wert 1 ", "Wert 3", "Wert 4", "Wert 5"};
    QCOMPARE(nearestNames(QStringLiteral("Wert"), many, 3),
             (QStringList {"Wert 1", "Wert 2", "Wert 3"}));
    QCOMPARE(nearestNames(QStringLiteral("Wert"), many, 0), QStringList {});
}

void TestNearNames::longNamesAreComparedByTheirBeginning()
{
    // The name is a million characters longer than any topic, yet its beginning is enough to offer
    // Kosten. With the same word at the far end nothing is offered, whichever side the long name
    // is on.
    const QString startsNear = QStringLiteral("Kosten ") + QString(1000000, u'x');
    QCOMPARE(nearestNames(startsNear, kordexTopics, 5), QStringList {"Kosten"});
    const QString endsNear = QString(1000000, u'x') + QStringLiteral(" Kosten");
    QCOMPARE(nearestNames(endsNear, kordexTopics, 5), QStringList {});
    QCOMPARE(nearestNames(QStringLiteral("Kosten"), {endsNear}, 5), QStringList {});
}

QTEST_GUILESS_MAIN(TestNearNames)
#include "tst_nearnames.moc"
