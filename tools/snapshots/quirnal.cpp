// quirnal-snapshots <folder>: renders the main window of Quirnal offscreen with a small TXT help
// project open and writes it as frmHaupt.png into the folder.

#include "editor/shell/frmhaupt.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTextStream>

namespace {

// A project as the editor writes it: Neu, then three topics added in the TXT topic dialog.
const char16_t beispielprojekt[] = u"PAGELORN\n"
                                   u"TXT\n"
                                   u"Beispiel\n"
                                   u"Willkommen\n"
                                   u"Erste Schritte\n"
                                   u"Tastenkürzel\n"
                                   u"\n"
                                   u"\n"
                                   u"[Willkommen]\n"
                                   u"Diese Hilfe erklärt das Programm Schritt für Schritt.\n"
                                   u"\n"
                                   u"[Erste Schritte]\n"
                                   u"Wählen Sie im Menü Datei den Eintrag Neu.\n"
                                   u"Geben Sie dem Projekt einen Namen.\n"
                                   u"\n"
                                   u"[Tastenkürzel]\n"
                                   u"F1 öffnet die Hilfe, F5 speichert.\n"
                                   u"\n";

// Turns the literal into the bytes of a project file: line ends first, then the code page, then a
// single write. False means that a character has no place in the code page, or that the file could
// not be opened or fully written.
bool beispielSchreiben(const QString &datei)
{
    QString text = QString::fromUtf16(beispielprojekt);
    text.replace(u'\n', QStringLiteral("\r\n"));
    QStringEncoder ansi("windows-1252");
    // encode returns a lazy object that does its work when converted to QByteArray, so the type is
    // spelled out: with auto, hasError below would be asked before any character was encoded.
    const QByteArray bytes = ansi.encode(text);
    QFile file(datei);
    // hasError comes first, so that a text that cannot be encoded leaves no file behind.
    return !ansi.hasError() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

int main(int argc, char *argv[])
{
    // Must precede the QApplication, which picks its platform plugin on construction.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (argc != 2) {
        QTextStream(stderr) << "usage: quirnal-snapshots <folder>" << Qt::endl;
        return 2;
    }
    const QDir ordner(QString::fromLocal8Bit(argv[1]));
    // Declared before the window and therefore destroyed after it; its destructor removes the
    // folder with the project inside.
    const QTemporaryDir projektordner(QDir::tempPath() + QStringLiteral("/Hilfe-XXXXXX"));
    const QString projekt = projektordner.filePath(QStringLiteral("Beispiel.qrp"));
    // Evaluated from left to right: the project is written only once both folders exist.
    if (!QDir().mkpath(ordner.path()) || !projektordner.isValid() || !beispielSchreiben(projekt)) {
        QTextStream(stderr) << "cannot write " << ordner.path() << " or " << projekt << Qt::endl;
        return 1;
    }

    editor::frmHaupt fenster;
    fenster.dateiOeffnen(projekt);
    fenster.zeigen();
    // Lets the pending show and layout events run, so that grab sees the finished window.
    QCoreApplication::processEvents();
    const QString datei = ordner.filePath(fenster.objectName() + QStringLiteral(".png"));
    if (!fenster.grab().save(datei)) {
        QTextStream(stderr) << "cannot write " << datei << Qt::endl;
        return 1;
    }
    QTextStream(stdout) << datei << Qt::endl;
    return 0;
}
