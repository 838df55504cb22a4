/*
 * Works out paths and URLs as plain text. A reference is resolved in stages: the base is cut down
 * as the options ask and collapsed, the leading "../" and "./" of the reference are spent on it,
 * and the joined text is collapsed once more. These collapses share one walk, whose file-path flag
 * decides how much is tidied. Failures travel as negative codes, and out is emptied with them.
 */
#include "util/PathProcessorW.h"

#include "util/CharTypes.h"
#include "util/StrStoreW.h"
#include "util/StrStoreWView.h"

#include <string>
#include <string_view>

namespace {

constexpr size_t none = std::u16string_view::npos;
constexpr char16_t kSeparator = u'/';

std::u16string_view viewOf(const char16_t *text)
{
    // A string_view built from a null pointer is undefined, so null is read as empty text.
    return text ? std::u16string_view(text) : std::u16string_view();
}

std::u16string_view trimmed(std::u16string_view t)
{
    while (!t.empty() && isSpaceW(t.front()))
        t.remove_prefix(1);
    while (!t.empty() && isSpaceW(t.back()))
        t.remove_suffix(1);
    return t;
}

bool schemeIn(std::u16string_view t)
{
    t = trimmed(t);
    // The first of the three marks decides: "file:/x" stops at ":" and has a scheme, "dir/a:b"
    // stops at "/" and has none.
    size_t stop = t.find_first_of(u":/\\");
    return stop != none && t[stop] == u':';
}

bool startsWithSeparator(std::u16string_view t)
{
    return !t.empty() && t.front() == kSeparator;
}

bool endsWithSeparator(std::u16string_view t)
{
    return !t.empty() && t.back() == kSeparator;
}

// The walk of collapseDotSegments. A file path (without a scheme) is also
// squeezed of doubled separators and loses a trailing "." or ".." segment.
int collapse(StrStoreW &out, std::u16string_view t, bool filePath)
{
    // A text with a scheme keeps its doubled separators even as a file path, or the "//" after
    // "file:" would shrink to one.
    bool clean = filePath && !schemeIn(t);
    unsigned flag = filePath ? 1 : 2;
    StrStoreW result;
    auto take = [&](size_t from, size_t to) { result.appendString(t.data() + from, int(to - from)); };
    // The end of the text closes a segment only for a clean file path: "/a/." becomes "/a" there,
    // while a URL keeps it.
    auto endsSegment = [&](size_t j) { return j < t.size() ? t[j] == kSeparator : clean && j == t.size(); };
    // The text from start to i is not copied yet; a cut copies it and moves start past what is
    // dropped. Segments are tested only behind a separator, so a leading "." or ".." stays. In
    // "/a/./b" the cut at 2 takes "/a", start and i move to 4, and the last take adds "/b".
    size_t start = 0, i = 0;
    while (i < t.size()) {
        if (t[i] != kSeparator) {
            ++i;
            continue;
        }
        if (clean && i + 1 < t.size() && t[i + 1] == kSeparator) {
            take(start, i);
            start = ++i;
        } else if (t.substr(i + 1, 2) == u".." && endsSegment(i + 3)) {
            take(start, i);
            if (result.removeLastPathSegment(flag) != 1) {
                out.setString(u"");
                return -2;
            }
            start = i = i + 3;
        } else if (t.substr(i + 1, 1) == u"." && endsSegment(i + 2)) {
            take(start, i);
            start = i = i + 2;
        } else {
            ++i;
        }
    }
    take(start, t.size());
    out = result;
    return 0;
}

void setCode(int *code, int value)
{
    if (code)
        *code = value;
}

}

void PathProcessorW::collapseDotSegments(StrStoreW &out, const char16_t *text, unsigned separator, int *code)
{
    if (!(separator & (FILE_PATH | URL))) {
        out.setString(u"");
        setCode(code, -1);
        return;
    }
    std::u16string copy(viewOf(text));
    setCode(code, collapse(out, copy, separator & FILE_PATH));
}

void PathProcessorW::resolveNetworkPath(StrStoreW &out, const char16_t *base, const char16_t *reference, int *code)
{
    std::u16string b(viewOf(base)), ref(viewOf(reference));
    setCode(code, 0);
    std::u16string result;
    if (startsWithSeparator(b)) {
        result = u"file:" + ref;
    } else {
        size_t colon = b.find(u':');
        size_t doubled = b.find(u"//");
        if (colon != none && doubled != none && doubled != 0 && doubled == colon + 1)
            result = b.substr(0, colon + 1) + ref;
    }
    if (result.empty()) {
        out.setString(u"");
        return;
    }
    // "//host" has no separator from index 2 on, so it becomes "//host/".
    if (ref.size() < 2 || ref.find(kSeparator, 2) == none)
        result += kSeparator;
    setCode(code, collapse(out, result, false));
}

