/*
 * Tests the help builder on projects written into temporary folders. In an RTF project the line
 * below a bracketed heading names a topic file, whose lines take its place in the help file; a TXT
 * project is copied unchanged. The library call is judged by its outcome and the bytes it writes,
 * the command by its exit code, its messages and the files it leaves. Files are written and read
 * without text translation, so line ends are compared exactly.
 */
#include "common/qt/ansicodepage.h"
#include "tools/helpbuild/helpbuild.h"

#include <QtTest>
#include <filesystem>

#ifdef Q_OS_LINUX
#include "flippingpath.h"
#endif

namespace fs = std::filesystem;

namespace {

// The last line gets its CR LF too, so an empty entry stands for a blank line: {"A", ""} gives
// "A\r\n\r\n".
QByteArray crlf(const QByteArrayList &lines)
{
    QByteArray bytes;
    for (const QByteArray &line : lines)
        bytes += line + "\r\n";
    return bytes;
}

bool writeFile(const QString &path, const QByteArray &bytes)
{
    // Creates the subfolders that some paths need; a write that falls short counts as failed.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    // The placeholder matches no content expected here, so an unreadable file cannot pass for an
    // empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

fs::path fsPath(const QString &path)
{
    return fs::path(path.toStdString());
}

// Runs the body with another working folder, so that nothing resolves against the project's.
class ElsewhereFolder
{
public:
    ElsewhereFolder()
        : m_previous(QDir::currentPath())
    {
        QDir::setCurrent(m_elsewhere.path());
    }
    // The destructor's body runs before the members are destroyed, so the temporary folder is no
    // longer the working folder when it is removed. Windows would not delete it otherwise.
    ~ElsewhereFolder() { QDir::setCurrent(m_previous); }

private:
    QTemporaryDir m_elsewhere;
    QString m_previous;
};

// Three lines in pure ASCII, the umlauts as RTF escapes, so that no code page can alter them on
// the way into the help file.
const QByteArray topicRtf = crlf({"{\\rtf1\\ansi", "Gr\\'fc\\'dfe", "}"});

} // namespace

class TestHelpBuild : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls the slot ending in _data first and then runs the test of the same name once
    // for each row.
    void rtfProjectTakesTopicFiles_data();
    void rtfProjectTakesTopicFiles();
    void txtProjectIsCopiedByteForByte();
    void failedBuildKeepsTheEarlierHelpFile_data();
    void failedBuildKeepsTheEarlierHelpFile();
    void inputsNameEveryFileRead();
#ifdef Q_OS_LINUX
    // Windows has no FIFOs.
    void topicPathTurningIntoAFifoIsNeverWaitedOn();
#endif
    void dependencyFileEscapesBlanks();
    void commandTellsTheBuildWhetherItWorked_data();
    void commandTellsTheBuildWhetherItWorked();
};

void TestHelpBuild::rtfProjectTakesTopicFiles_data()
{
    QTest::addColumn<QString>("topicFile"); // where the topic file lies, below the test folder
    QTest::addColumn<bool>("writtenAbsolute");
    QTest::addColumn<QString>("pathAsWritten"); // when not absolute

    QTest::newRow("beside the project, by name alone") << "hilfe/start.rtf" << false << "start.rtf";
    QTest::newRow("in a subfolder of the project's")
        << "hilfe/themen/start.rtf" << false << "themen/start.rtf";
    // The project lies in hilfe/, so this path is right only when taken from the project's folder.
    QTest::newRow("in a folder beside the project's")
        << "andere/start.rtf" << false << "../andere/start.rtf";
    // The full path is unknown until the test has its temporary folder, so the flag makes the test
    // fill it in.
    QTest::newRow("anywhere, by its full path") << "woanders/start.rtf" << true << "";
    // The editor decodes a path line from the ANSI code page before it opens the file.
    QTest::newRow("a name with an umlaut, in the ANSI code page")
        << QStringLiteral("hilfe/Gebäude.rtf") << false << QStringLiteral("Gebäude.rtf");
}

