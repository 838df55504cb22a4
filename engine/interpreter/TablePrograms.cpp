// Numbered programs on tables: "headers" references of a cell (18) and the
// grid of a table just closed (34), with the grid count of TableGrid.h.
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/interpreter/TableGrid.h"
#include "platform/NumberText.h"
#include "util/CharTypes.h"
#include "util/ErrorStoreW.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <climits>

namespace {

// Numbers that go with the two table messages when they are filed, one for each, so that they can
// be told apart.
constexpr int kRowsDiffer = 2005011200;
constexpr int kRowsBeyondTags = 2005011201;
// A table can span far more rows than it has "tr" tags; its message lists
// this many and counts the rest.
constexpr int kListedRows = 1000;

// A span of 0 or less counts as 1, and a larger one is cut to the cap: with a cap of 1000, 0 gives
// 1, 3 stays 3 and 2000 gives 1000.
int clampedSpan(int value, int cap)
{
    return value <= 0 ? 1 : std::min(value, cap);
}

}

// Makes room for at least this many rows and never shrinks, so a tall cell in an early row keeps
// its rows. The arrays have one slot more than there are rows, because a cell ending in the last
// row takes its columns away in the slot after it.
void InterpreterW::prg34datastruct::reach(int rows)
{
    if (rows <= rowsReached_)
        return;
    rowsReached_ = rows;
    columnSteps_.resize(size_t(rows) + 1, 0);
    flagSteps_.resize(size_t(rows) + 1, 0);
}

// Row numbers run on from one group to the next, as rowCount is not reset here.
void InterpreterW::prg34datastruct::countGroup(const JXNodeClassW &group)
{
    groupNode = &group;
    childCount = int(group.childCount());
    for (int i = 0; i < childCount; ++i) {
        childNode = group.childAt(unsigned(i));
        countRow();
    }
}

void InterpreterW::prg34datastruct::countRow()
{
    if (!childNode || childNode->getKind() != JXNodeClassW::KindElement || !nodeNameIs(*childNode, u"tr"))
        return;
    // The row's index is taken before counting it, and the row is reached at once, so a "tr"
    // without cells still has a place in the grid, with 0 columns of its own.
    const int r = rowCount++;
    reach(rowCount);
    cellCount = int(childNode->childCount());
    SpecificLocationW location;
    if (const JXNodeStringW *name = childNode->getName(); name && name->hasLocationData())
        name->getLocation(location, 0, 1);
    // A row without a location adds a 0 and is not skipped, which keeps rowLines in step with the
    // row numbers.
    rowLines.addInt(location.line > 0 ? location.line : 0);

    bool notComparable = false;
    for (int i = 0; i < cellCount; ++i) {
        cellNode = childNode->childAt(unsigned(i));
        if (!cellNode || cellNode->getKind() != JXNodeClassW::KindElement ||
            !(nodeNameIs(*cellNode, u"td") || nodeNameIs(*cellNode, u"th")))
            continue;
        // The written value is kept beside the clamped one, since clamping turns 0 into 1 and
        // would hide that the row cannot be compared.
        const int writtenColspan = cellNode->GetAttributeInt(u"colspan", 1 | 2);
        colspan = clampedSpan(writtenColspan, kMaxColSpan);
        rowspan = clampedSpan(cellNode->GetAttributeInt(u"rowspan", 1 | 2), kMaxRowSpan);
        reach(r + rowspan);
        if (writtenColspan == 0)
            notComparable = true;
        // Adds the cell where it starts and takes it away after its last row. Take a first row
        // with a cell of rowspan 2 and a plain cell, and a second row with one plain cell: the
        // steps become 2, 0, -2, and their running sum gives 2 columns in both rows.
        columnSteps_[size_t(r)] += colspan;
        columnSteps_[size_t(r + rowspan)] -= colspan;
        if (notComparable) {
            ++flagSteps_[size_t(r)];
            --flagSteps_[size_t(r + rowspan)];
        }
    }
}

// Must follow the last countRow, as it turns the steps into totals in one pass from the top. The
// sum is kept in 64 bits and cut to INT_MAX when stored as int.
void InterpreterW::prg34datastruct::finish()
{
    cellsPerRow.resizeFill(unsigned(rowsReached_), 0);
    rowFlags.resizeFill(unsigned(rowsReached_), 0);
    int64_t columns = 0;
    int64_t flagged = 0;
    for (int row = 0; row < rowsReached_; ++row) {
        columns += columnSteps_[size_t(row)];
        flagged += flagSteps_[size_t(row)];
        cellsPerRow[unsigned(row)] = int(std::min<int64_t>(columns, INT_MAX));
        rowFlags[unsigned(row)] = flagged > 0 ? 1 : 0;
    }
}

