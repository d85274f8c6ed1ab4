// The help viewer's RTF rendering over arbitrary bytes, laid out and painted as the topic view
// shows it: a topic must lay out in bounded time and memory, which fuzz_rtf, never laying the
// document out, cannot see. tools/ci/fuzz.sh runs it with libFuzzer's -timeout and
// -rss_limit_mb set to catch slow and fat inputs. Whatever the topic holds, the images the page
// keeps have a bounded number of pixels.

#include "fuzzapplication.h"
#include "fuzzinput.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtfpictures.h"
#include "zoomedrtf.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <cstddef>
#include <cstdint>

namespace {

// The size of the topic view in a window as the viewer opens it.
constexpr QSize viewport(700, 600);

// The pixels of the distinct images the page holds, however often each is shown.
qint64 keptPixels(QTextDocument &document)
{
    QSet<QString> names;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat())
                names.insert(format.toImageFormat().name());
        }
    }
    qint64 pixels = 0;
    for (const QString &name : names) {
        const QPixmap pixmap
            = document.resource(QTextDocument::ImageResource, QUrl(name)).value<QPixmap>();
        pixels += qint64(pixmap.width()) * pixmap.height();
    }
    return pixels;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    fuzz::ensureGuiApplication();
    fuzz::Input input(data, size);
    const auto [scale, rtf] = fuzz::zoomedRtf(input);

    QTextDocument document;
    helpviewer::renderRtf(rtf, document, scale);
    document.setTextWidth(viewport.width());
    const QSizeF laidOut = document.documentLayout()->documentSize();
    FUZZ_CHECK(laidOut.width() > 0 && laidOut.height() > 0);
    // The first screen of the topic, as the view paints it.
    QImage screen(viewport, QImage::Format_ARGB32_Premultiplied);
    screen.fill(Qt::white);
    QPainter painter(&screen);
    document.drawContents(&painter, QRectF(QPointF(0, 0), QSizeF(viewport)));
    painter.end();
    // The pictures' budget, and the one tiny box for every picture beyond it.
    FUZZ_CHECK(keptPixels(document) <= helpviewer::RtfPictureDecoder::pixelBudget + 8 * 8);
    return 0;
}
