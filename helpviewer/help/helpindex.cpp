#include "helpindex.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace helpviewer {

std::vector<IndexItem> sortedIndexItems(const QStringList &contents,
                                        const std::vector<TopicKeyword> &keywords)
{
    std::vector<IndexItem> items;
    QHash<QString, std::size_t> itemOfName;
    for (int row = 0; row < static_cast<int>(contents.size()); ++row) {
        const QString name = contents.at(row).trimmed();
        if (name.isEmpty() || itemOfName.contains(name))
            continue;
        itemOfName.insert(name, items.size());
        items.push_back({name, row, {}});
    }
    for (const TopicKeyword &keyword : keywords) {
        const auto known = itemOfName.constFind(keyword.name);
        if (known == itemOfName.constEnd()) {
            itemOfName.insert(keyword.name, items.size());
            items.push_back({keyword.name, -1, {keyword.section}});
            continue;
        }
        // The keywords come in the file's order, each once per topic.
        std::vector<std::size_t> &sections = items[*known].sections;
        if (sections.empty() || sections.back() != keyword.section)
            sections.push_back(keyword.section);
    }

    QCollator collator {QLocale(QLocale::German)};
    collator.setNumericMode(true);
    std::vector<QCollatorSortKey> keys;
    keys.reserve(items.size());
    for (const IndexItem &item : items)
        keys.push_back(collator.sortKey(item.name));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    std::stable_sort(order.begin(), order.end(), [&keys](std::size_t a, std::size_t b) {
        return keys[a].compare(keys[b]) < 0;
    });
    std::vector<IndexItem> sorted;
    sorted.reserve(items.size());
    for (const std::size_t item : order)
        sorted.push_back(std::move(items[item]));
    return sorted;
}

HelpIndex::HelpIndex(const QStringList &contents, TopicSearch &search)
    : m_contents(contents)
    , m_search(search)
{ }

const std::vector<IndexItem> &HelpIndex::items()
{
    if (!m_ordered) {
        m_ordered = true;
        m_items = sortedIndexItems(m_contents, m_search.keywords());
    }
    return m_items;
}

bool HelpIndex::readsTopicsFirst() const
{
    return !m_ordered && !m_search.hasAllKeywords();
}

} // namespace helpviewer
