/*
 * Supplies input bytes and expected results for reading lines, creating projects, checking
 * headers, adding and deleting topics, and building an RTF help. Each table comes from a function
 * that returns a fresh vector, so a caller can loop over the result directly. Projects are mostly
 * spelled line by line through crlf, with newRtf and newTxt as common starting points. For the
 * build rows, readerFor turns pairs of path and content into a reader, and rtfBuildOf joins that
 * reader with the project into the input of helpformat::buildHelpFile, so topic files come from
 * memory.
 */
#pragma once

// The rows of the help-project checks, in plain C++: tst_helpproject (Qt Test) and
// check_helpproject (without Qt, also run under Wine) both go through every row, so that a row
// added here is checked on Linux and on Windows alike.

#include "helpformat/helpbuild.h"
#include "helpformat/helpproject.h"

#include <cstddef>
#include <filesystem>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace helpprojectrows {

// File content from lines, each ending with CR LF, as the editor writes them.
inline std::string crlf(std::initializer_list<std::string_view> lines)
{
    std::string bytes;
    // The last line gets its CR LF too: crlf({"a", ""}) gives a, CR, LF, CR, LF, which reads back
    // as two lines.
    for (const std::string_view line : lines)
        bytes.append(line).append("\r\n");
    return bytes;
}

struct LineReadingRow
{
    const char *name;
    std::string bytes;
    std::vector<std::string> lines;
};

inline std::vector<LineReadingRow> lineReadingRows()
{
    // CR and CR LF both end a line, while a LF without a CR before it is content. In "\r\r\n" the
    // first CR ends one empty line and the CR LF after it ends a second. The NUL row passes the
    // lengths 5 and 3 because a plain literal would be cut at the NUL, and \x65 spells the letter
    // e because a plain e after \xdf would be read as another hex digit.
    return {
        {"empty content has no line", "", {}},
        {"only CR LF is one empty line", "\r\n", {""}},
        {"only a lone CR is one empty line", "\r", {""}},
        {"only a LF is one line holding it", "\n", {"\n"}},
        {"CR LF ends lines", "a\r\nb\r\n", {"a", "b"}},
        {"last line without line end is a line", "a\r\nb", {"a", "b"}},
        {"a lone CR ends a line", "a\rb\r", {"a", "b"}},
        {"a lone LF stays inside the line", "a\nb\r\nc\n", {"a\nb", "c\n"}},
        {"a lone LF stays inside a last line without line end", "a\rb\nc", {"a", "b\nc"}},
        {"CR CR LF is a lone CR and then CR LF", "\r\r\n", {"", ""}},
        {"LF CR is a line holding the LF", "a\n\rb", {"a\n", "b"}},
        {"empty lines in between are kept", "a\r\n\r\n\r\nb\r\n", {"a", "", "", "b"}},
        {"blanks and tabs are part of the line", " a \t\r\n", {" a \t"}},
        {"NUL bytes are ordinary bytes", std::string("a\0b\r\n", 5), {std::string("a\0b", 3)}},
        {"bytes above 127 are ordinary bytes",
         "Gr\xfc\xdf\x65\r\n\x80",
         {"Gr\xfc\xdf\x65", "\x80"}},
    };
}

struct NewProjectRow
{
    const char *name;
    helpformat::HelpKind kind;
    std::string helpName;
    std::string expected;
};

inline std::vector<NewProjectRow> newProjectRows()
{
    using helpformat::rtfHelp;
    using helpformat::txtHelp;
    return {
        {"RTF", rtfHelp, "Beispiel", crlf({"PAGELORN", "RTF", "Beispiel", "", ""})},
        {"TXT", txtHelp, "Beispiel", crlf({"PAGELORN", "TXT", "Beispiel", "", ""})},
        {"any kind but 1 is RTF", helpformat::HelpKind(2), "X",
         crlf({"PAGELORN", "RTF", "X", "", ""})},
        {"empty name", txtHelp, "", crlf({"PAGELORN", "TXT", "", "", ""})},
        {"name kept with its blanks", rtfHelp, " Meine Hilfe ",
         crlf({"PAGELORN", "RTF", " Meine Hilfe ", "", ""})},
    };
}

