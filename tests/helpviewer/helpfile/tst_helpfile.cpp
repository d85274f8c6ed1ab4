/*
 * Checks the parser that turns the bytes of a help file into kind, name, contents and sections.
 * Small helpers build the bytes from lines and turn the parsed parts back into QStrings, so that
 * one table of whole files can be compared field by field. Most of that table is about where a
 * section ends: a header needs an empty line before it, and in an RTF body it counts only once the
 * braces are balanced. Further tests cover files that are refused, the lookup of a section by
 * topic, and the agreement of two line splitters.
 */
#include "helpviewer/helpfile/helpfile.h"

#include <QtTest>

using helpviewer::HelpFile;
using helpviewer::HelpKind;

namespace {

// Lines joined with CR LF, each line ended, as the editor writes them.
QByteArray crlf(const QStringList &lines)
{
    // Every line gets its CR LF, the last one too, so an empty string at the end of a list stands
    // for an empty line that closes the file. The text becomes Latin-1, one byte for each
    // character, which keeps lengths in the tables equal to lengths in the file.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

HelpFile read(const QByteArray &bytes)
{
    // The std::string is a temporary that is gone once this returns, while the helpers below still
    // ask the result for its bodies: a HelpFile must not refer to its caller's bytes.
    return helpviewer::readHelpFile(bytes.toStdString());
}

QStringList sectionNames(const HelpFile &help)
{
    QStringList names;
    for (const auto &section : help.sections)
        names.append(QString::fromLatin1(section.name));
    return names;
}

QStringList bodies(const HelpFile &help)
{
    QStringList result;
    for (const auto &section : help.sections)
        result.append(QString::fromLatin1(help.body(section)));
    return result;
}

QStringList contents(const HelpFile &help)
{
    QStringList entries;
    for (const auto &entry : help.contents)
        entries.append(QString::fromLatin1(entry));
    return entries;
}

} // namespace

// Lets a test table have a column of HelpKind. It has to stand at global scope and before the
// first addColumn<HelpKind>.
Q_DECLARE_METATYPE(HelpKind)

class TestHelpFile : public QObject
{
    Q_OBJECT

private slots:
    void readsLayout_data();
    void readsLayout();
    void refusesWhatIsNoHelpFile_data();
    void refusesWhatIsNoHelpFile();
    void findsSectionOfTopic_data();
    void findsSectionOfTopic();
    void splitsLinesLikeTheProject_data();
    void splitsLinesLikeTheProject();
};

void TestHelpFile::readsLayout_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<HelpKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("sections");
    QTest::addColumn<QStringList>("bodies");

