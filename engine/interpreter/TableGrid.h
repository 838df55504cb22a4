// Program 34's count of one table's grid: how many grid columns the cells of
// each row occupy, with the cells of earlier rows that span down into it,
// the source line of each row's "tr" tag, and which rows cannot be compared
// because a cell in or spanning into them has a "colspan" of 0 or not a
// number. Lives on program 34's stack for one table.
//
// Spans are capped where HTML caps them (rowspan 65534, colspan 1000), so a
// table allocates rows for what it can really span, and a cell adds its span
// to all its rows in one step, so that a page of tall cells stays linear.
#pragma once

#include "engine/interpreter/InterpreterW.h"
#include "util/IntStoreW.h"

#include <cstdint>
#include <vector>

class JXNodeClassW;

struct InterpreterW::prg34datastruct {
    static constexpr int kMaxRowSpan = 65534;
    static constexpr int kMaxColSpan = 1000;

    // The table or row group whose children are walked, the child being
    // examined and its cell being examined.
    const JXNodeClassW *groupNode = nullptr;
    const JXNodeClassW *childNode = nullptr;
    const JXNodeClassW *cellNode = nullptr;
    // Per row, once finish() has run: grid columns, the "tr" line (rows of
    // "tr" tags only; 0 for a tag without location), 1 when not comparable.
    IntStoreW cellsPerRow;
    IntStoreW rowLines;
    IntStoreW rowFlags;
    int childCount = 0;
    int cellCount = 0;
    int colspan = 0;
    int rowspan = 0;
    int rowCount = 0;

    // Counts each "tr" child of a "thead", "tbody" or "tfoot" as a row.
    void countGroup(const JXNodeClassW &group);
    // Counts childNode as a row when it is a "tr" element.
    void countRow();
    // Fills cellsPerRow and rowFlags from the rows counted.
    void finish();

private:
    // Rows reached so far, and per row what starts and ends there: columns
    // added (and taken away after the last spanned row) and spans that make
    // rows not comparable.
    int rowsReached_ = 0;
    std::vector<int64_t> columnSteps_;
    std::vector<int> flagSteps_;
    void reach(int rows);
};
