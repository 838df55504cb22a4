/*
 * Keeps a list of strings as heap objects held by pointer in PointerArrayManagerW, splits
 * delimited text into entries and joins entries into one text. Additions to a StringArrayStoreW go
 * through addStringEx2, which rejects, inserts, removes duplicates and cuts to maxEntries, in that
 * order; the splitting methods reach it through appendPart. The lookups share entryMatches. The
 * enumeration functions at the end work on plain pointer lists whose entries are StrStoreW
 * objects, so the two kinds of list must not be mixed.
 */
#include "util/StringArrayStoreW.h"

#include "platform/Exception.h"
#include "platform/TextCase.h"
#include "platform/U16.h"
#include "util/CharTypes.h"
#include "util/TextSearch.h"

#include <cstring>
#include <string>

namespace {

bool isQuoteUnit(char16_t c)
{
    return c == u'"' || c == u'\'';
}

bool isWordSeparator(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\f' || c == u'\r' || c == u' ';
}

bool sameUnits(const char16_t *a, size_t na, const char16_t *b, size_t nb, bool caseSensitive)
{
    // Equal lengths are needed before the units are compared, and with length 0 the pointers are
    // never read.
    if (caseSensitive)
        return na == nb && (na == 0 || std::memcmp(a, b, na * sizeof(char16_t)) == 0);
    return compareIgnoreCaseCountedW(a, na, b, nb) == 0;
}

// Whether an entry's text matches the searched text: it occurs in the text
// (flag 2) or equals it (flag 1: case-sensitively). With a length the
// equality also needs equal lengths; without one the texts end at their
// terminators.
bool entryMatches(const StrStoreW &entry, const char16_t *text, const size_t *length, unsigned flags)
{
    const char16_t *e = entry.getString() ? entry.getString() : u"";
    bool caseSensitive = flags & 1;
    // The entry is what is searched for and text is what is searched: the entry "foo" matches the
    // text "a foobar". The 4 passed here belongs to findTextWithFlags and is not the index flag of
    // findString.
    if (flags & 2)
        return findTextWithFlags(text, e, caseSensitive ? 0 : 4) >= 0;
    if (length)
        return sameUnits(e, entry.getStringLength(), text, *length, caseSensitive);
    return caseSensitive ? u16cmp(e, text) == 0 : compareIgnoreCaseW(e, text) == 0;
}

}

StringArrayStoreObject::StringArrayStoreObject(const StrStoreW &text) : text(std::make_unique<StrStoreW>(text, 1u)) {}

StringArrayStoreObject::StringArrayStoreObject(const char16_t *text) : text(std::make_unique<StrStoreW>(text, 1u)) {}

// A deep copy, so that a cloned list shares nothing with its source. The other object's text must
// exist, while data may be null.
StringArrayStoreObject::StringArrayStoreObject(const StringArrayStoreObject &other)
    : text(std::make_unique<StrStoreW>(*other.text, 1u)),
      data(other.data ? std::make_unique<IntStoreW>(*other.data) : nullptr)
{
}

StringArrayStoreObject::~StringArrayStoreObject() = default;

bool deleteStringArrayStoreObject(void *entry)
{
    delete static_cast<StringArrayStoreObject *>(entry);
    return true;
}

void *cloneStringArrayStoreObject(void *entry)
{
    return entry ? new StringArrayStoreObject(*static_cast<StringArrayStoreObject *>(entry)) : nullptr;
}

// These two callbacks fix the entry type: whatever is put into this list must be a
// StringArrayStoreObject created with new, since both cast without a check.
StringArrayStoreW::StringArrayStoreW(void) : PointerArrayManagerW(deleteStringArrayStoreObject, cloneStringArrayStoreObject) {}

StringArrayStoreW::StringArrayStoreW(int maximum) : StringArrayStoreW()
{
    // A negative maximum means no limit, while 0 is a real limit that leaves no entries after a
    // cut.
    maxEntries = maximum;
}

