#pragma once

#include "helpviewer/search/topicsearch.h"

#include <QString>
#include <QStringList>
#include <cstddef>
#include <vector>

namespace helpviewer {

// A name of the help's index and where it leads: a contents row, the topics that mark it, or
// both (a contents entry and an index entry of the same name are one item).
struct IndexItem
{
    QString name;
    int contentsRow = -1;
    std::vector<std::size_t> sections; // the topics marking it, in the file's order
};

// The contents' names and the index entries the topics mark, one item per name, in German
// alphabetical order (numbers by their value, "ß" as "ss"); names the collation holds equal
// follow in the order of their UTF-16 code units, so that the order is the same on every
// platform and whatever order the names came in.
std::vector<IndexItem> sortedIndexItems(const QStringList &contents,
                                        const std::vector<TopicKeyword> &keywords);

// The help's index. Its order is made when it is first asked for, the topics' index entries
// read then: a help of thousands of topics need not read and sort them for a reader who never
// asks.
class HelpIndex
{
public:
    // Keeps references: the contents and the search must outlive the index.
    HelpIndex(const QStringList &contents, TopicSearch &search);

    // The items in index order.
    const std::vector<IndexItem> &items();
    bool isOrdered() const { return m_ordered; }
    // Asking for the items now reads topics first, which takes a while on a large help.
    bool readsTopicsFirst() const;

private:
    const QStringList &m_contents;
    TopicSearch &m_search;
    std::vector<IndexItem> m_items;
    bool m_ordered = false;
};

} // namespace helpviewer
