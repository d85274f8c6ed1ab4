#include "rtfparser.h"

#include "ansitext.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace helpviewer {

namespace {

// Groups whose content is not text of the topic. Any group opened with \* is skipped too.
bool isSkippedDestination(QByteArrayView word)
{
    static constexpr std::array<const char *, 42> destinations {"fonttbl",

                                                                "stylesheet",
                                                                "info",
                                                                "pict",
                                                                "header",
                                                                "headerl",
                                                                "headerr",
                                                                "headerf",
                                                                "footer",
                                                                "footerl",
                                                                "footerr",
                                                                "footerf",
                                                                "footnote",
                                                                "fldinst",
                                                                "object",
                                                                "objdata",
                                                                "themedata",
                                                                "colorschememapping",
                                                                "latentstyles",
                                                                "datastore",
                                                                "xmlnstbl",
                                                                "listtable",
                                                                "listoverridetable",
                                                                "rsidtbl",
                                                                "generator",
                                                                "filetbl",
                                                                "revtbl",
                                                                "pgdsctbl",
                                                                "nonshppict",
                                                                "shpinst",
                                                                "pn",
                                                                "author",
                                                                "operator",
                                                                "title",
                                                                "subject",
                                                                "comment",
                                                                "keywords",
                                                                "doccomm",
                                                                "bkmkstart",
                                                                "bkmkend",
                                                                "xe"};
    return std::any_of(destinations.begin(), destinations.end(),
                       [word](const char *name) { return word == QByteArrayView(name); });
}

// Larger sizes only come from damaged files and would make a single letter fill the screen.
constexpr int maximumHalfPoints = 400;
constexpr int maximumTwips = 20 * 1440;
constexpr std::size_t maximumNesting = 500;

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

int hexValue(char c)
{
    if (isDigit(c))
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

RtfParser::RtfParser(QByteArrayView rtf, RtfSink &sink)
    : rtf_(rtf)
    , sink_(sink)
{ }

void RtfParser::run()
{
    while (position_ < rtf_.size()) {
        const char c = rtf_[position_++];
        switch (c) {
        case '{':
            openGroup();
            break;
        case '}':
            closeGroup();
            break;
        case '\\':
            readControl();
            break;
        case '\r':
        case '\n':
            break; // line ends in RTF source are not text
        default:
            character(c == '\t' ? QChar(u'\t') : ansiChar(c));
            break;
        }
    }
    flush();
    // The closing brace has restored the outer state; the last paragraph keeps its own.
    sink_.documentEnd(openParagraph_);
}

void RtfParser::openGroup()
{
    fallbackToSkip_ = 0;
    // Real texts nest a few levels deep; a damaged file of nothing but braces must not make
    // the viewer keep a state for each of them.
    if (outerStates_.size() >= maximumNesting) {
        ++groupsBeyondNesting_;
        return;
    }
    outerStates_.push_back(state_);
}

void RtfParser::closeGroup()
{
    fallbackToSkip_ = 0;
    if (groupsBeyondNesting_ > 0) {
        --groupsBeyondNesting_;
        return;
    }
    if (outerStates_.empty())
        return; // a stray closing brace: nothing to restore
    state_ = outerStates_.back();
    outerStates_.pop_back();
}

void RtfParser::readControl()
{
    if (position_ >= rtf_.size())
        return;
    if (!isLetter(rtf_[position_])) {
        controlSymbol(rtf_[position_++]);
        return;
    }
    const qsizetype wordStart = position_;
    while (position_ < rtf_.size() && isLetter(rtf_[position_]))
        ++position_;
    const QByteArrayView word = rtf_.sliced(wordStart, position_ - wordStart);

    std::optional<int> parameter;
    const bool negative = position_ < rtf_.size() && rtf_[position_] == '-';
    if (negative)
        ++position_;
    if (position_ < rtf_.size() && isDigit(rtf_[position_])) {
        long long value = 0;
        while (position_ < rtf_.size() && isDigit(rtf_[position_])) {
            value = std::min(value * 10 + (rtf_[position_] - '0'), 1LL << 31);
            ++position_;
        }
        parameter = static_cast<int>(
            std::clamp(negative ? -value : value, -(1LL << 31), (1LL << 31) - 1));
    }
    if (position_ < rtf_.size() && rtf_[position_] == ' ')
        ++position_;
    controlWord(word, parameter);
}

void RtfParser::controlWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "bin") {
        // Binary data is skipped whole, wherever it stands.
        if (parameter && *parameter > 0)
            position_ = std::min(rtf_.size(), position_ + *parameter);
        return;
    }
    if (state_.fontTable) {
        fontTableWord(word, parameter);
        return;
    }
    if (state_.colourTable) {
        colourTableWord(word, parameter);
        return;
    }
    if (state_.skipped)
        return;
    if (word == "fonttbl") {
        // Its text (the font names) is not shown, but which fonts have a fixed pitch is kept.
        state_.fontTable = true;
        state_.skipped = true;
        return;
    }
    if (word == "colortbl") {
        state_.colourTable = true;
        state_.skipped = true;
        colours_.clear();
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
        return;
    }
    if (word == "deff") {
        defaultFont_ = parameter.value_or(0);
        return;
    }
    if (isSkippedDestination(word)) {
        state_.skipped = true;
        return;
    }
    if (word == "u") {
        // A value outside 16 bits is no UTF-16 unit: the escape is dropped, fallback and all.
        if (!parameter || *parameter < -32768 || *parameter > 65535)
            return;
        fallbackToSkip_ = 0;
        character(QChar(static_cast<char16_t>(*parameter < 0 ? *parameter + 65536 : *parameter)));
        fallbackToSkip_ = state_.unicodeSkip;
        return;
    }
    if (skipsFallback())
        return;
    if (word == "uc") {
        state_.unicodeSkip = std::max(0, parameter.value_or(1));
        return;
    }
    if (word == "par" || word == "sect" || word == "page" || word == "row") {
        paragraph();
        return;
    }
    if (formatWord(word, parameter) || paragraphWord(word, parameter))
        return;
    characterWord(word);
}

