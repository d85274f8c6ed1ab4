#include "common/qt/translations.h"
#include "editor/core/commondialog.h"
#include "editor/shell/frmhaupt.h"

#include <QAction>
#include <QApplication>
#include <QDirIterator>
#include <QFileDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProcess>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

// On a desktop whose platform has a file dialog of its own (GTK's here, on a virtual display)
// the editor shows that dialog and takes what the user chose in it, and Qt's file dialog, which
// records its state in the user's settings, never comes to be: a session leaves no Qt settings
// in the home folder, without the editor having to move Qt's settings out of the way.
class TestPlatformDialogs : public QObject
{
    Q_OBJECT

public:
    explicit TestPlatformDialogs(QString home)
        : m_home(std::move(home))
    { }

private slots:
    void initTestCase();
    void oeffnenOpensTheProjectChosenInThePlatformDialog();
    void saveDialogGivesTheTypedPath();
    void cancelledDialogGivesNothing();
    void cleanupTestCase();

private:
    bool eventFilter(QObject *watched, QEvent *event) override;

    QString m_home;
    QTemporaryDir m_work;
    bool m_qtFileDialogShown = false;
};

namespace {

// Answers the platform dialog that is about to open from outside the program, as a user does:
// waits for the window with the title, types the text and presses the key.
class DialogAnswer
{
public:
    DialogAnswer(const QString &title, const QString &typed, const QString &key)
    {
        // Ctrl+L opens the dialog's field for a typed path, Ctrl+A takes what it holds so that
        // the typed text replaces it. The field needs a moment to open, and may first take the
        // key for a completion it offers: the key is pressed until the dialog has gone.
        const QString script = QStringLiteral(
            "set -e\n"
            "xdotool search --sync --onlyvisible --name \"^$1$\" windowfocus --sync %1\n"
            "if [ -n \"$2\" ]; then\n"
            "    xdotool sleep 1 key ctrl+l sleep 1 key ctrl+a\n"
            "    xdotool type --delay 20 \"$2\"\n"
            "fi\n"
            "for _ in 1 2 3 4 5; do\n"
            "    xdotool sleep 1 key \"$3\"\n"
            "    xdotool sleep 1 search --onlyvisible --name \"^$1$\" >/dev/null || exit 0\n"
            "done\n"
            "exit 1\n");
        m_xdotool.setProcessChannelMode(QProcess::ForwardedChannels);
        m_xdotool.start(QStringLiteral("sh"), {"-c", script, "sh", title, typed, key});
        // A dialog nobody answers must fail the test, not hang it. Qt's timers keep running
        // while the platform's dialog waits for the user.
        m_watchdog.setSingleShot(true);
        m_watchdog.callOnTimeout([] { qFatal("the platform's file dialog was not answered"); });
        m_watchdog.start(60000);
    }
    ~DialogAnswer()
    {
        if (m_xdotool.state() != QProcess::NotRunning) {
            m_xdotool.kill();
            m_xdotool.waitForFinished();
        }
    }
    DialogAnswer(const DialogAnswer &) = delete;
    DialogAnswer &operator=(const DialogAnswer &) = delete;

    // Empty when the answer was given, else what went wrong.
    QString failure()
    {
        m_watchdog.stop();
        // The event loop keeps running meanwhile, for the platform's dialog to leave the screen.
        if (!QTest::qWaitFor([this] { return m_xdotool.state() == QProcess::NotRunning; }, 20000))
            return QStringLiteral("xdotool did not finish");
        if (m_xdotool.exitStatus() != QProcess::NormalExit || m_xdotool.exitCode() != 0)
            return QStringLiteral("xdotool failed with exit code %1").arg(m_xdotool.exitCode());
        return {};
    }

private:
    QProcess m_xdotool;
    QTimer m_watchdog;
};

constexpr const char *qtFileDialogShown
    = "Qt's file dialog was shown: the platform theme (qt6-gtk-platformtheme) offered none";
const QString openTitle = QStringLiteral("Öffnen");
const QString saveTitle = QStringLiteral("Speichern unter");

QStringList qtSettingsIn(const QString &folder)
{
    QStringList found;
    QDirIterator it(folder, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString entry = it.next();
        if (it.fileName().contains(QLatin1String("QtProject"), Qt::CaseInsensitive))
            found << entry;
    }
    return found;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

bool TestPlatformDialogs::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::Show && qobject_cast<QFileDialog *>(watched))
        m_qtFileDialogShown = true;
    return false;
}

