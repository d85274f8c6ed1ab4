#pragma once

#include "rtfcontent.h"

#include <vector>

namespace helpviewer {

// A table's cells placed on one grid of columns, made of the right edges of all its rows'
// cells. Merged cells span several columns or rows and hold the contents of every cell they
// took in, in reading order.
struct RtfPlacedCell
{
    int row = 0;
    int column = 0;
    int rowSpan = 1;
    int columnSpan = 1;
    RtfCellDefinition definition;
    int gap = 0;
    std::vector<const RtfCell *> contents;
};

struct RtfTableGrid
{
    int left = 0; // where the first column starts, twips from the margin
    RtfAlignment alignment = RtfAlignment::Left;
    std::vector<int> columnWidths; // twips
    int rowCount = 0;
    std::vector<RtfPlacedCell> cells; // by row, then by column: the order a reader reads them
};

RtfTableGrid layOutTable(const RtfTable &table);

} // namespace helpviewer
