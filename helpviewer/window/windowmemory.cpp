/*
 * Stores window records as a JSON list, newest first, with the help file's name as the key. Each
 * query goes through readEntries, which checks the file's format and version and hands every array
 * element it takes to entryFrom; an element that fails a check is dropped alone. A change reads
 * the list, puts the new record in front and hands all of it to writeEntries. objectOf and
 * entryFrom must agree on key names and value types, or records written by one are refused by the
 * other.
 */
#include "windowmemory.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QStandardPaths>
#include <cmath>
#include <vector>

namespace helpviewer {

namespace {

const QString formatKey = QStringLiteral("format");
const QString formatName = QStringLiteral("pagelorn-fenster");
const QString versionKey = QStringLiteral("version");
// A file with another version, or none, reads as empty, and the next remember() then replaces it.
constexpr int version = 1;
const QString windowsKey = QStringLiteral("windows");

// Sixteen entries take some 4 KiB; a file much larger was not written by the viewer.
constexpr qint64 largestFile = 64 * 1024;
// Beyond these no desktop reaches.
constexpr int farthestCoordinate = 1'000'000;
// An entry whose zoom lies outside these bounds is dropped whole on reading, not clamped.
constexpr int smallestZoomPercent = 10;
constexpr int largestZoomPercent = 1000;

struct Entry
{
    QString helpFile;
    RememberedWindow window;
    bool open = false;
};

// A whole number between lowest and highest, both included. A missing key yields an undefined
// value, which is no double and so gives nothing; for a zoom, 150 is taken, while 150.5 and 1001
// are refused.
std::optional<int> number(const QJsonObject &object, const QString &key, int lowest, int highest)
{
    const QJsonValue value = object.value(key);
    if (!value.isDouble())
        return std::nullopt;
    const double read = value.toDouble();
    // This comes before the cast, since converting a double beyond int's range is undefined.
    if (!(read >= lowest && read <= highest) || read != std::floor(read))
        return std::nullopt;
    return static_cast<int>(read);
}

std::optional<Entry> entryFrom(const QJsonValue &value)
{
    // A value that is no object becomes an empty one here, so the checks below refuse it.
    const QJsonObject object = value.toObject();
    const QJsonValue helpFile = object.value(QStringLiteral("helpFile"));
    const auto x = number(object, QStringLiteral("x"), -farthestCoordinate, farthestCoordinate);
    const auto y = number(object, QStringLiteral("y"), -farthestCoordinate, farthestCoordinate);
    const auto width = number(object, QStringLiteral("width"), 1, farthestCoordinate);
    const auto height = number(object, QStringLiteral("height"), 1, farthestCoordinate);
    // A side pane may be 0 wide, but the window itself needs at least 1 by 1, which keeps its
    // rectangle valid.
    const auto sidePane = number(object, QStringLiteral("sidePaneWidth"), 0, farthestCoordinate);
    const auto zoom
        = number(object, QStringLiteral("zoomPercent"), smallestZoomPercent, largestZoomPercent);
    const QJsonValue maximized = object.value(QStringLiteral("maximized"));
    const QJsonValue open = object.value(QStringLiteral("open"));
    // One missing or wrong field refuses the whole entry; the optionals may be dereferenced only
    // after this.
    if (!helpFile.isString() || helpFile.toString().isEmpty() || !x || !y || !width || !height
        || !sidePane || !zoom || !maximized.isBool() || !open.isBool())
        return std::nullopt;
    Entry entry;
    entry.helpFile = helpFile.toString();
    entry.window.geometry = QRect(*x, *y, *width, *height);
    entry.window.maximized = maximized.toBool();
    entry.window.sidePaneWidth = *sidePane;
    entry.window.zoomPercent = *zoom;
    entry.open = open.toBool();
    return entry;
}

QJsonObject objectOf(const Entry &entry)
{
    const QRect &geometry = entry.window.geometry;
    return {{QStringLiteral("helpFile"), entry.helpFile},
            {QStringLiteral("x"), geometry.x()},
            {QStringLiteral("y"), geometry.y()},
            {QStringLiteral("width"), geometry.width()},
            {QStringLiteral("height"), geometry.height()},
            {QStringLiteral("maximized"), entry.window.maximized},
            {QStringLiteral("sidePaneWidth"), entry.window.sidePaneWidth},
            {QStringLiteral("zoomPercent"), entry.window.zoomPercent},
            {QStringLiteral("open"), entry.open}};
}

// The entries of the file, the last written first; none from a file that is not the viewer's.
std::vector<Entry> readEntries(const QString &path)
{
    QFile file(path);
    // Not a FIFO or device that might never end.
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly))
        return {};
    // Asking for one byte more than the limit tells a file of exactly 65536 bytes, which is
    // accepted, from a larger one without reading the rest.
    const QByteArray bytes = file.read(largestFile + 1);
    if (bytes.size() > largestFile)
        return {};
    // Bytes that are no JSON give an empty object, which fails the format check below.
    const QJsonObject document = QJsonDocument::fromJson(bytes).object();
    if (document.value(formatKey).toString() != formatName
        || document.value(versionKey).toInt() != version)
        return {};
    std::vector<Entry> entries;
    for (const QJsonValue &value : document.value(windowsKey).toArray()) {
        // Counts accepted entries, not array elements, so a refused element takes no place from a
        // later one.
        if (entries.size() == WindowMemory::rememberedHelpFiles)
            break;
        if (std::optional<Entry> entry = entryFrom(value))
            entries.push_back(std::move(*entry));
    }
    return entries;
}

