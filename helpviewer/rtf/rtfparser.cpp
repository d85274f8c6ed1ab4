#include "rtfparser.h"

#include "ansitext.h"
#include "rtfindexentries.h"
#include "rtflinks.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string_view>
#include <utility>

namespace helpviewer {

namespace {

// Groups whose content is not text of the topic. Any group opened with \* is skipped too.
bool isSkippedDestination(QByteArrayView word)
{
    static constexpr std::array<const char *, 40> destinations {"fonttbl",

                                                                "stylesheet",
                                                                "info",
                                                                "header",
                                                                "headerl",
                                                                "headerr",
                                                                "headerf",
                                                                "footer",
                                                                "footerl",
                                                                "footerr",
                                                                "footerf",
                                                                "footnote",
                                                                "nonesttables",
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
                                                                "bkmkend"};
    return std::any_of(destinations.begin(), destinations.end(),
                       [word](const char *name) { return word == QByteArrayView(name); });
}

// Larger sizes only come from damaged files and would make a single letter fill the screen.
constexpr int maximumHalfPoints = 400;
constexpr int maximumTwips = 20 * 1440;
constexpr std::size_t maximumNesting = 500;
constexpr std::size_t maximumFields = 65536;
constexpr qsizetype maximumInstructionLength = 4096;
constexpr qsizetype maximumIndexEntryLength = 1024;
// Bitmaps' sizes in pixels and scales in per cent beyond any real picture.
constexpr int maximumPictureDimension = 1 << 20;
constexpr int maximumPictureScale = 10000;

// Groups opened with \* that this reader understands; other such groups are left out.
bool isKnownStarredDestination(QByteArrayView word)
{
    return word == "shppict" || word == "fldinst" || word == "nesttableprops";
}

// Characters that are no text: noncharacters, which a text document also uses to mark where
// frames begin and end, and the object marker it puts where a picture stands.
bool isNoText(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= 0xFDD0 && u <= 0xFDEF) || u == 0xFFFE || u == 0xFFFF || u == 0xFFFC;
}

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

void replayCell(const RtfCell &cell, RtfSink &sink)
{
    for (const RtfItem &item : cell.items) {
        std::visit(
            [&sink](const auto &content) {
                using Item = std::decay_t<decltype(content)>;
                if constexpr (std::is_same_v<Item, RtfTextItem>)
                    sink.text(content.text, content.format);
                else if constexpr (std::is_same_v<Item, RtfParagraphEndItem>)
                    sink.paragraphEnd(content.format);
                else if constexpr (std::is_same_v<Item, RtfPictureItem>)
                    sink.picture(content.picture, content.format);
                else
                    sink.table(*content);
            },
            item);
    }
    sink.documentEnd(cell.lastParagraph);
}

RtfParser::RtfParser(QByteArrayView rtf, RtfSink &sink)
    : rtf_(rtf)
    , sink_(sink)
    , tables_(sink)
{ }

void RtfParser::run()
{
    while (position_ < rtf_.size()) {
        if (state_.destination == Destination::Picture && !state_.skipped)
            readPictureData();
        if (position_ >= rtf_.size())
            break;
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
    tables_.endAll();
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
    const GroupState &outer = outerStates_.back();
    const bool picturesGroup = state_.destination == Destination::Picture && !state_.skipped
        && outer.destination != Destination::Picture;
    const bool indexEntryGroup = state_.destination == Destination::IndexEntry && !state_.skipped
        && outer.destination != Destination::IndexEntry;
    const int endingField = state_.field != outer.field ? state_.field : -1;
    if (picturesGroup)
        endPicture();
    state_ = outer;
    outerStates_.pop_back();
    if (indexEntryGroup)
        endIndexEntry();
    if (endingField >= 0)
        endField(endingField);
}

// The hexadecimal digits of a picture, read in one go: they are most of a help file's bytes.
void RtfParser::readPictureData()
{
    const bool wanted = sink_.wantsPictureData();
    if (!wanted) {
        // The search and the index pass over pictures: a quick walk to where the digits end.
        static constexpr auto pictureDataChars = [] {
            std::array<bool, 256> chars {};
            for (const char c : std::string_view("0123456789abcdefABCDEF \r\n\t"))
                chars[static_cast<unsigned char>(c)] = true;
            return chars;
        }();
        while (position_ < rtf_.size()
               && pictureDataChars[static_cast<unsigned char>(rtf_[position_])])
            ++position_;
        return;
    }
    while (position_ < rtf_.size()) {
        const char c = rtf_[position_];
        const int value = hexValue(c);
        if (value >= 0) {
            if (pictureHighNibble_ < 0) {
                pictureHighNibble_ = value;
            } else {
                picture_.data.append(static_cast<char>(pictureHighNibble_ * 16 + value));
                pictureHighNibble_ = -1;
            }
        } else if (c != ' ' && c != '\r' && c != '\n' && c != '\t') {
            return;
        }
        ++position_;
    }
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
    // \* before a destination this reader knows does not leave the group out.
    if (std::exchange(starredWordAt_, -1) == wordStart - 1 && isKnownStarredDestination(word))
        state_.skipped = false;
    controlWord(word, parameter);
}

void RtfParser::controlWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "bin") {
        // Binary data is skipped whole, wherever it stands, or is the picture's data.
        if (!parameter || *parameter <= 0)
            return;
        const qsizetype length = std::min<qsizetype>(rtf_.size() - position_, *parameter);
        if (state_.destination == Destination::Picture && !state_.skipped
            && sink_.wantsPictureData())
            picture_.data.append(rtf_.sliced(position_, length));
        position_ += length;
        return;
    }
    if (state_.destination == Destination::FontTable) {
        fontTableWord(word, parameter);
        return;
    }
    if (state_.destination == Destination::ColourTable) {
        colourTableWord(word, parameter);
        return;
    }
    if (state_.skipped)
        return;
    if (state_.destination == Destination::Picture) {
        pictureWord(word, parameter);
        return;
    }
    if (destinationWord(word))
        return;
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
    if (state_.destination == Destination::FieldInstruction) {
        // A hand-written jump may give the switch unescaped; it is part of the instruction.
        if (word == "l")
            character(QChar(u'\\')), character(QChar(u'l')), character(QChar(u' '));
        return;
    }
    if (state_.destination == Destination::IndexEntry) {
        // A "see also" text, a bookmark for a range of pages and a reading are no part of the
        // entry; the characters' look, paragraphs and cells do not end it.
        if (word == "txe" || word == "rxe" || word == "yxe")
            state_.skipped = true;
        else if (word == "par")
            character(QChar(u' '));
        else
            characterWord(word);
        return;
    }
    if (word == "par" || word == "sect" || word == "page") {
        paragraph();
        return;
    }
    if (formatWord(word, parameter) || paragraphWord(word, parameter) || tableWord(word, parameter))
        return;
    characterWord(word);
}

