/*
 * Reads the two built help files, Kordex.pgl and quirnal.pgl, and checks their layout, their
 * topics and the wording of those topics. readHelpFile cuts a file into its contents list and
 * named sections and puts the first layout problem into fault, so a test looks at fault before it
 * relies on the rest. From a section, some checks search the raw RTF bytes with regular
 * expressions, while others render it with the viewer's own code into a QTextDocument and look at
 * the links, text or pictures there. Names in a file are code page bytes and expected names are
 * QStrings, so ansi() converts before the two are compared. Each test reads its file anew and no
 * test depends on another.
 */
#include "common/qt/ansicodepage.h"
#include "editor/core/messagetitles.h"
#include "helpformat/helpproject.h"
#include "helpviewer/rtf/rtfdocument.h"
#include "helpviewer/rtf/rtfindexentries.h"
#include "helpviewer/rtf/rtflinks.h"
#include "viewer/catalogue/katalog.h"
#include "viewer/categories/kategorietafeln.h"
#include "viewer/info/frminformationen.h"

#include <QLabel>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextDocument>
#include <QtTest>

// The help files as they lie beside the programs: every topic that either program starts
// exists, everything else is reachable through the contents and index, and every topic body is
// RTF that a reader can take apart.

using namespace viewer;

namespace {

// One topic as it lies in the file: the name without its brackets, still in code page bytes, and
// the body lines without their line ends. Compare the name only with text that went through
// ansi().
struct Section
{
    QByteArray name;
    QByteArrayList body;
};

// One help file at several stages: the raw bytes, the lines cut from them, and the contents and
// sections that readLayout builds from the lines. When fault is set, reading stopped at that
// point, so contents and sections may be empty or hold only what came before it.
struct HelpFile
{
    QByteArray bytes;
    QByteArrayList lines;
    QByteArrayList contents;
    QList<Section> sections;
    QString fault; // empty when the layout is the one Quirnal builds for an RTF help
};

// Gives an empty array when the conversion yields no bytes. A lookup with such a name then finds
// no section unless one has an empty name.
QByteArray ansi(const QString &text)
{
    const auto encoded = common::toAnsi(text);
    return encoded.bytes.value_or(QByteArray());
}

// A line that passes has at least two characters, because one character cannot be both brackets.
// That is what lets readLayout cut off both ends with size() - 2: "[Info]" has 6 characters and
// gives the 4 of "Info", and "[]" gives an empty name.
bool isHeader(const QByteArray &line)
{
    return line.startsWith('[') && line.endsWith(']');
}

// Lines 1 to 4, the contents up to its empty line, then sections of a header, a body without
// empty lines and one empty line each.
void readLayout(HelpFile &file)
{
    const QByteArrayList &lines = file.lines;
    if (lines.size() < 5 || lines[0] != "PAGELORN" || lines[1] != "RTF" || !lines[3].isEmpty()) {
        file.fault = "lines 1 to 4 are not PAGELORN, RTF, a name and an empty line";
        return;
    }
    qsizetype i = 4;
    for (; i < lines.size() && !lines[i].isEmpty(); ++i)
        file.contents << lines[i];
    // Running off the end means that no empty line closed the list. Otherwise i stands on that
    // empty line, and the next loop starts by stepping over it.
    if (i == lines.size()) {
        file.fault = "the contents list has no ending empty line";
        return;
    }
    // One index serves this loop and the one inside it. The inner loop stops on the empty line
    // after a body and the outer ++i moves past it, so each round has to begin on a header. A
    // second empty line in a row is therefore reported as a missing header.
    for (++i; i < lines.size(); ++i) {
        if (!isHeader(lines[i])) {
            file.fault = QString("line %1 should head a section").arg(i + 1);
            return;
        }
        Section section {lines[i].sliced(1, lines[i].size() - 2), {}};
        for (++i; i < lines.size() && !lines[i].isEmpty(); ++i)
            section.body << lines[i];
        // A section is added only once its closing empty line is found, so a body cut off by the
        // end of the file sets fault and is not in sections.
        if (i == lines.size()) {
            file.fault
                = "the section [" + common::fromAnsi(section.name) + "] has no ending empty line";
            return;
        }
        file.sections << section;
    }
}

// Reports a problem through fault instead of failing the test itself, because the QtTest macros
// return from the function they stand in and could not end the caller. Each caller checks fault
// right after the call.
HelpFile readHelpFile(const QString &fileName)
{
    HelpFile file;
    // KORDEX_OUTPUT_DIR has to expand to a string literal, since QStringLiteral accepts nothing
    // else.
    QFile in(QStringLiteral(KORDEX_OUTPUT_DIR) + '/' + fileName);
    if (!in.open(QIODevice::ReadOnly)) {
        file.fault = "cannot read " + in.fileName();
        return file;
    }
    file.bytes = in.readAll();
    // The length is passed along with the pointer, so a zero byte in the file does not cut the
    // input short.
    const auto lines = helpformat::splitLines(
        {file.bytes.constData(), static_cast<std::size_t>(file.bytes.size())});
    for (const auto &line : lines)
        file.lines << QByteArray::fromStdString(line);
    readLayout(file);
    return file;
}

// The first section of that name wins, which contentsReachEverySection uses to find duplicates.
// The pointer leads into file.sections, so it holds only as long as the file lives and its
// sections stay unchanged; nullptr means there is no such topic.
const Section *findSection(const HelpFile &file, const QByteArray &name)
{
    for (const Section &section : file.sections)
        if (section.name == name)
            return &section;
    return nullptr;
}

// Empty when the text is one RTF group from "{\rtf1" to its last character, else what is wrong.
QString rtfFault(const QByteArray &rtf)
{
    if (!rtf.startsWith("{\\rtf1"))
        return "does not start with {\\rtf1";
    // The text starts with a brace, so depth is 1 after the first character. It can reach 0 only
    // at a closing brace, and unless that is the last character the function returns there, so
    // depth does not go below 0. For "{\rtf1 a}b" the brace at offset 8 brings it to 0 while the
    // last offset is 9, and offset 8 is reported.
    int depth = 0;
    for (qsizetype i = 0; i < rtf.size(); ++i) {
        const char c = rtf[i];
        if (c == '\\') {
            // Skipping one character is enough: for "\{" it passes over a brace that opens no
            // group, and for "\par" the remaining letters are neither braces nor backslashes and
            // change nothing.
            ++i; // an escaped brace or backslash, or the first character of a control word
        } else if (c == '{') {
            ++depth;
        } else if (c == '}') {
            if (--depth == 0 && i != rtf.size() - 1)
                return QString("text after the closing brace at offset %1").arg(i);
        }
    }
    return depth == 0 ? QString() : QString("%1 unclosed group(s)").arg(depth);
}

} // namespace