StringArrayStoreW::~StringArrayStoreW() = default;

// The pointer belongs to the entry and is good only as long as that entry's text stays unchanged.
const char16_t *StringArrayStoreW::getString(unsigned index) const
{
    StringArrayStoreObject *e = entry(index);
    return e ? e->text->getString() : nullptr;
}

bool StringArrayStoreW::sameText(const StrStoreW &entryText, const StrStoreW &added, unsigned flags) const
{
    const char16_t *a = entryText.getString() ? entryText.getString() : u"";
    const char16_t *b = added.getString() ? added.getString() : u"";
    size_t na = entryText.getStringLength(), nb = added.getStringLength();
    bool caseSensitive = flags & SAS_CASE_SENSITIVE;
    // Only the part of the added text before its "(" counts, and the entry merely has to begin
    // with it: adding "Name (2)" matches "Name (1)" on the five units "Name ". A text that starts
    // with "(" is compared whole.
    if (flags & SAS_COMPARE_BEFORE_PAREN) {
        const char16_t *paren = u16chr(b, u'(');
        if (paren && paren != b) {
            size_t n = size_t(paren - b);
            return na >= n && sameUnits(a, n, b, n, caseSensitive);
        }
    }
    return sameUnits(a, na, b, nb, caseSensitive);
}

// Returns whether the request succeeded, and sets index to the new entry's position or to -1 when
// there is none. The two can differ: an empty text with SAS_EMPTY_IS_SUCCESS, or an entry that the
// limit cuts off again, gives true with -1.
bool StringArrayStoreW::addStringEx2(const void *text, int pointerType, int *index, unsigned flags)
{
    if (index)
        *index = -1;
    if (!text)
        return false;
    if (pointerType != SAS_PTR_TEXT && pointerType != SAS_PTR_STRSTORE)
        throw Exception(u"StringArrayStoreW::addStringEx2(): bad ptrtype");
    const StrStoreW *store = pointerType == SAS_PTR_STRSTORE ? static_cast<const StrStoreW *>(text) : nullptr;
    const char16_t *chars = store ? store->getString() : static_cast<const char16_t *>(text);
    if (!chars)
        chars = u"";
    bool empty = store ? store->getStringLength() == 0 : *chars == 0;
    if (empty && !(flags & SAS_ADD_EMPTY))
        return (flags & SAS_EMPTY_IS_SUCCESS) != 0;
    // This test runs before anything is created, so a refused text leaves the list as it was.
    if ((flags & SAS_UNIQUE) && findString(chars, (flags & SAS_CASE_SENSITIVE) ? 1 : 0))
        return false;

    // The unique_ptr owns the object until the list has taken it, so a failed insertion frees it;
    // release must come after the position check.
    auto made = store ? std::make_unique<StringArrayStoreObject>(*store) : std::make_unique<StringArrayStoreObject>(chars);
    int position = (flags & SAS_APPEND) ? push(made.get()) : insertAt(made.get(), 0);
    if (position < 0)
        return false;
    StringArrayStoreObject *added = made.release();
    unsigned at = unsigned(position);

    // After a deletion i stays, because the next entry has moved into its place, and at drops by
    // one if the deleted entry stood before the new one. With A, B and a new A at 2, deleting
    // entry 0 leaves B, A and at = 1.
    if (flags & SAS_REMOVE_DUPLICATES) {
        for (unsigned i = 0; i < getCount();) {
            StringArrayStoreObject *e = entry(i);
            if (i == at || !e || !sameText(*e->text, *added->text, flags)) {
                ++i;
                continue;
            }
            // The new entry takes over the old spelling, copied before the old entry is deleted.
            if (flags & SAS_KEEP_OLD_TEXT)
                added->text = std::make_unique<StrStoreW>(*e->text, 1u);
            if (!deleteAt(i, true)) {
                ++i;
                continue;
            }
            if (i < at)
                --at;
        }
    }

    bool ok = true;
    // Inserting at the front pushes the last entries out, but appending to a full list cuts the
    // new entry itself: with a limit of 3 and three entries it lands at 3 and goes at once.
    if (maxEntries >= 0 && !(flags & SAS_NO_CUT)) {
        if (deleteFrom(unsigned(maxEntries), 3) < 0)
            ok = false;
        // The object may have been deleted by now, so its pointer is only compared and must not be
        // followed.
        if (at >= getCount() || entry(at) != added)
            at = unsigned(-1);
    }
    if (index)
        *index = int(at);
    return ok;
}

