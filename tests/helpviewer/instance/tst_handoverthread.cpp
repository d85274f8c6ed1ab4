// The open viewer takes its name on the thread that starts it and answers later starts on a
// thread of its own: a start that comes while the window's thread is busy is answered at once,
// whether the name was taken before that thread ran or not.
#include "helpviewer/instance/handover.h"
#include "helpviewer/instance/handoverserver.h"
#include "helpviewer/instance/instanceaddress.h"
#include "helpviewer/instance/localchannel.h"
#include "helpviewer/instance/viewerinstance.h"

#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QtTest>

using helpviewer::Exchange;
using helpviewer::HandoverServer;
using helpviewer::ViewerInstance;

namespace {

// Far more than an answer takes, but well short of a test's timeout.
constexpr int patienceMs = 20000;

// Asks at the name as a starting viewer does, from this thread, which runs no event loop while
// it waits: whatever answers, answers on a thread of its own.
Exchange handOverFromThisThread(const helpviewer::InstanceAddress &address, const QString &name,
                                const QString &topic)
{
    return helpviewer::exchangeWithListener(
        name, helpviewer::handoverMessage({address.helpFile, topic}),
        helpviewer::handoverAccepted.size(), QDeadlineTimer(patienceMs));
}

} // namespace

class TestHandoverThread : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void serverMovedAfterListeningAnswersOnItsNewThread();
    void startRightAfterAnOpenStartIsAnsweredWhileItsThreadIsBusy();

private:
    QString helpFile(const QString &name) const;

    std::unique_ptr<QTemporaryDir> m_folder;
};

void TestHandoverThread::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
}

void TestHandoverThread::cleanup()
{
    m_folder.reset();
}

QString TestHandoverThread::helpFile(const QString &name) const
{
    // Only its path counts here: the names are made from it.
    const QString path = m_folder->filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write("PAGELORN\r\n") < 0)
        qFatal("the help file could not be written");
    return path;
}

// Listened on this thread, then moved: its connections are taken on the thread it was moved to,
// not on this one, which never runs its event loop here.
void TestHandoverThread::serverMovedAfterListeningAnswersOnItsNewThread()
{
    const auto address = helpviewer::instanceAddress(helpFile(QStringLiteral("Kordex.pgl")));
    QVERIFY(address.isValid());
    auto *server = new HandoverServer(address.helpFile);
    QVERIFY(server->listen(address.serverNames.first()));
    QThread thread;
    server->moveToThread(&thread);
    connect(&thread, &QThread::finished, server, &QObject::deleteLater);
    QStringList handedOver;
    connect(server, &HandoverServer::topicHandedOver, this,
            [&](const QString &topic) { handedOver.append(topic); });
    thread.start();

    const Exchange exchange
        = handOverFromThisThread(address, address.serverNames.first(), QStringLiteral("Öl"));
    QCOMPARE(exchange.outcome, Exchange::Outcome::Answered);
    QCOMPARE(exchange.answer, helpviewer::handoverAccepted.toByteArray());
    // Shown on this thread once it is free.
    QTRY_COMPARE_WITH_TIMEOUT(handedOver, QStringList {QStringLiteral("Öl")}, patienceMs);
    thread.quit();
    QVERIFY(thread.wait(patienceMs));
}

// As the program does it: start(), then the window's thread busy before its event loop runs.
void TestHandoverThread::startRightAfterAnOpenStartIsAnsweredWhileItsThreadIsBusy()
{
    const QString path = helpFile(QStringLiteral("Kordex Hilfe.pgl"));
    ViewerInstance instance(path);
    QCOMPARE(instance.start(QStringLiteral("Zug")), ViewerInstance::Start::OwnWindow);
    QVERIFY(instance.isListening());
    QSignalSpy handedOver(&instance, &ViewerInstance::topicHandedOver);

    const Exchange exchange = handOverFromThisThread(
        instance.address(), instance.address().serverNames.first(), QStringLiteral("Zug"));
    QCOMPARE(exchange.outcome, Exchange::Outcome::Answered);
    QCOMPARE(exchange.answer, helpviewer::handoverAccepted.toByteArray());
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 1, patienceMs);
    QCOMPARE(handedOver.first().first().toString(), QStringLiteral("Zug"));
    // The next start finds it at the same name, and no other name was taken.
    ViewerInstance second(path);
    QCOMPARE(second.start(QStringLiteral("Öl")), ViewerInstance::Start::HandedOver);
    QTRY_COMPARE_WITH_TIMEOUT(handedOver.count(), 2, patienceMs);
}

QTEST_GUILESS_MAIN(TestHandoverThread)

#include "tst_handoverthread.moc"