// QtTest runs each slot once for every row that the slot of the same name with _data adds. A new
// test needs both slots declared here, and the names and types in its QFETCH lines have to match
// the columns that its data slot adds.
class TestHelpFiles : public QObject
{
    Q_OBJECT

private slots:
    void isAnRtfHelpFile_data();
    void isAnRtfHelpFile();
    void topicStartedByAProgramExists_data();
    void topicStartedByAProgramExists();
    void viewerOwnTopicIsNoSection_data();
    void viewerOwnTopicIsNoSection();
    void contentsReachEverySection_data();
    void contentsReachEverySection();
    void topicBodiesAreWellFormedRtf_data();
    void topicBodiesAreWellFormedRtf();
    void everyJumpLeadsToATopic_data();
    void everyJumpLeadsToATopic();
    void messageTopicsNameTheEditorsMessages_data();
    void messageTopicsNameTheEditorsMessages();
    void everyObjectHasAnIndexMark_data();
    void everyObjectHasAnIndexMark();
    void indexMarksChangeNothingShown_data();
    void indexMarksChangeNothingShown();
    void everyTopicIsReachedByAJump_data();
    void everyTopicIsReachedByAJump();
    void listLinksEachTopicItNames_data();
    void listLinksEachTopicItNames();
    void oneTermForEachThing_data();
    void oneTermForEachThing();
    void windowPicturesAreDescribed_data();
    void windowPicturesAreDescribed();
};

namespace {

// Adds the column as well as the rows, so a data slot that calls this must not add a fileName
// column of its own.
void addBothHelpFiles()
{
    QTest::addColumn<QString>("fileName");
    QTest::newRow("the catalogue's help") << "Kordex.pgl";
    QTest::newRow("the editor's help") << "quirnal.pgl";
}

} // namespace

void TestHelpFiles::isAnRtfHelpFile_data()
{
    addBothHelpFiles();
}

