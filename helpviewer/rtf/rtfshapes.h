#pragma once

// A drawing shape ({\shp}) as word processors write a picture or a text box that floats beside
// the text: its properties ({\sp{\sn name}{\sv value}}) hold the picture (the property "pib")
// and its description, its frame the size the page gives it, and \shptxt the text box's text.
// The viewer shows the picture or the text where the shape is anchored.

#include "rtfcontent.h"
#include "rtfshapeproperties.h"

#include <QByteArrayView>
#include <QString>
#include <optional>

namespace helpviewer {

class RtfShapeReader
{
public:
    // \shp or \shpgrp; shapes in a group give their frames in the group's own units.
    void startShape(bool inGroup);
    // Whether the word was one of a shape's frame.
    bool frameWord(QByteArrayView word, std::optional<int> parameter);

    RtfShapeProperties &properties() { return m_properties; }
    // At \sv: whether the value is the shape's picture.
    bool valueIsPicture() const;

    // The shape's picture, kept at the size of the shape's frame, if it gives one, until the
    // shape's properties end: its description may follow it.
    void keepPicture(RtfPicture picture);
    // The picture kept, with the shape's description unless it has its own; none if there is
    // none.
    std::optional<RtfPicture> takePicture();
    void textShown() { m_contentShown = true; }
    // Whether the shape's picture or text was shown: its result for older readers, the same
    // again, is then left out.
    bool contentShown() const { return m_contentShown; }

private:
    void fitToFrame(RtfPicture &picture) const;

    RtfShapeProperties m_properties;
    std::optional<RtfPicture> m_picture;
    bool m_inGroup = false;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_contentShown = false;
};

} // namespace helpviewer