void TestHelpBuild::rtfProjectTakesTopicFiles()
{
    QFETCH(QString, topicFile);
    QFETCH(bool, writtenAbsolute);
    QFETCH(QString, pathAsWritten);

    QTemporaryDir dir;
    const QString topicPath = dir.filePath(topicFile);
    // As the editor writes it.
    const std::optional<QByteArray> written
        = common::toAnsi(writtenAbsolute ? topicPath : pathAsWritten).bytes;
    // A path that cannot be converted stops the test here, before an empty optional is read below.
    QVERIFY(written);
    QVERIFY(writeFile(topicPath, topicRtf));
    const QString project = dir.filePath("hilfe/projekt.qrp");
    QVERIFY(writeFile(
        project, crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", "", "[Start]", *written, ""})));

    const QString helpFile = dir.filePath("projekt.pgl");
    ElsewhereFolder elsewhere;
    const auto outcome = helpbuild::buildHelpFile(fsPath(project), fsPath(helpFile));

    QVERIFY2(outcome.ok, outcome.message.c_str());
    // The nine lines of the project become eleven: the path line gives way to the topic's three
    // lines, and the blank line after it stays.
    QCOMPARE(readFile(helpFile),
             crlf({"PAGELORN", "RTF", "Hilfe", "", "Start", "", "[Start]", "{\\rtf1\\ansi",
                   "Gr\\'fc\\'dfe", "}", ""}));
}

void TestHelpBuild::txtProjectIsCopiedByteForByte()
{
    QTemporaryDir dir;
    // A bracketed line is followed by text, not by a path, and a lone LF stays as it is.
    const QByteArray project = "PAGELORN\r\nTXT\r\nHilfe\r\nStart\r\n\r\n\r\n[Start]\r\n"
                               "keine.rtf\r\nZeile\nmit LF\r\n\r\n";
    // No keine.rtf is created, so a build that took that line for a path could not find it.
    QVERIFY(writeFile(dir.filePath("p.qrp"), project));

    const auto outcome
        = helpbuild::buildHelpFile(fsPath(dir.filePath("p.qrp")), fsPath(dir.filePath("p.pgl")));

    QVERIFY2(outcome.ok, outcome.message.c_str());
    QCOMPARE(readFile(dir.filePath("p.pgl")), project);
}

void TestHelpBuild::failedBuildKeepsTheEarlierHelpFile_data()
{
    QTest::addColumn<QByteArray>("project"); // empty: no project file at all
    QTest::addColumn<QString>("messageNames");

    QTest::newRow("topic file missing")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[A]", "a.rtf", "", "[B]", "fehlt.rtf", ""})
        << ":10: cannot read the topic file";
    QTest::newRow("empty path of a topic file")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[A]", "", ""}) << ":7:";
    QTest::newRow("first line in small letters")
        << crlf({"pagelorn", "RTF", "Hilfe", "", ""}) << "is no help project";
    QTest::newRow("project file missing") << QByteArray() << "cannot read the help project";
}

// A build that fails must fail the build of the programs, and leave nothing half written
// that a later build would take for finished.
void TestHelpBuild::failedBuildKeepsTheEarlierHelpFile()
{
    QFETCH(QByteArray, project);
    QFETCH(QString, messageNames);

    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.rtf"), topicRtf));
    if (!project.isEmpty())
        QVERIFY(writeFile(dir.filePath("p.qrp"), project));
    const QByteArray earlier = "PAGELORN\r\nRTF\r\nfrüher\r\n";
    QVERIFY(writeFile(dir.filePath("p.pgl"), earlier));

    const auto outcome
        = helpbuild::buildHelpFile(fsPath(dir.filePath("p.qrp")), fsPath(dir.filePath("p.pgl")));

    QVERIFY(!outcome.ok);
    QVERIFY2(QString::fromStdString(outcome.message).contains(messageNames),
             outcome.message.c_str());
    QCOMPARE(readFile(dir.filePath("p.pgl")), earlier);
    // Listing the whole folder also catches a temporary file the build left behind. The names come
    // sorted, so p.qrp follows p.pgl.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files),
             QStringList({"a.rtf", "p.pgl"})
                 + (project.isEmpty() ? QStringList() : QStringList {"p.qrp"}));
}

void TestHelpBuild::inputsNameEveryFileRead()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.rtf"), topicRtf));
    QVERIFY(writeFile(dir.filePath("b.rtf"), topicRtf));
    QVERIFY(writeFile(dir.filePath("p.qrp"),
                      crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[A]", "a.rtf", "", "[B]", "b.rtf",
                            "", "[A2]", "a.rtf", ""})));

    const auto outcome
        = helpbuild::buildHelpFile(fsPath(dir.filePath("p.qrp")), fsPath(dir.filePath("p.pgl")));

    QVERIFY2(outcome.ok, outcome.message.c_str());
    QStringList inputs;
    // Both sides are made canonical, so a symbolic link in the path of the temporary folder makes
    // no difference.
    for (const fs::path &input : outcome.inputs)
        inputs << QFileInfo(QString::fromStdString(input.string())).canonicalFilePath();
    const QDir folder(QFileInfo(dir.path()).canonicalFilePath());
    // The order is that of the project: the project itself, then the file of each topic. [A] and
    // [A2] share a.rtf, which is therefore listed twice.
    QCOMPARE(inputs,
             QStringList({folder.filePath("p.qrp"), folder.filePath("a.rtf"),
                          folder.filePath("b.rtf"), folder.filePath("a.rtf")}));
}

