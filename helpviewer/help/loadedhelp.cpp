#include "loadedhelp.h"

#include "common/qt/ansicodepage.h"
#include "common/qt/quoted.h"
#include "helpviewer/rtf/ansitext.h"
#include "helpviewer/search/nearnames.h"

#include <QFileInfo>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

namespace helpviewer {

namespace {

constexpr int nearTopicsOffered = 5;
// Far beyond any help's size; a file claiming more is refused instead of exhausting the memory.
constexpr std::uint64_t largestHelpFile = std::uint64_t(1024) * 1024 * 1024;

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
    if (bytes.startsWith("\xEF\xBB\xBFPAGELORN"))
        return QStringLiteral("Die Datei %1 ist keine Hilfedatei mehr: Sie ist als UTF-8 "
                              "gespeichert, wohl weil ein Programm sie umgewandelt hat. "
                              "Erstellen Sie die Hilfedatei mit Quirnal neu.")
            .arg(file);
    return QStringLiteral("Die Datei %1 ist keine Hilfedatei: Ihre erste Zeile lautet nicht "
                          "\u201EPAGELORN\u201C.")
        .arg(file);
}

// The bytes as read, seen as a QByteArray without a copy of them (a help file of megabytes
// was copied once more at every start, with its pages faulted in twice).
struct ReadBytes
{
    explicit ReadBytes(std::string read)
        : text(std::move(read))
        , bytes(QByteArray::fromRawData(text.data(), static_cast<qsizetype>(text.size())))
    { }

    std::string text;
    QByteArray bytes; // refers to text
};

} // namespace

std::shared_ptr<const QByteArray> LoadedHelp::readBytes(const QString &path, HelpProblem &problem,
                                                        common::FileIdentity &identity)
{
    if (path.trimmed().isEmpty()) {
        problem = {QStringLiteral("Keine Hilfedatei angegeben"),
                   QStringLiteral("Die Hilfe wurde ohne Hilfedatei aufgerufen. Aufruf: "
                                  "pagelorn <Hilfedatei>, <Thema>")};
        return nullptr;
    }
    common::RegularFileRead read
        = common::readRegularFile(QFileInfo(path).filesystemFilePath(), largestHelpFile);
    switch (read.fault) {
    case common::ReadFault::None: {
        identity = read.identity;
        const auto owner = std::make_shared<const ReadBytes>(std::move(read.bytes));
        return std::shared_ptr<const QByteArray>(owner, &owner->bytes);
    }
    case common::ReadFault::Missing:
        problem = {QStringLiteral("Hilfedatei nicht gefunden"),
                   QStringLiteral("Die Hilfedatei %1 gibt es nicht. Sie gehört in denselben "
                                  "Ordner wie das Programm, das diese Hilfe aufgerufen hat.")
                       .arg(common::quoted(path))};
        return nullptr;
    case common::ReadFault::TooLarge:
        problem = {QStringLiteral("Hilfedatei nicht lesbar"),
                   QStringLiteral("Die Hilfedatei %1 ist zu groß (mehr als %2 MB).")
                       .arg(common::quoted(path))
                       .arg(largestHelpFile / (1024 * 1024))};
        return nullptr;
    default:
        problem = {QStringLiteral("Hilfedatei nicht lesbar"),
                   QStringLiteral("Die Hilfedatei %1 kann nicht gelesen werden.")
                       .arg(common::quoted(path))};
        return nullptr;
    }
}

LoadedHelp::Reading LoadedHelp::read(const QString &path)
{
    Reading reading;
    common::FileIdentity identity;
    const std::shared_ptr<const QByteArray> bytes = readBytes(path, reading.problem, identity);
    if (!bytes)
        return reading;
    std::unique_ptr<LoadedHelp> help(new LoadedHelp(path, bytes));
    if (!help->m_file.isHelpFile) {
        reading.problem = {QStringLiteral("Keine Hilfedatei"), notAHelpFile(path, *bytes)};
        return reading;
    }
    // Taken as the file was opened: one rewritten while it was read counts as changed later.
    help->m_identity = identity;
    reading.help = std::move(help);
    return reading;
}

LoadedHelp::LoadedHelp(const QString &path, std::shared_ptr<const QByteArray> bytes)
    : m_path(path)
    , m_bytes(std::move(bytes))
{
    const std::string_view content(m_bytes->constData(), static_cast<std::size_t>(m_bytes->size()));
    m_file = readHelpFile(content, m_bytes);
    if (!m_file.isHelpFile)
        return;
    const QString name = ansiText(m_file.name);
    m_name = name.trimmed().isEmpty() ? QStringLiteral("Hilfe") : name;
    m_entries.reserve(static_cast<qsizetype>(m_file.contents.size()));
    m_entryOfSection.assign(m_file.sections.size(), -1);
    for (std::size_t row = 0; row < m_file.contents.size(); ++row) {
        m_entries.append(ansiText(m_file.contents[row]));
        const auto section = m_file.findSection(m_file.contents[row]);
        m_sectionOfEntry.push_back(section);
        if (section && m_entryOfSection[*section] < 0)
            m_entryOfSection[*section] = static_cast<int>(row);
    }
}

std::optional<std::size_t> LoadedHelp::sectionOfEntry(int contentsRow) const
{
    if (contentsRow < 0 || static_cast<std::size_t>(contentsRow) >= m_sectionOfEntry.size())
        return std::nullopt;
    return m_sectionOfEntry[static_cast<std::size_t>(contentsRow)];
}

int LoadedHelp::entryOfSection(std::size_t section) const
{
    return section < m_entryOfSection.size() ? m_entryOfSection[section] : -1;
}

QString LoadedHelp::sectionName(std::size_t section) const
{
    return section < m_file.sections.size() ? ansiText(m_file.sections[section].name).trimmed()
                                            : QString();
}

QStringList LoadedHelp::sectionNames() const
{
    QStringList names;
    names.reserve(static_cast<qsizetype>(m_file.sections.size()));
    for (std::size_t section = 0; section < m_file.sections.size(); ++section)
        names.append(sectionName(section));
    return names;
}

std::optional<std::size_t> LoadedHelp::findTopic(const QString &topic) const
{
    const auto ansi = common::toAnsi(topic);
    if (ansi.bytes) {
        if (const auto section = m_file.findSection(ansi.bytes->toStdString()))
            return section;
    }
    // Not every character has a byte in the code page, but every one has a folded form.
    const QString wanted = topic.trimmed().toCaseFolded();
    std::optional<std::size_t> found;
    QString foundName;
    for (std::size_t section = 0; section < m_file.sections.size(); ++section) {
        const QString name = sectionName(section);
        if (name.toCaseFolded() != wanted)
            continue;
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
    return search::nearestNames(topic, sectionNames(), nearTopicsOffered);
}

bool LoadedHelp::changedOnDisk() const
{
    return common::fileIdentity(QFileInfo(m_path).filesystemFilePath()) != m_identity;
}

} // namespace helpviewer