// Parts of split texts go to the end, uncut; empty parts are not added.
void StringArrayStoreW::appendPart(const char16_t *start, size_t n)
{
    // addStringEx2 reads up to a terminator, which a part in the middle of a text lacks, hence the
    // copy.
    std::u16string part(start, n);
    addStringEx2(part.c_str(), SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT);
}

// The list ends at a null pointer or an empty string. A start beyond that end is not detected, so
// it must lie within the list. Unlike the split parts, these texts are subject to maxEntries.
void StringArrayStoreW::addStrings(const char16_t *const *list, int start)
{
    if (!list)
        return;
    for (int i = start < 0 ? 0 : start; list[i] && *list[i]; ++i)
        addStringEx2(list[i], SAS_PTR_TEXT, nullptr, SAS_APPEND);
}

void StringArrayStoreW::addSplit(const char16_t *text, char16_t separator, int)
{
    if (!text)
        return;
    const char16_t *start = text;
    for (const char16_t *p = text;; ++p) {
        // The terminator closes the last part just as a separator would, and the loop must end
        // there before p moves past it. "a,,b" yields "a", an empty part that is not added, and
        // "b".
        if (*p == separator || !*p) {
            appendPart(start, size_t(p - start));
            if (!*p)
                break;
            start = p + 1;
        }
    }
}

void StringArrayStoreW::addWords(const char16_t *text)
{
    if (!text)
        return;
    const char16_t *p = text;
    while (*p) {
        while (*p && isWordSeparator(*p))
            ++p;
        const char16_t *start = p;
        while (*p && !isWordSeparator(*p))
            ++p;
        // White space at the end of the text leads to one last part of length 0, which
        // addStringEx2 turns away.
        appendPart(start, size_t(p - start));
    }
}

// Splits at separators outside quotes, trims each part and strips one enclosing pair of quotes:
// the text ' "a,b" , c' gives a,b and c. Inside quotes only the same quote character closes, and
// an unclosed quote runs to the end of the text.
void StringArrayStoreW::addQuotedList(const char16_t *text, char16_t separator, int)
{
    if (!text)
        return;
    const char16_t *p = text;
    while (*p) {
        while (*p && isSpaceW(*p))
            ++p;
        const char16_t *start = p;
        char16_t quote = 0;
        for (; *p && (quote || *p != separator); ++p) {
            if (quote) {
                if (*p == quote)
                    quote = 0;
            } else if (isQuoteUnit(*p)) {
                quote = *p;
            }
        }
        const char16_t *end = p;
        while (end > start && isSpaceW(end[-1]))
            --end;
        // At least two units are needed, or a lone quote would serve as both ends and start would
        // pass end.
        if (end - start >= 2 && isQuoteUnit(*start) && end[-1] == *start) {
            ++start;
            --end;
        }
        appendPart(start, size_t(end - start));
        if (*p)
            ++p;
    }
}

// With flag 4 the result is an index or -1, otherwise 1 or 0. An index of 0 is a hit, so with flag
// 4 the result must be compared with -1 and not used as a truth value.
int StringArrayStoreW::findString(const char16_t *text, unsigned flags) const
{
    bool wantIndex = flags & 4;
    if (text) {
        for (unsigned i = 0; i < getCount(); ++i) {
            StringArrayStoreObject *e = entry(i);
            if (e && entryMatches(*e->text, text, nullptr, flags))
                return wantIndex ? int(i) : 1;
        }
    }
    return wantIndex ? -1 : 0;
}

