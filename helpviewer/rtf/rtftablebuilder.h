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
    int level() const { return static_cast<int>(open_.size()); }
    // Opens tables or ends the innermost ones until `level` tables are open.
    void enterLevel(int level);
    void endCell(int level, const RtfParagraphFormat &lastParagraph);
    void endRow(int level);
    void endAll();

    // The row definition (\trowd, \cellx and the cell words before each \cellx).
    void startRowDefinition(int level);
    RtfCellDefinition &cellBeingDefined() { return cellBeingDefined_; }
    void selectBorder(int side);
    RtfBorder *selectedBorder();
    void endCellDefinition(int right);
    RtfRowDefinition &rowBeingDefined() { return definitionOf(definingLevel_); }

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

    RtfSink &document_;
    std::vector<std::unique_ptr<OpenTable>> open_;
    std::vector<RtfRowDefinition> definitions_; // by level, from 1
    int definingLevel_ = 1;
    RtfCellDefinition cellBeingDefined_;
    int selectedBorder_ = -1;
    std::size_t cellsHandedOver_ = 0;
};

} // namespace helpviewer
