#pragma once

#include "rtfcontent.h"
#include "rtffields.h"
#include "rtfpicturereader.h"
#include "rtfscanner.h"
#include "rtfshapes.h"
#include "rtfsink.h"
#include "rtfstyletables.h"
#include "rtftextassembler.h"

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

namespace helpviewer {

class RtfParser
{
public:
    RtfParser(QByteArrayView rtf, RtfSink &sink);
    void run();

private:
    enum class Destination {
        Text,
        FontTable,
        ColourTable,
        Picture,
        FieldInstruction,
        IndexEntry,
        Shape, // a drawing shape's properties: only its picture and description are read
        ShapePropertyName,
        ShapePropertyValue, // the text of a picture's description
        BookmarkName,
    };

    struct GroupState
    {
        RtfTextState text;
        int unicodeSkip = 1;
        bool skipped = false;
        Destination destination = Destination::Text;
        int field = -1; // index in m_fields of the field this group belongs to
        bool nestedTableProperties = false;
        bool shapeGroup = false; // in a group of drawing shapes
        bool shapePicture = false; // in the value of a shape's picture property
        bool shapeText = false; // in a text box's text
        bool pictureProperties = false; // in a picture's {\*\picprop}: its own shape properties
    };

    void openGroup();
    void closeGroup();
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    void binaryData(QByteArrayView data);
    bool destinationWord(QByteArrayView word);
    void unicodeCharacter(std::optional<int> parameter);
    bool unicodeWord(QByteArrayView word, std::optional<int> parameter);
    void indexEntryWord(QByteArrayView word);
    bool tableWord(QByteArrayView word, std::optional<int> parameter);
    bool characterWord(QByteArrayView word);
    void controlSymbol(char symbol);
    void byteCharacter(char byte);
    void unicodeText(QChar c);
    SymbolFont symbolFont() const;
    void symbolCharacter(char32_t c);
    void character(QChar c);
    void appendCharacter(QChar c);
    bool skipsFallback();
    void endPicture();
    void indexSubentry();
    void endField(int field);
    void endIndexEntry();
    void endBookmark();
    void shapeWord(QByteArrayView word, std::optional<int> parameter);
    void shapePropertyValueWord(QByteArrayView word, std::optional<int> parameter);
    RtfShapeProperties &shapeProperties();
    void startPictureProperties();
    void showShapePicture();
    void startShapeText();
    int nestedLevel() const;
    void startFootnote();
    void footnoteNumber();

    RtfScanner m_scanner;
    RtfSink &m_sink;
    bool m_wantsText; // the index reads only the entries
    GroupState m_state;
    std::vector<GroupState> m_outerStates;
    std::size_t m_groupsBeyondNesting = 0;
    int m_fallbackToSkip = 0;
    qsizetype m_starredWordAt = -1; // where a control word after \* starts
    std::uint64_t m_paragraphEdits = 0; // the last number given to a paragraph's change
    RtfStyleTables m_styles;
    RtfFields m_fields; // the fields of GroupState::field
    RtfIndexEntryText m_indexEntry; // the {\xe} entry being read
    QString m_bookmarkName; // of the {\*\bkmkstart} being read
    RtfPictureReader m_picture;
    RtfShapeReader m_shape;
    RtfTextAssembler m_text;
};

} // namespace helpviewer