// Splits the value at white space and looks up each id among the cell ids recorded so far, filing
// an error at the attribute for each one not found. Repeated or trailing spaces give no empty id,
// and the loop ends early once the error store reports an error.
int numbered_programs::headerReferences(ProgramRun &run)
{
    const int index = run.attribute(u"headers");
    if (index <= 0)
        return 0;
    const std::u16string value = run.value(index);
    SymbolValueStoreW &symbols = run.in.getSymbols();
    for (size_t start = 0; start < value.size() && !run.errors.hasError();) {
        while (start < value.size() && isSpaceW(value[start]))
            ++start;
        size_t end = start;
        while (end < value.size() && !isSpaceW(value[end]))
            ++end;
        if (end > start) {
            const std::u16string id = value.substr(start, end - start);
            if (symbols.findValueIndex(u"tablecellidusedarray", id.c_str(), true) < 0)
                run.fileAtAttribute(MSG_ERROR, index, programText(ProgramText::HeadersUnknown, {id}));
        }
        start = end;
    }
    return 0;
}

// Walks the closed table's children, with rows directly in the table and rows in groups going into
// one grid, then files up to two messages: for rows of unequal length and for rows beyond the "tr"
// tags.
int numbered_programs::tableStructure(ProgramRun &run)
{
    const JXNodeClassW *table = run.closedElement();
    if (!table || !nodeNameIs(*table, u"table"))
        return 0;
    InterpreterW::prg34datastruct grid;
    const unsigned children = table->childCount();
    for (unsigned i = 0; i < children; ++i) {
        // Set again for each child because countGroup overwrites both fields; the loop itself
        // relies on its own count.
        grid.groupNode = table;
        grid.childCount = int(children);
        const JXNodeClassW *child = table->childAt(i);
        if (!child || child->getKind() != JXNodeClassW::KindElement)
            continue;
        if (nodeNameIs(*child, u"thead") || nodeNameIs(*child, u"tbody") || nodeNameIs(*child, u"tfoot")) {
            grid.countGroup(*child);
        } else {
            grid.childNode = child;
            grid.countRow();
        }
    }
    grid.finish();

    const int rows = int(grid.cellsPerRow.getCount());
    if (rows > 1) {
        // The first comparable row sets the length the others are held to. Flagged rows are passed
        // over, so a table with fewer than two comparable rows is never called inconsistent.
        int reference = -1;
        bool consistent = true;
        for (int r = 0; r < rows; ++r) {
            if (grid.rowFlags[unsigned(r)])
                continue;
            if (reference < 0)
                reference = grid.cellsPerRow[unsigned(r)];
            else if (grid.cellsPerRow[unsigned(r)] != reference)
                consistent = false;
        }
        if (!consistent) {
            std::u16string list;
            const int listed = std::min(rows, kListedRows);
            for (int r = 0; r < listed; ++r) {
                if (r)
                    list += u", ";
                if (grid.rowFlags[unsigned(r)]) {
                    list += u"NA";
                    continue;
                }
                list += decimalText(grid.cellsPerRow[unsigned(r)]);
                // Rows that exist just through a rowspan have no entry in rowLines, so the index
                // is tested before it is read.
                if (r < int(grid.rowLines.getCount()) && grid.rowLines[unsigned(r)] > 0)
                    list += u" (line " + decimalText(grid.rowLines[unsigned(r)]) + u")";
            }
            if (rows > listed)
                list += u", and " + decimalText(rows - listed) + u" more rows";
            // HTML5's table model lets rows differ in length.
            run.fileAtElement(run.isHtml5() ? MSG_WARNING : MSG_ERROR, *table,
                              u"This table doesn't appear to have the same number of cells in each of its " +
                                  decimalText(rows) +
                                  u" rows. Number of cells in each row, starting with the first row: " + list +
                                  u". Note that for the purposes of this message, a table cell with a \"colspan\" or "
                                  u"\"rowspan\" value greater than 1 is considered to be multiple cells.",
                              1, kRowsDiffer);
        }
    }
    // Each "tr" reaches its own row, so a difference means that a rowspan runs past the last one.
    // A single "tr" with a cell of rowspan 3 gives 3 rows for 1 tag: all have one column, so this
    // message is filed without the one above.
    if (rows != grid.rowCount)
        run.fileAtElement(MSG_ERROR, *table,
                          u"This table contains " + decimalText(grid.rowCount) + u" \"tr\" tags but has " +
                              decimalText(rows) +
                              u" rows. Something is wrong with the table structure. Perhaps \"rowspan\" has been used "
                              u"to specify more rows than there are \"tr\" tags, so please check the \"rowspan\" "
                              u"attributes.",
                          1, kRowsBeyondTags);
    return 0;
}
