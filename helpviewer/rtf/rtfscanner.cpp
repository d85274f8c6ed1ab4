#include "rtfscanner.h"

#include "rtfcharacters.h"

#include <algorithm>

namespace helpviewer {

// After a backslash: a control word, a control symbol or a hexadecimal escape.
std::optional<RtfToken> RtfScanner::control(qsizetype start)
{
    if (m_position >= m_rtf.size())
        return std::nullopt; // a backslash at the very end
    if (!isRtfLetter(m_rtf[m_position])) {
        const char symbol = m_rtf[m_position++];
        if (symbol == '\'')
            return hexEscape(start);
        return token(RtfToken::Kind::Symbol, start, symbol);
    }
    const qsizetype wordStart = m_position;
    while (m_position < m_rtf.size() && isRtfLetter(m_rtf[m_position]))
        ++m_position;
    const QByteArrayView word = m_rtf.sliced(wordStart, m_position - wordStart);
    const std::optional<int> parameter = readControlParameter(m_rtf, m_position);
    if (word == "bin")
        return binaryData(start, parameter);
    return token(RtfToken::Kind::Word, start, 0, word, parameter);
}

std::optional<RtfToken> RtfScanner::hexEscape(qsizetype start)
{
    if (m_position + 2 > m_rtf.size()) {
        m_position = m_rtf.size(); // cut off at the end of the text
        return std::nullopt;
    }
    const int high = hexValue(m_rtf[m_position]);
    const int low = hexValue(m_rtf[m_position + 1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    m_position += 2;
    return token(RtfToken::Kind::Byte, start, static_cast<char>(high * 16 + low));
}

// The data is taken whole, wherever it stands: its bytes are no syntax.
RtfToken RtfScanner::binaryData(qsizetype start, std::optional<int> length)
{
    const qsizetype size
        = length && *length > 0 ? std::min<qsizetype>(m_rtf.size() - m_position, *length) : 0;
    const QByteArrayView data = m_rtf.sliced(m_position, size);
    m_position += size;
    return token(RtfToken::Kind::BinaryData, start, 0, data);
}

} // namespace helpviewer