// A new project of each kind, named "Hilfe", as the rows below begin from.
inline std::string newRtf()
{
    return crlf({"PAGELORN", "RTF", "Hilfe", "", ""});
}

inline std::string newTxt()
{
    return crlf({"PAGELORN", "TXT", "Hilfe", "", ""});
}

struct HeaderRow
{
    const char *name;
    std::string bytes;
    bool valid;
    // Has a meaning only where valid is true; the Qt test does not look at the kind of a refused
    // header.
    bool txt;
};

inline std::vector<HeaderRow> headerRows()
{
    // Only a second line that is exactly TXT gives TXT; other content falls back to RTF and is not
    // refused. Refusal comes from a wrong first line or a missing second one. In the LF row the
    // first line is wrong: a lone LF ends no line, so PAGELORN, LF and TXT are read as one.
    return {
        {"new RTF project", newRtf(), true, false},
        {"new TXT project", newTxt(), true, true},
        {"kind line in small letters is RTF", crlf({"PAGELORN", "txt"}), true, false},
        {"empty kind line is RTF", crlf({"PAGELORN", ""}), true, false},
        {"kind with a trailing blank is RTF", crlf({"PAGELORN", "TXT "}), true, false},
        {"unknown kind is RTF", crlf({"PAGELORN", "HTML"}), true, false},
        {"second line without line end", "PAGELORN\r\nTXT", true, true},
        {"lone CR ends the magic line", "PAGELORN\rTXT\r", true, true},
        {"magic in small letters is refused", crlf({"pagelorn", "TXT"}), false, false},
        {"magic with a trailing blank is refused", crlf({"PAGELORN ", "TXT"}), false, false},
        {"LF inside the magic line is refused", "PAGELORN\nTXT\r\n", false, false},
        {"file ending after the magic line is refused", crlf({"PAGELORN"}), false, false},
        {"magic without any line end is refused", "PAGELORN", false, false},
        {"empty file is refused", "", false, false},
    };
}

struct TopicStep
{
    std::string name;
    // The path of the topic's file in an RTF project, but the text itself in a TXT project, where
    // it may span several lines.
    std::string body;
    // True also puts the name into the topic list; the section with header and body is appended in
    // either case.
    bool listed;
};

// A new project named "Beispiel" that gets its topics one after the other.
struct GrowingRow
{
    const char *name;
    helpformat::HelpKind kind;
    std::vector<TopicStep> steps;
    std::string expected;
};

inline std::vector<GrowingRow> growingRows()
{
    using helpformat::rtfHelp;
    using helpformat::txtHelp;
    // In the first row the new project has 5 lines. Start is listed, which adds its entry and the
    // three lines of its section and makes 9; Anhang is unlisted and adds three lines only, which
    // makes 12. Later entries go behind earlier ones, before the empty line that ends the list,
    // and equal names are not merged.
    return {
        {"RTF example: Start listed, Anhang not",
         rtfHelp,
         {{"Start", "C:\\Hilfe\\start.rtf", true}, {"Anhang", "C:\\Hilfe\\anhang.rtf", false}},
         crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "C:\\Hilfe\\start.rtf",
               "", "[Anhang]", "C:\\Hilfe\\anhang.rtf", ""})},
        {"TXT example: Start listed, Anhang not",
         txtHelp,
         {{"Start", "Willkommen\r\nZweite Zeile", true}, {"Anhang", "Ende", false}},
         crlf({"PAGELORN", "TXT", "Beispiel", "Start", "", "", "[Start]", "Willkommen",
               "Zweite Zeile", "", "[Anhang]", "Ende", ""})},
        {"RTF: a second listed topic ends the list",
         rtfHelp,
         {{"A", "C:\\Hilfe\\a.rtf", true}, {"B", "C:\\Hilfe\\b.rtf", true}},
         crlf({"PAGELORN", "RTF", "Beispiel", "", "A", "B", "", "[A]", "C:\\Hilfe\\a.rtf", "",
               "[B]", "C:\\Hilfe\\b.rtf", ""})},
        {"TXT: a second listed topic ends the list",
         txtHelp,
         {{"A", "Beispiel", true}, {"B", "Zwei", true}},
         crlf({"PAGELORN", "TXT", "Beispiel", "A", "B", "", "", "[A]", "Beispiel", "", "[B]",
               "Zwei", ""})},
        {"the same name twice gets two entries and two sections",
         rtfHelp,
         {{"A", "a.rtf", true}, {"A", "b.rtf", true}},
         crlf({"PAGELORN", "RTF", "Beispiel", "", "A", "A", "", "[A]", "a.rtf", "", "[A]", "b.rtf",
               ""})},
    };
}

