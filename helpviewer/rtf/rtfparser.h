#pragma once

#include "rtfcontent.h"
#include "rtfsink.h"
#include "rtftablebuilder.h"

#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace helpviewer {

class RtfParser
{
public:
    RtfParser(QByteArrayView rtf, RtfSink &sink);
    void run();

private:
    enum class Destination { Text, FontTable, ColourTable, Picture, FieldInstruction, IndexEntry };

    struct GroupState
    {
        RtfCharFormat format;
        RtfParagraphFormat paragraph;
        int unicodeSkip = 1;
        bool skipped = false;
        Destination destination = Destination::Text;
        int field = -1; // index in fields_ of the field this group belongs to
        bool nestedTableProperties = false;
    };

    struct Field
    {
        QString instruction;
    };

    void openGroup();
    void closeGroup();
    void readControl();
    void readPictureData();
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    bool destinationWord(QByteArrayView word);
    void fontTableWord(QByteArrayView word, std::optional<int> parameter);
    void colourTableWord(QByteArrayView word, std::optional<int> parameter);
    bool pictureWord(QByteArrayView word, std::optional<int> parameter);
    void endColourEntry();
    int rgbOf(int colour) const;
    bool formatWord(QByteArrayView word, std::optional<int> parameter);
    bool paragraphWord(QByteArrayView word, std::optional<int> parameter);
    bool tableWord(QByteArrayView word, std::optional<int> parameter);
    bool characterWord(QByteArrayView word);
    void controlSymbol(char symbol);
    void hexEscape();
    void character(QChar c);
    bool skipsFallback();
    void paragraph();
    void endPicture();
    void indexSubentry();
    void endField(int field);
    void endIndexEntry();
    void flush();
    int nestedLevel() const;

    QByteArrayView rtf_;
    qsizetype position_ = 0;
    RtfSink &sink_;
    GroupState state_;
    std::vector<GroupState> outerStates_;
    std::size_t groupsBeyondNesting_ = 0;
    int fallbackToSkip_ = 0;
    qsizetype starredWordAt_ = -1; // where a control word after \* starts
    QString pendingText_;
    RtfCharFormat pendingFormat_;
    RtfParagraphFormat openParagraph_;
    int defaultFont_ = 0;
    int fontBeingDefined_ = -1;
    std::vector<int> monospaceFonts_;
    std::vector<int> colours_; // 0xRRGGBB, -1 for an "auto" entry
    int red_ = 0;
    int green_ = 0;
    int blue_ = 0;
    bool colourGiven_ = false;
    std::vector<Field> fields_;
    QStringList indexEntry_; // the levels of the {\xe} entry being read
    qsizetype indexEntryLength_ = 0;
    RtfPicture picture_;
    int pictureHighNibble_ = -1;
    RtfTableBuilder tables_;
};

} // namespace helpviewer