// Words that open a group of their own kind: tables of fonts and colours, fields, pictures.
bool RtfParser::destinationWord(QByteArrayView word)
{
    if (word == "fonttbl") {
        // Its text (the font names) is not shown, but which fonts have a fixed pitch is kept.
        state_.destination = Destination::FontTable;
        state_.skipped = true;
    } else if (word == "colortbl") {
        state_.destination = Destination::ColourTable;
        state_.skipped = true;
        colours_.clear();
        red_ = green_ = blue_ = 0;
        colourGiven_ = false;
    } else if (word == "field") {
        if (fields_.size() < maximumFields) {
            fields_.emplace_back();
            state_.field = static_cast<int>(fields_.size()) - 1;
        }
    } else if (word == "fldinst") {
        if (state_.field >= 0)
            state_.destination = Destination::FieldInstruction;
        else
            state_.skipped = true;
    } else if (word == "fldrslt") {
        if (state_.field >= 0) {
            const QString address
                = hyperlinkAddress(fields_[static_cast<std::size_t>(state_.field)].instruction);
            if (!address.isEmpty())
                state_.format.link = address;
        }
    } else if (word == "xe") {
        if (state_.destination != Destination::IndexEntry) {
            indexEntry_ = QStringList {QString()};
            indexEntryLength_ = 0;
        }
        state_.destination = Destination::IndexEntry;
    } else if (word == "pict") {
        state_.destination = Destination::Picture;
        picture_ = RtfPicture();
        pictureHighNibble_ = -1;
    } else if (word == "shppict") {
        // The picture a word processor writes twice, for older readers in \nonshppict.
    } else if (word == "nesttableprops") {
        state_.nestedTableProperties = true;
    } else {
        return false;
    }
    return true;
}