void TestHelpFiles::isAnRtfHelpFile()
{
    QFETCH(QString, fileName);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    // Together with the count in the next check this ties the number of line ends to the number of
    // lines, so the last line has to be terminated too.
    QVERIFY(file.bytes.endsWith("\r\n"));
    QCOMPARE(file.bytes.count("\r\n"), file.lines.size()); // no lone CR, no lone LF
    QVERIFY(!file.lines[2].isEmpty());
}

void TestHelpFiles::topicStartedByAProgramExists_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("topic");

    // Every topic the programs name when they start the help viewer.
    QTest::newRow("Kordex: F1 in a faction window") << "Kordex.pgl"
                                                    << "GDI / Nod";
    QTest::newRow("Kordex: F1 in a category window") << "Kordex.pgl"
                                                     << "Einheiten / Gebäude";
    QTest::newRow("Kordex: F1 in the information dialog") << "Kordex.pgl"
                                                          << "Informationen";
    QTest::newRow("Kordex: F1 in the About dialog") << "Kordex.pgl"
                                                    << "Info";
    QTest::newRow("Quirnal: opened file is no project") << "quirnal.pgl"
                                                        << "Datei ungültig";
    QTest::newRow("Quirnal: delete with nothing selected") << "quirnal.pgl"
                                                           << "Kein Thema markiert";
    QTest::newRow("Quirnal: help file cannot be written") << "quirnal.pgl"
                                                          << "Hilfedatei erstellen: Fehler 1";
    QTest::newRow("Quirnal: topic file cannot be read") << "quirnal.pgl"
                                                        << "Hilfedatei erstellen: Fehler 2";
    QTest::newRow("Quirnal: F1 in the kind chooser") << "quirnal.pgl"
                                                     << "Neu";
    QTest::newRow("Quirnal: F1 in a topic dialog") << "quirnal.pgl"
                                                   << "Thema hinzufügen";
    QTest::newRow("Quirnal: topic name missing or reserved") << "quirnal.pgl"
                                                             << "Keinen Namen";
    QTest::newRow("Quirnal: no RTF file given") << "quirnal.pgl"
                                                << "Keine RTF-Datei";
    QTest::newRow("Quirnal: no text given") << "quirnal.pgl"
                                            << "Keinen Text";
}

void TestHelpFiles::topicStartedByAProgramExists()
{
    QFETCH(QString, fileName);
    QFETCH(QString, topic);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    // The names in the rows are the full topic names and have to match a header byte for byte once
    // encoded, umlauts included.
    QVERIFY2(findSection(file, ansi(topic)), qPrintable("no section [" + topic + "]"));
}

void TestHelpFiles::viewerOwnTopicIsNoSection_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("topic");
    QTest::newRow("Kordex: contents") << "Kordex.pgl"
                                      << "Inhalt";
    QTest::newRow("Kordex: index") << "Kordex.pgl"
                                   << "Index";
    QTest::newRow("Quirnal: contents") << "quirnal.pgl"
                                       << "Inhalt";
    QTest::newRow("Quirnal: index") << "quirnal.pgl"
                                    << "Index";
}

// The viewer shows its contents and index on these names; a section of that name would be
// unreachable, and the editor refuses to make one.
void TestHelpFiles::viewerOwnTopicIsNoSection()
{
    QFETCH(QString, fileName);
    QFETCH(QString, topic);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    // The contents list and the sections are stored apart from each other, so a reserved name
    // could stand in either one without the other. Both are searched.
    QVERIFY(!findSection(file, ansi(topic)));
    QVERIFY(!file.contents.contains(ansi(topic)));
}

void TestHelpFiles::contentsReachEverySection_data()
{
    addBothHelpFiles();
}

// Checks both directions, so that the contents and the sections name the same topics, each of them
// once. The order of the two lists is not compared.
void TestHelpFiles::contentsReachEverySection()
{
    QFETCH(QString, fileName);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    QVERIFY(!file.contents.isEmpty());
    for (const QByteArray &entry : file.contents) {
        QVERIFY2(findSection(file, entry),
                 qPrintable("listed without a section: " + common::fromAnsi(entry)));
        QCOMPARE(file.contents.count(entry), 1);
    }
    for (const Section &section : file.sections) {
        const QString name = common::fromAnsi(section.name);
        QVERIFY2(file.contents.contains(section.name), qPrintable("not listed: " + name));
        // findSection returns the first section of a name, so for the second of two namesakes it
        // gives another address than the one at hand. This works only because the loop variable is
        // a reference into file.sections; a copy would have an address of its own and fail each
        // time.
        QVERIFY2(findSection(file, section.name) == &section, qPrintable("two sections " + name));
    }
}

