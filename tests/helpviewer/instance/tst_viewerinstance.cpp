// One viewer window per help file, with the built viewer as real processes beside the test.
// Every help file here lies in a temporary folder of its own, and so has names no other
// viewer uses.
#include "ansilines.h"
#include "common/qt/ansicodepage.h"
#include "helpviewer/instance/handover.h"
#include "helpviewer/instance/handoverserver.h"
#include "helpviewer/instance/localchannel.h"
#include "helpviewer/instance/viewerinstance.h"
#include "helpviewer/window/helpwindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalSocket>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <QThread>
#include <QtTest>
#include <memory>
#include <thread>
#include <vector>

#ifdef Q_OS_LINUX
#include <csignal>
#include <unistd.h>
#endif

using helpviewer::HelpWindow;
using helpviewer::ViewerInstance;

namespace {

// How long a viewer may take to start, hand over or give up: far more than it needs.
constexpr int patienceMs = 20000;

QByteArray helpFile(const QString &name)
{
    return crlf({"PAGELORN", "RTF", name, "", "Zug", "Öl", "", "[Zug]",
                 "{\\rtf1 Der Zug f\\'e4hrt.\\par}", "", "[Öl]",
                 "{\\rtf1 \\'d6l ist ein Rohstoff.\\par}", ""});
}

// Connects the socket to a viewer's name as the viewers themselves do.
void connectToViewer(QLocalSocket &socket, const QString &serverName)
{
#ifdef Q_OS_LINUX
    socket.setSocketOptions(QLocalSocket::AbstractNamespaceOption);
#endif
    socket.connectToServer(serverName);
}

// What a test-side client gets when it sends the given bytes: the open viewer's answer, or
// nothing when it closed the connection without one.
QByteArray answerTo(const QString &serverName, const QByteArray &bytes, int waitMs = patienceMs)
{
    QLocalSocket socket;
    connectToViewer(socket, serverName);
    if (!socket.waitForConnected(waitMs))
        return "(no viewer)";
    socket.write(bytes);
    socket.waitForBytesWritten(waitMs);
    QByteArray answer;
    while (socket.state() == QLocalSocket::ConnectedState && socket.waitForReadyRead(waitMs))
        answer += socket.readAll();
    answer += socket.readAll();
    return answer;
}

// The answer at the first name where a viewer answers, as a starting viewer asks them.
QByteArray handOverFromTest(const helpviewer::InstanceAddress &address, const QString &topic,
                            int waitMs = patienceMs)
{
    QByteArray answer;
    for (const QString &name : address.serverNames) {
        answer = answerTo(name, helpviewer::handoverMessage({address.helpFile, topic}), waitMs);
        if (answer == "OK\n")
            break;
    }
    return answer;
}

bool finishedWithin(QProcess &process, int ms)
{
    QSignalSpy finished(&process, &QProcess::finished);
    return process.state() == QProcess::NotRunning || finished.wait(ms);
}

} // namespace

class TestViewerInstance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void handedOverTopicIsShownAsHistoryStepInFront();
    void secondViewerOnSameFileHandsOverAndEnds();
    void fileAndTopicTypedAsTwoArgumentsAreHandedOver();
    void viewerOnAnotherFileOpensItsOwnWindow();
    void viewersStartedAtOnceLeaveOneWindow();
    void killedViewerLeavesNoNameBehind();
    void cleanedTemporaryFoldersLeaveViewerReachable();
    void viewerThatDoesNotAnswerIsPassedBy();
    void handoverToListenerThatNeverReadsEndsByItsDeadline();
    void busyViewerStillTakesTopics();
    void topicOfStartThatGaveUpIsNotShown();
    void stoppedViewerLeavesItsSuccessorAlone();
    void otherUsersGetAndGiveNothing();
    void malformedInputIsIgnored_data();
    void malformedInputIsIgnored();
    void missingHelpFileHasNoAddress();

