// kordex-snapshots <folder>: renders every window of Kordex offscreen and writes one PNG file per
// window, named after the window, into the folder.

#include "tools/snapshots/snapshotfile.h"
#include "viewer/about/frminfo.h"
#include "viewer/catalogue/katalog.h"
#include "viewer/categories/kategoriefenster.h"
#include "viewer/categories/kategorietafeln.h"
#include "viewer/info/frminformationen.h"
#include "viewer/shell/frmhaupt.h"
#include "viewer/shell/parteifenster.h"

#include <QApplication>
#include <QDir>
#include <QTextStream>

using viewer::frmHaupt;
using viewer::frmInfo;
using viewer::frmInformationen;
using viewer::Kategoriefenster;
using viewer::Kategorietafel;
using viewer::kategorietafeln;
using viewer::Parteifenster;
namespace Katalog = viewer::Katalog;

int main(int argc, char *argv[])
{
    // Has to happen before QApplication is constructed, as that is when Qt loads its platform
    // plugin. A platform already chosen in the environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has by now removed the options it knows from argc and argv, so 2 means the
    // program name and the folder.
    if (argc != 2) {
        QTextStream(stderr) << "usage: kordex-snapshots <folder>" << Qt::endl;
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    if (!QDir().mkpath(ordner.path())) {
        QTextStream(stderr) << "cannot create " << ordner.path() << Qt::endl;
        return 1;
    }

    // The results below are joined with &= and not with &&, because &= evaluates its right side in
    // any case: after one failed file the remaining windows are still written, and the exit code
    // becomes 1.
    bool alleGespeichert = saveSnapshot(frmHaupt::zeigen(), ordner);
    for (const char *partei : {"frmGDI", "frmNod", "frmGDIuNod"})
        alleGespeichert &= saveSnapshot(Parteifenster::zeigen(QString::fromUtf8(partei)), ordner);
    // A category window added to these tables gets its picture without a change here.
    for (const Kategorietafel &tafel : kategorietafeln())
        alleGespeichert
            &= saveSnapshot(Kategoriefenster::zeigen(QString::fromUtf8(tafel.fenster)), ordner);

    // The information dialog with the entry whose cost is the longest text.
    auto *informationen
        = new frmInformationen(Katalog::eintrag(u"frmGDIuNodGebäude", u"Picture9")->werte);
    // saveSnapshot closes the window, and with this attribute closing also frees it; nothing else
    // here deletes it.
    informationen->setAttribute(Qt::WA_DeleteOnClose);
    alleGespeichert &= saveSnapshot(informationen, ordner);
    auto *info = new frmInfo;
    info->setAttribute(Qt::WA_DeleteOnClose);
    alleGespeichert &= saveSnapshot(info, ordner);
    return alleGespeichert ? 0 : 1;
}
