#pragma once

#include <QByteArrayView>
#include <QString>
#include <optional>
#include <vector>

namespace helpviewer {

struct RtfCharFormat
{
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int halfPoints = 24;
    int font = -1; // number in the font table; -1 the document's default font
    bool monospace = false; // the font is of the "modern" family (fixed pitch); set on output
    bool strikeOut = false;
    int colour = 0; // index in the colour table; 0 the reader's own colour
    int background = 0; // the same for the background
    // Set on output from the colour table: 0xRRGGBB, or -1 for the reader's own colour.
    int foregroundRgb = -1;
    int backgroundRgb = -1;

    friend bool operator==(const RtfCharFormat &, const RtfCharFormat &) = default;
};

enum class RtfAlignment { Left, Centre, Right, Justify };

// Spacing and indents in twips, as RTF gives them.
struct RtfParagraphFormat
{
    RtfAlignment alignment = RtfAlignment::Left;
    int spaceBefore = 0;
    int spaceAfter = 0;
    int leftIndent = 0;
    int rightIndent = 0;
    int firstLineIndent = 0; // relative to leftIndent, negative for a hanging indent
};

// Receives what the parser finds. Tabs come as '\t' and line breaks as U+2028 inside the text.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    virtual void text(const QString &text, const RtfCharFormat &format) = 0;
    virtual void paragraphEnd(const RtfParagraphFormat &format) = 0;
    // The text's last paragraph, which no \par ends.
    virtual void documentEnd(const RtfParagraphFormat &format) = 0;
};

class RtfParser
{
public:
    RtfParser(QByteArrayView rtf, RtfSink &sink);
    void run();

private:
    struct GroupState
    {
        RtfCharFormat format;
        RtfParagraphFormat paragraph;
        int unicodeSkip = 1;
        bool skipped = false;
        bool fontTable = false;
        bool colourTable = false;
    };

    void openGroup();
    void closeGroup();
    void readControl();
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    void fontTableWord(QByteArrayView word, std::optional<int> parameter);
    void colourTableWord(QByteArrayView word, std::optional<int> parameter);
    void endColourEntry();
    int rgbOf(int colour) const;
    bool formatWord(QByteArrayView word, std::optional<int> parameter);
    bool paragraphWord(QByteArrayView word, std::optional<int> parameter);
    bool characterWord(QByteArrayView word);
    void controlSymbol(char symbol);
    void hexEscape();
    void character(QChar c);
    bool skipsFallback();
    void paragraph();
    void flush();

    QByteArrayView rtf_;
    qsizetype position_ = 0;
    RtfSink &sink_;
    GroupState state_;
    std::vector<GroupState> outerStates_;
    std::size_t groupsBeyondNesting_ = 0;
    int fallbackToSkip_ = 0;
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
};

} // namespace helpviewer
