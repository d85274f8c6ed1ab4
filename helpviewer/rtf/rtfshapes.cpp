/*
 * Gathers one shape's frame, picture and description, and gives the picture out once. The frame's
 * words must come before keepPicture, which sizes the picture at once; the description may come
 * later, as takePicture reads it last.
 */
#include "rtfshapes.h"

#include "rtfformatwords.h"

#include <algorithm>
#include <utility>

namespace helpviewer {

void RtfShapeReader::startShape(bool inGroup)
{
    *this = RtfShapeReader();
    m_inGroup = inGroup;
}

bool RtfShapeReader::frameWord(QByteArrayView word, std::optional<int> parameter)
{
    // A word without a number counts as 0; the bounds keep the subtractions in fitToFrame small.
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

bool RtfShapeReader::valueIsPicture() const
{
    return m_properties.nameIs(u"pib");
}

void RtfShapeReader::keepPicture(RtfPicture picture)
{
    m_contentShown = true;
    fitToFrame(picture);
    m_picture = std::move(picture);
}

std::optional<RtfPicture> RtfShapeReader::takePicture()
{
    // The exchange leaves none behind, so a second call returns nothing, while contentShown stays
    // true until the next startShape.
    std::optional<RtfPicture> picture = std::exchange(m_picture, std::nullopt);
    if (picture && picture->description.isEmpty())
        picture->description = m_properties.description();
    return picture;
}

void RtfShapeReader::fitToFrame(RtfPicture &picture) const
{
    const int width = m_right - m_left;
    const int height = m_bottom - m_top;
    // An empty or reversed frame leaves the picture's own size: left 500 and right 200 give -300.
    if (m_inGroup || width <= 0 || height <= 0 || width > maximumTwips || height > maximumTwips)
        return;
    picture.goalWidth = width;
    picture.goalHeight = height;
    picture.scaleX = picture.scaleY = 100;
}

} // namespace helpviewer