struct AddingRow
{
    const char *name;
    std::string before;
    // Given on its own and not taken from before, so a row can also start from a file that has no
    // kind line.
    helpformat::HelpKind kind;
    std::string topic;
    std::string body;
    bool listed;
    std::string after;
};

// The project is split into lines and written anew, so a lone CR becomes CR LF and a missing last
// line end is added. The body goes in whole, followed by CR LF and an empty line; a body that
// already ends with CR LF therefore leaves two empty lines behind it.
inline std::vector<AddingRow> addingRows()
{
    using helpformat::rtfHelp;
    using helpformat::txtHelp;
    return {
        {"RTF: first entry on line 5, line 4 stays empty", newRtf(), rtfHelp, "A",
         "C:\\Hilfe\\a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "", "[A]", "C:\\Hilfe\\a.rtf", ""})},
        {"TXT: first entry on line 4, two empty lines before the section", newTxt(), txtHelp, "A",
         "Beispiel", true, crlf({"PAGELORN", "TXT", "Hilfe", "A", "", "", "[A]", "Beispiel", ""})},
        {"unlisted: only the section is appended", newRtf(), rtfHelp, "A", "a.rtf", false,
         newRtf() + crlf({"[A]", "a.rtf", ""})},
        {"blanks around the name: entry keeps them, header drops them", newRtf(), rtfHelp,
         "  Mein Thema ", "a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", "  Mein Thema ", "", "[Mein Thema]", "a.rtf", ""})},
        {"name of blanks only: empty header, entry of blanks", newTxt(), txtHelp, "   ", "x", true,
         crlf({"PAGELORN", "TXT", "Hilfe", "   ", "", "", "[]", "x", ""})},
        {"only blanks are trimmed, tabs stay in the header", newRtf(), rtfHelp, "\tA ", "a.rtf",
         false, newRtf() + crlf({"[\tA]", "a.rtf", ""})},
        {"reserved names in other spellings are ordinary names", newRtf(), rtfHelp, " Inhalt",
         "a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", " Inhalt", "", "[Inhalt]", "a.rtf", ""})},
        {"brackets in the name are written as typed", newRtf(), rtfHelp, "[A]", "a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", "[A]", "", "[[A]]", "a.rtf", ""})},
        {"RTF: an empty line 4 alone takes no entry",
         crlf({"PAGELORN", "RTF", "Hilfe", "", "[X]", "x.rtf"}), rtfHelp, "A", "a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", "[X]", "x.rtf", "[A]", "a.rtf", ""})},
        {"TXT: an empty line 4 takes the entry", crlf({"PAGELORN", "TXT", "Hilfe", "", "[X]", "x"}),
         txtHelp, "A", "a", true,
         crlf({"PAGELORN", "TXT", "Hilfe", "A", "", "[X]", "x", "[A]", "a", ""})},
        {"TXT: an empty line 3 takes no entry", crlf({"PAGELORN", "TXT", "", "[X]"}), txtHelp, "A",
         "a", true, crlf({"PAGELORN", "TXT", "", "[X]", "[A]", "a", ""})},
        {"the entry goes before the first empty line only",
         crlf({"PAGELORN", "RTF", "Hilfe", "", "B", "", "", "C", ""}), rtfHelp, "A", "a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", "B", "A", "", "", "C", "", "[A]", "a.rtf", ""})},
        {"a line holding only blanks is not empty", crlf({"PAGELORN", "RTF", "Hilfe", "", " ", ""}),
         rtfHelp, "A", "a.rtf", true,
         crlf({"PAGELORN", "RTF", "Hilfe", "", " ", "A", "", "[A]", "a.rtf", ""})},
        {"TXT text with line breaks is written in one piece", newTxt(), txtHelp, "A",
         "eins\r\n\r\ndrei", false, newTxt() + crlf({"[A]", "eins", "", "drei", ""})},
        {"TXT text ending with a line break leaves one more empty line", newTxt(), txtHelp, "A",
         "eins\r\n", false, newTxt() + crlf({"[A]", "eins", "", ""})},
        {"body of blanks only is written unchanged", newRtf(), rtfHelp, "A", "  ", false,
         newRtf() + crlf({"[A]", "  ", ""})},
        {"file without any line gets the section only", "", rtfHelp, "A", "a.rtf", true,
         crlf({"[A]", "a.rtf", ""})},
        {"a last line without line end gets one",
         "PAGELORN\r\nRTF\r\nHilfe\r\n\r\n\r\n[X]\r\nx.rtf", rtfHelp, "A", "a.rtf", false,
         crlf({"PAGELORN", "RTF", "Hilfe", "", "", "[X]", "x.rtf", "[A]", "a.rtf", ""})},
        {"lone CR and LF-only lines are rewritten with CR LF", "PAGELORN\rRTF\rH\ni\r\n\r\n\r\n",
         rtfHelp, "A", "a.rtf", true,
         crlf({"PAGELORN", "RTF", "H\ni", "", "A", "", "[A]", "a.rtf", ""})},
    };
}

