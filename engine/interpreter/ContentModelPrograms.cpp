// Numbered programs on the content models of HTML5 elements, each run by the
// close program of its element over the element just closed: what a picture
// holds (81), the options a select has selected and its placeholder (84),
// the controls a label labels (85), the groups of a dl (86), the summary of
// details (87), the caption of a figure (88), the text of a time without
// datetime (91) and the grid of a table's cells (92). They read the attributes the start tags recorded in the
// document's structure.
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/MicrosyntaxChecks.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "platform/NumberText.h"
#include "util/JXNodeClassW.h"

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// Attribute lookups on structure nodes: the element's own name left out,
// names compared ignoring case.
constexpr unsigned kAttributeIgnoringCase = 1 | 2;

bool hasAttribute(const JXNodeClassW &element, const char16_t *name)
{
    return element.FindAttribute(name, kAttributeIgnoringCase) != nullptr;
}

bool isScriptSupporting(const JXNodeClassW &node)
{
    return nodeNameIs(node, u"script") || nodeNameIs(node, u"template");
}

bool isAsciiSpace(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r';
}

// A text child with more than white space in it.
bool isText(const JXNodeClassW &node)
{
    return node.getKind() == JXNodeClassW::KindText && !(node.getTextFlags() & JXNodeClassW::TextMarkup) &&
           node.HasContent(0);
}

}

// Zero or more source elements, then one img, with script and template
// anywhere. A source followed by another source or an img with srcset would
// always be chosen without a media or type attribute.
int numbered_programs::pictureContent(ProgramRun &run)
{
    const JXNodeClassW *picture = run.closedElement();
    if (!picture || !nodeNameIs(*picture, u"picture"))
        return 0;
    const JXNodeClassW *img = nullptr;
    const JXNodeClassW *openSource = nullptr;
    for (unsigned i = 0; i < picture->childCount(); ++i) {
        const JXNodeClassW &child = *picture->childAt(i);
        if (isText(child)) {
            run.fileAtElement(MSG_ERROR, *picture, programText(ProgramText::PictureText));
            continue;
        }
        if (!child.isElement() || isScriptSupporting(child))
            continue;
        const bool source = nodeNameIs(child, u"source");
        const bool image = nodeNameIs(child, u"img");
        if ((source || (image && hasAttribute(child, u"srcset"))) && openSource) {
            run.fileAtElement(MSG_ERROR, *openSource, programText(ProgramText::SourceAlwaysMatches));
            openSource = nullptr;
        }
        if (source) {
            if (img)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::SourceAfterImg));
            else if (!hasAttribute(child, u"media") && !hasAttribute(child, u"type"))
                openSource = &child;
        } else if (image) {
            if (img)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::SecondImgInPicture));
            img = &child;
        } else {
            run.fileAtElement(MSG_ERROR, child, programText(ProgramText::NotInPicture, {nodeNameText(child)}));
        }
    }
    if (!img)
        run.fileAtElement(MSG_ERROR, *picture, programText(ProgramText::PictureWithoutImg));
    return 0;
}

namespace {

bool isOption(const JXNodeClassW &node)
{
    return node.isElement() && nodeNameIs(node, u"option");
}

// The select's options in document order, those of its groups (and of the
// div elements a customizable select may hold) included.
void collectOptions(const JXNodeClassW &parent, std::vector<const JXNodeClassW *> &options, int depth)
{
    for (unsigned i = 0; i < parent.childCount(); ++i) {
        const JXNodeClassW &child = *parent.childAt(i);
        if (isOption(child))
            options.push_back(&child);
        else if (child.isElement() && depth < 8 && (nodeNameIs(child, u"optgroup") || nodeNameIs(child, u"div")))
            collectOptions(child, options, depth + 1);
    }
}

bool hasNoText(const JXNodeClassW &option)
{
    StrStoreExW text;
    option.GetTextContent(text, 1);
    return !hasNonSpace(std::u16string_view(text.getString() ? text.getString() : u"", text.getStringLength()));
}

// A display size above 1: the size attribute as a number.
bool showsSeveral(const JXNodeClassW &select)
{
    const char16_t *size = select.GetAttribute(u"size", kAttributeIgnoringCase);
    if (!size)
        return false;
    long value = 0;
    for (const char16_t *c = size; *c >= u'0' && *c <= u'9' && value < 1000; ++c)
        value = value * 10 + (*c - u'0');
    return value > 1;
}

}