#ifdef Q_OS_LINUX
// A topic path that a FIFO takes the place of between a look at it and its opening once held
// the build up for ever.
void TestHelpBuild::topicPathTurningIntoAFifoIsNeverWaitedOn()
{
    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("p.qrp"),
                      crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[A]", "a.rtf", ""})));
    const testsupport::FlippingPath flipping(dir.filePath("a.rtf"), topicRtf);
    QVERIFY(flipping.ready());
    const testsupport::FlippedReads builds = testsupport::readWhileFlipping(flipping, 500, [&] {
        const auto outcome = helpbuild::buildHelpFile(fsPath(dir.filePath("p.qrp")),
                                                      fsPath(dir.filePath("p.pgl")));
        return outcome.ok
            || outcome.message.find(":7: cannot read the topic file") != std::string::npos;
    });
    QVERIFY2(!builds.waited, "a build waited in the open of a FIFO");
    QCOMPARE(builds.wrong, 0);
}
#endif

void TestHelpBuild::dependencyFileEscapesBlanks()
{
    const std::string text = helpbuild::dependencyFile("/mein build/out/Hilfe.pgl",
                                                       {"/quellen #1/p.qrp", "/quellen #1/$a.rtf"});

    QCOMPARE(
        QString::fromStdString(text),
        "/mein\\ build/out/Hilfe.pgl: \\\n  /quellen\\ \\#1/p.qrp \\\n  /quellen\\ \\#1/$$a.rtf\n");
}

void TestHelpBuild::commandTellsTheBuildWhetherItWorked_data()
{
    QTest::addColumn<QString>("topicPath"); // as written in the project
    QTest::addColumn<bool>("withDependencyFile");
    QTest::addColumn<int>("exitCode");
    QTest::addColumn<bool>("helpFileWritten");

    QTest::newRow("built, with a dependency file") << "a.rtf" << true << 0 << true;
    QTest::newRow("built, without a dependency file") << "a.rtf" << false << 0 << true;
    QTest::newRow("topic file missing") << "fehlt.rtf" << true << 1 << false;
}

// A failure must stop the build with a message; a success must leave the help file and, when
// asked, the list of files the next build has to watch.
void TestHelpBuild::commandTellsTheBuildWhetherItWorked()
{
    QFETCH(QString, topicPath);
    QFETCH(bool, withDependencyFile);
    QFETCH(int, exitCode);
    QFETCH(bool, helpFileWritten);

    QTemporaryDir dir;
    QVERIFY(writeFile(dir.filePath("a.rtf"), topicRtf));
    QVERIFY(writeFile(dir.filePath("p.qrp"),
                      crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[A]", topicPath.toLatin1(), ""})));
    QStringList arguments {dir.filePath("p.qrp"), dir.filePath("p.pgl")};
    if (withDependencyFile)
        arguments << "--depfile" << dir.filePath("p.d");

    QProcess tool;
    // The tool runs as a process of its own, since its exit code and error output are what a build
    // sees of it.
    tool.start(QStringLiteral(HELPBUILD_TOOL), arguments);
    // Also fails when the tool could not be started at all.
    QVERIFY(tool.waitForFinished());

    // The exit code means something only after a normal exit, so this comes first.
    QCOMPARE(tool.exitStatus(), QProcess::NormalExit);
    QCOMPARE(tool.exitCode(), exitCode);
    QCOMPARE(QFile::exists(dir.filePath("p.pgl")), helpFileWritten);
    // The message must name the missing file, and a successful run must not mention it.
    QCOMPARE(tool.readAllStandardError().contains("fehlt.rtf"), exitCode != 0);
    if (helpFileWritten && withDependencyFile) {
        const QByteArray dependencies = readFile(dir.filePath("p.d"));
        QVERIFY2(dependencies.startsWith(dir.filePath("p.pgl").toLocal8Bit() + ":"),
                 dependencies.constData());
        // The topic file is the last input, so its line ends without a continuation backslash.
        QVERIFY2(dependencies.contains("/a.rtf\n"), dependencies.constData());
    }
}

// Creates a core application only, so the tests need no display.
QTEST_GUILESS_MAIN(TestHelpBuild)
#include "tst_helpbuild.moc"
