#pragma once

#include <QByteArrayView>
#include <optional>

namespace helpviewer {

struct RtfToken
{
    enum class Kind {
        End, // the source has ended
        GroupStart,
        GroupEnd,
        Word, // a control word and its parameter
        Symbol, // a control symbol other than a hexadecimal escape
        Byte, // a byte of text, written as it is or as a hexadecimal escape
        BinaryData, // the data of \binN
    };
    Kind kind = Kind::End;
    qsizetype start = 0; // where the token starts in the source
    char byte = 0; // of Byte and Symbol
    QByteArrayView word; // of Word; of BinaryData, the data
    std::optional<int> parameter; // of Word
};

// Reads RTF source token by token. Line ends of the source are no text and are passed over;
// a hexadecimal escape without its two digits is too.
class RtfScanner
{
public:
    explicit RtfScanner(QByteArrayView rtf)
        : m_rtf(rtf)
    { }

    // Inline, as most tokens of a topic are the bytes of its text.
    RtfToken next()
    {
        while (m_position < m_rtf.size()) {
            const qsizetype start = m_position;
            const char c = m_rtf[m_position++];
            switch (c) {
            case '{':
                return token(RtfToken::Kind::GroupStart, start);
            case '}':
                return token(RtfToken::Kind::GroupEnd, start);
            case '\\':
                if (std::optional<RtfToken> controlToken = control(start))
                    return *controlToken;
                break;
            case '\r':
            case '\n':
                break;
            default:
                return token(RtfToken::Kind::Byte, start, c);
            }
        }
        return token(RtfToken::Kind::End, m_position);
    }

    // Where the next token starts.
    qsizetype position() const { return m_position; }
    // Hands the source to a reader of data the syntax does not mark (a picture's hexadecimal
    // digits), which reads on from the position and returns where it stopped.
    template<typename Reader> void readData(Reader read) { m_position = read(m_rtf, m_position); }

private:
    static RtfToken token(RtfToken::Kind kind, qsizetype start, char byte = 0,
                          QByteArrayView word = {}, std::optional<int> parameter = {})
    {
        return RtfToken {kind, start, byte, word, parameter};
    }
    std::optional<RtfToken> control(qsizetype start);
    std::optional<RtfToken> hexEscape(qsizetype start);
    RtfToken binaryData(qsizetype start, std::optional<int> length);

    QByteArrayView m_rtf;
    qsizetype m_position = 0;
};

} // namespace helpviewer
