#pragma once

// A drawing shape ({\shp}) as word processors write a picture that floats beside the text:
// its properties ({\sp{\sn name}{\sv value}}) hold the picture (the property "pib"), and its
// frame the size the page gives it. The viewer shows the picture where the shape is anchored.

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
    // Whether the shape's picture was shown: its result for older readers is then left out.
    bool pictureShown() const { return pictureShown_; }

private:
    QString propertyName_;
    bool inGroup_ = false;
    int left_ = 0;
    int top_ = 0;
    int right_ = 0;
    int bottom_ = 0;
    bool pictureShown_ = false;
};

} // namespace helpviewer
