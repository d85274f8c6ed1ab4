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
    : m_scanner(rtf)
    , m_sink(sink)
    , m_wantsText(sink.wantsText())
    , m_text(sink, m_styles, m_state.text)
{ }

void RtfParser::run()
{
    for (;;) {
        if (m_state.destination == Destination::Picture && !m_state.skipped) {
            m_scanner.readData([this](QByteArrayView rtf, qsizetype position) {
                return m_picture.readHexData(rtf, position, m_sink.wantsPictureData());
            });
        }
        const RtfToken token = m_scanner.next();
        switch (token.kind) {
        case RtfToken::Kind::End:
            showShapePicture(); // of a shape that was never closed
            m_text.finish();
            return;
        case RtfToken::Kind::GroupStart:
            openGroup();
            break;
        case RtfToken::Kind::GroupEnd:
            closeGroup();
            break;
        case RtfToken::Kind::Word:
            // \* before a destination this reader knows does not leave the group out, but in a
            // description's text no such group is read.
            if (std::exchange(m_starredWordAt, -1) == token.start
                && isKnownStarredDestination(token.word)
                && m_state.destination != Destination::ShapePropertyValue)
                m_state.skipped = false;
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
    m_fallbackToSkip = 0;
    if (m_outerStates.size() >= maximumNesting) {
        ++m_groupsBeyondNesting;
        return;
    }
    m_outerStates.push_back(m_state);
}

void RtfParser::closeGroup()
{
    m_fallbackToSkip = 0;
    if (m_groupsBeyondNesting > 0) {
        --m_groupsBeyondNesting;
        return;
    }
    if (m_outerStates.empty())
        return; // a stray closing brace: nothing to restore
    const GroupState &outer = m_outerStates.back();
    const bool picturesGroup = m_state.destination == Destination::Picture && !m_state.skipped
        && outer.destination != Destination::Picture;
    const bool indexEntryGroup = m_state.destination == Destination::IndexEntry && !m_state.skipped
        && outer.destination != Destination::IndexEntry;
    const bool bookmarkGroup = m_state.destination == Destination::BookmarkName
        && outer.destination != Destination::BookmarkName;
    const int endingField = m_state.field != outer.field ? m_state.field : -1;
    // The shape's properties, {\*\shpinst}, end (for a shape in a group, those of the group).
    const bool shapePropertiesGroup = m_state.destination == Destination::Shape
        && !m_state.pictureProperties && outer.destination != Destination::Shape;
    if (m_state.shapeText && !outer.shapeText && m_text.paragraphOpen() && !m_state.text.footnote)
        m_text.paragraph(); // the text box's last paragraph
    if (picturesGroup)
        endPicture();
    if (shapePropertiesGroup)
        showShapePicture();
    if (m_state.text.footnote && !outer.text.footnote)
        m_text.endFootnote();
    m_state = outer;
    m_outerStates.pop_back();
    if (indexEntryGroup)
        endIndexEntry();
    if (bookmarkGroup)
        endBookmark();
    if (endingField >= 0)
        endField(endingField);
}

void RtfParser::controlWord(QByteArrayView word, std::optional<int> parameter)
{
    if (m_state.destination == Destination::FontTable) {
        m_styles.fontTableWord(word, parameter);
        return;
    }
    if (m_state.destination == Destination::ColourTable) {
        m_styles.colourTableWord(word, parameter);
        return;
    }
    if (m_state.destination == Destination::Shape
        || m_state.destination == Destination::ShapePropertyName) {
        shapeWord(word, parameter);
        return;
    }
    if (m_state.destination == Destination::ShapePropertyValue) {
        shapePropertyValueWord(word, parameter);
        return;
    }
    if (m_state.skipped)
        return;
    if (m_state.destination == Destination::Picture) {
        if (word == "picprop")
            startPictureProperties();
        else
            m_picture.pictureWord(word, parameter);
        return;
    }
    if (destinationWord(word))
        return;
    if (word == "deff") {
        m_styles.setDefaultFont(parameter.value_or(0));
        return;
    }
    if (isSkippedDestination(word)) {
        m_state.skipped = true;
        return;
    }
    if (unicodeWord(word, parameter))
        return;
    if (m_state.destination == Destination::BookmarkName)
        return; // the columns of a bookmark in a table do not matter
    if (m_state.destination == Destination::FieldInstruction) {
        // A hand-written jump may give the switch unescaped; it is part of the instruction.
        if (word == "l")
            character(QChar(u'\\')), character(QChar(u'l')), character(QChar(u' '));
        return;
    }
    if (m_state.destination == Destination::IndexEntry) {
        indexEntryWord(word);
        return;
    }
    if (word == "par" || word == "sect" || word == "page") {
        m_text.paragraph();
        return;
    }
    if (word == "chftn") {
        footnoteNumber();
        return;
    }
    if (charFormatWord(m_state.text.format, word, parameter))
        return;
    RtfTableBuilder *cellBorders = m_state.text.footnote ? nullptr : &m_text.tables();
    if (paragraphFormatWord(m_state.text.paragraph, m_styles, word, parameter)
        || borderWord(m_state.text.paragraph, cellBorders, m_styles, word, parameter)) {
        m_state.text.paragraphEdit = ++m_paragraphEdits;
        return;
    }
    if (tableWord(word, parameter))
        return;
    characterWord(word);
}

// Binary data is skipped, or is the picture's data.
void RtfParser::binaryData(QByteArrayView data)
{
    if (m_state.destination == Destination::Picture && !m_state.skipped
        && m_sink.wantsPictureData())
        m_picture.appendBinaryData(data);
}

void RtfParser::unicodeCharacter(std::optional<int> parameter)
{
    // A value outside 16 bits is no UTF-16 unit: the escape is dropped, fallback and all.
    const std::optional<QChar> c = unicodeEscape(parameter);
    if (!c)
        return;
    m_fallbackToSkip = 0;
    unicodeText(*c);
    m_fallbackToSkip = m_state.unicodeSkip;
}

void RtfParser::indexEntryWord(QByteArrayView word)
{
    // A "see also" text, a bookmark for a range of pages and a reading are no part of the
    // entry; the characters' look, paragraphs and cells do not end it.
    if (word == "txe" || word == "rxe" || word == "yxe")
        m_state.skipped = true;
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
        m_state.destination = Destination::FontTable;
    } else if (word == "colortbl") {
        m_state.destination = Destination::ColourTable;
        m_state.skipped = true;
        m_styles.startColourTable();
    } else if (word == "field") {
        if (const int field = m_fields.open(); field >= 0)
            m_state.field = field;
    } else if (word == "fldinst") {
        if (m_state.field >= 0)
            m_state.destination = Destination::FieldInstruction;
        else
            m_state.skipped = true;
    } else if (word == "fldrslt") {
        if (m_state.field >= 0) {
            const QString address = m_fields.linkAddress(m_state.field);
            if (!address.isEmpty())
                m_state.text.format.link = address;
        }
    } else if (word == "bkmkstart") {
        m_state.destination = Destination::BookmarkName;
        m_bookmarkName.clear();
    } else if (word == "xe") {
        if (m_state.destination != Destination::IndexEntry)
            m_indexEntry.start();
        m_state.destination = Destination::IndexEntry;
    } else if (word == "pict") {
        m_state.destination = Destination::Picture;
        m_picture.start();
    } else if (word == "shppict") {
        // The picture a word processor writes twice, for older readers in \nonshppict.
    } else if (word == "shp" || word == "shpgrp") {
        showShapePicture(); // of a shape before it in the same group
        m_shape.startShape(m_state.shapeGroup);
        m_state.shapeGroup = m_state.shapeGroup || word == "shpgrp";
    } else if (word == "shpinst") {
        m_state.destination = Destination::Shape;
        m_state.skipped = true;
    } else if (word == "shprslt") {
        // A shape's look for older readers, a picture again or drawing commands.
        m_state.skipped = m_shape.contentShown();
    } else if (word == "nesttableprops") {
        m_state.nestedTableProperties = true;
    } else if (word == "footnote") {
        startFootnote();
    } else if (word == "listtext" || word == "pntext") {
        m_state.text.listLabel = true;
        m_text.startListLabel();
    } else {
        return false;
    }
    return true;
}

// Of a shape's properties only its picture is read, at the size of the shape's frame, and its
// description.
void RtfParser::shapeWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "sn") {
        m_state.destination = Destination::ShapePropertyName;
        m_state.skipped = false;
        shapeProperties().startName();
    } else if (word == "sv") {
        const bool description = shapeProperties().startValue();
        m_state.destination = description ? Destination::ShapePropertyValue : Destination::Shape;
        m_state.skipped = !description;
        m_state.shapePicture = !m_state.pictureProperties && m_shape.valueIsPicture();
    } else if (m_state.pictureProperties) {
        // A picture's own properties hold neither a picture nor a frame.
    } else if (word == "pict" && m_state.shapePicture) {
        m_state.destination = Destination::Picture;
        m_state.skipped = false;
        m_picture.start();
    } else if (word == "shptxt") {
        startShapeText();
    } else if (!m_state.shapeGroup) {
        m_shape.frameWord(word, parameter);
    }
}

