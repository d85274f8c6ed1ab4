/*
 * Turns catalogue rows into images. render() paints backdrop and scene onto a transparent canvas
 * and passes it on for reduction to the stored depth; writeAll() saves the results as PNG files
 * under the paths from storedPath(), and contactSheet() lays them out on one sheet. No state is
 * kept between calls.
 */
#include "tools/artwork/renderer.h"

#include "tools/artwork/style.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace artwork {

namespace {

void drawBackdrop(QPainter &p, Backdrop backdrop, QSizeF size)
{
    switch (backdrop) {
    case Backdrop::Sand:
        style::sand(p, size);
        break;
    case Backdrop::Water:
        style::water(p, size);
        break;
    case Backdrop::ButtonGrey:
        p.fillRect(QRectF(QPointF(0, 0), size), QColor(192, 192, 192));
        break;
    case Backdrop::None:
        break;
    }
}

} // namespace

QImage render(const Artwork &artwork, int scale)
{
    QImage canvas(artwork.size * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        // The inner block ends the painter before the canvas is read for conversion.
        QPainter p(&canvas);
        // Blended edge pixels would not be among the fixed 16 colours, so smoothing is off for
        // that depth.
        p.setRenderHint(QPainter::Antialiasing, artwork.depth != Depth::Palette16);
        // The painter is scaled, not the finished picture: a 30 by 32 scene still works in its own
        // units while filling 60 by 64 pixels with real detail.
        p.scale(scale, scale);
        drawBackdrop(p, artwork.backdrop, QSizeF(artwork.size));
        artwork.draw(p, QSizeF(artwork.size));
    }
    // Palette matching compares colours as stored, not premultiplied.
    return convertToDepth(canvas.convertToFormat(QImage::Format_ARGB32), artwork.depth,
                          artwork.backdrop == Backdrop::None);
}

QString storedPath(const Artwork &artwork, int scale)
{
    const QString program
        = artwork.program == Program::Viewer ? QStringLiteral("viewer") : QStringLiteral("editor");
    const QString suffix = scale == 1 ? QString() : QStringLiteral("@%1x").arg(scale);
    return QStringLiteral("%1/assets/images/%2%3.png")
        .arg(program, QString::fromLatin1(artwork.name), suffix);
}

bool writeAll(const QDir &repositoryRoot, QStringList *written, QString *error)
{
    for (const Artwork &artwork : artworks()) {
        for (const int scale : {1, 2}) {
            const QString path = repositoryRoot.filePath(storedPath(artwork, scale));
            if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
                *error = QStringLiteral("cannot create the folder of %1").arg(path);
                return false;
            }
            QImageWriter writer(path, "png");
            if (!writer.write(render(artwork, scale))) {
                *error = QStringLiteral("%1: %2").arg(path, writer.errorString());
                return false;
            }
            // Added after a successful write, so on failure the list still names what was stored
            // before.
            written->append(path);
        }
    }
    return true;
}

QImage contactSheet(int scale, const QString &filter)
{
    constexpr int columns = 6;
    constexpr int cell = 300;
    constexpr int captionHeight = 30;
    QList<const Artwork *> shown;
    for (const Artwork &artwork : artworks()) {
        if (QString::fromLatin1(artwork.name).contains(filter))
            shown.append(&artwork);
    }
    const int rows = int((shown.size() + columns - 1) / columns);
    // At least one row is kept, so a filter that matches nothing gives an empty grey sheet, not an
    // image of height zero.
    QImage sheet(columns * cell, std::max(1, rows) * (cell + captionHeight), QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(11);
    p.setFont(font);
    for (int i = 0; i < int(shown.size()); ++i) {
        const QImage picture = render(*shown[i], scale);
        // the largest whole-number enlargement that fits the cell; large pictures are reduced
        const int zoom = std::min((cell - 10) / picture.width(), (cell - 10) / picture.height());
        // A 30 by 32 picture gets zoom min(290 / 30, 290 / 32) = 9 and is shown at 270 by 288. A
        // 266 by 400 picture gets zoom 0 and is shrunk to a height of 290.
        const QSize size = zoom >= 1
            ? picture.size() * zoom
            : picture.size().scaled(cell - 10, cell - 10, Qt::KeepAspectRatio);
        const QRect box((i % columns) * cell, (i / columns) * (cell + captionHeight), cell, cell);
        p.drawImage(QRect(box.center() - QPoint(size.width() / 2, size.height() / 2), size),
                    picture);
        p.drawText(QRect(box.left(), box.bottom() - 2, cell, captionHeight),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromLatin1(shown[i]->name));
    }
    return sheet;
}

} // namespace artwork