bool RtfParser::formatWord(QByteArrayView word, std::optional<int> parameter)
{
    RtfCharFormat &format = state_.format;
    const bool on = parameter.value_or(1) != 0;
    if (word == "b")
        format.bold = on;
    else if (word == "i")
        format.italic = on;
    else if (word == "ulnone")
        format.underline = false;
    else if (word.startsWith("ul") && word != "ulc")
        format.underline = on;
    else if (word == "fs")
        format.halfPoints = parameter.value_or(0) > 0 ? std::min(*parameter, maximumHalfPoints)
                                                      : RtfCharFormat().halfPoints;
    else if (word == "f")
        format.font = parameter.value_or(-1);
    else if (word == "strike")
        format.strikeOut = on;
    else if (word == "cf")
        format.colour = parameter.value_or(0);
    else if (word == "highlight" || word == "cb")
        format.background = parameter.value_or(0);
    else if (word == "plain")
        format = RtfCharFormat();
    else
        return false;
    return true;
}

bool RtfParser::paragraphWord(QByteArrayView word, std::optional<int> parameter)
{
    RtfParagraphFormat &paragraph = state_.paragraph;
    const int twips = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    if (word == "pard")
        paragraph = RtfParagraphFormat();
    else if (word == "ql")
        paragraph.alignment = RtfAlignment::Left;
    else if (word == "qc")
        paragraph.alignment = RtfAlignment::Centre;
    else if (word == "qr")
        paragraph.alignment = RtfAlignment::Right;
    else if (word == "qj")
        paragraph.alignment = RtfAlignment::Justify;
    else if (word == "sb")
        paragraph.spaceBefore = std::max(0, twips);
    else if (word == "sa")
        paragraph.spaceAfter = std::max(0, twips);
    else if (word == "li")
        paragraph.leftIndent = twips;
    else if (word == "ri")
        paragraph.rightIndent = twips;
    else if (word == "fi")
        paragraph.firstLineIndent = twips;
    else
        return false;
    return true;
}

void RtfParser::colourTableWord(QByteArrayView word, std::optional<int> parameter)
{
    const int value = std::clamp(parameter.value_or(0), 0, 255);
    if (word == "red")
        red_ = value;
    else if (word == "green")
        green_ = value;
    else if (word == "blue")
        blue_ = value;
    else
        return;
    colourGiven_ = true;
}