void TestHelpFiles::topicBodiesAreWellFormedRtf_data()
{
    addBothHelpFiles();
}

// The bytes are compared as unsigned char because plain char may be signed: 0xF6 would then be
// -10, which is below 0x80, and would pass unnoticed.
void TestHelpFiles::topicBodiesAreWellFormedRtf()
{
    QFETCH(QString, fileName);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    QVERIFY(!file.sections.isEmpty());
    for (const Section &section : file.sections) {
        // The lines were stored without their ends, so they are joined again before parsing. A
        // group may open on one line and close on a later one, which makes the body as a whole the
        // unit to check.
        const QByteArray body = section.body.join('\n');
        const QString fault = rtfFault(body);
        QVERIFY2(fault.isEmpty(), qPrintable(common::fromAnsi(section.name) + ": " + fault));
        // Umlauts travel as \'xx escapes, so the text does not depend on a code page.
        for (const char c : body)
            QVERIFY2(static_cast<unsigned char>(c) < 0x80,
                     qPrintable(common::fromAnsi(section.name) + ": a byte beyond ASCII"));
        // readLayout takes such a line as part of the body, so it sets no fault there. This test
        // is stricter than isHeader, as the opening bracket alone is enough to fail.
        for (const QByteArray &line : section.body)
            QVERIFY2(!line.startsWith('['),
                     qPrintable(common::fromAnsi(section.name) + ": a line looks like a header"));
    }
}

namespace {

// The topics a reader reaches by clicking the links that the viewer shows in a body.
QStringList jumpTargets(const QByteArray &body)
{
    // The body goes through the viewer's own renderer, so what counts is a link that really ends
    // up in the document, not a field that merely stands in the RTF.
    QTextDocument document;
    helpviewer::renderRtf(body, document);
    QStringList targets;
    // Character formats belong to fragments and fragments to blocks, so both levels have to be
    // walked to see each link.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            if (!format.isAnchor())
                continue;
            const helpviewer::LinkTarget target = helpviewer::linkTarget(format.anchorHref());
            // One link may be split into several fragments, for instance when part of it is bold,
            // and then yields the same target several times in a row. Comparing with the last
            // target merges these. Targets A, A, B, A give A, B, A, so a topic can still appear
            // more than once; links that do not lead to a topic are dropped.
            if (target.kind == helpviewer::LinkTarget::Kind::Topic
                && (targets.isEmpty() || targets.back() != target.address))
                targets << target.address;
        }
    }
    return targets;
}

} // namespace

void TestHelpFiles::everyJumpLeadsToATopic_data()
{
    addBothHelpFiles();
}

void TestHelpFiles::everyJumpLeadsToATopic()
{
    QFETCH(QString, fileName);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    // Counted over the whole file and compared at the end with the number of sections. Without
    // that comparison the loop would pass on a file in which no link is recognised at all.
    qsizetype jumps = 0;
    for (const Section &section : file.sections) {
        for (const QString &target : jumpTargets(section.body.join('\n'))) {
            ++jumps;
            QVERIFY2(findSection(file, ansi(target)),
                     qPrintable(common::fromAnsi(section.name) + ": a jump to a topic that is not "
                                + "there: " + target));
            // Compared as bytes in the code page, because section.name is kept as it stands in the
            // file.
            QVERIFY2(ansi(target) != section.name,
                     qPrintable(common::fromAnsi(section.name) + ": a jump to itself"));
        }
    }
    // Each topic leads on to related ones.
    QVERIFY2(jumps >= file.sections.size(), qPrintable(QString::number(jumps) + " jumps"));
}