    // In RTF files an empty line separates the name from the contents, and another one ends the
    // list. The section Anhang is missing from the contents and is read all the same.
    QTest::newRow("rtf help as the editor builds it")
        << crlf({"PAGELORN", "RTF", "Beispiel", "", "Start", "", "[Start]",
                 "{\\rtf1 Willkommen\\par", "}", "", "[Anhang]", "{\\rtf1 Ende}", ""})
        << HelpKind::Rtf << "Beispiel" << QStringList {"Start"} << QStringList {"Start", "Anhang"}
        << QStringList {"{\\rtf1 Willkommen\\par\r\n}", "{\\rtf1 Ende}"};
    // In TXT files the contents follow the name directly, without the empty line that RTF files
    // have there.
    QTest::newRow("txt help as the editor builds it")
        << crlf({"PAGELORN", "TXT", "Beispiel", "Start", "", "", "[Start]", "Willkommen",
                 "Zweite Zeile", "", "[Anhang]", "Ende", ""})
        << HelpKind::Txt << "Beispiel" << QStringList {"Start"} << QStringList {"Start", "Anhang"}
        << QStringList {"Willkommen\r\nZweite Zeile", "Ende"};
    // The first bracket line does not end with its bracket, but the second has the full form of a
    // header after an empty line. Only the group still open from the first body line keeps it in
    // the body.
    QTest::newRow("rtf body line beginning with a bracket after an empty line")
        << crlf({"PAGELORN", "RTF", "H", "", "", "[Eins]", "{\\rtf1 Oben\\par", "",
                 "[kein Kopf]\\par", "", "[auch kein Kopf]", "}", "", "[Zwei]", "{\\rtf1 x}", ""})
        << HelpKind::Rtf << "H" << QStringList {} << QStringList {"Eins", "Zwei"}
        << QStringList {"{\\rtf1 Oben\\par\r\n\r\n[kein Kopf]\\par\r\n\r\n[auch kein Kopf]\r\n}",
                        "{\\rtf1 x}"};
    // The first line opens one group, and neither the escaped brace nor the escaped backslash
    // changes that. The group closes at the lone brace, so [Zwei] is the next header.
    QTest::newRow("escaped braces do not close an rtf body")
        << crlf({"PAGELORN", "RTF", "H", "", "", "[Eins]", "{\\rtf1 \\}\\\\", "", "[kein Kopf]",
                 "}", "", "[Zwei]", "{\\rtf1 x}", ""})
        << HelpKind::Rtf << "H" << QStringList {} << QStringList {"Eins", "Zwei"}
        << QStringList {"{\\rtf1 \\}\\\\\r\n\r\n[kein Kopf]\r\n}", "{\\rtf1 x}"};
    // Long lines are read 32 bytes at a time where no backslash is: escapes and braces on
    // either side of such a block's edge count as they do anywhere else.
    const auto openAfterLongLine = [](const QString &line) {
        // The line under test must leave exactly one group open. Then [kein Kopf] is body and the
        // lone brace closes the group; with a miscount to zero it would become a section of its
        // own.
        return crlf({"PAGELORN", "RTF", "H", "", "", "[Eins]", line, "", "[kein Kopf]", "}", "",
                     "[Zwei]", "x", ""});
    };
    const auto bodyOf = [](const QString &line) {
        return line + "\r\n\r\n[kein Kopf]\r\n}";
    };
    // The opening takes 7 bytes and the letters 24, so counted from the start of the line the
    // backslash is at offset 31, the last of a block of 32, and its brace at 32, the first of the
    // next. The escape has to carry over the edge.
    const QString escapedBraceOverAnEdge
        = "{\\rtf1 " + QString(24, u'a') + "\\}" + QString(40, u'b');
    QTest::newRow("escaped brace whose backslash ends a block")
        << openAfterLongLine(escapedBraceOverAnEdge) << HelpKind::Rtf << "H" << QStringList {}
        << QStringList {"Eins", "Zwei"} << QStringList {bodyOf(escapedBraceOverAnEdge), "x"};
    // Here 8 bytes and 22 letters put the two backslashes at offsets 30 and 31 and the brace at
    // 32. The pair is complete at the edge, so the brace does count: it closes the inner group and
    // the depth goes from 2 to 1.
    const QString braceAfterEscapedBackslash
        = "{\\rtf1 {" + QString(22, u'a') + "\\\\}" + QString(40, u'b');
    QTest::newRow("brace after an escaped backslash that ends a block")
        << openAfterLongLine(braceAfterEscapedBackslash) << HelpKind::Rtf << "H" << QStringList {}
        << QStringList {"Eins", "Zwei"} << QStringList {bodyOf(braceAfterEscapedBackslash), "x"};
    // The 7 bytes and 25 zeros fill offsets 0 to 31, so the opening braces are at 32 to 34 and the
    // closing ones at 75 to 77, in different blocks. The depth goes from 1 to 4, back to 1, and
    // the pair at the end leaves it there.
    const QString bracesInPlainBlocks = "{\\rtf1 " + QString(25, u'0') + "{{{" + QString(40, u'f')
        + "}}}" + QString(70, u'9') + "{}";
    QTest::newRow("braces in blocks without a backslash")
        << openAfterLongLine(bracesInPlainBlocks) << HelpKind::Rtf << "H" << QStringList {}
        << QStringList {"Eins", "Zwei"} << QStringList {bodyOf(bracesInPlainBlocks), "x"};
    // Without a closing brace the open group would swallow the rest of the file. The body then
    // ends at the next line that looks like a header after an empty line.
    QTest::newRow("rtf body that never closes its group ends at the next header")
        << crlf({"PAGELORN", "RTF", "H", "", "", "[Eins]", "{\\rtf1 offen", "", "[Zwei]",
                 "{\\rtf1 x}", ""})
        << HelpKind::Rtf << "H" << QStringList {} << QStringList {"Eins", "Zwei"}
        << QStringList {"{\\rtf1 offen", "{\\rtf1 x}"};
    QTest::newRow("several rtf bodies that never close their groups")
        << crlf({"PAGELORN", "RTF", "H", "", "", "[Eins]", "{\\rtf1 a", "", "[Zwei]", "{\\rtf1 b",
                 "", "[Drei]", "{\\rtf1 c", ""})
        << HelpKind::Rtf << "H" << QStringList {} << QStringList {"Eins", "Zwei", "Drei"}
        << QStringList {"{\\rtf1 a", "{\\rtf1 b", "{\\rtf1 c"};
    QTest::newRow("bracket line without an empty line before it is body")
        << crlf({"PAGELORN", "TXT", "H", "", "", "[Eins]", "Text", "[Zwei]", ""}) << HelpKind::Txt
        << "H" << QStringList {} << QStringList {"Eins"} << QStringList {"Text\r\n[Zwei]"};
    QTest::newRow("txt text with empty lines")
        << crlf({"PAGELORN", "TXT", "H", "Eins", "", "", "[Eins]", "Absatz 1", "", "", "Absatz 2",
                 "", "[Zwei]", "Ende", ""})
        << HelpKind::Txt << "H" << QStringList {"Eins"} << QStringList {"Eins", "Zwei"}
        << QStringList {"Absatz 1\r\n\r\n\r\nAbsatz 2", "Ende"};
    // Empty lines at the end of a body are dropped, however many there are, while those between
    // two paragraphs in the row before are kept.
    QTest::newRow("txt text that ended with a line break")
        << crlf({"PAGELORN", "TXT", "H", "", "", "[Eins]", "Text", "", "", "[Zwei]", "x", ""})
        << HelpKind::Txt << "H" << QStringList {} << QStringList {"Eins", "Zwei"}
        << QStringList {"Text", "x"};
    // The lines of a body are joined again with CR LF, whatever ended them in the file.
    QTest::newRow("cr-only line ends")
        << QByteArray("PAGELORN\rTXT\rAlt\rEins\r\r\r[Eins]\rZeile 1\rZeile 2\r\r") << HelpKind::Txt
        << "Alt" << QStringList {"Eins"} << QStringList {"Eins"}
        << QStringList {"Zeile 1\r\nZeile 2"};
    QTest::newRow("lone line feed stays inside the line")
        << QByteArray("PAGELORN\r\nRTF\r\nH\r\n\r\n\r\n[Eins]\r\n{\\rtf1 a\nb}\r\n\r\n")
        << HelpKind::Rtf << "H" << QStringList {} << QStringList {"Eins"}
        << QStringList {"{\\rtf1 a\nb}"};
    QTest::newRow("no sections") << crlf({"PAGELORN", "RTF", "Leer", "", ""}) << HelpKind::Rtf
                                 << "Leer" << QStringList {} << QStringList {} << QStringList {};
    QTest::newRow("list without its ending empty line")
        << crlf({"PAGELORN", "RTF", "H", "", "Eins", "Zwei"}) << HelpKind::Rtf << "H"
        << QStringList {"Eins", "Zwei"} << QStringList {} << QStringList {};
    // Missing lines are no error: the name is empty, the lists are empty and the kind falls back
    // to RTF.
    QTest::newRow("only the magic line") << crlf({"PAGELORN"}) << HelpKind::Rtf << ""
                                         << QStringList {} << QStringList {} << QStringList {};
    // Only TXT in capitals selects the text kind. The empty line before the contents matters here,
    // since the file is then laid out as RTF.
    QTest::newRow("kind in small letters is rtf")
        << crlf({"PAGELORN", "txt", "H", "", "Eins", "", "[Eins]", "x", ""}) << HelpKind::Rtf << "H"
        << QStringList {"Eins"} << QStringList {"Eins"} << QStringList {"x"};
    // Only the outermost brackets belong to a header, so [[a] b] names the section [a] b.
    QTest::newRow("listed names keep their blanks, headers with brackets inside")
        << crlf({"PAGELORN", "TXT", "H", " Eins ", "[a] b", "", "", "[Eins]", "x", "", "[[a] b]",
                 "y", ""})
        << HelpKind::Txt << "H" << QStringList {" Eins ", "[a] b"} << QStringList {"Eins", "[a] b"}
        << QStringList {"x", "y"};
    QTest::newRow("empty body") << crlf(
        {"PAGELORN", "RTF", "H", "", "", "[Eins]", "", "[Zwei]", "x", ""})
                                << HelpKind::Rtf << "H" << QStringList {}
                                << QStringList {"Eins", "Zwei"} << QStringList {"", "x"};
}

