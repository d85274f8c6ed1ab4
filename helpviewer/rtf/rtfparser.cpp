#include "rtfparser.h"

#include "ansitext.h"
#include "rtfcharacters.h"
#include "rtfdestinations.h"
#include "rtfformatwords.h"
#include "symbolfonts.h"

#include <algorithm>
#include <utility>

namespace helpviewer {

namespace {

// Real texts nest a few levels deep; a damaged file of nothing but braces must not make the
// viewer keep a state for each of them.
constexpr std::size_t maximumNesting = 500;
// Word's bookmarks have at most 40 characters; a longer name is from a damaged file.
constexpr qsizetype maximumBookmarkName = 255;

} // namespace

RtfParser::RtfParser(QByteArrayView rtf, RtfSink &sink)
    : scanner_(rtf)
    , sink_(sink)
    , wantsText_(sink.wantsText())
    , text_(sink, styles_, state_.text)
{ }

void RtfParser::run()
{
    for (;;) {
        if (state_.destination == Destination::Picture && !state_.skipped) {
            scanner_.readData([this](QByteArrayView rtf, qsizetype position) {
                return picture_.readHexData(rtf, position, sink_.wantsPictureData());
            });
        }
        const RtfToken token = scanner_.next();
        switch (token.kind) {
        case RtfToken::Kind::End:
            text_.finish();
            return;
        case RtfToken::Kind::GroupStart:
            openGroup();
            break;
        case RtfToken::Kind::GroupEnd:
            closeGroup();
            break;
        case RtfToken::Kind::Word:
            // \* before a destination this reader knows does not leave the group out.
            if (std::exchange(starredWordAt_, -1) == token.start
                && isKnownStarredDestination(token.word))
                state_.skipped = false;
            controlWord(token.word, token.parameter);
            break;
        case RtfToken::Kind::Symbol:
            controlSymbol(token.byte);
            break;
        case RtfToken::Kind::Byte:
            byteCharacter(token.byte);
            break;
        case RtfToken::Kind::BinaryData:
            binaryData(token.word);
            break;
        }
    }
}

void RtfParser::openGroup()
{
    fallbackToSkip_ = 0;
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
    const bool bookmarkGroup = state_.destination == Destination::BookmarkName
        && outer.destination != Destination::BookmarkName;
    const int endingField = state_.field != outer.field ? state_.field : -1;
    if (state_.shapeText && !outer.shapeText && text_.paragraphOpen() && !state_.text.footnote)
        text_.paragraph(); // the text box's last paragraph
    if (picturesGroup)
        endPicture();
    if (state_.text.footnote && !outer.text.footnote)
        text_.endFootnote();
    state_ = outer;
    outerStates_.pop_back();
    if (indexEntryGroup)
        endIndexEntry();
    if (bookmarkGroup)
        endBookmark();
    if (endingField >= 0)
        endField(endingField);
}

void RtfParser::controlWord(QByteArrayView word, std::optional<int> parameter)
{
    if (state_.destination == Destination::FontTable) {
        styles_.fontTableWord(word, parameter);
        return;
    }
    if (state_.destination == Destination::ColourTable) {
        styles_.colourTableWord(word, parameter);
        return;
    }
    if (state_.destination == Destination::Shape
        || state_.destination == Destination::ShapePropertyName) {
        shapeWord(word, parameter);
        return;
    }
    if (state_.skipped)
        return;
    if (state_.destination == Destination::Picture) {
        picture_.pictureWord(word, parameter);
        return;
    }
    if (destinationWord(word))
        return;
    if (word == "deff") {
        styles_.setDefaultFont(parameter.value_or(0));
        return;
    }
    if (isSkippedDestination(word)) {
        state_.skipped = true;
        return;
    }
    if (word == "u") {
        unicodeCharacter(parameter);
        return;
    }
    if (skipsFallback())
        return;
    if (word == "uc") {
        state_.unicodeSkip = std::max(0, parameter.value_or(1));
        return;
    }
    if (state_.destination == Destination::BookmarkName)
        return; // the columns of a bookmark in a table do not matter
    if (state_.destination == Destination::FieldInstruction) {
        // A hand-written jump may give the switch unescaped; it is part of the instruction.
        if (word == "l")
            character(QChar(u'\\')), character(QChar(u'l')), character(QChar(u' '));
        return;
    }
    if (state_.destination == Destination::IndexEntry) {
        indexEntryWord(word);
        return;
    }
    if (word == "par" || word == "sect" || word == "page") {
        text_.paragraph();
        return;
    }
    if (word == "chftn") {
        footnoteNumber();
        return;
    }
    if (charFormatWord(state_.text.format, word, parameter))
        return;
    RtfTableBuilder *cellBorders = state_.text.footnote ? nullptr : &text_.tables();
    if (paragraphFormatWord(state_.text.paragraph, styles_, word, parameter)
        || borderWord(state_.text.paragraph, cellBorders, styles_, word, parameter)) {
        state_.text.paragraphEdit = ++paragraphEdits_;
        return;
    }
    if (tableWord(word, parameter))
        return;
    characterWord(word);
}

// Binary data is skipped, or is the picture's data.
void RtfParser::binaryData(QByteArrayView data)
{
    if (state_.destination == Destination::Picture && !state_.skipped && sink_.wantsPictureData())
        picture_.appendBinaryData(data);
}

void RtfParser::unicodeCharacter(std::optional<int> parameter)
{
    // A value outside 16 bits is no UTF-16 unit: the escape is dropped, fallback and all.
    const std::optional<QChar> c = unicodeEscape(parameter);
    if (!c)
        return;
    fallbackToSkip_ = 0;
    unicodeText(*c);
    fallbackToSkip_ = state_.unicodeSkip;
}

void RtfParser::indexEntryWord(QByteArrayView word)
{
    // A "see also" text, a bookmark for a range of pages and a reading are no part of the
    // entry; the characters' look, paragraphs and cells do not end it.
    if (word == "txe" || word == "rxe" || word == "yxe")
        state_.skipped = true;
    else if (word == "par")
        character(QChar(u' '));
    else
        characterWord(word);
}

// Words that open a group of their own kind: tables of fonts and colours, fields, pictures.
bool RtfParser::destinationWord(QByteArrayView word)
{
    if (word == "fonttbl") {
        // Its text (the font names) is not shown, but which fonts have a fixed pitch or are
        // symbol fonts is kept.
        state_.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        state_.destination = Destination::ColourTable;
        state_.skipped = true;
        styles_.startColourTable();
    } else if (word == "field") {
        if (const int field = fields_.open(); field >= 0)
            state_.field = field;
    } else if (word == "fldinst") {
        if (state_.field >= 0)
            state_.destination = Destination::FieldInstruction;
        else
            state_.skipped = true;
    } else if (word == "fldrslt") {
        if (state_.field >= 0) {
            const QString address = fields_.linkAddress(state_.field);
            if (!address.isEmpty())
                state_.text.format.link = address;
        }
    } else if (word == "bkmkstart") {
        state_.destination = Destination::BookmarkName;
        bookmarkName_.clear();
    } else if (word == "xe") {
        if (state_.destination != Destination::IndexEntry)
            indexEntry_.start();
        state_.destination = Destination::IndexEntry;
    } else if (word == "pict") {
        state_.destination = Destination::Picture;
        picture_.start();
    } else if (word == "shppict") {
        // The picture a word processor writes twice, for older readers in \nonshppict.
    } else if (word == "shp" || word == "shpgrp") {
        shape_.startShape(state_.shapeGroup);
        state_.shapeGroup = state_.shapeGroup || word == "shpgrp";
    } else if (word == "shpinst") {
        state_.destination = Destination::Shape;
        state_.skipped = true;
    } else if (word == "shprslt") {
        // A shape's look for older readers, a picture again or drawing commands.
        state_.skipped = shape_.contentShown();
    } else if (word == "nesttableprops") {
        state_.nestedTableProperties = true;
    } else if (word == "footnote") {
        startFootnote();
    } else if (word == "listtext" || word == "pntext") {
        state_.text.listLabel = true;
        text_.startListLabel();
    } else {
        return false;
    }
    return true;
}

// Of a shape's properties only its picture is read, at the size of the shape's frame.
void RtfParser::shapeWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "sn") {
        state_.destination = Destination::ShapePropertyName;
        state_.skipped = false;
        shape_.startPropertyName();
    } else if (word == "sv") {
        state_.destination = Destination::Shape;
        state_.skipped = true;
        state_.shapePicture = shape_.valueIsPicture();
    } else if (word == "pict" && state_.shapePicture) {
        state_.destination = Destination::Picture;
        state_.skipped = false;
        picture_.start();
    } else if (word == "shptxt") {
        startShapeText();
    } else if (!state_.shapeGroup) {
        shape_.frameWord(word, parameter);
    }
}