namespace {

// RTF text between control words, its \\'xx escapes read as the code page's characters.
QString unescaped(const QString &text)
{
    // Matches a backslash, an apostrophe and two lower-case hex digits. An escape with upper-case
    // digits is not matched and would stay in the result as written.
    static const QRegularExpression escape(QStringLiteral("\\\\'([0-9a-f]{2})"));
    QByteArray bytes;
    qsizetype at = 0;
    // Copies the plain text before each escape, then the one byte the escape stands for, and moves
    // on behind it. "L\'f6schen" becomes "L", the byte 0xF6 and "schen". The bytes are collected
    // first and decoded together at the end, so plain text and escapes go through the same code
    // page.
    for (auto escapes = escape.globalMatch(text); escapes.hasNext();) {
        const QRegularExpressionMatch byte = escapes.next();
        bytes += text.sliced(at, byte.capturedStart() - at).toLatin1();
        bytes += char(byte.captured(1).toInt(nullptr, 16));
        at = byte.capturedEnd();
    }
    return common::fromAnsi(bytes + text.sliced(at).toLatin1());
}

// The titles a topic lists as its messages: a bullet's bold, quoted beginning.
QStringList listedTitles(const QByteArray &body)
{
    // Matches {\b \'84...\'93}, where the two escapes are the opening and closing quotation marks.
    // The lazy group ends at the first closing mark followed by a brace, so two titles on one line
    // stay separate. The dot does not match a line break, so a title has to stand on one line of
    // the body.
    static const QRegularExpression title(QStringLiteral("\\{\\\\b \\\\'84(.*?)\\\\'93\\}"));
    QStringList titles;
    for (auto match = title.globalMatch(QString::fromLatin1(body)); match.hasNext();)
        titles << unescaped(match.next().captured(1));
    return titles;
}

// The array's length is deduced from the argument, so message lists of different sizes need no
// count at the call.
template<std::size_t count> QStringList titlesOf(const std::array<const char *, count> &titles)
{
    QStringList list;
    for (const char *text : titles)
        list << QString::fromUtf8(text);
    return list;
}

} // namespace

void TestHelpFiles::messageTopicsNameTheEditorsMessages_data()
{
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("start-up checks")
        << QStringLiteral("Meldungen beim Start") << titlesOf(editor::titles::startMessages);
    QTest::newRow("files and their text") << QStringLiteral("Meldungen beim Lesen und Schreiben")
                                          << titlesOf(editor::titles::fileMessages);
}

void TestHelpFiles::messageTopicsNameTheEditorsMessages()
{
    QFETCH(QString, topic);
    QFETCH(QStringList, titles);
    const HelpFile file = readHelpFile(QStringLiteral("quirnal.pgl"));
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    const Section *section = findSection(file, ansi(topic));
    QVERIFY(section);
    // Both lists are sorted so that the topic may present its messages in an order of its own. The
    // comparison still covers the number of entries: a title that is missing, added or listed
    // twice fails the test.
    QStringList listed = listedTitles(section->body.join('\n'));
    listed.sort();
    titles.sort();
    QCOMPARE(listed, titles);
}

namespace {

// An index mark as a word processor writes it: an XE field with an empty result.
const QRegularExpression &indexMark()
{
    // Matches {\field{\*\fldinst XE "name"}{\fldrslt }} and captures the name. The name may hold
    // \'xx escapes but no other control word, no quotation mark and no closing brace, so a match
    // cannot run on into the next field.
    static const QRegularExpression mark(QStringLiteral(
        "\\{\\\\field\\{\\\\\\*\\\\fldinst XE \"([^\"\\\\}]*(?:\\\\'[0-9a-f]{2}[^\"\\\\}]*)*)\"\\}"
        "\\{\\\\fldrslt \\}\\}"));
    return mark;
}

// Finds the marks in the raw RTF by the pattern above, while indexEntries asks the viewer's
// parser. indexMarksChangeNothingShown compares the number each of them finds.
QStringList indexMarks(const QByteArray &body)
{
    QStringList entries;
    for (auto match = indexMark().globalMatch(QString::fromLatin1(body)); match.hasNext();)
        entries << unescaped(match.next().captured(1));
    return entries;
}

// The index entries the viewer reads from a topic, by the names its index lists them under.
QStringList indexEntries(const QByteArray &body)
{
    QStringList names;
    for (const QStringList &levels : helpviewer::rtfTopicText(body).indexEntries)
        names << helpviewer::indexEntryName(levels);
    return names;
}

// Plain text carries no formatting, so two renderings that differ only in fonts or colours count
// as equal.
QString shownText(const QByteArray &rtf)
{
    QTextDocument document;
    helpviewer::renderRtf(rtf, document);
    return document.toPlainText();
}

} // namespace

