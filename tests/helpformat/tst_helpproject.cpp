/*
 * Runs the shared rows through the helpformat functions under Qt Test and adds checks for an
 * output that refuses data and for very large input. A _data slot turns the std::string rows into
 * QByteArray columns; the slot of the same name without the suffix fetches them, calls the
 * function and compares the outcome. Column names and types must agree within such a pair, which
 * shows only when the test runs. RTF builds are checked through buildHelpFile and buildRtfHelp
 * alike, against the same expected bytes.
 */
#include "helpformat/helpbuild.h"
#include "helpformat/helpproject.h"
#include "helpprojectrows.h"

#include <QtTest>
#include <filesystem>
#include <string>

using namespace helpformat;
namespace rows = helpprojectrows;

namespace {

QByteArray toBytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

// Points into bytes without copying, so the QByteArray must outlive the view and stay unchanged
// meanwhile. The size is passed explicitly because a view made from the pointer alone would end at
// the first NUL.
std::string_view view(const QByteArray &bytes)
{
    return {bytes.constData(), static_cast<std::size_t>(bytes.size())};
}

QByteArrayList toByteArrayList(const Lines &lines)
{
    QByteArrayList list;
    for (const auto &line : lines)
        list << toBytes(line);
    return list;
}

// Topic source files by path; a path not in the map cannot be read.
using Sources = QMap<QByteArray, QByteArray>;

SourceReader readerFor(const Sources &sources)
{
    // Captures the map by value, so the reader does not depend on the lifetime of the argument.
    return [sources](const std::string &path) -> std::optional<std::string> {
        const auto found = sources.constFind(QByteArray::fromStdString(path));
        if (found == sources.constEnd())
            return std::nullopt;
        return found->toStdString();
    };
}

struct TopicStep
{
    QByteArray name;
    QByteArray body;
    bool listed;
};
using TopicSteps = QList<TopicStep>;

} // namespace

// The macro specialises a Qt template, so it has to stand outside the unnamed namespace, after the
// complete type and before addColumn and QFETCH use it.
Q_DECLARE_METATYPE(TopicStep)
Q_DECLARE_METATYPE(TopicSteps)

class TestHelpProject : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds slots by name: it runs a _data slot first and then its partner once per row.
    // largeFilesAreHandledWhole has no such partner and runs once.
    void readingLines_data();
    void readingLines();
    void newProjectIsFiveLines_data();
    void newProjectIsFiveLines();
    void header_data();
    void header();
    void projectsGrowTopicByTopic_data();
    void projectsGrowTopicByTopic();
    void addingOneTopic_data();
    void addingOneTopic();
    void deletingATopic_data();
    void deletingATopic();
    void buildingAnRtfHelp_data();
    void buildingAnRtfHelp();
    void buildStopsWhenTheOutputFails_data();
    void buildStopsWhenTheOutputFails();
    void largeFilesAreHandledWhole();
};

void TestHelpProject::readingLines_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArrayList>("lines");

    for (const rows::LineReadingRow &row : rows::lineReadingRows())
        QTest::newRow(row.name) << toBytes(row.bytes) << toByteArrayList(row.lines);
}

void TestHelpProject::readingLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);

    QCOMPARE(toByteArrayList(splitLines(view(bytes))), lines);
    // Counting must agree with splitting: "a\r\nb" is two lines for both, although the second has
    // no line end.
    QCOMPARE(countLines(view(bytes)), static_cast<std::size_t>(lines.size()));
}

void TestHelpProject::newProjectIsFiveLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    // The kind travels as int and is cast back in the test, so HelpKind(2) reaches newProject as
    // the row gives it.
    for (const rows::NewProjectRow &row : rows::newProjectRows())
        QTest::newRow(row.name) << int(row.kind) << toBytes(row.helpName) << toBytes(row.expected);
}

void TestHelpProject::newProjectIsFiveLines()
{
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, expected);

    const Lines lines = newProject(static_cast<HelpKind>(kind), view(name));
    QCOMPARE(toBytes(joinLines(lines)), expected);
}

void TestHelpProject::header_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("txt");

    for (const rows::HeaderRow &row : rows::headerRows())
        QTest::newRow(row.name) << toBytes(row.bytes) << row.valid << row.txt;
}

void TestHelpProject::header()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, valid);
    QFETCH(bool, txt);

    const ProjectHeader header = readHeader(view(bytes));
    QCOMPARE(header.valid, valid);
    if (valid)
        QCOMPARE(isTxt(header.kind), txt);
}

void TestHelpProject::projectsGrowTopicByTopic_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<TopicSteps>("steps");
    QTest::addColumn<QByteArray>("expected");

    for (const rows::GrowingRow &row : rows::growingRows()) {
        TopicSteps steps;
        for (const rows::TopicStep &step : row.steps)
            steps.append({toBytes(step.name), toBytes(step.body), step.listed});
        QTest::newRow(row.name) << int(row.kind) << steps << toBytes(row.expected);
    }
}