private:
    QString writeHelp(const QString &fileName, const QString &name);
    QProcess *startViewer(const QString &argument);
    QProcess *startViewer(const QStringList &arguments);
    bool takesTopics(const QString &helpFile);

    QTemporaryDir m_runtime;
    std::unique_ptr<QTemporaryDir> m_folder;
    std::vector<std::unique_ptr<QProcess>> m_viewers;
};

void TestViewerInstance::initTestCase()
{
    QVERIFY(m_runtime.isValid());
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(m_runtime.path()));
    // The viewers remember their windows in a settings file: the test's, not the user's.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(m_runtime.filePath(QStringLiteral("config"))));
}

void TestViewerInstance::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestViewerInstance::cleanup()
{
    for (const auto &viewer : m_viewers) {
        viewer->kill();
        viewer->waitForFinished(patienceMs);
    }
    m_viewers.clear();
    m_folder.reset();
}

QString TestViewerInstance::writeHelp(const QString &fileName, const QString &name)
{
    const QString path = m_folder->filePath(fileName);
    QFile file(path);
    const QByteArray content = helpFile(name);
    if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

QProcess *TestViewerInstance::startViewer(const QString &argument)
{
    return startViewer(QStringList {argument});
}

QProcess *TestViewerInstance::startViewer(const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    process->setProgram(QStringLiteral(PAGELORN_PROGRAM));
    process->setArguments(arguments);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start();
    if (!process->waitForStarted(patienceMs))
        qWarning("the viewer did not start");
    m_viewers.push_back(std::move(process));
    return m_viewers.back().get();
}

// Whether a viewer takes the topics of the help file (in time): the test hands it the contents.
bool TestViewerInstance::takesTopics(const QString &helpFile)
{
    const auto address = helpviewer::instanceAddress(helpFile);
    // A short wait for each answer: the address may still belong to one that never answers.
    return QTest::qWaitFor([&] { return handOverFromTest(address, QString(), 2000) == "OK\n"; },
                           patienceMs);
}

void TestViewerInstance::handedOverTopicIsShownAsHistoryStepInFront()
{
    // This test is the open viewer, wired as the program wires it; the built viewer is the
    // second start.
    const QString path
        = writeHelp(QStringLiteral("Kordex Hilfe, neu.pgl"), QStringLiteral("Kordex-Hilfe"));
    ViewerInstance instance(path);
    QCOMPARE(instance.start(QStringLiteral("Zug")), ViewerInstance::Start::OwnWindow);
    QVERIFY(instance.isListening());
    HelpWindow window;
    window.openHelp(path, QStringLiteral("Zug"));
    connect(&instance, &ViewerInstance::topicHandedOver, &window, &HelpWindow::showHandedOverTopic);
    window.show();
    window.showMinimized();
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));
    auto *back = window.findChild<QAction *>(QStringLiteral("cmdZurück"));
    QCOMPARE(text->toPlainText().trimmed(), QStringLiteral("Der Zug fährt."));
    QVERIFY(!back->isEnabled());

    QProcess *second = startViewer(path + QStringLiteral(", Öl"));
    QVERIFY(finishedWithin(*second, patienceMs));
    QCOMPARE(second->exitStatus(), QProcess::NormalExit);
    QCOMPARE(second->exitCode(), 0);

    QCOMPARE(text->toPlainText().trimmed(), QStringLiteral("Öl ist ein Rohstoff."));
    QVERIFY(!window.isMinimized());
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QVERIFY(back->isEnabled());
    back->trigger();
    QCOMPARE(text->toPlainText().trimmed(), QStringLiteral("Der Zug fährt."));
}

void TestViewerInstance::secondViewerOnSameFileHandsOverAndEnds()
{
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    QProcess *first = startViewer(path + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(path));

    // Started as the programs start it: one argument with the topic after ", ".
    QProcess *second = startViewer(path + QStringLiteral(", Öl"));
    QVERIFY(finishedWithin(*second, patienceMs));
    QCOMPARE(second->exitCode(), 0);
    // Also without a topic, and through another path to the same file.
    QProcess *third
        = startViewer(m_folder->path() + QStringLiteral("/./../")
                      + QFileInfo(m_folder->path()).fileName() + QStringLiteral("/Kordex.pgl"));
    QVERIFY(finishedWithin(*third, patienceMs));
    QCOMPARE(third->exitCode(), 0);

    QCOMPARE(first->state(), QProcess::Running);
}

