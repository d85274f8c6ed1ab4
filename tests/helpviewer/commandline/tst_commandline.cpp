/*
 * Checks how readHelpRequest turns a program's arguments into a help file and a topic. One table
 * test feeds it literal arguments with a made-up list of existing files; the other creates a real
 * file and lets common::nativeHelpViewerCall build the argument. In both, the test passes in the
 * check for an existing file, and its answers decide where the text is cut. The columns declared
 * in each _data function must match the names and types that the test of the same name fetches.
 */
#include "common/helpcall.h"
#include "helpviewer/commandline/commandline.h"

#include <QtTest>

using helpviewer::readHelpRequest;

class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void readsRequest_data();
    void readsRequest();
    void readsWhatTheHelpCallWrites_data();
    void readsWhatTheHelpCallWrites();
};

void TestCommandLine::readsRequest_data()
{
    QTest::addColumn<QStringList>("arguments");
    // The paths the lookup in readsRequest reports as present; an empty list stands for a missing
    // help file.
    QTest::addColumn<QStringList>("existingFiles");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("topic");

    QTest::newRow("one argument") << QStringList {"/opt/k/Kordex.pgl, Inhalt"}
                                  << QStringList {"/opt/k/Kordex.pgl"} << "/opt/k/Kordex.pgl"
                                  << "Inhalt";
    QTest::newRow("blanks in the folder")
        << QStringList {"/home/a b/Meine Programme/Kordex.pgl, GDI / Nod"}
        << QStringList {"/home/a b/Meine Programme/Kordex.pgl"}
        << "/home/a b/Meine Programme/Kordex.pgl"
        << "GDI / Nod";
    // The parts are joined again with single blanks before the cut: "/home/a b/Kordex.pgl,
    // Einheiten / Gebäude".
    QTest::newRow("split at blanks")
        << QStringList {"/home/a", "b/Kordex.pgl,", "Einheiten", "/", "Gebäude"}
        << QStringList {"/home/a b/Kordex.pgl"} << "/home/a b/Kordex.pgl"
        << "Einheiten / Gebäude";
    // Only a comma followed by a blank separates; the bare comma in "a,b" belongs to the path.
    QTest::newRow("comma without blank in the folder")
        << QStringList {"/x/a,b/quirnal.pgl, Keinen Namen"} << QStringList {"/x/a,b/quirnal.pgl"}
        << "/x/a,b/quirnal.pgl"
        << "Keinen Namen";
    // A cut at the first separator would give "/x/Hilfe", which does not exist, so the second one
    // counts.
    QTest::newRow("comma and blank in the file name")
        << QStringList {"/x/Hilfe, neu.pgl, Inhalt"} << QStringList {"/x/Hilfe, neu.pgl"}
        << "/x/Hilfe, neu.pgl"
        << "Inhalt";
    QTest::newRow("comma and blank in the file name, split")
        << QStringList {"/x/Hilfe,", "neu.pgl,", "Inhalt"} << QStringList {"/x/Hilfe, neu.pgl"}
        << "/x/Hilfe, neu.pgl"
        << "Inhalt";
    // Both "/x/a" and "/x/a, b" exist. Taking the shorter one would leave "b, c" as the topic.
    QTest::newRow("longest existing prefix wins")
        << QStringList {"/x/a, b, c"} << QStringList {"/x/a", "/x/a, b"} << "/x/a, b"
        << "c";
    // Past the existing file a further comma and blank is plain topic text.
    QTest::newRow("comma and blank in the topic")
        << QStringList {"/x/quirnal.pgl, Hilfedatei erstellen: Fehler 1, Teil 2"}
        << QStringList {"/x/quirnal.pgl"} << "/x/quirnal.pgl"
        << "Hilfedatei erstellen: Fehler 1, Teil 2";
    QTest::newRow("empty topic") << QStringList {"/x/k.pgl, "} << QStringList {"/x/k.pgl"}
                                 << "/x/k.pgl"
                                 << "";
    QTest::newRow("no topic") << QStringList {"/x/k.pgl"} << QStringList {"/x/k.pgl"} << "/x/k.pgl"
                              << "";
    // The text in front of "C:\Program" belongs to the viewer's own path and has to be dropped, or
    // no prefix would match the existing file.
    QTest::newRow("unquoted viewer path with blanks leaked in")
        << QStringList {"Files\\k\\pagelorn.exe", "C:\\Program", "Files\\k\\Kordex.pgl,", "Info"}
        << QStringList {"C:\\Program Files\\k\\Kordex.pgl"} << "C:\\Program Files\\k\\Kordex.pgl"
        << "Info";
    // With no existing file to go by, the cut comes after ".pgl", not at the first separator,
    // which would give "/weg/Hilfe".
    QTest::newRow("missing file: the path up to the help file's extension")
        << QStringList {"/weg/Hilfe, alt.pgl, Inhalt, Teil"} << QStringList {}
        << "/weg/Hilfe, alt.pgl"
        << "Inhalt, Teil";
    // Neither an existing file nor an extension helps here, so the first comma and blank is taken
    // and the later one stays in the topic.
    QTest::newRow("missing file: the first separator")
        << QStringList {"/weg/hilfe, Inhalt, Teil"} << QStringList {} << "/weg/hilfe"
        << "Inhalt, Teil";
    // Without a separator the boundary between two arguments can serve as the cut, provided the
    // file before it exists.
    QTest::newRow("file and topic as two arguments")
        << QStringList {"/x/Kordex.pgl", "Kosten"} << QStringList {"/x/Kordex.pgl"}
        << "/x/Kordex.pgl"
        << "Kosten";
    QTest::newRow("two arguments, comma and blank in the topic")
        << QStringList {"/x/quirnal.pgl", "Hilfedatei erstellen: Fehler 1, Teil 2"}
        << QStringList {"/x/quirnal.pgl"} << "/x/quirnal.pgl"
        << "Hilfedatei erstellen: Fehler 1, Teil 2";
    QTest::newRow("two arguments, topic split at blanks")
        << QStringList {"/x/Kordex.pgl", "Einheiten", "/", QStringLiteral("Gebäude")}
        << QStringList {"/x/Kordex.pgl"} << "/x/Kordex.pgl"
        << QStringLiteral("Einheiten / Gebäude");
    // "/home/a" exists as well, but the longer path wins; otherwise the topic would be
    // "b/Kordex.pgl Kosten".
    QTest::newRow("two arguments, file split at its blank")
        << QStringList {"/home/a", "b/Kordex.pgl", "Kosten"}
        << QStringList {"/home/a", "/home/a b/Kordex.pgl"} << "/home/a b/Kordex.pgl"
        << "Kosten";
    // The joined text is itself an existing file, so nothing is left over for a topic.
    QTest::newRow("split file that exists whole is not split again")
        << QStringList {"/home/a", "b/Kordex.pgl"}
        << QStringList {"/home/a", "/home/a b/Kordex.pgl"} << "/home/a b/Kordex.pgl"
        << "";
    // No boundary is confirmed by an existing file and there is no comma, so both arguments
    // together become the file name.
    QTest::newRow("two arguments, missing file: the whole text")
        << QStringList {"/weg/Kordex.pgl", "Kosten"} << QStringList {} << "/weg/Kordex.pgl Kosten"
        << "";
    // The file before the blank exists, yet a blank inside a single argument is no boundary.
    QTest::newRow("one argument is never split at a blank")
        << QStringList {"/x/Kordex.pgl Kosten"} << QStringList {"/x/Kordex.pgl"}
        << "/x/Kordex.pgl Kosten"
        << "";
    // The comma and blank is the cut even though the path before it does not exist and a shorter
    // one does.
    QTest::newRow("one argument, topic after a blank and a comma")
        << QStringList {"/x/Kordex.pgl Kosten, Preise"} << QStringList {"/x/Kordex.pgl"}
        << "/x/Kordex.pgl Kosten"
        << "Preise";
    QTest::newRow("nothing") << QStringList {} << QStringList {} << ""
                             << "";
}

