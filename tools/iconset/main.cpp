// Writes the icons of both programs for the desktop and for Windows, drawn by the artwork code:
//   iconset <output folder>
// gives <folder>/hicolor/<n>x<n>/apps/{kordex,quirnal}.png and <folder>/{kordex,quirnal}.ico.
#include "tools/iconset/iconset.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QTextStream>

namespace {

bool writeFile(const QString &path, const QByteArray &bytes, QTextStream &err)
{
    // The result is not tested here: a folder that cannot be made shows up as a failed open below.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // Comparing the byte count catches a short write, and flushing here brings buffered data out
    // while the error can still be reported.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        err << path << ": " << file.errorString() << Qt::endl;
        return false;
    }
    return true;
}

// Stops at the first failure and leaves the files written so far. The .ico comes last because it
// needs the images of all sizes.
bool writeIcons(const QDir &out, artwork::Program program, const QString &name, QTextStream &err)
{
    QList<QImage> images;
    for (const int size : iconset::iconSizes) {
        const QImage image = iconset::programIcon(program, size);
        // The first arg call fills both %1 places: size 48 and name kordex give
        // hicolor/48x48/apps/kordex.png.
        const QString path
            = out.filePath(QStringLiteral("hicolor/%1x%1/apps/%2.png").arg(size).arg(name));
        QDir().mkpath(QFileInfo(path).absolutePath());
        if (!image.save(path, "PNG")) {
            err << path << ": cannot write" << Qt::endl;
            return false;
        }
        images.append(image);
    }
    return writeFile(out.filePath(name + QStringLiteral(".ico")), iconset::icoFile(images), err);
}

} // namespace

int main(int argc, char *argv[])
{
    // Nothing is shown: the icons are drawn into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    // Asked from the application, which has taken out Qt's own options such as -platform; mid(1)
    // drops the program name.
    const QStringList args = app.arguments().mid(1);
    if (args.size() != 1) {
        err << "usage: iconset <output folder>" << Qt::endl;
        return 2;
    }
    const QDir out(args.first());
    // The && skips the editor's icons once the viewer's have failed.
    const bool ok = writeIcons(out, artwork::Program::Viewer, QStringLiteral("kordex"), err)
        && writeIcons(out, artwork::Program::Editor, QStringLiteral("quirnal"), err);
    return ok ? 0 : 1;
}