bool RtfParser::pictureWord(QByteArrayView word, std::optional<int> parameter)
{
    using Format = RtfPicture::Format;
    const int size = std::clamp(parameter.value_or(0), 0, maximumPictureDimension);
    const int scale = std::clamp(parameter.value_or(100), 1, maximumPictureScale);
    if (word == "pngblip")
        picture_.format = Format::Png;
    else if (word == "jpegblip")
        picture_.format = Format::Jpeg;
    else if (word == "dibitmap")
        picture_.format = Format::DeviceIndependentBitmap;
    else if (word == "wbitmap")
        picture_.format = Format::DeviceBitmap;
    else if (word == "wmetafile" || word == "emfblip" || word == "macpict" || word == "pmmetafile")
        picture_.format = Format::Metafile;
    else if (word == "picw")
        picture_.width = size;
    else if (word == "pich")
        picture_.height = size;
    else if (word == "picwgoal")
        picture_.goalWidth = std::min(size, maximumTwips);
    else if (word == "pichgoal")
        picture_.goalHeight = std::min(size, maximumTwips);
    else if (word == "picscalex")
        picture_.scaleX = scale;
    else if (word == "picscaley")
        picture_.scaleY = scale;
    else if (word == "wbmbitspixel")
        picture_.bitsPerPixel = size;
    else if (word == "wbmwidthbytes")
        picture_.bytesPerLine = size;
    else
        return false;
    return true;
}

bool RtfParser::formatWord(QByteArrayView word, std::optional<int> parameter)
{
    RtfCharFormat &format = state_.format;
    const bool on = parameter.value_or(1) != 0;
    if (word == "b") {
        format.bold = on;
    } else if (word == "i") {
        format.italic = on;
    } else if (word == "ulnone") {
        format.underline = false;
    } else if (word.startsWith("ul") && word != "ulc") {
        format.underline = on;
    } else if (word == "fs") {
        format.halfPoints = parameter.value_or(0) > 0 ? std::min(*parameter, maximumHalfPoints)
                                                      : RtfCharFormat().halfPoints;
    } else if (word == "f") {
        format.font = parameter.value_or(-1);
    } else if (word == "strike") {
        format.strikeOut = on;
    } else if (word == "cf") {
        format.colour = parameter.value_or(0);
    } else if (word == "highlight" || word == "cb") {
        format.background = parameter.value_or(0);
    } else if (word == "plain") {
        // \plain resets the characters' look, not the link they are part of.
        QString link = std::move(format.link);
        format = RtfCharFormat();
        format.link = std::move(link);
    } else {
        return false;
    }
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
    else if (word == "intbl")
        paragraph.tableLevel = std::max(paragraph.tableLevel, 1);
    else if (word == "itap")
        paragraph.tableLevel = std::clamp(parameter.value_or(1), 0, RtfTableBuilder::maximumLevel);
    else
        return false;
    return true;
}

// The level a nested table's cell and row marks and row definition belong to.
int RtfParser::nestedLevel() const
{
    return std::max(2, state_.paragraph.tableLevel);
}

