#pragma once

// A drawing shape ({\shp}) as word processors write a picture or a text box that floats beside
// the text: its properties ({\sp{\sn name}{\sv value}}) hold the picture (the property "pib"),
// its frame the size the page gives it, and \shptxt the text box's text. The viewer shows the
// picture or the text where the shape is anchored.

#include "rtfcontent.h"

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

    void startPropertyName();
    void propertyNameCharacter(QChar c);
    // At \sv: whether the value is the shape's picture.
    bool valueIsPicture() const;

    // The picture at the size of the shape's frame, if it gives one.
    void fitToFrame(RtfPicture &picture);
    void textShown() { m_contentShown = true; }
    // Whether the shape's picture or text was shown: its result for older readers, the same
    // again, is then left out.
    bool contentShown() const { return m_contentShown; }

private:
    QString m_propertyName;
    bool m_inGroup = false;
    int m_left = 0;
    int m_top = 0;
    int m_right = 0;
    int m_bottom = 0;
    bool m_contentShown = false;
};

} // namespace helpviewer
