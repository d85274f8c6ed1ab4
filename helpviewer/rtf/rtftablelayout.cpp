#include "rtftablelayout.h"

#include <algorithm>
#include <map>

namespace helpviewer {

namespace {

// Where a cell that has no \cellx of its own ends: this far right of the one before.
constexpr int defaultCellWidth = 1440;
constexpr int narrowestCell = 15;
constexpr std::size_t maximumColumns = 64;
constexpr std::size_t noCell = static_cast<std::size_t>(-1);

// The right edges of a row's cells, one for each cell it has by definition or by content,
// each at least a pixel right of the one before, the first right of the table's left edge.
std::vector<RtfCellDefinition> cellsOf(const RtfRow &row, int tableLeft)
{
    std::vector<RtfCellDefinition> cells = row.definition.cells;
    while (cells.size() < row.cells.size()) {
        RtfCellDefinition extra;
        extra.right = (cells.empty() ? tableLeft : cells.back().right) + defaultCellWidth;
        cells.push_back(extra);
    }
    int left = tableLeft;
    for (RtfCellDefinition &cell : cells) {
        cell.right = std::clamp(cell.right, left + narrowestCell, left + 20 * 1440);
        left = cell.right;
    }
    return cells;
}

} // namespace

RtfTableGrid layOutTable(const RtfTable &table)
{
    RtfTableGrid grid;
    // The first row places the table; Word starts it left of the margin, by the gap, so that
    // the first cell's text lines up with the text around the table.
    if (!table.rows.empty()) {
        grid.left = table.rows.front().definition.left;
        grid.alignment = table.rows.front().definition.alignment;
    }
    std::vector<std::vector<RtfCellDefinition>> rows;
    std::vector<int> edges;
    for (const RtfRow &row : table.rows) {
        rows.push_back(cellsOf(row, grid.left));
        for (const RtfCellDefinition &cell : rows.back())
            edges.push_back(cell.right);
    }
    std::sort(edges.begin(), edges.end());
    edges.erase(std::unique(edges.begin(), edges.end()), edges.end());
    // Rows whose edges hardly agree would make a grid of slivers: then each cell is a column.
    const bool byEdges = edges.size() <= maximumColumns;
    if (!byEdges) {
        edges.clear();
        for (const auto &cells : rows) {
            for (std::size_t i = edges.size(); i < cells.size(); ++i)
                edges.push_back(cells[i].right);
        }
    }
    int left = grid.left;
    for (const int edge : edges) {
        grid.columnWidths.push_back(std::max(narrowestCell, edge - left));
        left = edge;
    }
    grid.rowCount = static_cast<int>(table.rows.size());

    // For each column, the placed cell that reaches down to the row above, if a vertical merge
    // may continue it.
    std::map<int, std::size_t> openAbove;
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const RtfRow &row = table.rows[r];
        std::map<int, std::size_t> openHere;
        int column = 0;
        std::size_t leftNeighbour = noCell;
        for (std::size_t c = 0; c < rows[r].size(); ++c) {
            const RtfCellDefinition &definition = rows[r][c];
            const int end = byEdges
                ? static_cast<int>(std::lower_bound(edges.begin(), edges.end(), definition.right)
                                   - edges.begin())
                    + 1
                : static_cast<int>(c) + 1;
            const int span = std::max(1, end - column);
            const RtfCell *content = c < row.cells.size() ? &row.cells[c] : nullptr;

            RtfPlacedCell *joined = nullptr;
            const auto above = openAbove.find(column);
            if (definition.verticallyMerged && above != openAbove.end()
                && grid.cells[above->second].columnSpan == span) {
                joined = &grid.cells[above->second];
                joined->rowSpan = static_cast<int>(r) - joined->row + 1;
                openHere[column] = above->second;
                leftNeighbour = noCell;
            } else if (definition.merged && leftNeighbour != noCell) {
                joined = &grid.cells[leftNeighbour];
                joined->columnSpan = column + span - joined->column;
            }
            if (joined) {
                if (content)
                    joined->contents.push_back(content);
                column += span;
                continue;
            }
            RtfPlacedCell placed;
            placed.row = static_cast<int>(r);
            placed.column = column;
            placed.columnSpan = span;
            placed.definition = definition;
            placed.gap = row.definition.gap;
            if (content)
                placed.contents.push_back(content);
            leftNeighbour = grid.cells.size();
            if (definition.firstOfVerticalMerge)
                openHere[column] = grid.cells.size();
            grid.cells.push_back(std::move(placed));
            column += span;
        }
        openAbove = std::move(openHere);
    }
    return grid;
}

} // namespace helpviewer