void TestPlatformDialogs::initTestCase()
{
    QCOMPARE(QDir::homePath(), m_home);
    QVERIFY(m_work.isValid());
    QVERIFY2(QGuiApplication::platformName() == QLatin1String("xcb"),
             "the test needs the xcb platform plug-in (package qt6-qpa-plugins)");
    qApp->installEventFilter(this);
}

void TestPlatformDialogs::oeffnenOpensTheProjectChosenInThePlatformDialog()
{
    const QString project = m_work.filePath(QStringLiteral("Mein Projekt.qrp"));
    QVERIFY(writeFile(project, "PAGELORN\r\nTXT\r\nMeine Hilfe\r\n\r\n\r\n"));
    editor::frmHaupt window;
    window.zeigen();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    DialogAnswer answer(openTitle, project, QStringLiteral("Return"));
    window.findChild<QAction *>(QStringLiteral("mnuÖffnen"))->trigger();
    QCOMPARE(answer.failure(), QString());

    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("txtNameHilfedatei"))->text(),
             QDir::toNativeSeparators(m_work.filePath(QStringLiteral("Mein Projekt.pgl"))));
    QVERIFY(window.findChild<QPlainTextEdit *>(QStringLiteral("RichTextBox"))
                ->toPlainText()
                .contains(QLatin1String("Meine Hilfe")));
    QVERIFY2(!m_qtFileDialogShown, qtFileDialogShown);
}

void TestPlatformDialogs::saveDialogGivesTheTypedPath()
{
    const QString chosen = m_work.filePath(QStringLiteral("Neues Projekt.qrp"));
    DialogAnswer answer(saveTitle, chosen, QStringLiteral("Return"));
    const QString datei
        = editor::showCommonDialog(editor::CommonDialogMode::Save, QStringLiteral("*.qrp"));
    QCOMPARE(answer.failure(), QString());
    QCOMPARE(datei, QDir::toNativeSeparators(chosen));
    QVERIFY2(!m_qtFileDialogShown, qtFileDialogShown);
}

void TestPlatformDialogs::cancelledDialogGivesNothing()
{
    DialogAnswer answer(openTitle, {}, QStringLiteral("Escape"));
    const QString datei
        = editor::showCommonDialog(editor::CommonDialogMode::Open, QStringLiteral("*.rtf"));
    QCOMPARE(answer.failure(), QString());
    QVERIFY(datei.isEmpty());
    QVERIFY2(!m_qtFileDialogShown, qtFileDialogShown);
}

void TestPlatformDialogs::cleanupTestCase()
{
    QCOMPARE(qtSettingsIn(m_home), QStringList {});
    // Nothing moved Qt's settings away from the home folder: had Qt's file dialog been there,
    // its settings would be found above.
    QVERIFY2(QSettings(QSettings::UserScope, QStringLiteral("QtProject"))
                 .fileName()
                 .startsWith(m_home + u'/'),
             "the user's Qt settings were moved out of the home folder");
}

int main(int argc, char *argv[])
{
    // A home folder of the test's own, empty, before Qt looks for anything in it, and a desktop
    // whose platform has a file dialog of its own.
    QTemporaryDir home;
    qputenv("HOME", QFile::encodeName(home.path()));
    for (const char *variable :
         {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
        qunsetenv(variable);
    qputenv("QT_QPA_PLATFORM", "xcb");
    qputenv("QT_QPA_PLATFORMTHEME", "gtk3");
    // GTK's own settings stay in memory: without a session bus it would only complain.
    qputenv("GSETTINGS_BACKEND", "memory");
    QApplication app(argc, argv);
    common::installGermanQtTranslations(app);
    TestPlatformDialogs test(home.path());
    return QTest::qExec(&test, argc, argv);
}

#include "tst_platformdialogs.moc"