int StringArrayStoreW::contains(const StrStoreW &text, unsigned flags) const
{
    bool wantIndex = flags & 4;
    const char16_t *chars = text.getString() ? text.getString() : u"";
    size_t length = text.getStringLength();
    for (unsigned i = 0; i < getCount(); ++i) {
        StringArrayStoreObject *e = entry(i);
        // Passing the length makes an equality test cover the whole counted text, even past an
        // embedded terminator; findString stops at the first one.
        if (e && entryMatches(*e->text, chars, &length, flags))
            return wantIndex ? int(i) : 1;
    }
    return wantIndex ? -1 : 0;
}

int StringArrayStoreW::countMatches(const char16_t *text) const
{
    if (!text)
        return 0;
    int n = 0;
    for (unsigned i = 0; i < getCount(); ++i) {
        StringArrayStoreObject *e = entry(i);
        if (e && entryMatches(*e->text, text, nullptr, 0))
            ++n;
    }
    return n;
}

// Flag 1 leaves out the quotes, 2 skips the first entry, and 4 puts "and " before the last when
// the list has more than two: "a", "b", and "c". The count includes a skipped first entry. The
// target is emptied first, so it must not be an entry's own text.
const char16_t *StringArrayStoreW::joinToString(StrStoreW &target, unsigned flags) const
{
    target.setString(u"");
    unsigned n = getCount();
    for (unsigned i = (flags & 2) ? 1 : 0; i < n; ++i) {
        if ((flags & 4) && n > 2 && i == n - 1)
            target.appendString(u"and ");
        const char16_t *text = getString(i);
        if (!(flags & 1))
            target.appendString(u"\"");
        if (text)
            target.appendString(text, int(entry(i)->text->getStringLength()));
        if (!(flags & 1))
            target.appendString(u"\"");
        if (i + 1 < n)
            target.appendString(u", ");
    }
    return target.getString();
}

// Joins with "or", or with "and" for flag 2: two entries give "a or b", three give "a, b, or c".
// The result is the entry count with flag 1 and 0 otherwise.
int PointerArrayManagerW::joinAsEnumeration(const PointerArrayManagerW &list, StrStoreW &target, unsigned flags)
{
    target.setString(u"");
    bool both = flags & 2;
    unsigned n = list.walkLength();
    for (unsigned i = 0; i < n; ++i) {
        if (i > 0 && i == n - 1)
            target.appendString(n == 2 ? (both ? u" and " : u" or ") : (both ? u", and " : u", or "));
        else if (i > 0)
            target.appendString(u", ");
        auto *s = static_cast<const StrStoreW *>(list.getPointer(i));
        if (s && s->getString())
            target.appendString(s->getString(), int(s->getStringLength()));
    }
    return (flags & 1) ? int(n) : 0;
}

void addQuotedStrings(PointerArrayManagerW &list, const char16_t *const *texts, unsigned flag)
{
    if (!texts)
        return;
    for (; *texts && **texts; ++texts)
        addQuotedString(list, *texts, flag);
}

// Returns 1 for a null text and 0 after adding. The list becomes the owner of the new StrStoreW,
// so it needs a deleter for that type.
int addQuotedString(PointerArrayManagerW &list, const char16_t *text, unsigned flag)
{
    if (!text)
        return 1;
    auto s = std::make_unique<StrStoreW>();
    if (flag & 1) {
        s->setString(u"\"");
        s->appendString(text);
        s->appendString(u"\"");
    } else {
        s->setString(text);
    }
    list.push(s.get());
    s.release();
    return 0;
}

int joinTextsAsEnumeration(const char16_t *const *texts, StrStoreW &target, unsigned flags)
{
    // The deleter matches the StrStoreW copies that addQuotedString makes. They are needed only
    // until the target has been filled.
    PointerArrayManagerW list(deleteObject<StrStoreW>);
    addQuotedStrings(list, texts, 1);
    return PointerArrayManagerW::joinAsEnumeration(list, target, flags);
}
