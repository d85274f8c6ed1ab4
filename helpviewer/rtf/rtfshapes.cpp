#include "rtfshapes.h"

#include "rtfformatwords.h"

#include <algorithm>

namespace helpviewer {

namespace {

// Longer than any property's name; the rest of a damaged one is not kept.
constexpr qsizetype maximumPropertyName = 32;

} // namespace

void RtfShapeReader::startShape(bool inGroup)
{
    *this = RtfShapeReader();
    inGroup_ = inGroup;
}

bool RtfShapeReader::frameWord(QByteArrayView word, std::optional<int> parameter)
{
    const int twips = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    if (word == "shpleft")
        left_ = twips;
    else if (word == "shptop")
        top_ = twips;
    else if (word == "shpright")
        right_ = twips;
    else if (word == "shpbottom")
        bottom_ = twips;
    else
        return false;
    return true;
}

void RtfShapeReader::startPropertyName()
{
    propertyName_.clear();
}

void RtfShapeReader::propertyNameCharacter(QChar c)
{
    if (propertyName_.size() < maximumPropertyName)
        propertyName_.append(c);
}

bool RtfShapeReader::valueIsPicture() const
{
    return propertyName_.trimmed() == u"pib";
}

void RtfShapeReader::fitToFrame(RtfPicture &picture)
{
    contentShown_ = true;
    const int width = right_ - left_;
    const int height = bottom_ - top_;
    if (inGroup_ || width <= 0 || height <= 0 || width > maximumTwips || height > maximumTwips)
        return;
    picture.goalWidth = width;
    picture.goalHeight = height;
    picture.scaleX = picture.scaleY = 100;
}

} // namespace helpviewer