struct DeletingRow
{
    const char *name;
    std::string before;
    std::string selection;
    std::string after;
};

inline std::vector<DeletingRow> deletingRows()
{
    // C has a section but no entry, and the sections stand in the order A, C, B, so the rows cover
    // an unlisted topic and a section at the very end.
    const std::string rtfProject = crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "B", "", "[A]",
                                         "a.rtf", "", "[C]", "c.rtf", "", "[B]", "b.rtf", ""});
    // Entry and header differ by the leading blank, as they do after adding the name " A", so
    // neither spelling of the selection matches both.
    const std::string blankName = crlf({"PAGELORN", "RTF", "H", "", " A", "", "[A]", "a.rtf", ""});
    return {
        {"listed topic: entry and section go, the list stays ended", rtfProject, "A",
         crlf({"PAGELORN", "RTF", "Hilfe", "", "B", "", "[C]", "c.rtf", "", "[B]", "b.rtf", ""})},
        {"unlisted topic: only its section goes", rtfProject, "C",
         crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "B", "", "[A]", "a.rtf", "", "[B]", "b.rtf",
               ""})},
        {"the only listed topic: the list is left empty",
         crlf({"PAGELORN", "RTF", "H", "", "A", "", "[A]", "a.rtf", "", "[B]", "b.rtf", ""}), "A",
         crlf({"PAGELORN", "RTF", "H", "", "", "[B]", "b.rtf", ""})},
        {"last section of the file", rtfProject, "B",
         crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "", "[A]", "a.rtf", "", "[C]", "c.rtf", ""})},
        {"two sections of the same name both go",
         crlf({"PAGELORN", "RTF", "H", "", "A", "A", "", "[A]", "1", "", "[X]", "x", "", "[A]", "2",
               ""}),
         "A", crlf({"PAGELORN", "RTF", "H", "", "", "[X]", "x", ""})},
        {"a selection with a line break matches no line", rtfProject, "A\r\nB", rtfProject},
        {"a selection matching nothing rewrites the file unchanged", rtfProject, "Z", rtfProject},
        {"comparison is case-sensitive", rtfProject, "a", rtfProject},
        {"name with brackets removes only the header line", rtfProject, "[A]",
         crlf({"PAGELORN", "RTF", "Hilfe", "", "A", "B", "", "a.rtf", "", "[C]", "c.rtf", "", "[B]",
               "b.rtf", ""})},
        {"TXT text with an empty line loses only the lines up to it",
         crlf({"PAGELORN", "TXT", "H", "A", "", "", "[A]", "eins", "", "drei", "", "[B]", "b", ""}),
         "A", crlf({"PAGELORN", "TXT", "H", "", "", "drei", "", "[B]", "b", ""})},
        {"a line equal to the selection goes wherever it stands",
         crlf({"PAGELORN", "TXT", "A", "A", "", "", "[B]", "A", "b", "", "[A]", "A", "a", ""}), "A",
         crlf({"PAGELORN", "TXT", "", "", "[B]", "b", ""})},
        {"name with its leading blank removes the entry only", blankName, " A",
         crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "a.rtf", ""})},
        {"name without its leading blank removes the section only", blankName, "A",
         crlf({"PAGELORN", "RTF", "H", "", " A", ""})},
        {"section at the end without an empty line goes through the last line",
         "PAGELORN\r\nRTF\r\nH\r\n\r\n\r\n[A]\r\na.rtf\r\nmehr", "A",
         crlf({"PAGELORN", "RTF", "H", "", ""})},
        {"a header with more after the bracket is not the section", crlf({"[A] ", "x", "", "y"}),
         "A", crlf({"[A] ", "x", "", "y"})},
        {"file without a final line end gets one", "a\r\nb", "a", crlf({"b"})},
        {"empty file stays empty", "", "A", ""},
    };
}