// Each object of the catalogue, under the name its category window shows, is in the help's
// index: the topic listing the objects marks every name.
void TestHelpFiles::everyObjectHasAnIndexMark_data()
{
    QTest::addColumn<QString>("name");
    // The rows come from the catalogue itself: an entry leads to its window's table, the table to
    // the picture of the same name, and the first caption of that picture to the object's name. A
    // new object thus gets its row without a change here. A failed check ends this function before
    // the remaining rows are added.
    for (const Katalogeintrag &eintrag : Katalog::alleEintraege()) {
        const Kategorietafel *tafel = kategorietafel(QString::fromUtf8(eintrag.fenster));
        QVERIFY(tafel);
        const auto bild = std::find_if(
            tafel->bilder.begin(), tafel->bilder.end(),
            [&](const Bildfeldangabe &angabe) { return qstrcmp(angabe.name, eintrag.bild) == 0; });
        QVERIFY(bild != tafel->bilder.end());
        const QString name = objektname(QString::fromUtf8(bild->beschriftungen.front().text));
        QTest::newRow(name.toUtf8().constData()) << name;
    }
    // Rows generated from the catalogue would shrink silently along with it. This fixed number
    // makes a lost or added entry show and has to be changed together with the catalogue.
    QCOMPARE(Katalog::alleEintraege().size(), std::size_t(51));
}

void TestHelpFiles::everyObjectHasAnIndexMark()
{
    QFETCH(QString, name);
    const HelpFile file = readHelpFile(QStringLiteral("Kordex.pgl"));
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    const Section *section = findSection(file, ansi(QStringLiteral("Objekte und ihre Fenster")));
    QVERIFY(section);
    const QStringList marks = indexEntries(section->body.join('\n'));
    // Tested before the count so that a missing name is given in the message. The count after it
    // then catches an object that is marked twice.
    QVERIFY2(marks.contains(name), qPrintable("no index mark " + name));
    QCOMPARE(marks.count(name), 1);
}

void TestHelpFiles::indexMarksChangeNothingShown_data()
{
    addBothHelpFiles();
}

// A topic shows the same text with its index marks as without them.
void TestHelpFiles::indexMarksChangeNothingShown()
{
    QFETCH(QString, fileName);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    for (const Section &section : file.sections) {
        const QByteArray body = section.body.join('\n');
        const QStringList marks = indexMarks(body);
        if (marks.isEmpty())
            continue;
        // Every mark the viewer reads is one written as above, so none is left in below.
        QCOMPARE(marks.size(), indexEntries(body).size());
        // Latin-1 maps each byte to one character and back again, so the way through QString
        // changes nothing except that the marks are gone.
        const QByteArray unmarked = QString::fromLatin1(body).remove(indexMark()).toLatin1();
        QCOMPARE(shownText(body), shownText(unmarked));
    }
}

void TestHelpFiles::everyTopicIsReachedByAJump_data()
{
    addBothHelpFiles();
}

// A reader who follows the topics' links reaches every topic, not only through the contents.
void TestHelpFiles::everyTopicIsReachedByAJump()
{
    QFETCH(QString, fileName);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    // The targets of the whole file are gathered before anything is checked, because the link to a
    // topic may stand in a later section. One jump from any section is enough for a topic to count
    // as reached.
    QSet<QByteArray> reached;
    for (const Section &section : file.sections) {
        for (const QString &target : jumpTargets(section.body.join('\n')))
            reached.insert(ansi(target));
    }
    for (const Section &section : file.sections)
        QVERIFY2(reached.contains(section.name),
                 qPrintable("no jump leads to " + common::fromAnsi(section.name)));
}

namespace {

// The information dialog's captions, without their colons: the names of the property topics.
QStringList propertyCaptions()
{
    // Default data will do, since only the captions are read and the dialog is not shown. As a
    // widget it needs the QApplication, which QTEST_MAIN creates before the data slots run.
    const viewer::frmInformationen dialog {Objektdaten {}};
    QStringList captions;
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // The colon tells the captions from the labels that show values, and chopped(1) removes
        // it, because the topics are named without it.
        if (label->text().endsWith(u':'))
            captions << label->text().chopped(1);
    }
    return captions;
}

} // namespace