int PathProcessorW::resolvePath(StrStoreW &out, const char16_t *base, const char16_t *reference, unsigned options)
{
    // Copies, because base or reference may lie in out, which is cleared next.
    std::u16string b(viewOf(base)), ref(trimmed(viewOf(reference)));
    out.setString(u"");
    auto failed = [&out](int code) {
        out.setString(u"");
        return code;
    };
    bool fragment = !ref.empty() && ref.front() == u'#';
    // A "#" reference points into the base document itself, so the base keeps its query then.
    if (!fragment)
        b = b.substr(0, b.find(u'?'));
    b = trimmed(b);

    if (ref.starts_with(u"//")) {
        int code = 0;
        resolveNetworkPath(out, b.c_str(), ref.c_str(), &code);
        if (code)
            return failed(-3);
        // An empty result means that the base offered no scheme; the reference then goes on as an
        // ordinary one.
        if (out.getStringLength() > 0)
            return 0;
    }

    bool scheme = schemeIn(ref);
    bool filePath = options & (FILE_PATH | REFERENCE_IS_FILE_PATH);
    if (scheme)
        b.clear();
    if (!(options & (FILE_PATH | URL | REFERENCE_IS_FILE_PATH)))
        return failed(-2);
    unsigned flag = filePath ? 1 : 2;

    bool insertSeparator = !scheme;
    StrStoreW baseText(b.c_str());
    // The base loses its final separator below, so the join puts one back only if there was one:
    // "/d/" with "#x" gives "/d/#x", "/a.htm" gives "/a.htm#x".
    if ((options & FRAGMENT_KEEPS_BASE) && fragment) {
        insertSeparator = insertSeparator && endsWithSeparator(b);
    } else if ((options & BASE_IS_DOCUMENT) && !endsWithSeparator(b)) {
        baseText.removeLastPathSegment(flag);
    }
    const char16_t separatorText[] = {kSeparator, 0};
    baseText.removeSuffixNoCase(separatorText);
    baseText.trim(0);
    int code = 0;
    // The base's own ".." segments go first, so that a "../" of the reference removes a real
    // folder.
    collapseDotSegments(baseText, baseText.getString(), flag, &code);
    if (code)
        return failed(-3);

    std::u16string_view r = ref;
    // A reference from the root needs only the base's root. Its leading "/" goes because the join
    // inserts one.
    if (!scheme && startsWithSeparator(r)) {
        while (baseText.removeLastPathSegment(flag) == 1) {
        }
        r.remove_prefix(1);
    }
    for (;;) {
        if (r.starts_with(u"../")) {
            r.remove_prefix(3);
            if (baseText.removeLastPathSegment(flag) != 1)
                return failed(-1);
        } else if (r.starts_with(u"./")) {
            r.remove_prefix(2);
        } else {
            break;
        }
    }

    std::u16string joined(textView(baseText));
    if (insertSeparator)
        joined += kSeparator;
    joined += r;
    // A reference with a scheme is a URL whatever the options say.
    if (collapse(out, joined, filePath && !scheme))
        return failed(-3);
    return 0;
}

bool PathProcessorW::getFileName(StrStoreW &out, const char16_t *path, bool urlMode)
{
    std::u16string_view t = viewOf(path);
    size_t cut = t.find_last_of(urlMode ? u"/:" : u"/");
    if (cut == none) {
        assignText(out, t);
        return false;
    }
    assignText(out, t.substr(cut + 1));
    return true;
}

void PathProcessorW::getLastUrlSegment(StrStoreW &out, const char16_t *url, unsigned options)
{
    std::u16string_view t = viewOf(url);
    size_t start = 0, end = t.size();
    size_t mark = t.find_last_of(u"?/");
    if (mark != none && t[mark] == u'?') {
        end = mark;
        size_t slash = mark > 0 ? t.rfind(u'/', mark - 1) : none;
        start = slash == none ? 0 : slash + 1;
    } else if (t.size() >= 2) {
        // Starting at the last character but one skips a final "/": "/a/dir/" gives "dir/".
        size_t slash = t.rfind(u'/', t.size() - 2);
        start = slash == none ? 0 : slash + 1;
    }
    if (options & 2) {
        // Searches backwards and stops at a "/", so only a "#" within the segment cuts it.
        for (size_t i = end; i-- > start && t[i] != u'/';) {
            if (t[i] == u'#') {
                end = i;
                break;
            }
        }
    }
    assignText(out, t.substr(start, end - start));
}

void PathProcessorW::copyWithoutFragment(StrStoreW &out, const StrStoreW &text)
{
    if (&out != &text)
        out = text;
    out.removeFragment();
}

void PathProcessorW::removeQuery(StrStoreW &out, const StrStoreW &text)
{
    std::u16string_view t = textView(text);
    assignText(out, t.substr(0, t.find(u'?')));
}

bool PathProcessorW::hasScheme(const char16_t *text)
{
    return schemeIn(viewOf(text));
}

bool PathProcessorW::isDirectoryPath(const char16_t *text)
{
    std::u16string_view t = viewOf(text);
    t = t.substr(0, t.find(u'?'));
    return endsWithSeparator(t);
}

bool PathProcessorW::isAbsoluteLocalPath(const char16_t *text)
{
    return startsWithSeparator(viewOf(text)) && !isDirectoryPath(text);
}

bool PathProcessorW::hasDriveLetter(const char16_t *, unsigned)
{
    return false;
}