// Topic files by path; a path not among them cannot be read.
using Sources = std::vector<std::pair<std::string, std::string>>;

struct RtfBuildRow
{
    const char *name;
    std::string project;
    // Name each path once: readerFor below returns the first match, while the Qt test fills a map
    // in which a later pair replaces an earlier one.
    Sources sources;
    // For a failing build, what was written before it stopped, ending with the line before the
    // unreadable path.
    std::string help;
    std::string failedPath;
    std::size_t failedLine; // 0: the build succeeds
};

inline std::vector<RtfBuildRow> rtfBuildRows()
{
    const std::string example
        = crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "C:\\Hilfe\\start.rtf",
                "", "[Anhang]", "C:\\Hilfe\\anhang.rtf", ""});
    // A project line is a path when the project line before it begins with [, whatever else that
    // line holds. In [A], [B], c the second line is a path because of [A], and the third because
    // of [B], although [B] itself was replaced by its file's text. File text is split like a
    // project and written with CR LF: "eins\rzwei\r" gives two lines, an empty file none.
    return {
        {"example project: each path replaced by its file",
         example,
         {{"C:\\Hilfe\\start.rtf", crlf({"{\\rtf1", "Hallo}"})},
          {"C:\\Hilfe\\anhang.rtf", crlf({"{\\rtf1 Ende}"})}},
         crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "{\\rtf1", "Hallo}", "",
               "[Anhang]", "{\\rtf1 Ende}", ""}),
         "",
         0},
        {"a missing file stops the build and keeps what was written",
         example,
         {{"C:\\Hilfe\\start.rtf", crlf({"s"})}},
         crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]", "s", "", "[Anhang]"}),
         "C:\\Hilfe\\anhang.rtf",
         11},
        {"a missing file after an empty one and one with lone CR and LF",
         crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "C:\\Hilfe\\a.rtf", "", "[L]",
               "C:\\Hilfe\\leer.rtf", "", "[F]", "C:\\fehlt.rtf", ""}),
         {{"C:\\Hilfe\\a.rtf", "eins\ra\nb"}, {"C:\\Hilfe\\leer.rtf", ""}},
         crlf({"PAGELORN", "RTF", "H", "", "", "[A]", "eins", "a\nb", "", "[L]", "", "[F]"}),
         "C:\\fehlt.rtf",
         13},
        {"an empty file contributes no line",
         crlf({"[A]", "leer.rtf", ""}),
         {{"leer.rtf", ""}},
         crlf({"[A]", ""}),
         "",
         0},
        {"two topics naming one file get its text twice",
         crlf({"[A]", "x.rtf", "", "[B]", "x.rtf", ""}),
         {{"x.rtf", crlf({"x"})}},
         crlf({"[A]", "x", "", "[B]", "x", ""}),
         "",
         0},
        {"a file with LF line ends is one line holding the LFs",
         crlf({"[A]", "lf.rtf", ""}),
         {{"lf.rtf", "eins\nzwei\n"}},
         crlf({"[A]", "eins\nzwei\n", ""}),
         "",
         0},
        {"a file without a final line end gets one",
         crlf({"[A]", "a.rtf", ""}),
         {{"a.rtf", "eins\r\nzwei"}},
         crlf({"[A]", "eins", "zwei", ""}),
         "",
         0},
        {"lone CR in a file ends its lines",
         crlf({"[A]", "a.rtf", ""}),
         {{"a.rtf", "eins\rzwei\r"}},
         crlf({"[A]", "eins", "zwei", ""}),
         "",
         0},
        {"a listed name beginning with [ makes the empty line a path",
         crlf({"PAGELORN", "RTF", "H", "", "[A", "", "[[A]", "a.rtf", ""}),
         {{"a.rtf", "a"}, {"", "nie"}},
         crlf({"PAGELORN", "RTF", "H", "", "[A"}),
         "",
         6},
        {"a help name beginning with [ makes line 4 a path",
         crlf({"PAGELORN", "RTF", "[Hilfe]", "", ""}),
         {{"", "nie"}},
         crlf({"PAGELORN", "RTF", "[Hilfe]"}),
         "",
         4},
        {"the preceding project line counts, not what was written",
         crlf({"[A]", "[B]", "c"}),
         {{"[B]", crlf({"b"})}, {"c", crlf({"c1", "c2"})}},
         crlf({"[A]", "b", "c1", "c2"}),
         "",
         0},
        {"line 1 is always written, also when it is a path",
         crlf({"[A]", "a.rtf"}),
         {{"[A]", "nie"}, {"a.rtf", "a"}},
         crlf({"[A]", "a"}),
         "",
         0},
        {"only the first character counts",
         crlf({" [A]", "a.rtf", "A]", "b.rtf"}),
         {},
         crlf({" [A]", "a.rtf", "A]", "b.rtf"}),
         "",
         0},
        {"a project without a final line end",
         "[A]\r\na.rtf",
         {{"a.rtf", "a"}},
         crlf({"[A]", "a"}),
         "",
         0},
        {"an empty project gives an empty help", "", {}, "", "", 0},
    };
}

