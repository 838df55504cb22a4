#include "util/TagRemoverState.h"

#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"

#include <functional>
#include <string>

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
    std::u16string text = begin ? std::u16string(begin, line.getStringLength()) : std::u16string();
    constexpr size_t none = std::u16string::npos;
    size_t open = openTag ? 0 : none;
    size_t i = 0;
    // std::less: the cursor may point into another buffer.
    std::less<const char16_t *> before;
    if (begin && cursor && !before(cursor, begin) && !before(begin + text.size(), cursor))
        i = size_t(cursor - begin);
    bool changed = false;
    // Removes open..last inclusive and goes on where the removed text began.
    auto removeThrough = [&](size_t last) {
        text.erase(open, last - open + 1);
        i = open;
        changed = true;
    };
    while (i < text.size()) {
        char16_t c = text[i];
        if (open != none && !inComment && (c == u'"' || c == u'\'') && (!inQuotes || c == quoteChar)) {
            inQuotes = !inQuotes;
            quoteChar = inQuotes ? c : u'x';
            ++i;
            continue;
        }
        if (inQuotes) {
            ++i;
            continue;
        }
        if (inComment) {
            if (text.compare(i, 3, u"-->") == 0) {
                removeThrough(i + 2);
                open = none;
                inComment = false;
                removed = true;
            } else {
                ++i;
            }
            continue;
        }
        if (c == u'<') {
            if (open != none) {
                removeThrough(i);
                continue;
            }
            open = i;
            if (text.compare(i, 4, u"<!--") == 0) {
                inComment = true;
                i += 4;
            } else {
                ++i;
            }
            continue;
        }
        if (c == u'>' && open != none) {
            removeThrough(i);
            open = none;
            removed = true;
            continue;
        }
        ++i;
    }
    if (open != none) {
        text.resize(open);
        changed = true;
    }
    if (changed) {
        assignText(line, text);
    }
    const char16_t *now = line.getString();
    cursor = now ? now + line.getStringLength() : nullptr;
    openTag = open != none ? cursor : nullptr;
}
