/*
 * Reads a help file and answers lookups between its contents rows, its sections and topic names.
 * read notes the file's time and size, fetches the bytes through readBytes and hands them to the
 * constructor, which parses them and fills two tables: contents row to section, and section to its
 * first row. A Reading comes back with either the help or the problem set. changedOnDisk later
 * compares the noted time and size with the file.
 */
#include "loadedhelp.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/quoted.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/search/nearnames.h"

#include <QFile>
#include <QFileInfo>

namespace helpviewer {

namespace {

constexpr int nearTopicsOffered = 5;

// Why a file is no help file. A help file an editor or a transfer has converted (to line ends
// of LF alone, or to UTF-8 with its mark in front) starts as one, but its first line is no longer
// "PAGELORN": the message says what happened rather than that.
QString notAHelpFile(const QString &path, const QByteArray &bytes)
{
    const QString file = common::quoted(path);
    if (bytes.startsWith("PAGELORN\n"))
        return QStringLiteral("Die Datei %1 ist keine Hilfedatei mehr: Ihre Zeilen enden mit LF "
                              "statt mit CR LF, wohl weil ein Programm sie umgewandelt hat. "
                              "Erstellen Sie die Hilfedatei mit Quirnal neu.")
            .arg(file);
    // The escape \xBF ends before the P, which is no hex digit; a word beginning with A to F would
    // be drawn into it.
    if (bytes.startsWith("\xEF\xBB\xBFPAGELORN"))
        return QStringLiteral("Die Datei %1 ist keine Hilfedatei mehr: Sie ist als UTF-8 "
                              "gespeichert, wohl weil ein Programm sie umgewandelt hat. "
                              "Erstellen Sie die Hilfedatei mit Quirnal neu.")
            .arg(file);
    return QStringLiteral("Die Datei %1 ist keine Hilfedatei: Ihre erste Zeile lautet nicht "
                          "\u201EPAGELORN\u201C.")
        .arg(file);
}

} // namespace

// Returns the whole content, or sets problem and returns nothing; on success problem is left
// untouched. An empty file succeeds here, with no bytes, and is left for read to judge.
std::optional<QByteArray> LoadedHelp::readBytes(const QString &path, HelpProblem &problem)
{
    if (path.trimmed().isEmpty()) {
        problem = {QStringLiteral("Keine Hilfedatei angegeben"),
                   QStringLiteral("Die Hilfe wurde ohne Hilfedatei aufgerufen. Aufruf: "
                                  "pagelorn <Hilfedatei>, <Thema>")};
        return std::nullopt;
    }
    const QFileInfo info(path);
    if (!info.exists()) {
        problem = {QStringLiteral("Hilfedatei nicht gefunden"),
                   QStringLiteral("Die Hilfedatei %1 gibt es nicht. Sie gehört in denselben "
                                  "Ordner wie das Programm, das diese Hilfe aufgerufen hat.")
                       .arg(common::quoted(path))};
        return std::nullopt;
    }
    QFile file(path);
    // A folder passes the exists test above, so it is sorted out here before open is tried.
    if (!info.isFile() || !file.open(QIODevice::ReadOnly)) {
        problem = {QStringLiteral("Hilfedatei nicht lesbar"),
                   QStringLiteral("Die Hilfedatei %1 kann nicht gelesen werden.")
                       .arg(common::quoted(path))};
        return std::nullopt;
    }
    QByteArray bytes = file.readAll();
    // readAll has no failing result of its own: it returns what it got, so an error on the way
    // shows only here.
    if (file.error() != QFileDevice::NoError) {
        problem = {QStringLiteral("Hilfedatei nicht lesbar"),
                   QStringLiteral("Die Hilfedatei %1 kann nicht gelesen werden.")
                       .arg(common::quoted(path))};
        return std::nullopt;
    }
    return bytes;
}

LoadedHelp::Reading LoadedHelp::read(const QString &path)
{
    // The time and size first: a file rewritten while it is read counts as changed later.
    const QFileInfo before(path);
    const QDateTime stamp = before.lastModified();
    const qint64 size = before.size();
    Reading reading;
    const std::optional<QByteArray> bytes = readBytes(path, reading.problem);
    if (!bytes)
        return reading;
    std::unique_ptr<LoadedHelp> help(
        new LoadedHelp(path, std::make_shared<const QByteArray>(*bytes)));
    // The constructor cannot refuse a file: it stops early with its tables empty, and the
    // unfinished object is dropped here.
    if (!help->file_.isHelpFile) {
        reading.problem = {QStringLiteral("Keine Hilfedatei"), notAHelpFile(path, *bytes)};
        return reading;
    }
    help->stamp_ = stamp;
    help->size_ = size;
    reading.help = std::move(help);
    return reading;
}

LoadedHelp::LoadedHelp(const QString &path, std::shared_ptr<const QByteArray> bytes)
    : path_(path)
    , bytes_(std::move(bytes))
{
    // The parameter was moved from in the initialiser list, so the view must be taken from the
    // member.
    const std::string_view content(bytes_->constData(), static_cast<std::size_t>(bytes_->size()));
    file_ = readHelpFile(content, bytes_);
    if (!file_.isHelpFile)
        return;
    const QString name = ansiText(file_.name);
    name_ = name.trimmed().isEmpty() ? QStringLiteral("Hilfe") : name;
    entries_.reserve(static_cast<qsizetype>(file_.contents.size()));
    entryOfSection_.assign(file_.sections.size(), -1);
    for (std::size_t row = 0; row < file_.contents.size(); ++row) {
        entries_.append(ansiText(file_.contents[row]));
        const auto section = file_.findSection(file_.contents[row]);
        sectionOfEntry_.push_back(section);
        // The first row wins: if rows 2 and 5 both name section 3, sectionOfEntry_ gives 3 for
        // both, while entryOfSection_[3] stays 2.
        if (section && entryOfSection_[*section] < 0)
            entryOfSection_[*section] = static_cast<int>(row);
    }
}

std::optional<std::size_t> LoadedHelp::sectionOfEntry(int contentsRow) const
{
    // An empty result has two meanings: the row lies outside the contents, or its entry leads to
    // no section.
    if (contentsRow < 0 || static_cast<std::size_t>(contentsRow) >= sectionOfEntry_.size())
        return std::nullopt;
    return sectionOfEntry_[static_cast<std::size_t>(contentsRow)];
}

int LoadedHelp::entryOfSection(std::size_t section) const
{
    return section < entryOfSection_.size() ? entryOfSection_[section] : -1;
}

QString LoadedHelp::sectionName(std::size_t section) const
{
    return section < file_.sections.size() ? ansiText(file_.sections[section].name).trimmed()
                                           : QString();
}

QStringList LoadedHelp::sectionNames() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(file_.sections.size()));
    for (std::size_t section = 0; section < file_.sections.size(); ++section)
        names.append(sectionName(section));
    return names;
}

