/*
 * Installs Qt's German texts from a temporary folder and checks both the returned flag and a text
 * that Qt then translates. The rows need no real deployment: the installed base catalogue is
 * copied under each file name a row lists. Translators belong to the application and outlive a
 * row, so cleanup() has to take them away.
 */
#include "common/qt/translations.h"

#include <QDir>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>

// Qt's German texts from the catalogue a Windows deployment ships, or from the one Linux
// distributions install.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void cleanup();
    void germanTextsFromWhatIsInstalled_data();
    void germanTextsFromWhatIsInstalled();
};

namespace {

// translate() returns the source text when no installed translator knows it, so "Cancel" means
// that no German catalogue is in force.
QString cancelText()
{
    return QCoreApplication::translate("QPlatformTheme", "Cancel");
}

} // namespace

// Finds the translators as children of the application. One left over would still answer
// "Abbrechen" in the row that expects English.
void TestTranslations::cleanup()
{
    for (QTranslator *translator : QCoreApplication::instance()->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
}

void TestTranslations::germanTextsFromWhatIsInstalled_data()
{
    QTest::addColumn<QStringList>("files");
    QTest::addColumn<bool>("german");
    // A deployment's qt_de.qm holds every module's texts in one file, as the base module's
    // catalogue holds its own.
    QTest::newRow("deployment: qt_de.qm alone") << QStringList {"qt_de.qm"} << true;
    QTest::newRow("distribution: qtbase_de.qm alone") << QStringList {"qtbase_de.qm"} << true;
    QTest::newRow("both") << QStringList {"qt_de.qm", "qtbase_de.qm"} << true;
    QTest::newRow("neither: English") << QStringList {} << false;
}

void TestTranslations::germanTextsFromWhatIsInstalled()
{
    QFETCH(QStringList, files);
    QFETCH(bool, german);
    const QString installed = QDir(QLibraryInfo::path(QLibraryInfo::TranslationsPath))
                                  .filePath(QStringLiteral("qtbase_de.qm"));
    // Without the installed catalogue there is nothing to copy, so the rows are skipped, the
    // English one included.
    if (!QFileInfo::exists(installed))
        QSKIP("Qt's German texts are not installed (qt6-translations-l10n)");
    QTemporaryDir folder;
    for (const QString &file : files)
        QVERIFY(QFile::copy(installed, folder.filePath(file)));

    QCOMPARE(common::installGermanQtTranslations(*QCoreApplication::instance(), folder.path()),
             german);
    QCOMPARE(cancelText(), german ? QStringLiteral("Abbrechen") : QStringLiteral("Cancel"));
}

QTEST_GUILESS_MAIN(TestTranslations)
#include "tst_translations.moc"
