#include "tools/artwork/renderer.h"

#include <QFileInfo>
#include <QImageWriter>
#include <QPainter>

namespace artwork {

QImage render(const Artwork &artwork, int scale)
{
    QImage canvas(artwork.size * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHint(QPainter::Antialiasing, artwork.depth != Depth::Palette16);
        p.scale(scale, scale);
        artwork.draw(p, QSizeF(artwork.size));
    }
    // Palette matching compares colours as stored, not premultiplied.
    return convertToDepth(canvas.convertToFormat(QImage::Format_ARGB32), artwork.depth,
                          artwork.transparentBackground);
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
            written->append(path);
        }
    }
    return true;
}

QImage contactSheet(int scale)
{
    constexpr int columns = 8;
    constexpr int cell = 230;
    constexpr int captionHeight = 30;
    const auto all = artworks();
    const int rows = int((all.size() + columns - 1) / columns);
    QImage sheet(columns * cell, rows * (cell + captionHeight), QImage::Format_RGB32);
    sheet.fill(QColor(192, 192, 192));
    QPainter p(&sheet);
    QFont font = p.font();
    font.setPixelSize(10);
    p.setFont(font);
    for (int i = 0; i < int(all.size()); ++i) {
        const QImage picture = render(all[i], scale);
        const QSize shown = picture.size()
                                .scaled(QSize(cell - 10, cell - 10), Qt::KeepAspectRatio)
                                .boundedTo(picture.size() * (scale == 1 ? 3 : 1));
        const QPoint topLeft((i % columns) * cell + (cell - shown.width()) / 2,
                             (i / columns) * (cell + captionHeight) + (cell - shown.height()) / 2);
        p.drawImage(QRect(topLeft, shown), picture);
        p.drawText(QRect((i % columns) * cell, (i / columns) * (cell + captionHeight) + cell - 4,
                         cell, captionHeight),
                   Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap,
                   QString::fromLatin1(all[i].name));
    }
    return sheet;
}

} // namespace artwork