// As typed at a prompt: the file, then the topic, in the case the reader remembered it.
void TestViewerInstance::fileAndTopicTypedAsTwoArgumentsAreHandedOver()
{
    const QString path
        = writeHelp(QStringLiteral("Kordex Hilfe.pgl"), QStringLiteral("Kordex-Hilfe"));
    ViewerInstance instance(path);
    QCOMPARE(instance.start(QStringLiteral("Zug")), ViewerInstance::Start::OwnWindow);
    HelpWindow window;
    window.openHelp(path, QStringLiteral("Zug"));
    connect(&instance, &ViewerInstance::topicHandedOver, &window, &HelpWindow::showHandedOverTopic);
    window.show();
    auto *text = window.findChild<QTextBrowser *>(QStringLiteral("txtThema"));

    QProcess *second = startViewer(QStringList {path, QStringLiteral("öl")});
    QVERIFY(finishedWithin(*second, patienceMs));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(text->toPlainText().trimmed(), QStringLiteral("Öl ist ein Rohstoff."));
    QCOMPARE(window.windowTitle(), QStringLiteral("Öl – Kordex-Hilfe"));
}

void TestViewerInstance::viewerOnAnotherFileOpensItsOwnWindow()
{
    const QString kordex = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex"));
    const QString quirnal = writeHelp(QStringLiteral("quirnal.pgl"), QStringLiteral("Quirnal"));
    QProcess *first = startViewer(kordex + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(kordex));
    QProcess *second = startViewer(quirnal + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(quirnal));
    QCOMPARE(first->state(), QProcess::Running);
    QCOMPARE(second->state(), QProcess::Running);
    QVERIFY(helpviewer::instanceAddress(kordex).serverNames.first()
            != helpviewer::instanceAddress(quirnal).serverNames.first());
}

void TestViewerInstance::viewersStartedAtOnceLeaveOneWindow()
{
    // F1 held down starts viewers faster than any of them opens its window.
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    std::vector<QProcess *> started;
    for (int i = 0; i < 6; ++i)
        started.push_back(startViewer(path + QStringLiteral(", Zug")));
    QTRY_COMPARE_WITH_TIMEOUT(
        std::count_if(started.begin(), started.end(),
                      [](QProcess *viewer) { return viewer->state() == QProcess::NotRunning; }),
        qsizetype(5), patienceMs);
    for (QProcess *viewer : started) {
        if (viewer->state() == QProcess::NotRunning)
            QCOMPARE(viewer->exitCode(), 0);
    }
    QCOMPARE(handOverFromTest(helpviewer::instanceAddress(path), QStringLiteral("Öl")), "OK\n");
}

void TestViewerInstance::killedViewerLeavesNoNameBehind()
{
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    const auto address = helpviewer::instanceAddress(path);
    QProcess *killed = startViewer(path + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(path));
    killed->kill();
    QVERIFY(killed->waitForFinished(patienceMs));

    QProcess *viewer = startViewer(path + QStringLiteral(", Öl"));
    QVERIFY(takesTopics(path));
    QCOMPARE(viewer->state(), QProcess::Running);
    // At the first name again: the killed viewer's went with it.
    QCOMPARE(answerTo(address.serverNames.first(),
                      helpviewer::handoverMessage({address.helpFile, QString()})),
             "OK\n");
}

