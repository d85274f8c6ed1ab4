// quirnal-snapshots <folder>: renders the windows of Quirnal offscreen, the main window with a
// small example project open, and writes one PNG file per window, named after it, into the
// folder.

#include "editor/about/frminfo.h"
#include "editor/shell/frmhaupt.h"
#include "editor/topics/frmrtfotxt.h"
#include "editor/topics/frmrtfthema.h"
#include "editor/topics/frmtxtthema.h"
#include "tools/snapshots/snapshotfile.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// The example of the help's topic on the project file, as Quirnal writes it.
bool beispielprojektSchreiben(const QString &datei)
{
    QFile projekt(datei);
    if (!projekt.open(QIODevice::WriteOnly))
        return false;
    const QByteArray zeilen
        = "PAGELORN\r\nRTF\r\nBeispiel\r\n\r\nStart\r\n\r\n[Start]\r\n"
          "C:\\Hilfe\\start.rtf\r\n\r\n[Anhang]\r\nC:\\Hilfe\\anhang.rtf\r\n\r\n";
    return projekt.write(zeilen) == zeilen.size();
}

} // namespace

using namespace editor;

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: quirnal-snapshots <folder>" << Qt::endl;
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    const QTemporaryDir arbeitsordner;
    if (!QDir().mkpath(ordner.path()) || !arbeitsordner.isValid()) {
        QTextStream(stderr) << "cannot create " << ordner.path() << Qt::endl;
        return 1;
    }

    const QString projekt = arbeitsordner.filePath(QStringLiteral("beispiel.qrp"));
    if (!beispielprojektSchreiben(projekt)) {
        QTextStream(stderr) << "cannot write " << projekt << Qt::endl;
        return 1;
    }
    frmHaupt haupt;
    haupt.dateiOeffnen(projekt);
    // The path a reader on the programs' own platform would see beside the example.
    haupt.findChild<QLineEdit *>(QStringLiteral("txtNameHilfedatei"))
        ->setText(QStringLiteral("C:\\Hilfe\\beispiel.pgl"));
    bool alleGespeichert = saveSnapshot(&haupt, ordner);

    frmRTFoTXT art(helpformat::rtfHelp);
    alleGespeichert &= saveSnapshot(&art, ordner);
    frmRTFThema rtf(haupt);
    alleGespeichert &= saveSnapshot(&rtf, ordner);
    frmTXTThema txt(haupt);
    alleGespeichert &= saveSnapshot(&txt, ordner);
    frmInfo info;
    // The name it carries once shown the way the menu shows it.
    info.setObjectName(QStringLiteral("frmInfo"));
    alleGespeichert &= saveSnapshot(&info, ordner);
    return alleGespeichert ? 0 : 1;
}