bool RtfParser::tableWord(QByteArrayView word, std::optional<int> parameter)
{
    const int twips = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    RtfCellDefinition &cell = tables_.cellBeingDefined();
    using Side = RtfCellDefinition::Side;
    if (word == "cell" || word == "nestcell") {
        flush();
        tables_.endCell(word == "cell" ? 1 : nestedLevel(), openParagraph_);
        openParagraph_ = RtfParagraphFormat();
    } else if (word == "row" || word == "nestrow") {
        flush();
        tables_.endRow(word == "row" ? 1 : nestedLevel());
        openParagraph_ = RtfParagraphFormat();
    } else if (word == "trowd") {
        tables_.startRowDefinition(state_.nestedTableProperties ? nestedLevel() : 1);
    } else if (word == "trgaph") {
        tables_.setGap(std::max(0, twips));
    } else if (word == "cellx") {
        tables_.endCellDefinition(
            std::clamp(parameter.value_or(0), -4 * maximumTwips, 4 * maximumTwips));
    } else if (word == "clbrdrt") {
        tables_.selectBorder(Side::Top);
    } else if (word == "clbrdrl") {
        tables_.selectBorder(Side::Left);
    } else if (word == "clbrdrb") {
        tables_.selectBorder(Side::Bottom);
    } else if (word == "clbrdrr") {
        tables_.selectBorder(Side::Right);
    } else if (word.startsWith("brdr") || word.startsWith("trbrdr") || word == "box") {
        RtfBorder *border = tables_.selectedBorder();
        if (word.startsWith("trbrdr") || word == "box" || word == "brdrt" || word == "brdrl"
            || word == "brdrb" || word == "brdrr")
            tables_.selectBorder(-1); // the borders of rows and paragraphs are not drawn
        else if (border && word == "brdrw")
            border->width = std::clamp(parameter.value_or(0), 0, 255);
        else if (border && word == "brdrcf")
            border->rgb = rgbOf(parameter.value_or(0));
        else if (border)
            border->drawn = word != "brdrnone" && word != "brdrnil" && word != "brdrtbl";
    } else if (word == "clcbpat") {
        cell.shadingRgb = rgbOf(parameter.value_or(0));
    } else if (word == "clmgf") {
        cell.firstOfMerge = true;
    } else if (word == "clmrg") {
        cell.merged = true;
    } else if (word == "clvmgf") {
        cell.firstOfVerticalMerge = true;
    } else if (word == "clvmrg") {
        cell.verticallyMerged = true;
    } else if (word == "clpadl" || word == "clpadt" || word == "clpadb" || word == "clpadr") {
        // Word processors write the top padding as \clpadl and the left one as \clpadt.
        const Side side = word == "clpadl" ? Side::Top
            : word == "clpadt"             ? Side::Left
            : word == "clpadb"             ? Side::Bottom
                                           : Side::Right;
        cell.padding[side] = std::max(0, twips);
    } else {
        return false;
    }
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
    static constexpr std::array<Named, 12> named {{{"line", u'\u2028'},
                                                   {"tab", u'\t'},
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
        starredWordAt_ = state_.skipped ? -1 : position_;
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
    case ':':
        indexSubentry();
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
    if (state_.destination == Destination::ColourTable) {
        if (c == u';')
            endColourEntry();
        return;
    }
    if (state_.skipped || skipsFallback() || isNoText(c))
        return;
    if (state_.destination == Destination::IndexEntry) {
        if (indexEntry_.isEmpty())
            indexEntry_.append(QString());
        if (indexEntryLength_++ < maximumIndexEntryLength)
            indexEntry_.last().append(c);
        return;
    }
    if (state_.destination == Destination::FieldInstruction) {
        QString &instruction = fields_[static_cast<std::size_t>(state_.field)].instruction;
        if (instruction.size() < maximumInstructionLength)
            instruction.append(c);
        return;
    }
    if (state_.destination != Destination::Text)
        return;
    if (tables_.level()
        != std::clamp(state_.paragraph.tableLevel, 0, RtfTableBuilder::maximumLevel)) {
        flush();
        tables_.enterLevel(state_.paragraph.tableLevel);
    }
    if (!pendingText_.isEmpty() && !(pendingFormat_ == state_.format))
        flush();
    pendingFormat_ = state_.format;
    pendingText_.append(c);
    openParagraph_ = state_.paragraph;
}

void RtfParser::paragraph()
{
    flush();
    tables_.enterLevel(state_.paragraph.tableLevel);
    tables_.output().paragraphEnd(state_.paragraph);
    openParagraph_ = RtfParagraphFormat();
}

void RtfParser::endPicture()
{
    flush();
    tables_.enterLevel(state_.paragraph.tableLevel);
    RtfPicture picture = std::exchange(picture_, RtfPicture());
    RtfCharFormat format = state_.format;
    tables_.output().picture(picture, format);
    openParagraph_ = state_.paragraph;
}

// \: in an index entry starts a subentry; in a field's instruction it is the colon that does.
void RtfParser::indexSubentry()
{
    if (state_.skipped || skipsFallback())
        return;
    if (state_.destination == Destination::FieldInstruction) {
        character(QChar(u':'));
    } else if (state_.destination == Destination::IndexEntry
               && indexEntryLength_++ < maximumIndexEntryLength) {
        indexEntry_.append(QString());
    }
}

void RtfParser::endIndexEntry()
{
    const QStringList entry = tidiedIndexEntry(std::exchange(indexEntry_, {}));
    indexEntryLength_ = 0;
    if (!entry.isEmpty())
        sink_.indexEntry(entry);
}

void RtfParser::endField(int field)
{
    const QStringList entry = indexFieldEntry(fields_[static_cast<std::size_t>(field)].instruction);
    if (!entry.isEmpty())
        sink_.indexEntry(entry);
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
    tables_.output().text(pendingText_, format);
    pendingText_.clear();
}

} // namespace helpviewer