void TestHelpFile::readsLayout()
{
    QFETCH(QByteArray, file);
    const HelpFile help = read(file);
    QVERIFY(help.isHelpFile);
    QTEST(help.kind, "kind");
    QTEST(QString::fromLatin1(help.name), "name");
    QTEST(contents(help), "contents");
    QTEST(sectionNames(help), "sections");
    QTEST(bodies(help), "bodies");
}

void TestHelpFile::refusesWhatIsNoHelpFile_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("magic in small letters") << crlf({"pagelorn", "RTF", "H", "", ""});
    QTest::newRow("empty file") << QByteArray();
    // The length is given because the data ends in two NUL bytes, at which the constructor would
    // otherwise stop.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0", 10);
    QTest::newRow("blank before the magic") << crlf({" PAGELORN", "TXT"});
}

void TestHelpFile::refusesWhatIsNoHelpFile()
{
    QFETCH(QByteArray, file);
    const HelpFile help = read(file);
    QVERIFY(!help.isHelpFile);
    QVERIFY(help.sections.empty());
    QVERIFY(help.contents.empty());
}

void TestHelpFile::findsSectionOfTopic_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<int>("section"); // -1: none

    QTest::newRow("exact name") << "Zwei" << 1;
    QTest::newRow("name with blanks, as listed") << "  Zwei " << 1;
    // Equal headers each keep their own section, so the index of GDI / Nod is 4 and not 3.
    QTest::newRow("first of two equal headers") << "Doppelt" << 2;
    QTest::newRow("name with a slash") << "GDI / Nod" << 4;
    // The parser's lookup compares exactly apart from outer blanks; LoadedHelp::findTopic is the
    // one that also accepts another case.
    QTest::newRow("case matters") << "zwei" << -1;
    QTest::newRow("unknown") << "Fehlt" << -1;
    QTest::newRow("empty") << "" << -1;
}