bool writeEntries(const QString &path, const std::vector<Entry> &entries)
{
    QJsonArray windows;
    for (const Entry &entry : entries)
        windows.append(objectOf(entry));
    const QJsonObject document {
        {formatKey, formatName}, {versionKey, version}, {windowsKey, windows}};
    // QSaveFile does not create folders; mkpath also succeeds where the folder is there already.
    if (!QDir().mkpath(QFileInfo(path).absolutePath()))
        return false;
    // The bytes go to a temporary file that takes the real name only in commit(), so a failed open
    // or write leaves the former file as it was.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(QJsonDocument(document).toJson()) >= 0
        && file.commit();
}

} // namespace

WindowMemory::WindowMemory(QString filePath)
    : m_filePath(std::move(filePath))
{ }

QString WindowMemory::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation)
        + QStringLiteral("/fenster.json");
}

const QString &WindowMemory::filePath() const
{
    return m_filePath;
}

std::optional<RememberedWindow> WindowMemory::recall(const QString &helpFile) const
{
    for (const Entry &entry : readEntries(m_filePath)) {
        if (entry.helpFile == helpFile)
            return entry.window;
    }
    return std::nullopt;
}

QList<QRect> WindowMemory::otherOpenWindows(const QString &helpFile) const
{
    QList<QRect> windows;
    for (const Entry &entry : readEntries(m_filePath)) {
        if (entry.open && entry.helpFile != helpFile)
            windows.append(entry.window.geometry);
    }
    return windows;
}

bool WindowMemory::remember(const QString &helpFile, const RememberedWindow &window,
                            bool open) const
{
    std::vector<Entry> entries = readEntries(m_filePath);
    // Removing the old entry first keeps one per help file. Names are compared exactly, so callers
    // must pass the same spelling each time.
    std::erase_if(entries, [&](const Entry &entry) { return entry.helpFile == helpFile; });
    entries.insert(entries.begin(), Entry {helpFile, window, open});
    // With sixteen other files remembered the insertion makes 17, and the last, written longest
    // ago, falls off, even if marked open.
    if (entries.size() > rememberedHelpFiles)
        entries.resize(rememberedHelpFiles);
    return writeEntries(m_filePath, entries);
}

} // namespace helpviewer
