#include "util/PathProcessorW.h"

#include "util/StrStoreW.h"

#include <string_view>

namespace {

std::u16string_view viewOf(const char16_t *text)
{
    return text ? std::u16string_view(text) : std::u16string_view();
}

void assignText(StrStoreW &out, std::u16string_view text)
{
    StrStoreW copy(0, int(text.size() + 1));
    copy.appendString(text.data(), int(text.size()));
    out = copy;
}

}

void PathProcessorW::getLastUrlSegment(StrStoreW &out, const char16_t *url, unsigned options)
{
    std::u16string_view t = viewOf(url);
    constexpr size_t none = std::u16string_view::npos;
    size_t start = 0, end = t.size();
    size_t mark = t.find_last_of(u"?/");
    if (mark != none && t[mark] == u'?') {
        end = mark;
        size_t slash = mark > 0 ? t.rfind(u'/', mark - 1) : none;
        start = slash == none ? 0 : slash + 1;
    } else if (t.size() >= 2) {
        size_t slash = t.rfind(u'/', t.size() - 2);
        start = slash == none ? 0 : slash + 1;
    }
    if (options & 2) {
        for (size_t i = end; i-- > start && t[i] != u'/';) {
            if (t[i] == u'#') {
                end = i;
                break;
            }
        }
    }
    assignText(out, t.substr(start, end - start));
}