// Without multiple a select has at most one option selected; required,
// without multiple and showing one option it needs a placeholder: a first
// option of its own (not in a group) with an empty value or no text.
int numbered_programs::selectOptions(ProgramRun &run)
{
    const JXNodeClassW *select = run.closedElement();
    if (!select || !nodeNameIs(*select, u"select"))
        return 0;
    std::vector<const JXNodeClassW *> options;
    collectOptions(*select, options, 0);
    const bool multiple = hasAttribute(*select, u"multiple");
    if (!multiple) {
        int selected = 0;
        for (const JXNodeClassW *option : options)
            if (hasAttribute(*option, u"selected") && ++selected == 2)
                run.fileAtElement(MSG_ERROR, *option, programText(ProgramText::SecondSelectedOption));
    }
    if (multiple || !hasAttribute(*select, u"required") || showsSeveral(*select))
        return 0;
    const JXNodeClassW *first = options.empty() ? nullptr : options.front();
    bool placeholder = first && first->getParent() == select;
    if (placeholder) {
        const char16_t *value = first->GetAttribute(u"value", kAttributeIgnoringCase);
        placeholder = value ? *value == 0 : hasNoText(*first);
    }
    if (!placeholder)
        run.fileAtElement(MSG_ERROR, first ? *first : *select, programText(ProgramText::NoPlaceholderOption));
    return 0;
}

namespace {

bool isLabelable(const JXNodeClassW &node)
{
    if (!node.isElement())
        return false;
    if (nodeNameIs(node, u"input")) {
        const char16_t *type = node.GetAttribute(u"type", kAttributeIgnoringCase);
        return !type || !sameNoCase(trimmedText(type), u"hidden");
    }
    for (const char16_t *name : {u"button", u"meter", u"output", u"progress", u"select", u"textarea"})
        if (nodeNameIs(node, name))
            return true;
    return false;
}

void collectLabelable(const JXNodeClassW &parent, std::vector<const JXNodeClassW *> &controls, int depth)
{
    for (unsigned i = 0; i < parent.childCount() && depth < 64; ++i) {
        const JXNodeClassW &child = *parent.childAt(i);
        if (isLabelable(child))
            controls.push_back(&child);
        if (child.isElement())
            collectLabelable(child, controls, depth + 1);
    }
}

}

// A label labels one control: it holds no more than one, and with a for
// attribute the one it holds is the control for names.
int numbered_programs::labelControls(ProgramRun &run)
{
    const JXNodeClassW *label = run.closedElement();
    if (!label || !nodeNameIs(*label, u"label"))
        return 0;
    std::vector<const JXNodeClassW *> controls;
    collectLabelable(*label, controls, 0);
    if (controls.size() > 1)
        run.fileAtElement(MSG_ERROR, *controls[1], programText(ProgramText::SecondLabeledControl));
    const char16_t *target = label->GetAttribute(u"for", kAttributeIgnoringCase);
    if (!target || controls.empty())
        return 0;
    const char16_t *id = controls.front()->GetAttribute(u"id", kAttributeIgnoringCase);
    if (!id || std::u16string_view(id) != std::u16string_view(target))
        run.fileAtElement(MSG_ERROR, *controls.front(),
                          programText(ProgramText::LabelForOtherControl, {target, nodeNameText(*controls.front())}));
    return 0;
}

