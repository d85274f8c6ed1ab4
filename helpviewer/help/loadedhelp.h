#pragma once

#include "common/regularfile.h"
#include "helpviewer/help/helpindex.h"
#include "helpviewer/help/helpsearch.h"
#include "helpviewer/helpfile/helpfile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

namespace helpviewer {

// Why a help file cannot be shown, as the reader is told it.
struct HelpProblem
{
    QString heading;
    QString message;
};

// The help file a window shows, without the window: the file as read, its names decoded, the
// contents list tied to the sections, the lookup of a topic by its name, its index and the
// search in its topics. The window's panes show what it holds.
class LoadedHelp
{
public:
    LoadedHelp(const LoadedHelp &) = delete; // its index and search refer to its members
    LoadedHelp &operator=(const LoadedHelp &) = delete;

    struct Reading
    {
        std::unique_ptr<LoadedHelp> help; // empty when the file cannot be shown
        HelpProblem problem;
    };

    // Reads the help file at path.
    static Reading read(const QString &path);

    const HelpFile &file() const { return m_file; }
    const QString &path() const { return m_path; }
    // The help's name, "Hilfe" when it has none.
    const QString &name() const { return m_name; }
    // The contents list, a row each, as written.
    const QStringList &entries() const { return m_entries; }
    // The name of a contents row as written, empty for none.
    QString entryName(int contentsRow) const { return m_entries.value(contentsRow); }
    std::optional<std::size_t> sectionOfEntry(int contentsRow) const;
    // The first contents row of the section, -1 when the contents do not list it.
    int entryOfSection(std::size_t section) const;
    // A section's name as the reader sees it, without outer blanks.
    QString sectionName(std::size_t section) const;

    // The section of that name: written exactly so (outer blanks aside), else the one section
    // whose name differs from it only in case.
    std::optional<std::size_t> findTopic(const QString &topic) const;
    // A handful of section names near a name that finds no section, the nearest first.
    QStringList nearTopics(const QString &topic) const;

    // The file on disk is no longer the one read: another file, or written since, even when its
    // size and time of writing were kept.
    bool changedOnDisk() const;
    bool sameContent(const LoadedHelp &other) const { return *m_bytes == *other.m_bytes; }

    HelpIndex &index() { return m_index; }
    HelpSearch &search() { return m_search; }

private:
    LoadedHelp(const QString &path, std::shared_ptr<const QByteArray> bytes);
    // The whole file, or none where it cannot be read (the problem says why).
    static std::shared_ptr<const QByteArray> readBytes(const QString &path, HelpProblem &problem,
                                                       common::FileIdentity &identity);
    QStringList sectionNames() const;

    QString m_path;
    std::shared_ptr<const QByteArray> m_bytes;
    HelpFile m_file;
    common::FileIdentity m_identity; // of the file as it was opened for reading
    QString m_name;
    QStringList m_entries;
    std::vector<std::optional<std::size_t>> m_sectionOfEntry; // per contents row
    std::vector<int> m_entryOfSection; // first contents row, or -1
    HelpSearch m_search {m_file};
    HelpIndex m_index {m_entries, m_search.topics()};
};

} // namespace helpviewer
