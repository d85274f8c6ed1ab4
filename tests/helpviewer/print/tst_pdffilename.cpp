#include "helpviewer/print/pdffilename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

using helpviewer::maxPdfFileNameBytes;
using helpviewer::pdfFileName;
using helpviewer::pdfFolder;

namespace {

// An environment variable set for as long as the object lives.
class Variable
{
public:
    Variable(const char *name, const QString &value)
        : m_name(name)
        , m_wasSet(qEnvironmentVariableIsSet(name))
        , m_old(qgetenv(name))
    {
        qputenv(name, QFile::encodeName(value));
    }
    ~Variable()
    {
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;

private:
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

class TestPdfFileName : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void nameTheSystemCanCreate_data();
    void nameTheSystemCanCreate();
    void folderTheUserCanWrite_data();
    void folderTheUserCanWrite();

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

    const QString longUmlauts(300, u'ä');
    // e with a combining acute accent: one letter of three bytes.
    const QString accented = QStringLiteral("e\u0301");

    QTest::newRow("slash between blanks") << "GDI / Nod"
                                          << "GDI - Nod.pdf";
    QTest::newRow("window title keeps its dash and umlauts")
        << "GDI / Nod – Kordex-Hilfe für Gebäude"
        << "GDI - Nod – Kordex-Hilfe für Gebäude.pdf";
    QTest::newRow("colon, star and question mark") << "a:b*c?"
                                                   << "a-b-c.pdf";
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
    QTest::newRow("suffix not doubled") << "Handbuch.PDF"
                                        << "Handbuch.pdf";
    QTest::newRow("device name of Windows") << "CON"
                                            << "CON_.pdf";
    QTest::newRow("device name with a suffix") << "nul.txt"
                                               << "nul.txt_.pdf";
    QTest::newRow("device name inside a longer name kept") << "CONTRA"
                                                           << "CONTRA.pdf";
    QTest::newRow("broken surrogate pair")
        << QString(QChar(0xd800) + QStringLiteral("x")) << "x.pdf";
    QTest::newRow("character beyond 16 bits kept")
        << QString::fromUcs4(U"Rakete \U0001F680") << QString::fromUcs4(U"Rakete \U0001F680.pdf");
    QTest::newRow("very long name cut to whole umlauts")
        << longUmlauts
        << QString(QString((maxPdfFileNameBytes - 4) / 2, u'ä') + QStringLiteral(".pdf"));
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
    QFile file(QDir(m_home.path()).filePath(proposed));
    QVERIFY2(file.open(QIODevice::WriteOnly), qPrintable(file.errorString()));
    file.remove();
}

void TestPdfFileName::folderTheUserCanWrite_data()
{
    // What the home folder holds: "folder/" a folder, "file" a file, "file=text" with its text.
    QTest::addColumn<QStringList>("homeHolds");
    QTest::addColumn<QString>("folder");

    QTest::newRow("documents folder") << QStringList {"Documents/"} << "Documents";
    QTest::newRow("no documents folder: home") << QStringList {} << "";
    QTest::newRow("documents a file, not a folder: home") << QStringList {"Documents"} << "";
    QTest::newRow("the desktop's documents folder")
        << QStringList {"Dokumente/",
                        ".config/user-dirs.dirs=XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\""}
        << "Dokumente";
    QTest::newRow("the desktop's documents folder missing: home")
        << QStringList {"Documents/",
                        ".config/user-dirs.dirs=XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\""}
        << "";
}

void TestPdfFileName::folderTheUserCanWrite()
{
    QFETCH(QStringList, homeHolds);
    QFETCH(QString, folder);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir homeDir(home.path());
    QVERIFY(homeDir.mkdir(QStringLiteral(".config")));
    for (const QString &entry : homeHolds) {
        if (entry.endsWith(u'/')) {
            QVERIFY(homeDir.mkpath(entry));
            continue;
        }
        QFile file(homeDir.filePath(entry.section(u'=', 0, 0)));
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(entry.section(u'=', 1).toUtf8() + '\n');
    }
    const QString chosen = [&] {
        const Variable homeVariable("HOME", home.path());
        const Variable configVariable("XDG_CONFIG_HOME",
                                      homeDir.filePath(QStringLiteral(".config")));
        return pdfFolder();
    }();
    QCOMPARE(QDir::cleanPath(chosen), QDir::cleanPath(homeDir.filePath(folder)));
}

QTEST_GUILESS_MAIN(TestPdfFileName)
#include "tst_pdffilename.moc"