// A text box's text is shown where its shape stands, in paragraphs of its own.
void RtfParser::startShapeText()
{
    state_.destination = Destination::Text;
    state_.skipped = false;
    state_.shapeText = true;
    shape_.textShown();
    if (text_.paragraphOpen() && !state_.text.footnote)
        text_.paragraph();
}

// The level a nested table's cell and row marks and row definition belong to.
int RtfParser::nestedLevel() const
{
    return std::max(2, state_.text.paragraph.tableLevel);
}

bool RtfParser::tableWord(QByteArrayView word, std::optional<int> parameter)
{
    if (state_.text.footnote) {
        // A table in a footnote keeps its text, each cell a paragraph; its rows define nothing
        // for the topic's tables.
        const bool ends
            = word == "cell" || word == "nestcell" || word == "row" || word == "nestrow";
        if (ends)
            text_.paragraph();
        return ends;
    }
    if (word == "cell" || word == "nestcell") {
        text_.endCell(word == "cell" ? 1 : nestedLevel());
    } else if (word == "row" || word == "nestrow") {
        text_.endRow(word == "row" ? 1 : nestedLevel());
    } else if (word == "trowd") {
        text_.tables().startRowDefinition(state_.nestedTableProperties ? nestedLevel() : 1);
    } else {
        return rowDefinitionWord(text_.tables(), styles_, word, parameter);
    }
    return true;
}