// A hit of the lookup by bytes is final. Only without one are the sections compared by folded
// name, and that gives a section only if all matches are spelt the same.
std::optional<std::size_t> LoadedHelp::findTopic(const QString &topic) const
{
    const auto ansi = common::toAnsi(topic);
    if (ansi.bytes) {
        if (const auto section = file_.findSection(ansi.bytes->toStdString()))
            return section;
    }
    // Not every character has a byte in the code page, but every one has a folded form.
    const QString wanted = topic.trimmed().toCaseFolded();
    std::optional<std::size_t> found;
    QString foundName;
    for (std::size_t section = 0; section < file_.sections.size(); ++section) {
        const QString name = sectionName(section);
        if (name.toCaseFolded() != wanted)
            continue;
        // Sections of the very same name are no conflict: with "Kosten" as sections 2 and 7, the
        // answer is 2.
        if (!found) {
            found = section;
            foundName = name;
        } else if (name != foundName) {
            return std::nullopt; // "Kosten" and "KOSTEN": the reader chooses
        }
    }
    return found;
}

QStringList LoadedHelp::nearTopics(const QString &topic) const
{
    // The candidates are the sections' names, so a topic that no contents row leads to can be
    // offered too.
    return search::nearestNames(topic, sectionNames(), nearTopicsOffered);
}

bool LoadedHelp::changedOnDisk() const
{
    // Made anew for each call, because a QFileInfo caches what it has read. Being different is
    // enough, whether newer or older; a file deleted since has no valid time and so counts as
    // changed too.
    const QFileInfo onDisk(path_);
    return onDisk.lastModified() != stamp_ || onDisk.size() != size_;
}

} // namespace helpviewer
