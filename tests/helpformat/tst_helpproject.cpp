#include "helpformat/helpproject.h"

#include <QtTest>
#include <initializer_list>
#include <string>

using namespace helpformat;

namespace {

// File content from lines, each ending with CR LF, as the editor writes them.
QByteArray crlf(std::initializer_list<const char *> lines)
{
    QByteArray bytes;
    for (const char *line : lines)
        bytes += QByteArray(line) + "\r\n";
    return bytes;
}

QByteArray toBytes(const std::string &text)
{
    return QByteArray::fromStdString(text);
}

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

const QByteArray newRtf = crlf({"PAGELORN", "RTF", "Hilfe", "", ""});
const QByteArray newTxt = crlf({"PAGELORN", "TXT", "Hilfe", "", ""});

} // namespace

Q_DECLARE_METATYPE(TopicStep)
Q_DECLARE_METATYPE(TopicSteps)

class TestHelpProject : public QObject
{
    Q_OBJECT

private slots:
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

    QTest::newRow("empty content has no line") << QByteArray() << QByteArrayList {};
    QTest::newRow("only CR LF is one empty line") << QByteArray("\r\n") << QByteArrayList {""};
    QTest::newRow("only a lone CR is one empty line") << QByteArray("\r") << QByteArrayList {""};
    QTest::newRow("only a LF is one line holding it") << QByteArray("\n") << QByteArrayList {"\n"};
    QTest::newRow("CR LF ends lines") << QByteArray("a\r\nb\r\n") << QByteArrayList {"a", "b"};
    QTest::newRow("last line without line end is a line")
        << QByteArray("a\r\nb") << QByteArrayList {"a", "b"};
    QTest::newRow("a lone CR ends a line") << QByteArray("a\rb\r") << QByteArrayList {"a", "b"};
    QTest::newRow("a lone LF stays inside the line")
        << QByteArray("a\nb\r\nc\n") << QByteArrayList {"a\nb", "c\n"};
    QTest::newRow("CR CR LF is a lone CR and then CR LF")
        << QByteArray("\r\r\n") << QByteArrayList {"", ""};
    QTest::newRow("LF CR is a line holding the LF")
        << QByteArray("a\n\rb") << QByteArrayList {"a\n", "b"};
    QTest::newRow("empty lines in between are kept")
        << QByteArray("a\r\n\r\n\r\nb\r\n") << QByteArrayList {"a", "", "", "b"};
    QTest::newRow("blanks and tabs are part of the line")
        << QByteArray(" a \t\r\n") << QByteArrayList {" a \t"};
    QTest::newRow("NUL bytes are ordinary bytes")
        << QByteArray("a\0b\r\n", 5) << QByteArrayList {QByteArray("a\0b", 3)};
    QTest::newRow("bytes above 127 are ordinary bytes")
        << QByteArray("Gr\xfc\xdf\x65\r\n\x80") << QByteArrayList {"Gr\xfc\xdf\x65", "\x80"};
}

void TestHelpProject::readingLines()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArrayList, lines);

    QCOMPARE(toByteArrayList(splitLines(view(bytes))), lines);
    QCOMPARE(countLines(view(bytes)), static_cast<std::size_t>(lines.size()));
}