// A description is plain text: characters, escaped or named, and nothing that opens a group of
// its own kind.
void RtfParser::shapePropertyValueWord(QByteArrayView word, std::optional<int> parameter)
{
    if (!m_state.skipped && !unicodeWord(word, parameter))
        characterWord(word);
}

// \u and \uc, and a word in the fallback after a \u, which stands for its character: whether
// the word was one of them.
bool RtfParser::unicodeWord(QByteArrayView word, std::optional<int> parameter)
{
    if (word == "u") {
        unicodeCharacter(parameter);
        return true;
    }
    if (skipsFallback())
        return true;
    if (word == "uc") {
        m_state.unicodeSkip = std::max(0, parameter.value_or(1));
        return true;
    }
    return false;
}

// The properties being read: a picture's own in its {\*\picprop}, else the shape's.
RtfShapeProperties &RtfParser::shapeProperties()
{
    return m_state.pictureProperties ? m_picture.properties() : m_shape.properties();
}

void RtfParser::startPictureProperties()
{
    m_state.destination = Destination::Shape;
    m_state.skipped = true;
    m_state.pictureProperties = true;
}

// A shape's picture is shown once the shape's properties end, with the description they give.
void RtfParser::showShapePicture()
{
    if (std::optional<RtfPicture> picture = m_shape.takePicture())
        m_text.picture(*picture);
}