void TestHelpFile::findsSectionOfTopic()
{
    QFETCH(QString, topic);
    QFETCH(int, section);
    const HelpFile help = read(crlf({"PAGELORN", "TXT", "H",         "",        "", "[Eins]",
                                     "1",        "",    "[Zwei]",    "2",       "", "[Doppelt]",
                                     "erster",   "",    "[Doppelt]", "zweiter", "", "[GDI / Nod]",
                                     "x",        ""}));
    const auto found = help.findSection(topic.toStdString());
    QCOMPARE(found.has_value() ? int(*found) : -1, section);
}

void TestHelpFile::splitsLinesLikeTheProject_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("crlf") << QByteArray("a\r\nb\r\n");
    QTest::newRow("no final line end") << QByteArray("a\r\nb");
    QTest::newRow("lone cr") << QByteArray("a\rb\r");
    QTest::newRow("lone lf stays") << QByteArray("a\nb\r\nc\n");
    QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb");
    QTest::newRow("empty lines only") << QByteArray("\r\n\r\r\n");
    QTest::newRow("lf cr") << QByteArray("a\n\rb");
    QTest::newRow("empty") << QByteArray();
}

// The viewer reads a help file's lines as views for speed; the rule stays the help project's.
void TestHelpFile::splitsLinesLikeTheProject()
{
    QFETCH(QByteArray, bytes);
    // Only a view of bytes, which has to outlive it and the line views made from it.
    const std::string_view content(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const helpformat::Lines expected = helpformat::splitLines(content);
    const std::vector<std::string_view> views = helpformat::lineViews(content);
    // Must come before the loop: on a difference it leaves the test, so expected[i] is never read
    // past its end.
    QCOMPARE(views.size(), expected.size());
    for (std::size_t i = 0; i < views.size(); ++i)
        QCOMPARE(std::string(views[i]), expected[i]);
}

QTEST_GUILESS_MAIN(TestHelpFile)
#include "tst_helpfile.moc"
