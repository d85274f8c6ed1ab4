#include "helpindex.h"

#include <QCollator>
#include <QHash>
#include <QLocale>
#include <algorithm>
#include <numeric>

namespace helpviewer {

namespace {

// What the collator is given of a name. German order files "ß" as "ss", and the platforms'
// collations disagree about it (Wine's puts "Straße" before "Strasse", ICU's after), so the
// collator never sees one; a letter with an accent written as two characters is given as one,
// which not every platform's collation holds equal. Names equal but for these then follow the
// tie break.
QString collatedForm(const QString &name)
{
    QString form = name.normalized(QString::NormalizationForm_C);
    form.replace(QChar(0x00DF), QLatin1String("ss"));
    form.replace(QChar(0x1E9E), QLatin1String("SS"));
    return form;
}

} // namespace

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
    // Compared, not by sort keys: under Wine, Qt 6.4's sort keys of two equal names compared
    // unequal (the forms "Strasse" of "Straße" and "Strasse" kept the order they came in).
    std::vector<QString> forms;
    forms.reserve(items.size());
    for (const IndexItem &item : items)
        forms.push_back(collatedForm(item.name));
    std::vector<std::size_t> order(items.size());
    std::iota(order.begin(), order.end(), std::size_t {0});
    // The names are distinct, so the order is total: the same whatever order they came in.
    std::sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        const int collated = collator.compare(forms[a], forms[b]);
        if (collated != 0)
            return collated < 0;
        return items[a].name < items[b].name;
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
