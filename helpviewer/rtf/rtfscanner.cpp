#include "rtfscanner.h"

#include "rtfcharacters.h"

#include <algorithm>

namespace helpviewer {

// After a backslash: a control word, a control symbol or a hexadecimal escape.
std::optional<RtfToken> RtfScanner::control(qsizetype start)
{
    if (position_ >= rtf_.size())
        return std::nullopt; // a backslash at the very end
    if (!isRtfLetter(rtf_[position_])) {
        const char symbol = rtf_[position_++];
        if (symbol == '\'')
            return hexEscape(start);
        return token(RtfToken::Kind::Symbol, start, symbol);
    }
    const qsizetype wordStart = position_;
    while (position_ < rtf_.size() && isRtfLetter(rtf_[position_]))
        ++position_;
    const QByteArrayView word = rtf_.sliced(wordStart, position_ - wordStart);
    const std::optional<int> parameter = readControlParameter(rtf_, position_);
    if (word == "bin")
        return binaryData(start, parameter);
    return token(RtfToken::Kind::Word, start, 0, word, parameter);
}

std::optional<RtfToken> RtfScanner::hexEscape(qsizetype start)
{
    if (position_ + 2 > rtf_.size()) {
        position_ = rtf_.size(); // cut off at the end of the text
        return std::nullopt;
    }
    const int high = hexValue(rtf_[position_]);
    const int low = hexValue(rtf_[position_ + 1]);
    if (high < 0 || low < 0)
        return std::nullopt;
    position_ += 2;
    return token(RtfToken::Kind::Byte, start, static_cast<char>(high * 16 + low));
}

// The data is taken whole, wherever it stands: its bytes are no syntax.
RtfToken RtfScanner::binaryData(qsizetype start, std::optional<int> length)
{
    const qsizetype size
        = length && *length > 0 ? std::min<qsizetype>(rtf_.size() - position_, *length) : 0;
    const QByteArrayView data = rtf_.sliced(position_, size);
    position_ += size;
    return token(RtfToken::Kind::BinaryData, start, 0, data);
}

} // namespace helpviewer
