// Draws every picture of both programs and writes it, at its size and at twice its size, into
// viewer/assets/images and editor/assets/images of the repository named on the command line.
//   artwork <repository root>
//   artwork --contact-sheet <file.png> [--double] [--only <part of the names>]
#include "tools/artwork/renderer.h"

#include <QGuiApplication>
#include <QTextStream>

int main(int argc, char *argv[])
{
    // Nothing is shown: the pictures are drawn into images.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList args = app.arguments().mid(1);

    if (args.size() >= 2 && args.first() == QLatin1String("--contact-sheet")) {
        const int scale = args.contains(QLatin1String("--double")) ? 2 : 1;
        const qsizetype only = args.indexOf(QLatin1String("--only"));
        const QString filter = only > 0 && only + 1 < args.size() ? args.at(only + 1) : QString();
        if (!artwork::contactSheet(scale, filter).save(args.at(1))) {
            err << "cannot write " << args.at(1) << Qt::endl;
            return 1;
        }
        return 0;
    }
    if (args.size() != 1) {
        err << "usage: artwork <repository root> | --contact-sheet <file.png> [--double] [--only "
               "<text>]"
            << Qt::endl;
        return 2;
    }
    const QDir root(args.first());
    if (!root.exists(QStringLiteral("viewer")) || !root.exists(QStringLiteral("editor"))) {
        err << root.absolutePath() << " is not the repository root (no viewer and editor folders)"
            << Qt::endl;
        return 2;
    }
    QStringList written;
    QString error;
    const bool ok = artwork::writeAll(root, &written, &error);
    out << "wrote " << written.size() << " pictures" << Qt::endl;
    if (!ok) {
        err << error << Qt::endl;
        return 1;
    }
    return 0;
}