void TestHelpFiles::listLinksEachTopicItNames_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("linked");

    const QStringList properties = propertyCaptions();
    // Guards the rows below: if no label ended in a colon, the list would be empty and the test
    // over it would pass without checking anything.
    QCOMPARE(properties.size(), 14);
    QTest::newRow("Kordex: the information dialog's fourteen properties")
        << "Kordex.pgl"
        << "Informationen" << properties;
    QTest::newRow("Kordex: the welcome topic's list of topics")
        << "Kordex.pgl"
        << "Willkommen"
        << QStringList {"Hauptfenster",
                        "GDI / Nod",
                        "Einheiten / Gebäude",
                        "Informationen",
                        "Objekte und ihre Fenster",
                        "Abkürzungen",
                        "Tastatur und Maus",
                        "Hilfe benutzen",
                        "Info"};
    QTest::newRow("Quirnal: the main window's menus and button")
        << "quirnal.pgl"
        << "Hauptfenster"
        << QStringList {"Neu",           "Öffnen",         "Speichern", "Thema hinzufügen",
                        "Thema löschen", "Hilfe benutzen", "Info",      "Hilfedatei erstellen"};
    QTest::newRow("Quirnal: the welcome topic's commands and messages")
        << "quirnal.pgl"
        << "Willkommen"
        << QStringList {"Neu",
                        "Öffnen",
                        "Speichern",
                        "Thema hinzufügen",
                        "Thema löschen",
                        "Hilfedatei erstellen",
                        "Info",
                        "Meldungen beim Start",
                        "Meldungen beim Lesen und Schreiben"};
    QTest::newRow("Quirnal: the message topics the file messages name")
        << "quirnal.pgl"
        << "Meldungen beim Lesen und Schreiben"
        << QStringList {"Datei ungültig", "Hilfedatei erstellen: Fehler 1",
                        "Hilfedatei erstellen: Fehler 2", "Meldungen beim Start"};
}

void TestHelpFiles::listLinksEachTopicItNames()
{
    QFETCH(QString, fileName);
    QFETCH(QString, topic);
    QFETCH(QStringList, linked);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    const Section *section = findSection(file, ansi(topic));
    QVERIFY(section);
    // The listed names have to be among the targets, but the topic may link to others as well, and
    // the order does not matter.
    const QStringList targets = jumpTargets(section->body.join('\n'));
    for (const QString &name : linked)
        QVERIFY2(targets.contains(name), qPrintable(topic + " has no jump to " + name));
}

namespace {

// What a topic says in its own words: its shown text without the passages in quotes, which
// are the programs' own texts (spelt as they are) and the names of keys, fields and topics.
QString ownWords(const QByteArray &rtf)
{
    // Matches from a low opening mark to the next closing one, across line breaks too. An opening
    // mark without a closing one removes nothing, so the text after it is still checked.
    static const QRegularExpression quoted(QStringLiteral("\u201E[^\u201C]*\u201C"));
    return shownText(rtf).remove(quoted);
}

} // namespace

void TestHelpFiles::oneTermForEachThing_data()
{
    QTest::addColumn<QString>("forbidden");
    // The patterns are case-sensitive. A leading \b ties a pattern to the start of a word, so
    // "\bStrom" would also find "Stromnetz", while one without it, such as "Suchleiste", is found
    // inside a longer word as well.
    QTest::newRow("links are Verweise, not Sprünge") << "\\bSprung|\\bSprünge";
    QTest::newRow("where keys go is the Fokus, not a Cursor") << "\\bCursor";
    QTest::newRow("the find bar's finds are Treffer, as it counts them") << "\\bFundstelle";
    QTest::newRow("the find bar is named as it is labelled, not Suchleiste") << "Suchleiste";
    QTest::newRow("the About dialogs' maker is the Herausgeber") << "\\bUrheber|\\bAutor";
    QTest::newRow("Kordex speaks of Energie; Strom only in the catalogue's texts") << "\\bStrom";
    QTest::newRow("Einheiten is the category, not every unit")
        << "andere Einheiten|beweglichen Einheiten|Einheiten (befördern|transportieren)";
    QTest::newRow("the kinds are RTF-Hilfe and TXT-Hilfe; Hilfedatei only as the chooser says")
        << "\\b(RTF|TXT)-Hilfedatei";
    QTest::newRow("the programs go by their names, not as Betrachter") << "Betrachter";
    QTest::newRow("menu paths written one way, Menü > Eintrag")
        << "Menü\\s+,?\\s*(den\\s+)?Eintrag|Menü\\s+oder";
    QTest::newRow("the reader is addressed as Sie") << "\\b[Ii]ch\\b";
    QTest::newRow("the programs' misspellings only quoted")
        << "Infantrie|Leuterung|Raffenerie|Reperatur";
}