// A semicolon ends each entry of the colour table; an entry without components is "auto".
void RtfParser::endColourEntry()
{
    colours_.push_back(colourGiven_ ? (red_ << 16) | (green_ << 8) | blue_ : -1);
    red_ = green_ = blue_ = 0;
    colourGiven_ = false;
}

int RtfParser::rgbOf(int colour) const
{
    if (colour <= 0 || static_cast<std::size_t>(colour) >= colours_.size())
        return -1;
    return colours_[static_cast<std::size_t>(colour)];
}

void RtfParser::fontTableWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "f")
        fontBeingDefined_ = parameter.value_or(-1);
    else if (word == "fmodern" && fontBeingDefined_ >= 0)
        monospaceFonts_.push_back(fontBeingDefined_);
}

bool RtfParser::characterWord(QByteArrayView word)
{
    struct Named
    {
        const char *word;
        char16_t character;
    };
    static constexpr std::array<Named, 13> named {{{"line", u'\u2028'},
                                                   {"tab", u'\t'},
                                                   {"cell", u'\t'},
                                                   {"emdash", u'\u2014'},
                                                   {"endash", u'\u2013'},
                                                   {"lquote", u'\u2018'},
                                                   {"rquote", u'\u2019'},
                                                   {"ldblquote", u'\u201C'},
                                                   {"rdblquote", u'\u201D'},
                                                   {"bullet", u'\u2022'},
                                                   {"emspace", u'\u2003'},
                                                   {"enspace", u'\u2002'},
                                                   {"qmspace", u'\u2005'}}};
    for (const Named &entry : named) {
        if (word == QByteArrayView(entry.word)) {
            character(QChar(entry.character));
            return true;
        }
    }
    return false;
}

void RtfParser::controlSymbol(char symbol)
{
    switch (symbol) {
    case '\'':
        hexEscape();
        return;
    case '*':
        state_.skipped = true;
        return;
    case '\r':
    case '\n':
        if (!state_.skipped && !skipsFallback())
            paragraph();
        return;
    case '\\':
    case '{':
    case '}':
        character(QChar(symbol));
        return;
    case '~':
        character(QChar(u'\u00A0'));
        return;
    case '_':
        character(QChar(u'\u2011'));
        return;
    case '-':
        character(QChar(u'\u00AD'));
        return;
    default:
        return; // \: \| and unknown symbols carry no text
    }
}

void RtfParser::hexEscape()
{
    if (position_ + 2 > rtf_.size()) {
        position_ = rtf_.size(); // cut off at the end of the text
        return;
    }
    const int high = hexValue(rtf_[position_]);
    const int low = hexValue(rtf_[position_ + 1]);
    if (high < 0 || low < 0)
        return;
    position_ += 2;
    character(ansiChar(static_cast<char>(high * 16 + low)));
}

bool RtfParser::skipsFallback()
{
    if (fallbackToSkip_ <= 0)
        return false;
    --fallbackToSkip_;
    return true;
}

void RtfParser::character(QChar c)
{
    if (state_.colourTable) {
        if (c == u';')
            endColourEntry();
        return;
    }
    if (state_.skipped || skipsFallback())
        return;
    if (!pendingText_.isEmpty() && !(pendingFormat_ == state_.format))
        flush();
    pendingFormat_ = state_.format;
    pendingText_.append(c);
    openParagraph_ = state_.paragraph;
}

void RtfParser::paragraph()
{
    flush();
    sink_.paragraphEnd(state_.paragraph);
    openParagraph_ = RtfParagraphFormat();
}

void RtfParser::flush()
{
    if (pendingText_.isEmpty())
        return;
    RtfCharFormat format = pendingFormat_;
    const int font = format.font >= 0 ? format.font : defaultFont_;
    format.foregroundRgb = rgbOf(format.colour);
    format.backgroundRgb = rgbOf(format.background);
    format.monospace
        = std::find(monospaceFonts_.begin(), monospaceFonts_.end(), font) != monospaceFonts_.end();
    sink_.text(pendingText_, format);
    pendingText_.clear();
}

} // namespace helpviewer