void TestHelpProject::newProjectIsFiveLines_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<QByteArray>("name");
    QTest::addColumn<QByteArray>("expected");

    QTest::newRow("RTF") << int(rtfHelp) << QByteArray("Beispiel")
                         << crlf({"PAGELORN", "RTF", "Beispiel", "", ""});
    QTest::newRow("TXT") << int(txtHelp) << QByteArray("Beispiel")
                         << crlf({"PAGELORN", "TXT", "Beispiel", "", ""});
    QTest::newRow("any kind but 1 is RTF")
        << 2 << QByteArray("X") << crlf({"PAGELORN", "RTF", "X", "", ""});
    QTest::newRow("empty name") << int(txtHelp) << QByteArray()
                                << crlf({"PAGELORN", "TXT", "", "", ""});
    QTest::newRow("name kept with its blanks")
        << int(rtfHelp) << QByteArray(" Meine Hilfe ")
        << crlf({"PAGELORN", "RTF", " Meine Hilfe ", "", ""});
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

    QTest::newRow("new RTF project") << newRtf << true << false;
    QTest::newRow("new TXT project") << newTxt << true << true;
    QTest::newRow("kind line in small letters is RTF")
        << crlf({"PAGELORN", "txt"}) << true << false;
    QTest::newRow("empty kind line is RTF") << crlf({"PAGELORN", ""}) << true << false;
    QTest::newRow("kind with a trailing blank is RTF")
        << crlf({"PAGELORN", "TXT "}) << true << false;
    QTest::newRow("unknown kind is RTF") << crlf({"PAGELORN", "HTML"}) << true << false;
    QTest::newRow("second line without line end") << QByteArray("PAGELORN\r\nTXT") << true << true;
    QTest::newRow("lone CR ends the magic line") << QByteArray("PAGELORN\rTXT\r") << true << true;
    QTest::newRow("magic in small letters is refused")
        << crlf({"pagelorn", "TXT"}) << false << false;
    QTest::newRow("magic with a trailing blank is refused")
        << crlf({"PAGELORN ", "TXT"}) << false << false;
    QTest::newRow("LF inside the magic line is refused")
        << QByteArray("PAGELORN\nTXT\r\n") << false << false;
    QTest::newRow("file ending after the magic line is refused")
        << crlf({"PAGELORN"}) << false << false;
    QTest::newRow("magic without any line end is refused")
        << QByteArray("PAGELORN") << false << false;
    QTest::newRow("empty file is refused") << QByteArray() << false << false;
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

    QTest::newRow("RTF example: Start listed, Anhang not")
        << int(rtfHelp)
        << TopicSteps {{"Start", "C:\\Hilfe\\start.rtf", true},
                       {"Anhang", "C:\\Hilfe\\anhang.rtf", false}}
        << crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "C:\\Hilfe\\start.rtf",
                 "", "[Anhang]", "C:\\Hilfe\\anhang.rtf", ""});
    QTest::newRow("TXT example: Start listed, Anhang not")
        << int(txtHelp)
        << TopicSteps {{"Start", "Willkommen\r\nZweite Zeile", true}, {"Anhang", "Ende", false}}
        << crlf({"PAGELORN", "TXT", "Beispiel", "Start", "", "", "[Start]", "Willkommen",
                 "Zweite Zeile", "", "[Anhang]", "Ende", ""});
    QTest::newRow("RTF: a second listed topic ends the list")
        << int(rtfHelp)
        << TopicSteps {{"A", "C:\\Hilfe\\a.rtf", true}, {"B", "C:\\Hilfe\\b.rtf", true}}
        << crlf({"PAGELORN", "RTF", "Beispiel", "", "A", "B", "", "[A]", "C:\\Hilfe\\a.rtf", "",
                 "[B]", "C:\\Hilfe\\b.rtf", ""});
    QTest::newRow("TXT: a second listed topic ends the list")
        << int(txtHelp) << TopicSteps {{"A", "Beispiel", true}, {"B", "Zwei", true}}
        << crlf({"PAGELORN", "TXT", "Beispiel", "A", "B", "", "", "[A]", "Beispiel", "", "[B]",
                 "Zwei", ""});
    QTest::newRow("the same name twice gets two entries and two sections")
        << int(rtfHelp) << TopicSteps {{"A", "a.rtf", true}, {"A", "b.rtf", true}}
        << crlf({"PAGELORN", "RTF", "Beispiel", "", "A", "A", "", "[A]", "a.rtf", "", "[A]",
                 "b.rtf", ""});
}