bool RtfParser::characterWord(QByteArrayView word)
{
    const std::optional<QChar> c = namedCharacter(word);
    if (c)
        character(*c);
    return c.has_value();
}

void RtfParser::controlSymbol(char symbol)
{
    switch (symbol) {
    case '*':
        starredWordAt_ = state_.skipped ? -1 : scanner_.position();
        state_.skipped = true;
        return;
    case '\r':
    case '\n':
        if (!state_.skipped && state_.destination != Destination::FontTable
            && state_.destination != Destination::ShapePropertyName && !skipsFallback())
            text_.paragraph();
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

// A byte of the text, in the ANSI code page or in a symbol font's codes; inline, as most of a
// topic's bytes are its text.
inline void RtfParser::byteCharacter(char byte)
{
    const auto code = static_cast<unsigned char>(byte);
    if (code >= 0x20 && styles_.hasSymbolFonts()) {
        if (const SymbolFont font = symbolFont(); font != SymbolFont::None) {
            symbolCharacter(symbolFontCharacter(font, code));
            return;
        }
    }
    character(byte == '\t' ? QChar(u'\t') : ansiChar(byte));
}

// A \uN character: in a symbol font, a code of it (some writers add U+F000); in a list label,
// a private-use code is a symbol of a font the text does not name.
void RtfParser::unicodeText(QChar c)
{
    const char16_t u = c.unicode();
    const int privateUseCode = privateUseSymbolCode(u);
    const int code = privateUseCode >= 0 ? privateUseCode : u >= 0x20 && u <= 0xFF ? u : -1;
    if (const SymbolFont font = symbolFont(); font != SymbolFont::None && code >= 0)
        symbolCharacter(symbolFontCharacter(font, static_cast<unsigned char>(code)));
    else if (privateUseCode >= 0 && state_.text.listLabel)
        symbolCharacter(listLabelSymbol(static_cast<unsigned char>(privateUseCode)));
    else
        character(c);
}

// The symbol font the text's characters are in; the tables' own characters are no text.
SymbolFont RtfParser::symbolFont() const
{
    if (state_.destination != Destination::Text && state_.destination != Destination::IndexEntry)
        return SymbolFont::None;
    return styles_.symbolFontOf(state_.text.format);
}

void RtfParser::symbolCharacter(char32_t c)
{
    if (!QChar::requiresSurrogates(c)) {
        character(QChar(c));
        return;
    }
    if (state_.skipped || skipsFallback())
        return;
    appendCharacter(QChar(QChar::highSurrogate(c)));
    appendCharacter(QChar(QChar::lowSurrogate(c)));
}

bool RtfParser::skipsFallback()
{
    if (fallbackToSkip_ <= 0)
        return false;
    --fallbackToSkip_;
    return true;
}

// Where a character of the text goes; inline, as it is on the way of every character.
inline void RtfParser::appendCharacter(QChar c)
{
    switch (state_.destination) {
    case Destination::Text:
        if (!state_.text.format.hidden && wantsText_)
            text_.character(c);
        return;
    case Destination::IndexEntry:
        indexEntry_.append(c);
        return;
    case Destination::FieldInstruction:
        fields_.appendToInstruction(state_.field, c);
        return;
    case Destination::FontTable:
        styles_.fontTableCharacter(c);
        return;
    case Destination::ShapePropertyName:
        shape_.propertyNameCharacter(c);
        return;
    case Destination::BookmarkName:
        if (bookmarkName_.size() < maximumBookmarkName)
            bookmarkName_.append(c);
        return;
    case Destination::ColourTable:
    case Destination::Picture:
    case Destination::Shape:
        return;
    }
}

void RtfParser::character(QChar c)
{
    if (state_.destination == Destination::ColourTable) {
        if (c == u';')
            styles_.endColourEntry();
        return;
    }
    if (state_.skipped || skipsFallback() || isNoText(c))
        return;
    appendCharacter(c);
}

void RtfParser::endPicture()
{
    RtfPicture picture = picture_.take();
    if (state_.shapePicture)
        shape_.fitToFrame(picture);
    text_.picture(picture);
}

void RtfParser::startFootnote()
{
    if (state_.text.footnote)
        return; // a note in a note is part of it
    text_.startFootnote();
    state_.text.footnote = true;
    state_.text.format.link.clear(); // the note is no part of a link it stands in
    state_.text.paragraph.tableLevel = 0;
    state_.text.paragraphEdit = ++paragraphEdits_;
}

// \chftn: the number of the footnote that follows, or, in a note, of that note.
void RtfParser::footnoteNumber()
{
    for (const QChar digit : QString::number(text_.footnoteNumber()))
        character(digit);
}

// \: in an index entry starts a subentry; in a field's instruction it is the colon that does.
void RtfParser::indexSubentry()
{
    if (state_.skipped || skipsFallback())
        return;
    if (state_.destination == Destination::FieldInstruction) {
        character(QChar(u':'));
    } else if (state_.destination == Destination::IndexEntry) {
        indexEntry_.startSubentry();
    }
}

void RtfParser::endIndexEntry()
{
    const QStringList entry = indexEntry_.take();
    if (!entry.isEmpty())
        sink_.indexEntry(entry);
}

// The name marks where the text goes on; in a footnote, where the note is shown.
void RtfParser::endBookmark()
{
    const QString name = bookmarkName_.trimmed();
    if (!name.isEmpty() && wantsText_)
        text_.bookmark(name);
}

void RtfParser::endField(int field)
{
    const QStringList entry = fields_.indexEntry(field);
    if (!entry.isEmpty())
        sink_.indexEntry(entry);
}

} // namespace helpviewer