namespace {

enum class GroupPart { Term, Description, Other };

GroupPart partOf(const JXNodeClassW &node)
{
    if (nodeNameIs(node, u"dt"))
        return GroupPart::Term;
    if (nodeNameIs(node, u"dd"))
        return GroupPart::Description;
    return GroupPart::Other;
}

// The dt and dd children of a dl or of a div in one: groups of one or more
// terms, then one or more descriptions. Answers the number of groups; each
// fault is filed at its element.
int checkGroups(ProgramRun &run, const JXNodeClassW &parent)
{
    int groups = 0;
    bool inDescriptions = false;
    const JXNodeClassW *lastTerm = nullptr;
    for (unsigned i = 0; i < parent.childCount(); ++i) {
        const JXNodeClassW &child = *parent.childAt(i);
        if (!child.isElement() || isScriptSupporting(child))
            continue;
        switch (partOf(child)) {
        case GroupPart::Term:
            if (inDescriptions || groups == 0) {
                ++groups;
                inDescriptions = false;
            }
            lastTerm = &child;
            break;
        case GroupPart::Description:
            if (groups == 0)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::DescriptionWithoutTerm));
            inDescriptions = true;
            break;
        case GroupPart::Other: break;
        }
    }
    if (groups > 0 && !inDescriptions && lastTerm)
        run.fileAtElement(MSG_ERROR, *lastTerm, programText(ProgramText::TermWithoutDescription));
    return groups;
}

}

// A dl holds groups of terms and descriptions, either directly or each
// group in a div of its own, never both.
int numbered_programs::descriptionListGroups(ProgramRun &run)
{
    const JXNodeClassW *list = run.closedElement();
    if (!list || !nodeNameIs(*list, u"dl"))
        return 0;
    const JXNodeClassW *firstDiv = nullptr;
    const JXNodeClassW *firstPart = nullptr;
    for (unsigned i = 0; i < list->childCount(); ++i) {
        const JXNodeClassW &child = *list->childAt(i);
        if (!child.isElement())
            continue;
        if (nodeNameIs(child, u"div")) {
            if (!firstDiv)
                firstDiv = &child;
            const int groups = checkGroups(run, child);
            if (groups != 1)
                run.fileAtElement(MSG_ERROR, child,
                                  programText(groups == 0 ? ProgramText::DivWithoutGroup : ProgramText::DivWithGroups));
        } else if (partOf(child) != GroupPart::Other && !firstPart) {
            firstPart = &child;
        }
    }
    if (firstDiv && firstPart)
        run.fileAtElement(MSG_ERROR, *firstDiv, programText(ProgramText::DivsAndGroupsMixed));
    else if (!firstDiv)
        checkGroups(run, *list);
    return 0;
}

// A details element begins with its summary, and has one.
int numbered_programs::detailsSummary(ProgramRun &run)
{
    const JXNodeClassW *details = run.closedElement();
    if (!details || !nodeNameIs(*details, u"details"))
        return 0;
    bool first = true;
    bool summary = false;
    for (unsigned i = 0; i < details->childCount(); ++i) {
        const JXNodeClassW &child = *details->childAt(i);
        if (isText(child)) {
            first = false;
            continue;
        }
        if (!child.isElement() || isScriptSupporting(child))
            continue;
        if (nodeNameIs(child, u"summary")) {
            if (summary)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::SecondSummary));
            else if (!first)
                run.fileAtElement(MSG_ERROR, child, programText(ProgramText::SummaryNotFirst));
            summary = true;
        }
        first = false;
    }
    if (!summary)
        run.fileAtElement(MSG_ERROR, *details, programText(ProgramText::DetailsWithoutSummary));
    return 0;
}

// A figure's caption, if it has one, is its first or its last child.
int numbered_programs::figureCaption(ProgramRun &run)
{
    const JXNodeClassW *figure = run.closedElement();
    if (!figure || !nodeNameIs(*figure, u"figure"))
        return 0;
    std::vector<const JXNodeClassW *> content;
    for (unsigned i = 0; i < figure->childCount(); ++i) {
        const JXNodeClassW &child = *figure->childAt(i);
        if (isText(child) || (child.isElement() && !isScriptSupporting(child)))
            content.push_back(&child);
    }
    bool captioned = false;
    for (size_t i = 0; i < content.size(); ++i) {
        if (!content[i]->isElement() || !nodeNameIs(*content[i], u"figcaption"))
            continue;
        if (captioned)
            run.fileAtElement(MSG_ERROR, *content[i], programText(ProgramText::SecondFigcaption));
        else if (i != 0 && i + 1 != content.size())
            run.fileAtElement(MSG_ERROR, *content[i], programText(ProgramText::FigcaptionInTheMiddle));
        captioned = true;
    }
    return 0;
}

