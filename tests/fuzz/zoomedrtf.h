#pragma once

// The input of the targets that render a topic: the first byte chooses the zoom (50 % to
// 225 %), the rest is the topic's RTF.

#include "fuzzinput.h"

#include <QByteArrayView>
#include <QtGlobal>

namespace fuzz {

struct ZoomedRtf
{
    qreal scale;
    QByteArrayView rtf;
};

inline ZoomedRtf zoomedRtf(Input &input)
{
    const qreal scale = 0.5 + (input.byte() % 8) * 0.25;
    const auto rest = input.rest();
    return {scale, QByteArrayView(rest.data(), static_cast<qsizetype>(rest.size()))};
}

} // namespace fuzz
