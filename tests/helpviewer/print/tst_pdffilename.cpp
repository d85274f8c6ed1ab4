/*
 * Feeds document titles to pdfFileName and checks each proposed name in three ways. It must equal
 * the expected text, stay within maxPdfFileNameBytes once encoded as UTF-8, and be accepted by the
 * file system for a real file. The data function supplies the rows, and the test function runs
 * once for each of them in a temporary folder that all rows share.
 */
#include "helpviewer/print/pdffilename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using helpviewer::maxPdfFileNameBytes;
using helpviewer::pdfFileName;

class TestPdfFileName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameTheSystemCanCreate_data();
    void nameTheSystemCanCreate();

private:
    QTemporaryDir m_home;
};

void TestPdfFileName::initTestCase()
{
    QVERIFY(m_home.isValid());
}

void TestPdfFileName::nameTheSystemCanCreate_data()
{
    QTest::addColumn<QString>("documentName");
    QTest::addColumn<QString>("fileName");

    // 300 letters of two bytes each make 600 bytes, so a limit counted in characters and one
    // counted in bytes give different names.
    const QString longUmlauts(300, u'ä');
    // e with a combining acute accent: one letter of three bytes.
    const QString accented = QStringLiteral("e\u0301");

    QTest::newRow("slash between blanks") << "GDI / Nod"
                                          << "GDI - Nod.pdf";
    QTest::newRow("window title keeps its dash and umlauts")
        << "GDI / Nod – Kordex-Hilfe für Gebäude"
        << "GDI - Nod – Kordex-Hilfe für Gebäude.pdf";
    // The forbidden character at the end leaves no dash before the suffix; only those between
    // letters become one.
    QTest::newRow("colon, star and question mark") << "a:b*c?"
                                                   << "a-b-c.pdf";
    // The neighbours > and | share one dash, while the blank between the closing quote and < keeps
    // their dashes apart.
    QTest::newRow("backslash, quotes, angles, bar") << R"(back\slash "zitiert" <x>|y)"
                                                    << "back-slash -zitiert- -x-y.pdf";
    QTest::newRow("a run of forbidden characters is one dash") << "a//\\\\::b"
                                                               << "a-b.pdf";
    QTest::newRow("control characters") << "Zeile\tmit\nSteuer\x7f"
                                           "zeichen\x01"
                                        << "Zeile-mit-Steuer-zeichen.pdf";
    QTest::newRow("line separator") << QStringLiteral("eins\u2028zwei") << "eins-zwei.pdf";
    QTest::newRow("only forbidden characters") << R"(/\:*?"<>|)"
                                               << "Thema.pdf";
    QTest::newRow("empty") << ""
                           << "Thema.pdf";
    QTest::newRow("only blanks and dots") << " . .. "
                                          << "Thema.pdf";
    QTest::newRow("parent folder") << ".."
                                   << "Thema.pdf";
    QTest::newRow("leading dot would hide the file") << ".versteckt"
                                                     << "versteckt.pdf";
    QTest::newRow("trailing dot and blank vanish on Windows") << "Ende. "
                                                              << "Ende.pdf";
    QTest::newRow("dot inside kept") << "Version 2.5"
                                     << "Version 2.5.pdf";
    // The existing suffix is recognised in either case and comes out in lower case.
    QTest::newRow("suffix not doubled") << "Handbuch.PDF"
                                        << "Handbuch.pdf";
    QTest::newRow("device name of Windows") << "CON"
                                            << "CON_.pdf";
    // Windows looks at the part before the first dot, so the underscore has to go there and not at
    // the end of the name.
    QTest::newRow("device name with a suffix") << "nul.txt"
                                               << "nul_.txt.pdf";
    QTest::newRow("device name inside a longer name kept") << "CONTRA"
                                                           << "CONTRA.pdf";
    QTest::newRow("broken surrogate pair")
        << QString(QChar(0xd800) + QStringLiteral("x")) << "x.pdf";
    // QString holds this character as two surrogates, which must stay together; only a lone half,
    // as in the row above, is dropped.
    QTest::newRow("character beyond 16 bits kept")
        << QString::fromUcs4(U"Rakete \U0001F680") << QString::fromUcs4(U"Rakete \U0001F680.pdf");
    QTest::newRow("very long name cut to whole umlauts")
        << longUmlauts
        << QString(QString((maxPdfFileNameBytes - 4) / 2, u'ä') + QStringLiteral(".pdf"));
    // One byte for the a and 38 letters of three bytes make 115, or 119 with the suffix. A 39th
    // letter would need 122, and part of one would lose its accent.
    QTest::newRow("very long name cut between letters, not inside one")
        << QString(QStringLiteral("a") + accented.repeated(200))
        << QString(QStringLiteral("a") + accented.repeated(38) + QStringLiteral(".pdf"));
    QTest::newRow("very long name cut before a blank")
        << QString(QString(115, u'x') + QStringLiteral(" yz"))
        << QString(QString(115, u'x') + QStringLiteral(".pdf"));
}

void TestPdfFileName::nameTheSystemCanCreate()
{
    QFETCH(QString, documentName);
    QFETCH(QString, fileName);
    const QString proposed = pdfFileName(documentName);
    QCOMPARE(proposed, fileName);
    QVERIFY(proposed.toUtf8().size() <= maxPdfFileNameBytes);
    // A slash left in the name would point into a folder that does not exist, and opening would
    // fail.
    QFile file(QDir(m_home.path()).filePath(proposed));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    // Several rows expect Thema.pdf, so each must find the folder without the file of an earlier
    // one.
    file.remove();
}

QTEST_GUILESS_MAIN(TestPdfFileName)
#include "tst_pdffilename.moc"
