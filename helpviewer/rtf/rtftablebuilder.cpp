/*
 * Open tables form a stack, and output() names the innermost one's recorder, or the document when
 * none is open. A cell mark moves the recorded cell into the current row, a row mark moves that
 * row to the finished ones, and closing a table hands it to whatever output() then names, so a
 * nested table lands in its enclosing cell. Row definitions are kept apart from the stack, by
 * level, and copied into a row when it ends.
 */
#include "rtftablebuilder.h"

#include "rtfsink.h"

#include <algorithm>

namespace helpviewer {

// A table being read: its finished rows, the row being filled and the cell being filled,
// which records what the parser writes into it.
struct RtfTableBuilder::OpenTable
{
    // The recorder is bound to the member cell once; endCellOf() empties that cell in place, so
    // the binding holds for later cells.
    OpenTable() { recorder.setTarget(cell); }
    OpenTable(const OpenTable &) = delete;
    OpenTable &operator=(const OpenTable &) = delete;

    // The cell has content since the last cell mark.
    bool filled() const { return !cell.items.empty(); }

    RtfTable finished;
    RtfRow row;
    RtfCell cell;
    RtfRecorder recorder;
};

RtfTableBuilder::RtfTableBuilder(RtfSink &document)
    : m_document(document)
{ }

RtfTableBuilder::~RtfTableBuilder() = default;

RtfSink &RtfTableBuilder::output()
{
    if (m_open.empty())
        return m_document;
    return m_open.back()->recorder;
}

void RtfTableBuilder::enterLevel(int level)
{
    // Levels out of range are pulled in: 12 leaves eight tables open, -1 closes them all.
    level = std::clamp(level, 0, maximumLevel);
    while (m_open.size() > static_cast<std::size_t>(level))
        closeInnermost();
    while (m_open.size() < static_cast<std::size_t>(level))
        m_open.push_back(std::make_unique<OpenTable>());
}

void RtfTableBuilder::endCell(int level, const RtfParagraphFormat &lastParagraph)
{
    enterLevel(std::max(level, 1));
    endCellOf(*m_open.back(), lastParagraph);
}

void RtfTableBuilder::endRow(int level)
{
    level = std::clamp(level, 1, maximumLevel);
    enterLevel(level);
    endRowOf(*m_open.back(), level);
}

void RtfTableBuilder::endAll()
{
    enterLevel(0);
}

void RtfTableBuilder::endCellOf(OpenTable &table, const RtfParagraphFormat &lastParagraph)
{
    RtfCell cell = std::exchange(table.cell, RtfCell());
    cell.lastParagraph = lastParagraph;
    std::vector<RtfCell> &cells = table.row.cells;
    if (cells.size() < maximumCellsPerRow) {
        cells.push_back(std::move(cell));
        return;
    }
    // More cells than any row may have: their text joins the row's last cell.
    RtfCell &last = cells.back();
    // Must come before lastParagraph is overwritten: it ends the old last paragraph in its own
    // format, so the joined text starts a new one.
    last.items.emplace_back(RtfParagraphEndItem {last.lastParagraph});
    std::move(cell.items.begin(), cell.items.end(), std::back_inserter(last.items));
    last.lastParagraph = cell.lastParagraph;
}

void RtfTableBuilder::endRowOf(OpenTable &table, int level)
{
    if (table.filled())
        endCellOf(table, RtfParagraphFormat());
    RtfRow row = std::exchange(table.row, RtfRow());
    // Copied, not moved: a following row without a definition of its own gets the same one.
    row.definition = definitionOf(level);
    if (row.cells.empty() && row.definition.cells.empty())
        return;
    table.finished.rows.push_back(std::move(row));
}

void RtfTableBuilder::closeInnermost()
{
    const int level = static_cast<int>(m_open.size());
    // Taken off the stack first, so that output() below names the enclosing cell or the document
    // and not this table.
    std::unique_ptr<OpenTable> table = std::move(m_open.back());
    m_open.pop_back();
    // Without this check the definition left at this level would add an empty row after the last
    // real one.
    if (table->filled() || !table->row.cells.empty())
        endRowOf(*table, level);
    if (!table->finished.rows.empty())
        handOver(table->finished, output());
}

void RtfTableBuilder::handOver(const RtfTable &table, RtfSink &to)
{
    std::size_t cells = 0;
    for (const RtfRow &row : table.rows)
        cells += std::max(row.cells.size(), row.definition.cells.size());
    // With 19,990 cells handed over, a table of 20 is written as paragraphs, yet a later one of 10
    // still goes whole, as only whole tables are counted.
    if (m_cellsHandedOver + cells <= cellBudget) {
        m_cellsHandedOver += cells;
        to.table(table);
        return;
    }
    // Past the budget the cells' contents follow one another as paragraphs.
    for (const RtfRow &row : table.rows) {
        for (const RtfCell &cell : row.cells) {
            replayItems(cell.items, to);
            to.paragraphEnd(cell.lastParagraph);
        }
    }
}

RtfRowDefinition &RtfTableBuilder::definitionOf(int level)
{
    const auto index = static_cast<std::size_t>(std::clamp(level, 1, maximumLevel));
    if (m_definitions.size() <= index)
        m_definitions.resize(index + 1);
    // resize() may move the definitions, so the reference holds only until a deeper level is first
    // asked for.
    return m_definitions[index];
}

void RtfTableBuilder::startRowDefinition(int level)
{
    m_definingLevel = std::clamp(level, 1, maximumLevel);
    definitionOf(m_definingLevel) = RtfRowDefinition();
    m_cellBeingDefined = RtfCellDefinition();
    m_selectedBorder = -1;
}

void RtfTableBuilder::selectBorder(int side)
{
    m_selectedBorder = side;
}

RtfBorder *RtfTableBuilder::selectedBorder()
{
    if (m_selectedBorder < 0
        || m_selectedBorder >= static_cast<int>(m_cellBeingDefined.borders.size()))
        return nullptr;
    return &m_cellBeingDefined.borders[static_cast<std::size_t>(m_selectedBorder)];
}

void RtfTableBuilder::endCellDefinition(int right)
{
    // The next cell starts from defaults, even when this one is dropped because the row is full.
    RtfCellDefinition cell = std::exchange(m_cellBeingDefined, RtfCellDefinition());
    m_selectedBorder = -1;
    std::vector<RtfCellDefinition> &cells = definitionOf(m_definingLevel).cells;
    if (cells.size() >= maximumCellsPerRow)
        return;
    cell.right = right;
    cells.push_back(cell);
}

} // namespace helpviewer