// A cleaner of the temporary folders (or of the runtime folder) runs while a viewer is open: the
// next start must still reach it, so the viewer may keep nothing it needs to be found there.
void TestViewerInstance::cleanedTemporaryFoldersLeaveViewerReachable()
{
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    qputenv("TMPDIR", QFile::encodeName(temporary.path()));
    QProcess *first = startViewer(path + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(path));

    for (const QString &folder : {m_runtime.path(), temporary.path()}) {
        QDir cleaned(folder);
        for (const QString &entry : cleaned.entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                      | QDir::NoDotAndDotDot)) {
            const QString entryPath = cleaned.filePath(entry);
            QVERIFY(QFileInfo(entryPath).isDir() ? QDir(entryPath).removeRecursively()
                                                 : QFile::remove(entryPath));
        }
    }

    QProcess *second = startViewer(path + QStringLiteral(", Öl"));
    QVERIFY(finishedWithin(*second, patienceMs));
    QCOMPARE(second->exitCode(), 0);
    QCOMPARE(first->state(), QProcess::Running);
    qunsetenv("TMPDIR");
}

void TestViewerInstance::viewerThatDoesNotAnswerIsPassedBy()
{
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    const auto address = helpviewer::instanceAddress(path);
    // Holds the first name and takes connections, but never reads or answers: a viewer of this
    // user that hangs.
    helpviewer::LocalListener silent(0);
    QVERIFY(silent.listen(address.serverNames.first(), 8));
    int asked = 0;
    connect(&silent, &helpviewer::LocalListener::newConnection, this, [&asked] { ++asked; });

    QProcess *viewer = startViewer(path + QStringLiteral(", Öl"));
    QTRY_VERIFY_WITH_TIMEOUT(asked > 0, patienceMs); // the viewer asks it first
    QVERIFY(takesTopics(path));
    QCOMPARE(viewer->state(), QProcess::Running);
    QCOMPARE(answerTo(address.serverNames.at(1),
                      helpviewer::handoverMessage({address.helpFile, QString()})),
             "OK\n");
}

// A listener of this user whose thread is busy takes not a byte: a hand-over larger than any
// pipe or socket holds ends by its deadline, without an answer, and does not wait for a read.
void TestViewerInstance::handoverToListenerThatNeverReadsEndsByItsDeadline()
{
    const QString name
        = QStringLiteral("kordex-test-stumm-%1").arg(QCoreApplication::applicationPid());
    helpviewer::LocalListener silent(0);
    QVERIFY(silent.listen(name, 8));
    const helpviewer::Exchange exchange
        = helpviewer::exchangeWithListener(name, QByteArray(1 << 22, 'x'), 3, QDeadlineTimer(1000));
    QCOMPARE(exchange.outcome, helpviewer::Exchange::Outcome::NoAnswer);
}

// The window's thread showing a long topic: a start meanwhile gets its answer at once and
// ends, and the topic follows once the window is free.
void TestViewerInstance::busyViewerStillTakesTopics()
{
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    ViewerInstance instance(path);
    QCOMPARE(instance.start(QStringLiteral("Zug")), ViewerInstance::Start::OwnWindow);
    QVERIFY(instance.isListening());
    QSignalSpy handedOver(&instance, &ViewerInstance::topicHandedOver);

    QProcess *second = startViewer(path + QStringLiteral(", Öl"));
    // Busy for three times as long as a start waits for its answer, without an event loop.
    QThread::msleep(3 * ViewerInstance::answerWaitMs);
    QVERIFY(finishedWithin(*second, patienceMs));
    QCOMPARE(second->exitCode(), 0);
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, patienceMs);
    QCOMPARE(handedOver.first().first().toString(), QStringLiteral("Öl"));
}

