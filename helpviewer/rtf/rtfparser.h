#pragma once

#include "rtfcontent.h"
#include "rtffields.h"
#include "rtffootnotes.h"
#include "rtfpicturereader.h"
#include "rtfshapes.h"
#include "rtfsink.h"
#include "rtfstyletables.h"
#include "rtftablebuilder.h"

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
    };

    struct GroupState
    {
        RtfCharFormat format;
        RtfParagraphFormat paragraph;
        int unicodeSkip = 1;
        bool skipped = false;
        Destination destination = Destination::Text;
        int field = -1; // index in fields_ of the field this group belongs to
        bool nestedTableProperties = false;
        bool footnote = false; // the text is a footnote's, shown after the topic's
        bool listLabel = false; // a list's bullet or number, as word processors write it
        bool shapeGroup = false; // in a group of drawing shapes
        bool shapePicture = false; // in the value of a shape's picture property
        bool shapeText = false; // in a text box's text
        // Which change made `paragraph` what it is: a new number for each change.
        std::uint64_t paragraphEdit = 0;
    };

    void openGroup();
    void closeGroup();
    void readControl();
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    void binaryData(std::optional<int> length);
    bool destinationWord(QByteArrayView word);
    void unicodeCharacter(std::optional<int> parameter);
    void indexEntryWord(QByteArrayView word);
    bool tableWord(QByteArrayView word, std::optional<int> parameter);
    bool characterWord(QByteArrayView word);
    void controlSymbol(char symbol);
    void hexEscape();
    void byteCharacter(char byte);
    void unicodeText(QChar c);
    SymbolFont symbolFont() const;
    void symbolCharacter(char32_t c);
    void character(QChar c);
    void appendCharacter(QChar c);
    void textCharacter(QChar c);
    bool skipsFallback();
    void paragraph();
    void endOpenParagraph();
    void keepOpenParagraph();
    void endPicture();
    void indexSubentry();
    void endField(int field);
    void endIndexEntry();
    void flush();
    void shapeWord(QByteArrayView word, std::optional<int> parameter);
    void startShapeText();
    int nestedLevel() const;
    RtfSink &output();
    void startFootnote();
    void endFootnote();
    void footnoteNumber();

    QByteArrayView rtf_;
    qsizetype position_ = 0;
    RtfSink &sink_;
    bool wantsText_; // the index reads only the entries
    GroupState state_;
    std::vector<GroupState> outerStates_;
    std::size_t groupsBeyondNesting_ = 0;
    int fallbackToSkip_ = 0;
    qsizetype starredWordAt_ = -1; // where a control word after \* starts
    QString pendingText_;
    RtfCharFormat pendingFormat_;
    RtfParagraphFormat openParagraph_;
    bool listLabelStarted_ = false; // the list label being read has shown a character
    static constexpr std::uint64_t noParagraphEdit = ~std::uint64_t(0);
    std::uint64_t openParagraphEdit_ = noParagraphEdit; // the change openParagraph_ holds
    std::uint64_t paragraphEdits_ = 0;
    RtfStyleTables styles_;
    RtfFields fields_; // the fields of GroupState::field
    RtfIndexEntryText indexEntry_; // the {\xe} entry being read
    RtfPictureReader picture_;
    RtfShapeReader shape_;
    RtfTableBuilder tables_;
    bool textSinceParagraph_ = false; // the topic's text, not a footnote's
    RtfFootnotes footnotes_;
};

} // namespace helpviewer