void TestHelpProject::projectsGrowTopicByTopic()
{
    QFETCH(int, kind);
    QFETCH(TopicSteps, steps);
    QFETCH(QByteArray, expected);

    const auto hilfeart = static_cast<HelpKind>(kind);
    std::string file = joinLines(newProject(hilfeart, "Beispiel"));
    // The output of one step is split again as the input of the next, so addTopic must write what
    // splitLines can read back. A wrong line end after the first topic would show up in the second
    // step.
    for (const TopicStep &step : steps)
        file = addTopic(splitLines(file), hilfeart, view(step.name), view(step.body), step.listed);
    QCOMPARE(toBytes(file), expected);
}

void TestHelpProject::addingOneTopic_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("body");
    QTest::addColumn<bool>("listed");
    QTest::addColumn<QByteArray>("after");

    for (const rows::AddingRow &row : rows::addingRows())
        QTest::newRow(row.name) << toBytes(row.before) << int(row.kind) << toBytes(row.topic)
                                << toBytes(row.body) << row.listed << toBytes(row.after);
}

void TestHelpProject::addingOneTopic()
{
    QFETCH(QByteArray, before);
    QFETCH(int, kind);
    QFETCH(QByteArray, name);
    QFETCH(QByteArray, body);
    QFETCH(bool, listed);
    QFETCH(QByteArray, after);

    const std::string result = addTopic(splitLines(view(before)), static_cast<HelpKind>(kind),
                                        view(name), view(body), listed);
    QCOMPARE(toBytes(result), after);
}

void TestHelpProject::deletingATopic_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("selection");
    QTest::addColumn<QByteArray>("after");

    for (const rows::DeletingRow &row : rows::deletingRows())
        QTest::newRow(row.name) << toBytes(row.before) << toBytes(row.selection)
                                << toBytes(row.after);
}

void TestHelpProject::deletingATopic()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, selection);
    QFETCH(QByteArray, after);

    QCOMPARE(toBytes(deleteTopic(splitLines(view(before)), view(selection))), after);
}

void TestHelpProject::buildingAnRtfHelp_data()
{
    QTest::addColumn<QByteArray>("project");
    QTest::addColumn<Sources>("sources");
    QTest::addColumn<QByteArray>("help");
    QTest::addColumn<QByteArray>("failedPath");
    QTest::addColumn<int>("failedLine");

    for (const rows::RtfBuildRow &row : rows::rtfBuildRows()) {
        Sources sources;
        for (const auto &[path, content] : row.sources)
            sources.insert(toBytes(path), toBytes(content));
        QTest::newRow(row.name) << toBytes(row.project) << sources << toBytes(row.help)
                                << toBytes(row.failedPath) << int(row.failedLine);
    }
}

void TestHelpProject::buildingAnRtfHelp()
{
    QFETCH(QByteArray, project);
    QFETCH(Sources, sources);
    QFETCH(QByteArray, help);
    QFETCH(QByteArray, failedPath);
    QFETCH(int, failedLine);

    const Lines lines = splitLines(view(project));
    // Line numbers count from 1, which leaves 0 free for a build that succeeds.
    const bool fails = failedLine != 0;

    // As the programs build it, with no project folder: a topic path is taken as written.
    const SourceReader reader = readerFor(sources);
    const HelpBuildSources asBuilt {
        {},
        view(project),
        rtfHelp,
        [](std::string_view line) { return std::filesystem::path(std::string(line)); },
        [&reader](const std::filesystem::path &file) {
            return reader(file.string());
        }};
    QByteArray builtBytes;
    const HelpBuildResult built = buildHelpFile(asBuilt, [&builtBytes](std::string_view piece) {
        builtBytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
        return true;
    });
    // Holds for failing rows too: with anhang.rtf missing, the text of Start and the header
    // [Anhang] must still have been written.
    QCOMPARE(builtBytes, help);
    QCOMPARE(built.status,
             fails ? HelpBuildResult::Status::SourceUnreadable : HelpBuildResult::Status::Ok);
    QCOMPARE(toBytes(built.failedFile.string()), failedPath);
    QCOMPARE(built.failedLine, static_cast<std::size_t>(failedLine));

    QByteArray streamedBytes;
    // The same row goes through buildRtfHelp directly, with split lines and string paths in place
    // of raw bytes and filesystem paths. Both ways must agree on bytes, status and failed line.
    const StreamedBuildResult streamed
        = buildRtfHelp(lines, readerFor(sources), [&streamedBytes](std::string_view piece) {
              streamedBytes.append(piece.data(), static_cast<qsizetype>(piece.size()));
              return true;
          });
    QCOMPARE(streamedBytes, help);
    QCOMPARE(streamed.status,
             fails ? StreamedBuildResult::Status::SourceUnreadable
                   : StreamedBuildResult::Status::Ok);
    QCOMPARE(toBytes(streamed.failedPath), failedPath);
    QCOMPARE(streamed.failedLine, static_cast<std::size_t>(failedLine));
}

