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

    friend bool operator==(const RtfCharFormat &, const RtfCharFormat &) = default;
};

enum class RtfAlignment { Left, Centre, Right, Justify };

// Receives what the parser finds. Tabs come as '\t' and line breaks as U+2028 inside the text.
class RtfSink
{
public:
    virtual ~RtfSink() = default;
    virtual void text(const QString &text, const RtfCharFormat &format) = 0;
    virtual void paragraphEnd(RtfAlignment alignment) = 0;
    // The text's last paragraph, which no \par ends.
    virtual void documentEnd(RtfAlignment alignment) = 0;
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
        RtfAlignment alignment = RtfAlignment::Left;
        int unicodeSkip = 1;
        bool skipped = false;
    };

    void openGroup();
    void closeGroup();
    void readControl();
    void controlWord(QByteArrayView word, std::optional<int> parameter);
    bool formatWord(QByteArrayView word, std::optional<int> parameter);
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
    int fallbackToSkip_ = 0;
    QString pendingText_;
    RtfCharFormat pendingFormat_;
    RtfAlignment openParagraphAlignment_ = RtfAlignment::Left;
};

} // namespace helpviewer
