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
        Shape, // a drawing shape's properties: only its picture is read
        ShapePropertyName,
        BookmarkName,
    };

    struct GroupState
    {
        RtfTextState text;
        int unicodeSkip = 1;
        bool skipped = false;
        Destination destination = Destination::Text;
        int field = -1; // index in fields_ of the field this group belongs to
        bool nestedTableProperties = false;
        bool shapeGroup = false; // in a group of drawing shapes
        bool shapePicture = false; // in the value of a shape's picture property
        bool shapeText = false; // in a text box's text
    };

    void openGroup();
    void closeGroup();
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    void binaryData(QByteArrayView data);
    bool destinationWord(QByteArrayView word);
    void unicodeCharacter(std::optional<int> parameter);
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
    void startShapeText();
    int nestedLevel() const;
    void startFootnote();
    void footnoteNumber();

    RtfScanner scanner_;
    RtfSink &sink_;
    bool wantsText_; // the index reads only the entries
    GroupState state_;
    std::vector<GroupState> outerStates_;
    std::size_t groupsBeyondNesting_ = 0;
    int fallbackToSkip_ = 0;
    qsizetype starredWordAt_ = -1; // where a control word after \* starts
    std::uint64_t paragraphEdits_ = 0; // the last number given to a paragraph's change
    RtfStyleTables styles_;
    RtfFields fields_; // the fields of GroupState::field
    RtfIndexEntryText indexEntry_; // the {\xe} entry being read
    QString bookmarkName_; // of the {\*\bkmkstart} being read
    RtfPictureReader picture_;
    RtfShapeReader shape_;
    RtfTextAssembler text_;
};

} // namespace helpviewer
