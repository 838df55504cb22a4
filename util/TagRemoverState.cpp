#include "util/TagRemoverState.h"

#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"

#include <functional>
#include <string>
#include <string_view>

TagRemoverState::TagRemoverState()
{
    init();
}

void TagRemoverState::init()
{
    inQuotes = false;
    inComment = false;
    removed = false;
    openTag = nullptr;
    quoteChar = u'x';
    cursor = nullptr;
}

void TagRemoverState::removeTags(StrStoreW &line)
{
    const char16_t *begin = line.getString();
    std::u16string_view text = begin ? std::u16string_view(begin, line.getStringLength()) : std::u16string_view();
    // A comment is always inside an open tag.
    bool open = openTag || inComment;
    size_t i = 0;
    // std::less: the cursor may point into another buffer.
    std::less<const char16_t *> before;
    if (begin && cursor && !before(cursor, begin) && !before(begin + text.size(), cursor))
        i = size_t(cursor - begin);
    // What stays of the line is built aside: cutting each tag out of the line
    // itself would move the rest of a long line once per tag. A tag open from
    // an earlier line takes the line from its start.
    std::u16string kept(open ? std::u16string_view() : text.substr(0, i));
    while (i < text.size()) {
        char16_t c = text[i];
        if (open && !inComment && (c == u'"' || c == u'\'') && (!inQuotes || c == quoteChar)) {
            inQuotes = !inQuotes;
            quoteChar = inQuotes ? c : u'x';
            ++i;
            continue;
        }
        if (inQuotes || (inComment && text.substr(i, 3) != u"-->")) {
            if (!open)
                kept += c;
            ++i;
            continue;
        }
        if (inComment) {
            inComment = false;
            open = false;
            removed = true;
            i += 3;
            continue;
        }
        if (c == u'<') {
            // A "<" inside an open tag drops the tag so far; the tag goes on.
            if (!open) {
                open = true;
                if (text.substr(i, 4) == u"<!--") {
                    inComment = true;
                    i += 4;
                    continue;
                }
            }
            ++i;
            continue;
        }
        if (c == u'>' && open) {
            open = false;
            removed = true;
            ++i;
            continue;
        }
        if (!open)
            kept += c;
        ++i;
    }
    // Only removals change the line, so an unchanged length means no change.
    if (kept.size() != text.size())
        assignText(line, kept);
    const char16_t *now = line.getString();
    cursor = now ? now + line.getStringLength() : nullptr;
    openTag = open ? cursor : nullptr;
}
