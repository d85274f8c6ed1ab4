#pragma once

// A help file (*.pgl) as the viewer reads it: the kind, the help's name, the contents list and
// the topic sections. Plain C++ over bytes in the ANSI code page; the program reads the file.

#include "helpformat/helpproject.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace helpviewer {

enum class HelpKind { Rtf, Txt };

struct Section
{
    std::string name; // the header line without its brackets
    std::size_t headerLine = 0; // index into HelpFile::lines
    std::size_t firstBodyLine = 0;
    std::size_t bodyLineCount = 0; // without the empty lines that end the section
};

class HelpFile
{
public:
    // False when line 1 is not the magic text: then nothing else is read.
    bool isHelpFile = false;
    HelpKind kind = HelpKind::Rtf;
    std::string name;
    // The entries as written (a name typed with blanks keeps them); contents and index at once.
    std::vector<std::string> contents;
    std::vector<Section> sections;
    // Views into the file's content, which the help file keeps.
    std::vector<std::string_view> lines;

    // The section of that topic: a header equal to the topic, else to the topic without its
    // outer blanks (the editor writes headers trimmed). The first of equal headers wins.
    std::optional<std::size_t> findSection(std::string_view topic) const;

    // The body's lines joined with CR LF: in RTF a backslash before a line end is a paragraph,
    // so the line ends must survive.
    std::string body(const Section &section) const;

private:
    friend HelpFile readHelpFile(std::string_view bytes, std::shared_ptr<const void> owner);
    std::shared_ptr<const void> m_content;
    std::unordered_map<std::string, std::size_t> m_sectionByName;
};

// Reads a help file's content, which owner keeps alive for as long as the help file exists
// (it holds views into it). Never fails: a file that is no help file gives
// isHelpFile == false, a damaged one as much as can be recognised.
//
// Where a section starts: a line of the form "[...]" right after an empty line (the list's
// ending empty line counts). Inside an RTF body such a line is only a header where the body's
// braces are balanced, because an RTF text may well hold empty lines and lines starting with
// "[" inside its outer group; if an RTF body never closes its group, the plain rule applies to
// it. A TXT text has no such guard: a typed "[...]" line after an empty line starts a section,
// which is also what the editor's own topic deletion assumes.
HelpFile readHelpFile(std::string_view bytes, std::shared_ptr<const void> owner);
// The same for content that the help file is to keep itself.
HelpFile readHelpFile(std::string content);

} // namespace helpviewer