void TestHelpFiles::oneTermForEachThing()
{
    QFETCH(QString, forbidden);
    // With Unicode properties an umlaut counts as a letter for \b. Without them it would count as
    // a word boundary, and a pattern could match in the middle of a word, right after an ä, ö or
    // ü.
    const QRegularExpression pattern(forbidden, QRegularExpression::UseUnicodePropertiesOption);
    QVERIFY(pattern.isValid());
    for (const QString &fileName : {QStringLiteral("Kordex.pgl"), QStringLiteral("quirnal.pgl")}) {
        const HelpFile file = readHelpFile(fileName);
        QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
        for (const Section &section : file.sections) {
            const QString text = ownWords(section.body.join('\n'));
            const QRegularExpressionMatch found = pattern.match(text);
            QVERIFY2(!found.hasMatch(),
                     qPrintable(fileName + ", " + common::fromAnsi(section.name) + ": \""
                                + text.mid(std::max<qsizetype>(0, found.capturedStart() - 30), 80)
                                + '"'));
        }
    }
}

void TestHelpFiles::windowPicturesAreDescribed_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("topic");
    QTest::addColumn<QStringList>("descriptions");

    // Builds the whole description from a window title: "Info" gives Bild: Fenster „Info“. The
    // titles in the rows have to be spelt as the pictures' descriptions have them.
    const auto window = [](const QString &title) {
        return QStringLiteral("Bild: Fenster „") + title + u'“';
    };
    QTest::newRow("Kordex: main window")
        << "Kordex.pgl"
        << "Hauptfenster" << QStringList {window("Ironvale 1 - Gebäude und Einheiten Betrachter")};
    QTest::newRow("Kordex: faction window") << "Kordex.pgl"
                                            << "GDI / Nod" << QStringList {window("GDI")};
    QTest::newRow("Kordex: category window")
        << "Kordex.pgl"
        << "Einheiten / Gebäude" << QStringList {window("GDI und Nod: Einheiten")};
    QTest::newRow("Kordex: information dialog")
        << "Kordex.pgl"
        << "Informationen" << QStringList {window("Informationen")};
    QTest::newRow("Kordex: About dialog") << "Kordex.pgl"
                                          << "Info" << QStringList {window("Info")};
    QTest::newRow("Quirnal: main window") << "quirnal.pgl"
                                          << "Hauptfenster" << QStringList {window("Quirnal")};
    QTest::newRow("Quirnal: kind chooser")
        << "quirnal.pgl"
        << "Neu" << QStringList {window("RTF- oder TXT-Hilfedatei")};
    QTest::newRow("Quirnal: topic dialogs")
        << "quirnal.pgl"
        << "Thema hinzufügen"
        << QStringList {window("RTF-Thema hinzufügen"), window("TXT-Thema hinzufügen")};
    QTest::newRow("Quirnal: About dialog") << "quirnal.pgl"
                                           << "Info" << QStringList {window("Info")};
}

// A screen reader says which window a topic's picture shows, by the window's own title.
void TestHelpFiles::windowPicturesAreDescribed()
{
    QFETCH(QString, fileName);
    QFETCH(QString, topic);
    const HelpFile file = readHelpFile(fileName);
    QVERIFY2(file.fault.isEmpty(), qPrintable(file.fault));
    const Section *section = findSection(file, ansi(topic));
    QVERIFY(section);
    QTextDocument document;
    helpviewer::renderRtf(section->body.join('\n'), document);
    QStringList descriptions;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
            const QTextCharFormat format = fragment.fragment().charFormat();
            // A picture lies in the document as a fragment with an image format, and its
            // description is a text property of that format. A picture without one adds an empty
            // string, which makes the comparison fail.
            if (format.isImageFormat())
                descriptions << format.stringProperty(QTextFormat::ImageAltText);
        }
    }
    // Compares the complete list with the row's column, in document order. A further picture in
    // the topic fails as well, and the two topic dialogs have to come with the RTF one first.
    QTEST(descriptions, "descriptions");
}

// Creates the application object that the dialog and the text documents need, then runs the slots.
// The moc file is included after it because the class with Q_OBJECT is declared in this source
// file and not in a header.
QTEST_MAIN(TestHelpFiles)
#include "tst_helpfiles.moc"