void TestHelpProject::projectsGrowTopicByTopic()
{
    QFETCH(int, kind);
    QFETCH(TopicSteps, steps);
    QFETCH(QByteArray, expected);

    const auto hilfeart = static_cast<HelpKind>(kind);
    std::string file = joinLines(newProject(hilfeart, "Beispiel"));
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

    QTest::newRow("RTF: first entry on line 5, line 4 stays empty")
        << newRtf << int(rtfHelp) << QByteArray("A") << QByteArray("C:\\Hilfe\\a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "", "[A]", "C:\\Hilfe\\a.rtf", ""});
    QTest::newRow("TXT: first entry on line 4, two empty lines before the section")
        << newTxt << int(txtHelp) << QByteArray("A") << QByteArray("Beispiel") << true
        << crlf({"PAGELORN", "TXT", "Hilfe", "A", "", "", "[A]", "Beispiel", ""});
    QTest::newRow("unlisted: only the section is appended")
        << newRtf << int(rtfHelp) << QByteArray("A") << QByteArray("a.rtf") << false
        << newRtf + crlf({"[A]", "a.rtf", ""});
    QTest::newRow("blanks around the name: entry keeps them, header drops them")
        << newRtf << int(rtfHelp) << QByteArray("  Mein Thema ") << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "  Mein Thema ", "", "[Mein Thema]", "a.rtf", ""});
    QTest::newRow("name of blanks only: empty header, entry of blanks")
        << newTxt << int(txtHelp) << QByteArray("   ") << QByteArray("x") << true
        << crlf({"PAGELORN", "TXT", "Hilfe", "   ", "", "", "[]", "x", ""});
    QTest::newRow("only blanks are trimmed, tabs stay in the header")
        << newRtf << int(rtfHelp) << QByteArray("\tA ") << QByteArray("a.rtf") << false
        << newRtf + crlf({"[\tA]", "a.rtf", ""});
    QTest::newRow("reserved names in other spellings are ordinary names")
        << newRtf << int(rtfHelp) << QByteArray(" Inhalt") << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", " Inhalt", "", "[Inhalt]", "a.rtf", ""});
    QTest::newRow("brackets in the name are written as typed")
        << newRtf << int(rtfHelp) << QByteArray("[A]") << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "[A]", "", "[[A]]", "a.rtf", ""});
    QTest::newRow("RTF: an empty line 4 alone takes no entry")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "[X]", "x.rtf"}) << int(rtfHelp) << QByteArray("A")
        << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "[X]", "x.rtf", "[A]", "a.rtf", ""});
    QTest::newRow("TXT: an empty line 4 takes the entry")
        << crlf({"PAGELORN", "TXT", "Hilfe", "", "[X]", "x"}) << int(txtHelp) << QByteArray("A")
        << QByteArray("a") << true
        << crlf({"PAGELORN", "TXT", "Hilfe", "A", "", "[X]", "x", "[A]", "a", ""});
    QTest::newRow("TXT: an empty line 3 takes no entry")
        << crlf({"PAGELORN", "TXT", "", "[X]"}) << int(txtHelp) << QByteArray("A")
        << QByteArray("a") << true << crlf({"PAGELORN", "TXT", "", "[X]", "[A]", "a", ""});
    QTest::newRow("the entry goes before the first empty line only")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "B", "", "", "C", ""}) << int(rtfHelp)
        << QByteArray("A") << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "B", "A", "", "", "C", "", "[A]", "a.rtf", ""});
    QTest::newRow("a line holding only blanks is not empty")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", " ", ""}) << int(rtfHelp) << QByteArray("A")
        << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "Hilfe", "", " ", "A", "", "[A]", "a.rtf", ""});
    QTest::newRow("TXT text with line breaks is written in one piece")
        << newTxt << int(txtHelp) << QByteArray("A") << QByteArray("eins\r\n\r\ndrei") << false
        << newTxt + crlf({"[A]", "eins", "", "drei", ""});
    QTest::newRow("TXT text ending with a line break leaves one more empty line")
        << newTxt << int(txtHelp) << QByteArray("A") << QByteArray("eins\r\n") << false
        << newTxt + crlf({"[A]", "eins", "", ""});
    QTest::newRow("body of blanks only is written unchanged")
        << newRtf << int(rtfHelp) << QByteArray("A") << QByteArray("  ") << false
        << newRtf + crlf({"[A]", "  ", ""});
    QTest::newRow("file without any line gets the section only")
        << QByteArray() << int(rtfHelp) << QByteArray("A") << QByteArray("a.rtf") << true
        << crlf({"[A]", "a.rtf", ""});
    QTest::newRow("a last line without line end gets one")
        << QByteArray("PAGELORN\r\nRTF\r\nHilfe\r\n\r\n\r\n[X]\r\nx.rtf") << int(rtfHelp)
        << QByteArray("A") << QByteArray("a.rtf") << false
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[X]", "x.rtf", "[A]", "a.rtf", ""});
    QTest::newRow("lone CR and LF-only lines are rewritten with CR LF")
        << QByteArray("PAGELORN\rRTF\rH\ni\r\n\r\n\r\n") << int(rtfHelp) << QByteArray("A")
        << QByteArray("a.rtf") << true
        << crlf({"PAGELORN", "RTF", "H\ni", "", "A", "", "[A]", "a.rtf", ""});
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

    const QByteArray rtfProject = crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "B", "", "[A]",
                                        "a.rtf", "", "[C]", "c.rtf", "", "[B]", "b.rtf", ""});
    QTest::newRow("listed topic: entry and section go, the list stays ended")
        << rtfProject << QByteArray("A")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "B", "", "[C]", "c.rtf", "", "[B]", "b.rtf", ""});
    QTest::newRow("unlisted topic: only its section goes")
        << rtfProject << QByteArray("C")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "B", "", "[A]", "a.rtf", "", "[B]", "b.rtf",
                 ""});
    QTest::newRow("last section of the file")
        << rtfProject << QByteArray("B")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "", "[A]", "a.rtf", "", "[C]", "c.rtf", ""});
    QTest::newRow("two sections of the same name both go")
        << crlf({"PAGELORN", "RTF", "H", "", "A", "A", "", "[A]", "1", "", "[X]", "x", "", "[A]",
                 "2", ""})
        << QByteArray("A") << crlf({"PAGELORN", "RTF", "H", "", "", "[X]", "x", ""});
    QTest::newRow("a selection with a line break matches no line")
        << rtfProject << QByteArray("A\r\nB") << rtfProject;
    QTest::newRow("a selection matching nothing rewrites the file unchanged")
        << rtfProject << QByteArray("Z") << rtfProject;
    QTest::newRow("comparison is case-sensitive") << rtfProject << QByteArray("a") << rtfProject;
    QTest::newRow("name with brackets removes only the header line")
        << rtfProject << QByteArray("[A]")
        << crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "B", "", "a.rtf", "", "[C]", "c.rtf", "",
                 "[B]", "b.rtf", ""});
    QTest::newRow("TXT text with an empty line loses only the lines up to it")
        << crlf(
               {"PAGELORN", "TXT", "H", "A", "", "", "[A]", "eins", "", "drei", "", "[B]", "b", ""})
        << QByteArray("A") << crlf({"PAGELORN", "TXT", "H", "", "", "drei", "", "[B]", "b", ""});
    QTest::newRow("a line equal to the selection goes wherever it stands")
        << crlf({"PAGELORN", "TXT", "A", "A", "", "", "[B]", "A", "b", "", "[A]", "A", "a", ""})
        << QByteArray("A") << crlf({"PAGELORN", "TXT", "", "", "[B]", "b", ""});
    const QByteArray blankName = crlf({"PAGELORN", "RTF", "H", "", " A", "", "[A]", "a.rtf", ""});
    QTest::newRow("name with its leading blank removes the entry only")
        << blankName << QByteArray(" A")
        << crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "a.rtf", ""});
    QTest::newRow("name without its leading blank removes the section only")
        << blankName << QByteArray("A") << crlf({"PAGELORN", "RTF", "H", "", " A", ""});
    QTest::newRow("section at the end without an empty line goes through the last line")
        << QByteArray("PAGELORN\r\nRTF\r\nH\r\n\r\n\r\n[A]\r\na.rtf\r\nmehr") << QByteArray("A")
        << crlf({"PAGELORN", "RTF", "H", "", ""});
    QTest::newRow("a header with more after the bracket is not the section")
        << crlf({"[A] ", "x", "", "y"}) << QByteArray("A") << crlf({"[A] ", "x", "", "y"});
    QTest::newRow("file without a final line end gets one")
        << QByteArray("a\r\nb") << QByteArray("a") << crlf({"b"});
    QTest::newRow("empty file stays empty") << QByteArray() << QByteArray("A") << QByteArray();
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
    const QByteArray example
        = crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "C:\\Hilfe\\start.rtf",
                "", "[Anhang]", "C:\\Hilfe\\anhang.rtf", ""});
    const Sources exampleSources {{"C:\\Hilfe\\start.rtf", crlf({"{\\rtf1", "Hallo}"})},
                                  {"C:\\Hilfe\\anhang.rtf", crlf({"{\\rtf1 Ende}"})}};

    QTest::newRow("example project: each path replaced by its file")
        << example << exampleSources
        << crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "{\\rtf1", "Hallo}", "",
                 "[Anhang]", "{\\rtf1 Ende}", ""})
        << QByteArray() << 0;
    QTest::newRow("a missing file stops the build and keeps what was written")
        << example << Sources {{"C:\\Hilfe\\start.rtf", crlf({"s"})}}
        << crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "s", "", "[Anhang]"})
        << QByteArray("C:\\Hilfe\\anhang.rtf") << 11;
    QTest::newRow("an empty file contributes no line")
        << crlf({"[A]", "leer.rtf", ""}) << Sources {{"leer.rtf", ""}} << crlf({"[A]", ""})
        << QByteArray() << 0;
    QTest::newRow("two topics naming one file get its text twice")
        << crlf({"[A]", "x.rtf", "", "[B]", "x.rtf", ""}) << Sources {{"x.rtf", crlf({"x"})}}
        << crlf({"[A]", "x", "", "[B]", "x", ""}) << QByteArray() << 0;
    QTest::newRow("a file with LF line ends is one line holding the LFs")
        << crlf({"[A]", "lf.rtf", ""}) << Sources {{"lf.rtf", "eins\nzwei\n"}}
        << crlf({"[A]", "eins\nzwei\n", ""}) << QByteArray() << 0;
    QTest::newRow("a file without a final line end gets one")
        << crlf({"[A]", "a.rtf", ""}) << Sources {{"a.rtf", "eins\r\nzwei"}}
        << crlf({"[A]", "eins", "zwei", ""}) << QByteArray() << 0;
    QTest::newRow("lone CR in a file ends its lines")
        << crlf({"[A]", "a.rtf", ""}) << Sources {{"a.rtf", "eins\rzwei\r"}}
        << crlf({"[A]", "eins", "zwei", ""}) << QByteArray() << 0;
    QTest::newRow("a listed name beginning with [ makes the empty line a path")
        << crlf({"PAGELORN", "RTF", "H", "", "[A", "", "[[A]", "a.rtf", ""})
        << Sources {{"a.rtf", "a"}, {"", "nie"}} << crlf({"PAGELORN", "RTF", "H", "", "[A"})
        << QByteArray() << 6;
    QTest::newRow("a help name beginning with [ makes line 4 a path")
        << crlf({"PAGELORN", "RTF", "[Hilfe]", "", ""}) << Sources {{"", "nie"}}
        << crlf({"PAGELORN", "RTF", "[Hilfe]"}) << QByteArray() << 4;
    QTest::newRow("the preceding project line counts, not what was written")
        << crlf({"[A]", "[B]", "c"}) << Sources {{"[B]", crlf({"b"})}, {"c", crlf({"c1", "c2"})}}
        << crlf({"[A]", "b", "c1", "c2"}) << QByteArray() << 0;
    QTest::newRow("line 1 is always written, also when it is a path")
        << crlf({"[A]", "a.rtf"}) << Sources {{"[A]", "nie"}, {"a.rtf", "a"}} << crlf({"[A]", "a"})
        << QByteArray() << 0;
    QTest::newRow("only the first character counts")
        << crlf({" [A]", "a.rtf", "A]", "b.rtf"}) << Sources {}
        << crlf({" [A]", "a.rtf", "A]", "b.rtf"}) << QByteArray() << 0;
    QTest::newRow("a project without a final line end")
        << QByteArray("[A]\r\na.rtf") << Sources {{"a.rtf", "a"}} << crlf({"[A]", "a"})
        << QByteArray() << 0;
    QTest::newRow("an empty project gives an empty help")
        << QByteArray() << Sources {} << QByteArray() << QByteArray() << 0;
}

