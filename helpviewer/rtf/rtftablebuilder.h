#pragma once

#include "rtfcontent.h"

#include <memory>
#include <vector>

namespace helpviewer {

class RtfSink;

// Gathers the rows and cells of the tables the parser meets, nested ones inside the cells of
// the outer, and hands each table to the sink whole once it ends. Whatever the cell and row
// marks say, no text is lost: a row without its end, or text after the last cell, is kept in
// a cell of its own.
class RtfTableBuilder
{
public:
    explicit RtfTableBuilder(RtfSink &document);
    ~RtfTableBuilder();
    RtfTableBuilder(const RtfTableBuilder &) = delete;
    RtfTableBuilder &operator=(const RtfTableBuilder &) = delete;

    // Where text of the current paragraph goes: the document or the cell being filled.
    RtfSink &output();
    // How many tables are open: 0 outside tables.
    int level() const { return static_cast<int>(m_open.size()); }
    // Opens tables or ends the innermost ones until `level` tables are open.
    void enterLevel(int level);
    void endCell(int level, const RtfParagraphFormat &lastParagraph);
    void endRow(int level);
    void endAll();

    // The row definition (\trowd, \cellx and the cell words before each \cellx).
    void startRowDefinition(int level);
    RtfCellDefinition &cellBeingDefined() { return m_cellBeingDefined; }
    void selectBorder(int side);
    RtfBorder *selectedBorder();
    void endCellDefinition(int right);
    RtfRowDefinition &rowBeingDefined() { return definitionOf(m_definingLevel); }

    static constexpr int maximumLevel = 8;
    static constexpr std::size_t maximumCellsPerRow = 64;
    // Cells of all tables of one text; beyond it, cells become paragraphs of their own.
    static constexpr std::size_t cellBudget = 20000;

private:
    struct OpenTable;

    void endCellOf(OpenTable &table, const RtfParagraphFormat &lastParagraph);
    void endRowOf(OpenTable &table, int level);
    void closeInnermost();
    void handOver(const RtfTable &table, RtfSink &to);
    RtfRowDefinition &definitionOf(int level);

    RtfSink &m_document;
    std::vector<std::unique_ptr<OpenTable>> m_open;
    std::vector<RtfRowDefinition> m_definitions; // by level, from 1
    int m_definingLevel = 1;
    RtfCellDefinition m_cellBeingDefined;
    int m_selectedBorder = -1;
    std::size_t m_cellsHandedOver = 0;
};

} // namespace helpviewer