// The reader of a row's topic files.
inline helpformat::SourceReader readerFor(const Sources &sources)
{
    // Captures a copy, so the reader still works once the caller's sources are gone. The return
    // type is spelled out because a string and nullopt would not deduce to one type.
    return [sources](const std::string &path) -> std::optional<std::string> {
        for (const auto &[sourcePath, content] : sources) {
            if (sourcePath == path)
                return content;
        }
        return std::nullopt;
    };
}

// A row's project as the programs build it (helpformat::buildHelpFile), with no project folder:
// a topic path is then taken as written, and is the key of its file.
inline helpformat::HelpBuildSources rtfBuildOf(std::string_view project, const Sources &sources)
{
    const helpformat::SourceReader reader = readerFor(sources);
    // In order: project folder, project bytes, kind, conversion of a line to a path, and reader of
    // a path. No copy of project is made here, so keep its bytes alive while the result is in use.
    // The kind is fixed, so a row may leave out the PAGELORN and kind lines.
    return {{},
            project,
            helpformat::rtfHelp,
            [](std::string_view line) { return std::filesystem::path(std::string(line)); },
            [reader](const std::filesystem::path &file) {
                // Turning the path back into a string gives the ASCII paths of the rows as
                // written, backslashes included, so they match the keys in sources.
                return reader(file.string());
            }};
}

} // namespace helpprojectrows