void TestHelpProject::buildStopsWhenTheOutputFails_data()
{
    QTest::addColumn<int>("acceptedCalls");

    QTest::newRow("the first piece fails") << 0;
    QTest::newRow("a later piece fails") << 3;
}

void TestHelpProject::buildStopsWhenTheOutputFails()
{
    QFETCH(int, acceptedCalls);

    // Enough text for several pieces, and topics after the failure whose files must not be read.
    const std::string longLine(100'000, 'x');
    Lines lines = newProject(rtfHelp, "Hilfe");
    for (int topic = 0; topic < 20; ++topic) {
        lines.push_back("[T" + std::to_string(topic) + "]");
        lines.push_back("t.rtf");
        lines.push_back("");
    }
    int reads = 0;
    const SourceReader reader = [&](const std::string &) -> std::optional<std::string> {
        ++reads;
        return longLine + "\r\n" + longLine;
    };
    int calls = 0;
    bool calledAfterRefusal = false;
    const OutputSink sink = [&](std::string_view) {
        // At this point calls holds the number of earlier calls. With acceptedCalls 3, the calls
        // at 0, 1 and 2 are accepted; the fourth is refused and leaves 4 in the counter. One more
        // call would find 4 > 3 and set the flag, so the test has to come before the increment.
        if (calls > acceptedCalls)
            calledAfterRefusal = true;
        return calls++ < acceptedCalls;
    };

    const StreamedBuildResult result = buildRtfHelp(lines, reader, sink);
    QCOMPARE(result.status, StreamedBuildResult::Status::OutputFailed);
    QVERIFY(!calledAfterRefusal);
    // With 3 accepted pieces at most 4 files may have been read. This relies on a file of 200,002
    // bytes giving at least one piece before the next file is read; a build that went on
    // regardless would read all 20.
    QVERIFY(reads <= acceptedCalls + 1);
}

void TestHelpProject::largeFilesAreHandledWhole()
{
    // One line of 100 MB and a project of 100,000 topics go through every operation whole.
    const std::string hugeLine(100 * 1024 * 1024, 'r');
    // The argument is a temporary that is gone after this statement, so the checks below need
    // Lines to hold its own strings.
    const Lines hugeSplit = splitLines(hugeLine + "\r\n");
    QCOMPARE(hugeSplit.size(), std::size_t(1));
    QCOMPARE(hugeSplit.front().size(), hugeLine.size());

    Lines lines = newProject(rtfHelp, "Gross");
    for (int topic = 0; topic < 100'000; ++topic) {
        const std::string name = "Thema " + std::to_string(topic);
        lines.insert(lines.begin() + 4 + topic, name);
    }
    for (int topic = 0; topic < 100'000; ++topic) {
        lines.push_back("[Thema " + std::to_string(topic) + "]");
        lines.push_back(topic == 50'000 ? "gross.rtf" : "klein.rtf");
        lines.push_back("");
    }
    const std::string file = joinLines(lines);
    // 5 lines of the new project, 100,000 entries and 300,000 section lines make 400,005.
    QCOMPARE(countLines(file), lines.size());

    const std::string added = addTopic(lines, rtfHelp, "Neu", "neu.rtf", true);
    const Lines addedLines = splitLines(added);
    // A listed topic adds four lines: its entry, the header, the path and an empty line. The entry
    // lands behind the 100,000 others.
    QCOMPARE(addedLines.size(), lines.size() + 4);
    QCOMPARE(addedLines[4 + 100'000], std::string("Neu"));

    const std::string deleted = deleteTopic(lines, "Thema 50000");
    // The same four lines go again for a listed topic. Whole lines are compared, so "Thema 5000"
    // is not touched.
    QCOMPARE(countLines(deleted), lines.size() - 4);

    std::size_t helpSize = 0;
    const auto result = buildRtfHelp(
        lines,
        [&](const std::string &path) -> std::optional<std::string> {
            // A small file holds just its own path without a line end, which the build adds, so
            // replacing klein.rtf changes no size. The help thus differs from the project only
            // where the 9 bytes of gross.rtf give way to 104,857,600.
            return path == "gross.rtf" ? hugeLine : path;
        },
        [&](std::string_view piece) {
            helpSize += piece.size();
            return true;
        });
    QCOMPARE(result.status, StreamedBuildResult::Status::Ok);
    QCOMPARE(helpSize, file.size() + hugeLine.size() - std::string("gross.rtf").size());
}

// Starts the tests with a QCoreApplication, so no display is needed. The moc file has to be
// included below because the Q_OBJECT class is defined in this source and not in a header.
QTEST_GUILESS_MAIN(TestHelpProject)
#include "tst_helpproject.moc"