// A start that gave up waiting for its answer shows the topic in its own window: the viewer
// that reads the message afterwards does not show it too.
void TestViewerInstance::topicOfStartThatGaveUpIsNotShown()
{
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    const auto address = helpviewer::instanceAddress(path);
    // On this thread, so that it reads only when the test lets the event loop run.
    helpviewer::HandoverServer server(address.helpFile);
    QVERIFY(server.listen(address.serverNames.first()));
    QSignalSpy handedOver(&server, &helpviewer::HandoverServer::topicHandedOver);

    auto *listener = server.findChild<helpviewer::LocalListener *>();
    QVERIFY(listener);
    QSignalSpy accepted(listener, &helpviewer::LocalListener::newConnection);
    QLocalSocket gaveUp;
    connectToViewer(gaveUp, address.serverNames.first());
    QVERIFY(gaveUp.waitForConnected(patienceMs));
    // The viewer takes the connection before the message is sent: a pipe on Windows, which Qt
    // makes without a buffer, takes a write only into a read the other end has begun (so under
    // Wine), and the viewer begins one once it has the connection.
    QVERIFY(accepted.wait(patienceMs));
    gaveUp.write(helpviewer::handoverMessage({address.helpFile, QStringLiteral("Öl")}));
    QVERIFY(gaveUp.waitForBytesWritten(patienceMs));
    gaveUp.abort();
    QTest::qWait(200);
    QCOMPARE(handedOver.count(), 0);

    // One that waits is answered and its topic shown; it asks from a thread of its own, as the
    // server answers on this one.
    QByteArray answer;
    std::thread waits([&] { answer = handOverFromTest(address, QStringLiteral("Zug")); });
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, patienceMs);
    waits.join();
    QCOMPARE(answer, "OK\n");
    QCOMPARE(handedOver.first().first().toString(), QStringLiteral("Zug"));
}

// A viewer stopped for a while (Ctrl+Z, a debugger): the next start opens a window of its own.
// When the stopped one resumes and then closes, it takes nothing of that window's with it.
void TestViewerInstance::stoppedViewerLeavesItsSuccessorAlone()
{
#ifdef Q_OS_LINUX
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    QProcess *stopped = startViewer(path + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(path));
    QCOMPARE(::kill(pid_t(stopped->processId()), SIGSTOP), 0);

    // The stopped viewer takes the test's question into its queue and never answers; the
    // successor answers at the next name.
    QProcess *successor = startViewer(path + QStringLiteral(", Öl"));
    QVERIFY(takesTopics(path));
    QCOMPARE(successor->state(), QProcess::Running);
    QCOMPARE(::kill(pid_t(stopped->processId()), SIGCONT), 0);
    stopped->terminate();
    QVERIFY(stopped->waitForFinished(patienceMs));

    QProcess *third = startViewer(path + QStringLiteral(", Zug"));
    QVERIFY(finishedWithin(*third, patienceMs));
    QCOMPARE(third->exitCode(), 0);
    QCOMPARE(successor->state(), QProcess::Running);
#else
    QSKIP("stopping a process is a Linux test");
#endif
}

// Another local user, at the viewer's names: a program of theirs that listens first gets
// nothing, and one that hands a topic over is not answered.
void TestViewerInstance::otherUsersGetAndGiveNothing()
{
#ifdef Q_OS_LINUX
    if (::getuid() != 0)
        QSKIP("another user's program is started as root's test");
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    const auto address = helpviewer::instanceAddress(path);
    // A copy the other user may run, wherever the build lies.
    QTemporaryDir programFolder;
    const QString program = programFolder.filePath(QStringLiteral("foreignpeer"));
    QVERIFY(QFile::copy(QStringLiteral(FOREIGN_PEER_PROGRAM), program));
    QFile::setPermissions(programFolder.path(),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadOther
                              | QFile::ExeOther);
    const auto asNobody = [&](QProcess &process, const QStringList &arguments) {
        process.start(QStringLiteral("setpriv"),
                      QStringList {QStringLiteral("--reuid=65534"), QStringLiteral("--regid=65534"),
                                   QStringLiteral("--clear-groups"), program}
                          + arguments);
    };

    QProcess squatter;
    asNobody(squatter, {QStringLiteral("listen"), address.serverNames.first()});
    QVERIFY(squatter.waitForReadyRead(patienceMs));
    QCOMPARE(squatter.readLine(), QByteArray("listening\n"));

    ViewerInstance instance(path);
    QSignalSpy handedOver(&instance, &ViewerInstance::topicHandedOver);
    QCOMPARE(instance.start(QStringLiteral("Zug")), ViewerInstance::Start::OwnWindow);
    QVERIFY(instance.isListening());
    // It was asked, and got not one byte.
    QVERIFY(squatter.waitForReadyRead(patienceMs));
    QCOMPARE(squatter.readLine(), QByteArray("received 0\n"));
    squatter.kill();
    squatter.waitForFinished(patienceMs);

    // The viewer listens at the next name; the other user's topic is not taken there.
    QProcess intruder;
    asNobody(intruder,
             {QStringLiteral("send"), address.serverNames.at(1), address.helpFile,
              QStringLiteral("Öl")});
    QVERIFY(intruder.waitForFinished(patienceMs));
    QCOMPARE(intruder.readAll(), QByteArray("answer: \n"));
    QTest::qWait(200);
    QCOMPARE(handedOver.count(), 0);
    QCOMPARE(handOverFromTest(address, QStringLiteral("Öl")), "OK\n");
    QVERIFY(handedOver.wait(patienceMs));
#else
    QSKIP("the other user's program is written for Linux");
#endif
}