// A time without datetime is its own machine-readable value: its text must
// be one of the forms a datetime takes, and it may hold no elements.
int numbered_programs::timeContent(ProgramRun &run)
{
    StructureStoreW *store = run.structure();
    const JXNodeClassW *time = run.closedElement();
    if (!store || !time || !nodeNameIs(*time, u"time") || hasAttribute(*time, u"datetime"))
        return 0;
    for (unsigned i = 0; i < time->childCount(); ++i) {
        if (time->childAt(i)->isElement()) {
            run.fileAtElement(MSG_ERROR, *time, programText(ProgramText::TimeWithElements));
            return 0;
        }
    }
    StrStoreExW &content = run.in.getContentText();
    store->getNodeText(content, time, 1);
    // White space around the value is layout of the source, not of the value.
    std::u16string_view text(content.getString() ? content.getString() : u"", content.getStringLength());
    while (!text.empty() && isAsciiSpace(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isAsciiSpace(text.back()))
        text.remove_suffix(1);
    if (!microsyntax::isDateTimeValue(text))
        run.fileAtElement(MSG_ERROR, *time, programText(ProgramText::TimeTextNoDate, {text}));
    return 0;
}

namespace {

// A span as the table algorithm reads it: digits after white space, the
// fallback for none, zero or what does not parse (zero kept where allowed),
// and at most the bound.
unsigned spanOf(const JXNodeClassW &node, const char16_t *name, unsigned fallback, bool zero, unsigned bound)
{
    const char16_t *text = node.GetAttribute(name, kAttributeIgnoringCase);
    if (!text)
        return fallback;
    while (isAsciiSpace(*text))
        ++text;
    if (*text < u'0' || *text > u'9')
        return fallback;
    unsigned long long n = 0;
    for (; *text >= u'0' && *text <= u'9'; ++text)
        n = std::min<unsigned long long>(n * 10 + unsigned(*text - u'0'), bound);
    return n == 0 && !zero ? fallback : unsigned(n);
}

// The slots of a table's cells as the table-forming algorithm lays them out:
// which slots are covered, and which rows and columns a cell begins in.
class TableGrid {
public:
    explicit TableGrid(ProgramRun &run) : run_(run) {}

    void addColumns(unsigned count) { columns_ += count; }

    void beginGroup() { groupStart_ = height_; }

    void addRow(const JXNodeClassW &row)
    {
        const unsigned y = rowsInGroup_ + groupStart_;
        growTo(y + 1);
        rowElements_.resize(height_, nullptr);
        rowElements_[y] = &row;
        unsigned x = 0;
        for (unsigned i = 0; i < row.childCount(); ++i) {
            const JXNodeClassW &cell = *row.childAt(i);
            if (!cell.isElement() || !(nodeNameIs(cell, u"td") || nodeNameIs(cell, u"th")))
                continue;
            while (x < covered_.size() && y < covered_[x].size() && covered_[x][y])
                ++x;
            const unsigned colspan = spanOf(cell, u"colspan", 1, false, 1000);
            unsigned rowspan = spanOf(cell, u"rowspan", 1, true, 65534);
            const bool downward = rowspan == 0;
            if (downward)
                rowspan = 1;
            growTo(y + rowspan);
            bool overlaps = false;
            for (unsigned cx = x; cx < x + colspan; ++cx)
                for (unsigned cy = y; cy < y + rowspan; ++cy)
                    overlaps = cover(cx, cy) || overlaps;
            if (overlaps && !overlapReported_) {
                run_.fileAtElement(MSG_ERROR, cell, programText(ProgramText::TableCellsOverlap));
                overlapReported_ = true;
            }
            if (downward)
                downward_.push_back({x, colspan, y});
            anchorColumn(x);
            anchoredRows_.resize(height_, false);
            anchoredRows_[y] = true;
            x += colspan;
        }
        ++rowsInGroup_;
    }

    // The cells of rowspan 0 reach the group's last row.
    void endGroup()
    {
        const unsigned end = groupStart_ + rowsInGroup_;
        for (const Downward &d : downward_)
            for (unsigned cx = d.x; cx < d.x + d.width; ++cx)
                for (unsigned cy = d.y + 1; cy < end; ++cy)
                    cover(cx, cy);
        downward_.clear();
        rowsInGroup_ = 0;
        groupStart_ = height_;
    }

    void report(const JXNodeClassW &table)
    {
        const unsigned width = std::max<unsigned>(columns_, unsigned(covered_.size()));
        for (unsigned x = 0; x < width; ++x) {
            if (x >= anchoredColumns_.size() || !anchoredColumns_[x]) {
                run_.fileAtElement(MSG_ERROR, table,
                                   programText(ProgramText::TableColumnWithoutCell, {decimalText(x + 1)}));
                break;
            }
        }
        anchoredRows_.resize(height_, false);
        rowElements_.resize(height_, nullptr);
        // The rows a rowspan adds past the end of its row group have no
        // element: the row count check (34) tells of them.
        for (unsigned y = 0; y < height_; ++y) {
            if (!anchoredRows_[y] && rowElements_[y]) {
                run_.fileAtElement(MSG_ERROR, *rowElements_[y],
                                   programText(ProgramText::TableRowWithoutCell, {decimalText(y + 1)}));
                break;
            }
        }
    }

private:
    struct Downward {
        unsigned x, width, y;
    };

    void growTo(unsigned height) { height_ = std::max(height_, height); }

    // Marks the slot; true when a cell covered it already.
    bool cover(unsigned x, unsigned y)
    {
        if (covered_.size() <= x)
            covered_.resize(x + 1);
        if (covered_[x].size() <= y)
            covered_[x].resize(y + 1, false);
        const bool before = covered_[x][y];
        covered_[x][y] = true;
        return before;
    }

    void anchorColumn(unsigned x)
    {
        if (anchoredColumns_.size() <= x)
            anchoredColumns_.resize(x + 1, false);
        anchoredColumns_[x] = true;
    }

    ProgramRun &run_;
    unsigned columns_ = 0;
    unsigned height_ = 0;
    unsigned groupStart_ = 0;
    unsigned rowsInGroup_ = 0;
    bool overlapReported_ = false;
    std::vector<std::vector<bool>> covered_;
    std::vector<bool> anchoredColumns_;
    std::vector<bool> anchoredRows_;
    std::vector<const JXNodeClassW *> rowElements_;
    std::vector<Downward> downward_;
};

}

// The table model: every row and every column of the table has a cell that
// begins in it (an empty row, or col elements or colspans wider than the
// cells, break this), and no two cells cover one slot.
int numbered_programs::tableModel(ProgramRun &run)
{
    const JXNodeClassW *table = run.closedElement();
    if (!table || !nodeNameIs(*table, u"table"))
        return 0;
    TableGrid grid(run);
    bool inImpliedGroup = false;
    for (unsigned i = 0; i < table->childCount(); ++i) {
        const JXNodeClassW &child = *table->childAt(i);
        if (!child.isElement())
            continue;
        const bool row = nodeNameIs(child, u"tr");
        if (inImpliedGroup && !row) {
            grid.endGroup();
            inImpliedGroup = false;
        }
        if (row) {
            if (!inImpliedGroup) {
                grid.beginGroup();
                inImpliedGroup = true;
            }
            grid.addRow(child);
        } else if (nodeNameIs(child, u"thead") || nodeNameIs(child, u"tbody") || nodeNameIs(child, u"tfoot")) {
            grid.beginGroup();
            for (unsigned k = 0; k < child.childCount(); ++k) {
                const JXNodeClassW &r = *child.childAt(k);
                if (r.isElement() && nodeNameIs(r, u"tr"))
                    grid.addRow(r);
            }
            grid.endGroup();
        } else if (nodeNameIs(child, u"colgroup")) {
            unsigned cols = 0;
            bool hasCols = false;
            for (unsigned k = 0; k < child.childCount(); ++k) {
                const JXNodeClassW &col = *child.childAt(k);
                if (col.isElement() && nodeNameIs(col, u"col")) {
                    hasCols = true;
                    cols += spanOf(col, u"span", 1, false, 1000);
                }
            }
            grid.addColumns(hasCols ? cols : spanOf(child, u"span", 1, false, 1000));
        } else if (nodeNameIs(child, u"col")) {
            grid.addColumns(spanOf(child, u"span", 1, false, 1000));
        }
    }
    if (inImpliedGroup)
        grid.endGroup();
    grid.report(*table);
    return 0;
}