// A text box's text is shown where its shape stands, in paragraphs of its own.
void RtfParser::startShapeText()
{
    m_state.destination = Destination::Text;
    m_state.skipped = false;
    m_state.shapeText = true;
    m_shape.textShown();
    if (m_text.paragraphOpen() && !m_state.text.footnote)
        m_text.paragraph();
}

// The level a nested table's cell and row marks and row definition belong to.
int RtfParser::nestedLevel() const
{
    return std::max(2, m_state.text.paragraph.tableLevel);
}

bool RtfParser::tableWord(QByteArrayView word, std::optional<int> parameter)
{
    if (m_state.text.footnote) {
        // A table in a footnote keeps its text, each cell a paragraph; its rows define nothing
        // for the topic's tables.
        const bool ends
            = word == "cell" || word == "nestcell" || word == "row" || word == "nestrow";
        if (ends)
            m_text.paragraph();
        return ends;
    }
    if (word == "cell" || word == "nestcell") {
        m_text.endCell(word == "cell" ? 1 : nestedLevel());
    } else if (word == "row" || word == "nestrow") {
        m_text.endRow(word == "row" ? 1 : nestedLevel());
    } else if (word == "trowd") {
        m_text.tables().startRowDefinition(m_state.nestedTableProperties ? nestedLevel() : 1);
    } else {
        return rowDefinitionWord(m_text.tables(), m_styles, word, parameter);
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
        m_starredWordAt = m_state.skipped ? -1 : m_scanner.position();
        m_state.skipped = true;
        return;
    case '\r':
    case '\n':
        if (!m_state.skipped && m_state.destination != Destination::FontTable
            && m_state.destination != Destination::ShapePropertyName
            && m_state.destination != Destination::ShapePropertyValue && !skipsFallback())
            m_text.paragraph();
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
    if (code >= 0x20 && m_styles.hasSymbolFonts()) {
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
    else if (privateUseCode >= 0 && m_state.text.listLabel)
        symbolCharacter(listLabelSymbol(static_cast<unsigned char>(privateUseCode)));
    else
        character(c);
}

// The symbol font the text's characters are in; the tables' own characters are no text.
SymbolFont RtfParser::symbolFont() const
{
    if (m_state.destination != Destination::Text && m_state.destination != Destination::IndexEntry)
        return SymbolFont::None;
    return m_styles.symbolFontOf(m_state.text.format);
}

void RtfParser::symbolCharacter(char32_t c)
{
    if (!QChar::requiresSurrogates(c)) {
        character(QChar(c));
        return;
    }
    if (m_state.skipped || skipsFallback())
        return;
    appendCharacter(QChar(QChar::highSurrogate(c)));
    appendCharacter(QChar(QChar::lowSurrogate(c)));
}

bool RtfParser::skipsFallback()
{
    if (m_fallbackToSkip <= 0)
        return false;
    --m_fallbackToSkip;
    return true;
}

// Where a character of the text goes; inline, as it is on the way of every character.
inline void RtfParser::appendCharacter(QChar c)
{
    switch (m_state.destination) {
    case Destination::Text:
        if (!m_state.text.format.hidden && m_wantsText)
            m_text.character(c);
        return;
    case Destination::IndexEntry:
        m_indexEntry.append(c);
        return;
    case Destination::FieldInstruction:
        m_fields.appendToInstruction(m_state.field, c);
        return;
    case Destination::FontTable:
        m_styles.fontTableCharacter(c);
        return;
    case Destination::ShapePropertyName:
        shapeProperties().nameCharacter(c);
        return;
    case Destination::ShapePropertyValue:
        shapeProperties().valueCharacter(c);
        return;
    case Destination::BookmarkName:
        if (m_bookmarkName.size() < maximumBookmarkName)
            m_bookmarkName.append(c);
        return;
    case Destination::ColourTable:
    case Destination::Picture:
    case Destination::Shape:
        return;
    }
}

void RtfParser::character(QChar c)
{
    if (m_state.destination == Destination::ColourTable) {
        if (c == u';')
            m_styles.endColourEntry();
        return;
    }
    if (m_state.skipped || skipsFallback() || isNoText(c))
        return;
    appendCharacter(c);
}

void RtfParser::endPicture()
{
    RtfPicture picture = m_picture.take();
    if (m_state.shapePicture) {
        showShapePicture(); // a shape holding two pictures shows both
        m_shape.keepPicture(std::move(picture));
    } else
        m_text.picture(picture);
}

void RtfParser::startFootnote()
{
    if (m_state.text.footnote)
        return; // a note in a note is part of it
    m_text.startFootnote();
    m_state.text.footnote = true;
    m_state.text.format.link.clear(); // the note is no part of a link it stands in
    m_state.text.paragraph.tableLevel = 0;
    m_state.text.paragraphEdit = ++m_paragraphEdits;
}

// \chftn: the number of the footnote that follows, or, in a note, of that note.
void RtfParser::footnoteNumber()
{
    for (const QChar digit : QString::number(m_text.footnoteNumber()))
        character(digit);
}

// \: in an index entry starts a subentry; in a field's instruction it is the colon that does.
void RtfParser::indexSubentry()
{
    if (m_state.skipped || skipsFallback())
        return;
    if (m_state.destination == Destination::FieldInstruction) {
        character(QChar(u':'));
    } else if (m_state.destination == Destination::IndexEntry) {
        m_indexEntry.startSubentry();
    }
}

void RtfParser::endIndexEntry()
{
    const QStringList entry = m_indexEntry.take();
    if (!entry.isEmpty())
        m_sink.indexEntry(entry);
}

// The name marks where the text goes on; in a footnote, where the note is shown.
void RtfParser::endBookmark()
{
    const QString name = m_bookmarkName.trimmed();
    if (!name.isEmpty() && m_wantsText)
        m_text.bookmark(name);
}

void RtfParser::endField(int field)
{
    const QStringList entry = m_fields.indexEntry(field);
    if (!entry.isEmpty())
        m_sink.indexEntry(entry);
}

} // namespace helpviewer