void TestHelpProject::buildingAnRtfHelp()
{
    QFETCH(QByteArray, project);
    QFETCH(Sources, sources);
    QFETCH(QByteArray, help);
    QFETCH(QByteArray, failedPath);
    QFETCH(int, failedLine);

    const Lines lines = splitLines(view(project));
    const bool fails = failedLine != 0;

    const BuildResult whole = buildRtfHelp(lines, readerFor(sources));
    QCOMPARE(toBytes(whole.bytes), help);
    QCOMPARE(whole.status, fails ? BuildResult::Status::SourceUnreadable : BuildResult::Status::Ok);
    QCOMPARE(toBytes(whole.failedPath), failedPath);
    QCOMPARE(whole.failedLine, static_cast<std::size_t>(failedLine));

    QByteArray streamedBytes;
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
        if (calls > acceptedCalls)
            calledAfterRefusal = true;
        return calls++ < acceptedCalls;
    };

    const StreamedBuildResult result = buildRtfHelp(lines, reader, sink);
    QCOMPARE(result.status, StreamedBuildResult::Status::OutputFailed);
    QVERIFY(!calledAfterRefusal);
    QVERIFY(reads <= acceptedCalls + 1);
}

void TestHelpProject::largeFilesAreHandledWhole()
{
    // One line of 100 MB and a project of 100,000 topics go through every operation whole.
    const std::string hugeLine(100 * 1024 * 1024, 'r');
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
    QCOMPARE(countLines(file), lines.size());

    const std::string added = addTopic(lines, rtfHelp, "Neu", "neu.rtf", true);
    const Lines addedLines = splitLines(added);
    QCOMPARE(addedLines.size(), lines.size() + 4);
    QCOMPARE(addedLines[4 + 100'000], std::string("Neu"));

    const std::string deleted = deleteTopic(lines, "Thema 50000");
    QCOMPARE(countLines(deleted), lines.size() - 4);

    std::size_t helpSize = 0;
    const auto result = buildRtfHelp(
        lines,
        [&](const std::string &path) -> std::optional<std::string> {
            return path == "gross.rtf" ? hugeLine : path;
        },
        [&](std::string_view piece) {
            helpSize += piece.size();
            return true;
        });
    QCOMPARE(result.status, StreamedBuildResult::Status::Ok);
    QCOMPARE(helpSize, file.size() + hugeLine.size() - std::string("gross.rtf").size());
}

QTEST_GUILESS_MAIN(TestHelpProject)
#include "tst_helpproject.moc"