void TestViewerInstance::malformedInputIsIgnored_data()
{
    // "@" stands for the canonical path of the viewer's help file.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("closedAtOnce"); // else the viewer waits for the rest a while
    const QByteArray header = "PAGELORN-THEMA 1\n";
    QTest::newRow("nothing at all") << QByteArray() << false;
    QTest::newRow("message without its end") << header + "@\nZug" << false;
    QTest::newRow("other protocol") << QByteArray("GET / HTTP/1.1\r\nHost: x\r\n\r\n") << true;
    QTest::newRow("another help file") << header + "/tmp/Quirnal.pgl\nZug\n" << true;
    QTest::newRow("topic not UTF-8") << header + "@\n\xd6l\n" << true;
    QTest::newRow("two messages") << header + "@\nZug\n" + header + "@\nZug\n" << true;
    QTest::newRow("a megabyte without a line end") << header + QByteArray(1 << 20, 'x') << true;
    QTest::newRow("binary") << QByteArray("\0\xff\xfe\x01\n\n\n\n", 8) << true;
}

void TestViewerInstance::malformedInputIsIgnored()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, closedAtOnce);
    const QString path = writeHelp(QStringLiteral("Kordex.pgl"), QStringLiteral("Kordex-Hilfe"));
    const auto address = helpviewer::instanceAddress(path);
    QProcess *viewer = startViewer(path + QStringLiteral(", Zug"));
    QVERIFY(takesTopics(path));

    QLocalSocket socket;
    connectToViewer(socket, address.serverNames.first());
    QVERIFY(socket.waitForConnected(patienceMs));
    socket.write(bytes.replace('@', address.helpFile.toUtf8()));
    socket.waitForBytesWritten(patienceMs);
    if (closedAtOnce) {
        QVERIFY(socket.state() == QLocalSocket::UnconnectedState
                || socket.waitForDisconnected(patienceMs));
        QCOMPARE(socket.readAll(), QByteArray());
    }
    // The viewer lives on and takes the next proper topic, also while that one waits.
    QCOMPARE(handOverFromTest(address, QStringLiteral("Öl")), "OK\n");
    QCOMPARE(viewer->state(), QProcess::Running);
}

void TestViewerInstance::missingHelpFileHasNoAddress()
{
    const QString path = m_folder->filePath(QStringLiteral("fehlt.pgl"));
    ViewerInstance instance(path);
    QVERIFY(!instance.address().isValid());
    QCOMPARE(instance.start(QStringLiteral("Zug")), ViewerInstance::Start::OwnWindow);
    QVERIFY(!instance.isListening());
    QVERIFY(!helpviewer::instanceAddress(m_folder->path()).isValid()); // a folder
    QVERIFY(!helpviewer::instanceAddress(QString()).isValid());
}

QTEST_MAIN(TestViewerInstance)
#include "tst_viewerinstance.moc"