void TestCommandLine::readsRequest()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, existingFiles);
    // The lookup compares whole strings, so a path counts as existing only when it is spelled
    // exactly as in the row.
    const auto request = readHelpRequest(
        arguments, [&](const QString &path) { return existingFiles.contains(path); });
    QTEST(request.helpFile, "helpFile");
    QTEST(request.topic, "topic");
}

// End to end with real files: the argument exactly as the programs' help call builds it.
void TestCommandLine::readsWhatTheHelpCallWrites_data()
{
    QTest::addColumn<QString>("folderName");
    QTest::addColumn<QString>("helpFile");
    QTest::addColumn<QString>("topic");
    QTest::newRow("plain folder") << "hilfe"
                                  << "Kordex.pgl"
                                  << "Einheiten / Gebäude";
    QTest::newRow("folder with blanks and comma") << "Meine Hilfe, Version 2"
                                                  << "quirnal.pgl"
                                                  << "Hilfedatei erstellen: Fehler 2";
    QTest::newRow("file with comma and blank") << "x"
                                               << "Hilfe, neu.pgl"
                                               << "Keine RTF-Datei";
}

void TestCommandLine::readsWhatTheHelpCallWrites()
{
    QFETCH(QString, folderName);
    QFETCH(QString, helpFile);
    QFETCH(QString, topic);
    // Removes the folder when it goes out of scope, so it has to outlive the checks below.
    QTemporaryDir temporary;
    QVERIFY(temporary.isValid());
    const QString folder = temporary.filePath(folderName);
    // Opening a file for writing does not create its folder, so the folder comes first.
    QVERIFY(QDir().mkpath(folder));
    QFile file(folder + u'/' + helpFile);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // An empty file is enough, as the lookup asks only whether it is there.
    file.close();

    const auto call = common::nativeHelpViewerCall(folder.toStdString(), helpFile.toStdString(),
                                                   topic.toStdString());
    const QString argument = QString::fromStdString(call.argument);
    const auto exists = [](const QString &path) {
        // Folders do not count, so a prefix that names only a folder is not taken for the help
        // file.
        return QFileInfo(path).isFile();
    };
    // Reads the same call twice: as one argument, and cut at each blank as it arrives when nothing
    // quotes it. Both must give the same file and topic.
    for (const QStringList &arguments : {QStringList {argument}, argument.split(u' ')}) {
        const auto request = readHelpRequest(arguments, exists);
        // On Windows the call joins the folder and the file with a backslash.
        QCOMPARE(QDir::fromNativeSeparators(request.helpFile), file.fileName());
        QCOMPARE(request.topic, topic);
    }
}

QTEST_GUILESS_MAIN(TestCommandLine)
#include "tst_commandline.moc"
