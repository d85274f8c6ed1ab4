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
    m_inGroup = inGroup;
}

bool RtfShapeReader::frameWord(QByteArrayView word, std::optional<int> parameter)
{
    const int twips = std::clamp(parameter.value_or(0), -maximumTwips, maximumTwips);
    if (word == "shpleft")
        m_left = twips;
    else if (word == "shptop")
        m_top = twips;
    else if (word == "shpright")
        m_right = twips;
    else if (word == "shpbottom")
        m_bottom = twips;
    else
        return false;
    return true;
}

void RtfShapeReader::startPropertyName()
{
    m_propertyName.clear();
}

void RtfShapeReader::propertyNameCharacter(QChar c)
{
    if (m_propertyName.size() < maximumPropertyName)
        m_propertyName.append(c);
}

bool RtfShapeReader::valueIsPicture() const
{
    return m_propertyName.trimmed() == u"pib";
}

void RtfShapeReader::fitToFrame(RtfPicture &picture)
{
    m_contentShown = true;
    const int width = m_right - m_left;
    const int height = m_bottom - m_top;
    if (m_inGroup || width <= 0 || height <= 0 || width > maximumTwips || height > maximumTwips)
        return;
    picture.goalWidth = width;
    picture.goalHeight = height;
    picture.scaleX = picture.scaleY = 100;
}

} // namespace helpviewer
