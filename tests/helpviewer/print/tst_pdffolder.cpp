/*
 * Builds a throwaway home folder for each row, points the environment at it and compares the
 * folder that pdfFolder picks with the expected one. Rows describe the home as a list of strings,
 * which the test turns into folders and files before it asks. HOME and XDG_CONFIG_HOME are changed
 * only around that one call.
 */
#include "helpviewer/print/pdffilename.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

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
        // qgetenv gives an empty array for an unset variable as well as for an empty one, so
        // m_wasSet decides between restoring and removing.
        if (m_wasSet)
            qputenv(m_name, m_old);
        else
            qunsetenv(m_name);
    }
    // A copy would restore the old value a second time, perhaps too early.
    Variable(const Variable &) = delete;
    Variable &operator=(const Variable &) = delete;

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char *m_name;
    bool m_wasSet;
    QByteArray m_old;
};

} // namespace

// The folder of the proposed PDF file, as Linux finds the documents folder: from HOME and the
// desktop's user-dirs.dirs.
class TestPdfFolder : public QObject
{
    Q_OBJECT

private slots:
    void folderTheUserCanWrite_data();
    void folderTheUserCanWrite();
};

void TestPdfFolder::folderTheUserCanWrite_data()
{
    // What the home folder holds: "folder/" a folder, "file" a file, "file=text" with its text.
    QTest::addColumn<QStringList>("homeHolds");
    // Relative to the home folder; empty means the home folder itself.
    QTest::addColumn<QString>("folder");

    QTest::newRow("documents folder") << QStringList {"Documents/"} << "Documents";
    QTest::newRow("no documents folder: home") << QStringList {} << "";
    QTest::newRow("documents a file, not a folder: home") << QStringList {"Documents"} << "";
    QTest::newRow("the desktop's documents folder")
        << QStringList {"Dokumente/",
                        ".config/user-dirs.dirs=XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\""}
        << "Dokumente";
    // An existing Documents folder does not stand in for the configured one.
    QTest::newRow("the desktop's documents folder missing: home")
        << QStringList {"Documents/",
                        ".config/user-dirs.dirs=XDG_DOCUMENTS_DIR=\"$HOME/Dokumente\""}
        << "";
}

void TestPdfFolder::folderTheUserCanWrite()
{
    QFETCH(QStringList, homeHolds);
    QFETCH(QString, folder);
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QDir homeDir(home.path());
    // Opening a file for writing does not create its parent folder.
    QVERIFY(homeDir.mkdir(QStringLiteral(".config")));
    for (const QString &entry : homeHolds) {
        if (entry.endsWith(u'/')) {
            QVERIFY(homeDir.mkpath(entry));
            continue;
        }
        // Only the first = separates path from text, so the one after XDG_DOCUMENTS_DIR stays in
        // the text. The file is closed at the end of each pass, before pdfFolder can read it.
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

QTEST_GUILESS_MAIN(TestPdfFolder)
#include "tst_pdffolder.moc"
