#include "editor/shell/frmhaupt.h"
#include "editordriver.h"

#include <QApplication>
#include <QDirIterator>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QtTest>

using namespace editortest;

// The editor keeps no state besides the projects and help files the user names: a session with
// every file dialog it has, chosen and cancelled, leaves the user's home folder as it was.
class TestNoSettingsFiles : public QObject
{
    Q_OBJECT

public:
    explicit TestNoSettingsFiles(QString home)
        : m_home(std::move(home))
    { }

private slots:
    void fileDialogsLeaveTheHomeFolderAsItWas();

private:
    QString m_home;
};

namespace {

QStringList everythingIn(const QString &folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext())
        entries << it.next();
    return entries;
}

} // namespace

void TestNoSettingsFiles::fileDialogsLeaveTheHomeFolderAsItWas()
{
    QCOMPARE(QDir::homePath(), m_home);
    QVERIFY(everythingIn(m_home).isEmpty());
    QTemporaryDir work;
    const QString project = work.filePath(QStringLiteral("p.qrp"));
    writeFile(work.filePath(QStringLiteral("a.rtf")), "{\\rtf1 A}");
    {
        const auto window = openMainWindow();
        QVERIFY(neu(window.get(), project, Answers::Kind::Rtf, QStringLiteral("Hilfe")));
        QVERIFY(oeffnen(window.get(), project));
        {
            Answers answers;
            answers.fileDialog(std::nullopt);
            pressKey(window.get(), Qt::Key_F4);
            QVERIFY(answers.allAnswered());
        }
        // The RTF topic dialog's own file dialog, chosen once.
        Answers answers;
        answers.custom("QDialog", [&](QWidget *dialog) {
            Answers inner;
            inner.fileDialog(work.filePath(QStringLiteral("a.rtf")));
            QTest::mouseClick(child<QWidget>(dialog, "cmdRTFDateiwählen"), Qt::LeftButton);
            QVERIFY(inner.allAnswered());
            QCOMPARE(child<QLineEdit>(dialog, "TextRTFDatei")->text(),
                     QDir::toNativeSeparators(work.filePath(QStringLiteral("a.rtf"))));
            dialog->close();
        });
        pressKey(window.get(), Qt::Key_F6);
        QVERIFY(answers.allAnswered());
    }
    QCOMPARE(everythingIn(m_home), QStringList {});
}

int main(int argc, char *argv[])
{
    // A home folder of the test's own, empty, before Qt looks for anything in it.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    qunsetenv("XDG_CONFIG_HOME");
    qunsetenv("XDG_DATA_HOME");
    qunsetenv("XDG_CACHE_HOME");
    qunsetenv("XDG_STATE_HOME");
    QApplication app(argc, argv);
    TestNoSettingsFiles test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_nosettingsfiles.moc"
