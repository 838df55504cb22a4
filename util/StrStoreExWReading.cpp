// The reading members of StrStoreExW, its located reference decoders, the
// delimited-segment replacer and its kept strings and number list.
#include "util/StrStoreExW.h"

#include "platform/NumberText.h"
#include "util/CharReferences.h"
#include "util/CharTypes.h"
#include "util/EOutOfMemoryError.h"
#include "util/ExceptionSite.h"

#include <algorithm>
#include <new>
#include <climits>
#include <string>
#include <string_view>
#include <vector>

namespace {

// The narrower white space: restIsWhiteSpace adds the form feed itself, while the members that
// read tokens ask isSpaceW instead.
bool isBasicSpace(char16_t c)
{
    return c == u'\t' || c == u'\n' || c == u'\r' || c == u' ';
}

// Walks the references of a text the way StrStoreW::decodeEntities does and
// tells the caller about each decoded and each unresolved "&".
template <class OnDecoded, class OnUnresolved>
void walkReferences(const char16_t *text, size_t length, StrStoreW::ReferenceCallback callback, void *user,
                    OnDecoded onDecoded, OnUnresolved onUnresolved)
{
    // The next ";" is found once for all the "&" before it.
    size_t semicolon = 0;
    // Turns false once a search has run to the end of the text. Every later "&" then skips the
    // callback without searching again, so the whole walk stays linear.
    bool semicolonAhead = true;
    for (size_t r = 0; r < length; ++r) {
        if (text[r] != u'&')
            continue;
        int consumed = 0;
        // consumed counts the units after the "&" that belong to the reference. With consumed 4 at
        // r = 0, r becomes 4 and the loop's own increment goes on to 5, the first unit behind the
        // reference.
        int code = decodeCharReference(text + r + 1, &consumed);
        if (code) {
            onDecoded(r, char16_t(code), size_t(consumed));
            r += size_t(consumed);
            continue;
        }
        bool accepted = false;
        // The callback is asked just for what decodeCharReference could not decode. Its yes only
        // keeps the "&" from being reported as unresolved: nothing is replaced, and the walk goes
        // on with the very next character.
        if (callback && semicolonAhead) {
            // A semicolon found earlier still serves while it lies ahead of r. The name handed
            // over runs up to it and may hold another "&": in "a&b&c;" the name for the first one
            // is "b&c".
            if (semicolon <= r) {
                semicolon = r + 1;
                while (semicolon < length && text[semicolon] != u';')
                    ++semicolon;
                semicolonAhead = semicolon < length;
            }
            if (semicolonAhead)
                accepted = callback(user, text + r + 1, semicolon - r - 1);
        }
        if (!accepted)
            onUnresolved(r);
    }
}

char16_t decodedUnit(char16_t code, unsigned flags)
{
    // Flag 8 gives a decoded no-break space as a plain blank. One written directly in the text
    // never comes through here and stays as it is.
    return (flags & 8) && code == 0xA0 ? u' ' : code;
}

// Flag 2 wins over 0x10 when both are set. With neither, the answer is 0, whereas the decoders
// answer 1 for a text without any "&", so a caller without count flags can tell the two cases
// apart.
int referenceResult(int decoded, int unresolved, unsigned flags)
{
    if (flags & 2)
        return unresolved;
    if (flags & 0x10)
        return decoded;
    return 0;
}

bool isNameStart(char16_t c)
{
    return IsCharTypeW(c, C1_ALPHA);
}

// Dots and brackets count as part of the name, so that "a.b[0]" is walked as one name before the
// character behind it is tested.
bool isNamePart(char16_t c)
{
    return IsCharTypeW(c, C1_ALPHA | C1_DIGIT) || c == u'_' || c == u'.' || c == u'[' || c == u']';
}

}

// --- Reading at readPos ---

void StrStoreExW::seekFirstNonSpace()
{
    // The search starts at character 0, wherever readPos stood before. A text of nothing but white
    // space leaves readPos at the length.
    const char16_t *text = getString();
    unsigned length = getStringLength(), i = 0;
    while (i < length && isSpaceW(text[i]))
        ++i;
    readPos = i;
}

char16_t StrStoreExW::nextNonSpaceChar()
{
    const char16_t *text = getString();
    unsigned length = getStringLength();
    // readPos is public and may have been set past the end; it is brought back to the length here.
    if (readPos >= length) {
        readPos = length;
        return 0;
    }
    while (readPos < length && isBasicSpace(text[readPos]))
        ++readPos;
    return readPos < length ? text[readPos++] : 0;
}

bool StrStoreExW::nextCharIs(char16_t c) const
{
    const char16_t *text = getString();
    // Works on a copy of the position, which is what lets the member be const. A position at or
    // past the end answers false.
    unsigned length = getStringLength(), i = readPos;
    while (i < length && isSpaceW(text[i]))
        ++i;
    return i < length && text[i] == c;
}

int StrStoreExW::expectChar(char16_t c)
{
    return expectCharAt(c, nullptr);
}

int StrStoreExW::expectCharLoc(char16_t c, SpecificLocationW &location)
{
    return expectCharAt(c, &location);
}

// The shared body of expectChar and expectCharLoc. On failure the location is left untouched, but
// readPos has already moved over the white space.
int StrStoreExW::expectCharAt(char16_t c, SpecificLocationW *location)
{
    const char16_t *text = getString();
    unsigned length = getStringLength();
    if (readPos > length)
        readPos = length;
    while (readPos < length && isSpaceW(text[readPos]))
        ++readPos;
    if (readPos >= length || text[readPos] != c)
        return 0;
    if (location) {
        // The location has to be taken while readPos still stands on c. Mode 0 is enough, because
        // the marked length it yields is overwritten at once.
        getLocation(*location, int(readPos), 0);
        location->markedLength = 1;
    }
    ++readPos;
    while (readPos < length && isSpaceW(text[readPos]))
        ++readPos;
    return 1;
}

bool StrStoreExW::expectCharLocNoSkipAfter(char16_t c, SpecificLocationW &location)
{
    const char16_t *text = getString();
    unsigned length = getStringLength(), i = readPos;
    while (i < length && isSpaceW(text[i]))
        ++i;
    if (i >= length || text[i] != c)
        return false;
    // Reached only after the character has matched, so a failed call changes neither location nor
    // readPos.
    getLocation(location, int(i), 0);
    location.markedLength = 1;
    readPos = i + 1;
    return true;
}

bool StrStoreExW::atEndAfterSpace() const
{
    const char16_t *text = getString();
    for (unsigned i = readPos, length = getStringLength(); i < length; ++i)
        if (!isSpaceW(text[i]))
            return false;
    return true;
}

bool StrStoreExW::restIsWhiteSpace() const
{
    const char16_t *text = getString();
    for (unsigned i = readPos, length = getStringLength(); i < length; ++i)
        if (!isBasicSpace(text[i]) && text[i] != u'\f')
            return false;
    return true;
}

bool StrStoreExW::skipToNextLine()
{
    // At the end there is nothing to move over; answering true there would
    // keep a caller's skipping loop going for ever.
    if (readPos >= getStringLength())
        return false;
    // Stays unset, with a line below 1, when the query finds no location; the caller then gets
    // false and readPos does not move.
    SpecificLocationW here;
    getLocation(here, readPos > INT_MAX ? -1 : int(readPos), 0);
    if (here.line < 1)
        return false;
    // Characters change line only where a run starts.
    unsigned length = getStringLength();
    uint32_t pos = runIndexOf(readPos);
    const RunList &all = runs();
    uint32_t next = pos == kNoRun ? kNoRun : all[pos].nextOtherLine;
    // A run can start at or behind the end of the text, so its slot is used only when a character
    // exists there.
    readPos = next != kNoRun && all[next].slot < length ? all[next].slot : length;
    return true;
}

bool StrStoreExW::readLine(StrStoreW &target)
{
    try {
        const char16_t *text = getString();
        unsigned length = getStringLength();
        // A line end that closes the text starts no further line: "ab\n" gives "ab" and then
        // false. An empty line in between answers true with an empty target.
        if (readPos >= length) {
            target.setStringAndStringLength(u"", 0);
            return false;
        }
        const unsigned start = readPos;
        size_t next = length;
        const unsigned end = unsigned(lineEndIn(text, length, start, next));
        // For "ab\r\ncd" read from 0, end is 2 and readPos becomes 4, so the pair counts as one
        // line end.
        readPos = unsigned(next);
        if (&target == this) {
            // Here the line lies in the very buffer that is about to be overwritten, so it is
            // copied out first.
            std::u16string line(text + start, end - start);
            target.setStringAndStringLength(line.c_str(), int(line.size()));
        } else {
            target.setStringAndStringLength(text + start, int(end - start));
        }
        return true;
    } catch (...) {
        rethrowAtSite(u"20110411118");
    }
}

unsigned StrStoreExW::readCssEscape(bool *shortEscape, unsigned flags)
{
    try {
        // Set before anything else, so that the early returns also leave a definite answer.
        if (shortEscape)
            *shortEscape = false;
        const char16_t *text = getString();
        unsigned length = getStringLength();
        if (readPos >= length) {
            readPos = length;
            return 0;
        }
        // Answers 0 even with bit 1 set. The same 0 also stands for an escaped line end and for
        // the end of the text, so the value alone does not tell whether an escape was read.
        if (text[readPos] != u'\\') {
            if (flags & 1)
                ++readPos;
            return 0;
        }
        unsigned p = readPos + 1;
        unsigned value = 0;
        if (p < length && hexDigitValue(text[p]) >= 0) {
            unsigned digits = 0;
            // Six digits give at most 0xFFFFFF, so value cannot overflow. In "\41 g" the value is
            // 0x41, the blank is consumed and readPos stops at "g"; in "\41g" the escape ends
            // without white space and counts as short.
            while (digits < 6 && p < length && hexDigitValue(text[p]) >= 0) {
                value = value * 16 + unsigned(hexDigitValue(text[p]));
                ++p;
                ++digits;
            }
            if (p < length && isSpaceW(text[p]))
                ++p;
            else if (digits < 6 && shortEscape)
                *shortEscape = true;
        } else if (p < length) {
            char16_t c = text[p++];
            // An escaped CR LF is taken as one line end, so the line feed does not stay behind as
            // a character of its own.
            if (c == u'\r' && p < length && text[p] == u'\n')
                ++p;
            value = (c == u'\r' || c == u'\n') ? 0 : c;
        }
        // A backslash as the last character comes here with value 0 and readPos at the length.
        readPos = p;
        return (flags & 2) ? value : 0;
    } catch (...) {
        rethrowAtSite(u"20110411119");
    }
}

// --- Located rewriting ---

// Adds the location of the unresolved "&" at index `at` and its text as
// written to the list, making the list first with flag 4.
void StrStoreExW::addUnresolvedReference(std::unique_ptr<PointerArrayManagerW> *unresolved, unsigned flags,
                                         unsigned at) const
{
    if (!unresolved)
        return;
    if (!*unresolved && (flags & 4))
        *unresolved = std::make_unique<PointerArrayManagerW>(deleteSpecificLocation, cloneSpecificLocation);
    if (!*unresolved)
        return;
    // Starts at the "&" itself, so the kept text is at least that one character if no boundary is
    // found further on.
    int end = int(at);
    findWordBoundary(getString(), int(at), &end, nullptr, 0);
    // last is the final character that belongs to the reference, held between the "&" and the last
    // character of the text.
    unsigned last = std::min(unsigned(std::max(end, int(at))), getStringLength() - 1);
    auto location = std::make_unique<SpecificLocationW>();
    // Asking first keeps a string without location data from being located; the entry then carries
    // only its text. The view ends behind last, so the marked length of mode 1 cannot reach past
    // the reference.
    if (hasLocationData())
        locate(*location, at, 1, at, last + 1);
    location->ensureText().setStringAndStringLength(getString() + at, int(last - at + 1));
    (*unresolved)->push(location.get());
    // Ownership is given up only after the push, so the entry is still freed when the push raises.
    location.release();
}

int StrStoreExW::decodeEntities(StrStoreExW *target, ReferenceCallback callback,
                                std::unique_ptr<PointerArrayManagerW> *unresolved, void *user, unsigned flags)
{
    // A target that is this string is treated like none, which leads to the in-place branch at the
    // end.
    if (target == this)
        target = nullptr;
    const char16_t *text = getString();
    size_t length = text ? getStringLength() : 0;
    // Serves the cases in which nothing is decoded: a separate target still receives the text as
    // it stands, and this string keeps its text and locations.
    auto giveTextToTarget = [&] {
        if (!target)
            return;
        target->setStringAndStringLength(text, int(length));
        target->dropLocationData();
    };
    if (std::u16string_view(text ? text : u"", length).find(u'&') == std::u16string_view::npos) {
        giveTextToTarget();
        return (flags & (2 | 0x10)) ? 0 : 1;
    }

    std::u16string decodedText;
    size_t copied = 0;
    int decoded = 0, unresolvedCount = 0;
    walkReferences(
        text, length, callback, user,
        [&](size_t at, char16_t code, size_t consumed) {
            decodedText.append(text + copied, at - copied);
            decodedText += decodedUnit(code, flags);
            // copied is where the text not yet taken over begins. In "a&lt;b" with at = 1 and
            // consumed = 3, "a" and the decoded character are appended and copied becomes 5, so
            // that "b" follows with the next stretch.
            copied = at + 1 + consumed;
            ++decoded;
        },
        [&](size_t at) {
            ++unresolvedCount;
            addUnresolvedReference(unresolved, flags, unsigned(at));
        });

    if (!decoded) {
        giveTextToTarget();
        return referenceResult(decoded, unresolvedCount, flags);
    }
    decodedText.append(text + copied, length - copied);
    // Must wait until the walk is over, because addUnresolvedReference reads these locations.
    dropLocationData();
    if (target) {
        target->setStringAndStringLength(decodedText.c_str(), int(decodedText.size()));
        target->dropLocationData();
    } else {
        // The reset empties the buffer that text points into, so decodedText has to be complete
        // before it.
        reset(1);
        setStringAndStringLength(decodedText.c_str(), int(decodedText.size()));
    }
    return referenceResult(decoded, unresolvedCount, flags);
}

int StrStoreExW::decodeEntitiesInto(StrStoreExW &source, StrStoreExW *target, ReferenceCallback callback,
                                    std::unique_ptr<PointerArrayManagerW> *unresolved, void *user, unsigned flags)
{
    const char16_t *text = source.getString();
    size_t length = text ? source.getStringLength() : 0;
    auto giveTextToTarget = [&] {
        if (!target || target == &source)
            return;
        target->reset(1);
        target->setStringAndStringLength(text, int(length));
    };
    if (std::u16string_view(text ? text : u"", length).find(u'&') == std::u16string_view::npos) {
        giveTextToTarget();
        return (flags & (2 | 0x10)) ? 0 : 1;
    }

    // Without location data there is nothing to carry: the text is decoded
    // alone rather than reporting a fault for every stretch.
    const bool located = source.hasLocationData();
    // Built apart, since source is read and located throughout the walk and may itself be the
    // target. The final assignment copies the whole string, so the target's cursor and owner words
    // become those of this fresh one; only its userTag stays.
    StrStoreExW result;
    size_t copied = 0;
    int decoded = 0, unresolvedCount = 0;
    // Adjoining references leave an empty stretch between them, for which no run is added.
    // Otherwise the run takes the location of the stretch's first character.
    auto appendStretch = [&](size_t end) {
        if (end <= copied)
            return;
        SpecificLocationW location;
        if (located)
            source.locate(location, unsigned(copied), 0, 0, unsigned(length));
        result.appendRun(text + copied, unsigned(end - copied), location);
    };
    walkReferences(
        text, length, callback, user,
        [&](size_t at, char16_t code, size_t consumed) {
            appendStretch(at);
            SpecificLocationW location;
            if (located) {
                source.locate(location, unsigned(at), 0, 0, unsigned(length));
                location.markedLength = int32_t(consumed);
            }
            char16_t unit = decodedUnit(code, flags);
            result.appendRun(&unit, 1, location);
            copied = at + 1 + consumed;
            ++decoded;
        },
        [&](size_t at) {
            ++unresolvedCount;
            source.addUnresolvedReference(unresolved, flags, unsigned(at));
        });

    if (!decoded) {
        giveTextToTarget();
        return referenceResult(decoded, unresolvedCount, flags);
    }
    appendStretch(length);
    // appendRun was given unset locations in this case; they are removed so that the result does
    // not pass for a located string.
    if (!located)
        result.dropLocationData();
    *(target ? target : &source) = result;
    return referenceResult(decoded, unresolvedCount, flags);
}

int replaceDelimitedSegments(StrStoreExW *s, const char16_t *startDelimiter, const char16_t *endDelimiter,
                             const char16_t *replacement, unsigned flags)
{
    // An empty start delimiter would match at every position, so empty delimiters are refused
    // along with null ones. An empty replacement is allowed and deletes the segments.
    if (!s || !startDelimiter || !endDelimiter || !replacement || !*startDelimiter || !*endDelimiter)
        return 0;
    try {
        const char16_t *text = s->getString();
        size_t length = text ? s->getStringLength() : 0;
        std::u16string_view view(text ? text : u"", length);
        const std::u16string_view open(startDelimiter), close(endDelimiter), put(replacement);

        // One pass over the original text finds what the rescanning after
        // each replacement would: scanning never re-enters a replacement.
        struct Segment {
            size_t start, end;
        };
        std::vector<Segment> segments;
        for (size_t from = 0;;) {
            size_t at = view.find(open, from);
            if (at == std::u16string_view::npos)
                break;
            size_t after = at + open.size();
            // The search goes on behind the end delimiter, so the skipped pair cannot become part
            // of a later segment.
            if ((flags & 2) && view.substr(after, close.size()) == close) {
                from = after + close.size();
                continue;
            }
            if ((flags & 4) && view.substr(after, 3) == u"xml") {
                from = after;
                continue;
            }
            // Only a name that starts with a letter is looked at. With flag 8, a start delimiter
            // followed by "f(" or "f#" still opens a segment, while one followed by "f " is passed
            // over.
            if ((flags & 8) && after < length && isNameStart(text[after])) {
                size_t k = after + 1;
                while (k < length && isNamePart(text[k]))
                    ++k;
                if (k >= length || (text[k] != u'(' && text[k] != u'#')) {
                    from = after;
                    continue;
                }
            }
            // When no end delimiter follows here, none can follow a later start delimiter either,
            // so the search is over. The text from this delimiter on stays as written.
            size_t closing = view.find(close, after);
            if (closing == std::u16string_view::npos)
                break;
            segments.push_back({at, closing + close.size()});
            from = closing + close.size();
        }
        if (segments.empty())
            return 0;

        std::u16string rewritten;
        size_t kept = 0;
        for (const Segment &seg : segments) {
            rewritten.append(view.substr(kept, seg.start - kept));
            rewritten.append(put);
            kept = seg.end;
        }
        rewritten.append(view.substr(kept));

        if (s->hasLocationData()) {
            // The character after each segment keeps the location it had;
            // runs before a segment keep their slots, runs inside it go, runs
            // after it move with the text. A run at a segment's first
            // character now locates the replacement.
            std::vector<std::pair<size_t, std::unique_ptr<SpecificLocationW>>> following;
            // These locations are fetched before any run is moved, since locate needs the old list
            // and the old text. A segment that reaches the end of the text has no character behind
            // it.
            for (const Segment &seg : segments)
                if (seg.end < length) {
                    auto location = std::make_unique<SpecificLocationW>();
                    s->locate(*location, unsigned(seg.end), 0, 0, unsigned(length));
                    following.emplace_back(seg.end, std::move(location));
                }

            auto moved = std::make_unique<PointerArrayManagerW>(deleteSpecificLocation, cloneSpecificLocation);
            // A copy, because the start location may be replaced below by one that moves to
            // character 0.
            std::unique_ptr<SpecificLocationW> start =
                s->hasStart_ ? std::make_unique<SpecificLocationW>(s->start_) : nullptr;
            size_t next = 0;
            int64_t shift = 0;
            // shift is the number of units lost so far, negative when the replacements are longer.
            // If 4..10 becomes two units, shift is 4: a run at 12 moves to 8, one at 7 is dropped
            // and one at 4 stays. Runs come in slot order, so next only moves forward.
            for (const StrStoreExW::Run &run : s->runs()) {
                if (run.slot == 0)
                    continue;
                while (next < segments.size() && segments[next].end <= run.slot) {
                    shift += int64_t(segments[next].end - segments[next].start) - int64_t(put.size());
                    ++next;
                }
                if (next < segments.size() && segments[next].start < run.slot)
                    continue;
                // The pointer is taken over here and its old slot emptied right after. The two
                // steps belong together, or the entry would have two owners.
                std::unique_ptr<SpecificLocationW> entry(static_cast<SpecificLocationW *>(s->side_->locations->getPointer(run.slot)));
                s->side_->locations->setPointer(nullptr, run.slot, false, false, 1);
                uint32_t slot = uint32_t(int64_t(run.slot) - shift);
                // Character 0 is located by the start location and not by the list. A run gets
                // here when everything before it was deleted.
                if (slot == 0)
                    start = std::move(entry);
                else if (moved->setPointer(entry.get(), slot, true, true, 0))
                    entry.release();
            }
            // The second pass counts from the front again, now including the segment at hand: for
            // 4..10 replaced by two units, the character from 10 lands at 6, directly behind the
            // replacement.
            shift = 0;
            size_t f = 0;
            for (const Segment &seg : segments) {
                shift += int64_t(seg.end - seg.start) - int64_t(put.size());
                if (f < following.size() && following[f].first == seg.end) {
                    uint32_t slot = uint32_t(int64_t(seg.end) - shift);
                    std::unique_ptr<SpecificLocationW> location = std::move(following[f].second);
                    // When several segments at the front vanish entirely, each following location
                    // arrives at 0 and the last one stays, which is that of the character now
                    // standing first.
                    if (slot == 0)
                        start = std::move(location);
                    else if (moved->setPointer(location.get(), slot, true, true, 0))
                        location.release();
                    ++f;
                }
            }
            s->assignStart(start.get());
            s->side().locations = std::move(moved);
            // The list was exchanged behind the back of the run table, which must be rebuilt
            // before the next query.
            s->runsValid_ = false;
        }
        // Comes last because view and text point into the old buffer. It changes the text alone,
        // so the locations just moved remain.
        s->setStringAndStringLength(rewritten.c_str(), int(rewritten.size()));
        return int(segments.size());
    } catch (...) {
        rethrowAtSite(u"20110411120");
    }
}

// --- Kept strings and numbers ---

void StrStoreExW::setExtraString(unsigned index, const char16_t *text)
{
    // As many slots as a pointer list would give.
    constexpr unsigned kMostExtraStrings = 1u << 28;
    if (index >= kMostExtraStrings)
        throw EOutOfMemoryError(u"StrStoreExW::setExtraString()");
    Side &k = side();
    if (!k.extraStrings)
        k.extraStrings = std::make_unique<ExtraStrings>();
    // The copy is made before the old string at this index is released, so text may point into
    // that string. If copying raises, the kept strings are unchanged.
    auto copy = std::make_unique<StrStoreW>(text, 1u);
    if (index >= k.extraStrings->size()) {
        try {
            // Indexes skipped over by the growth hold null. The strings already kept do not move,
            // as the vector holds only pointers to them.
            k.extraStrings->resize(size_t(index) + 1);
        } catch (const std::bad_alloc &) {
            throw EOutOfMemoryError(u"StrStoreExW::setExtraString()");
        }
    }
    (*k.extraStrings)[index] = std::move(copy);
}

// The pointer stays valid while other indexes are set, but not once this index is set again.
StrStoreW *StrStoreExW::getExtraStringSlot(unsigned index) const
{
    const ExtraStrings *extras = extraStrings();
    return extras && index < extras->size() ? (*extras)[index].get() : nullptr;
}

const char16_t *StrStoreExW::getExtraString(unsigned index) const
{
    const StrStoreW *s = getExtraStringSlot(index);
    return s ? s->getString() : nullptr;
}

void StrStoreExW::setNumberList(const IntStoreW &values)
{
    // The values may be this string's own numbers, which the reset empties.
    std::vector<int> copy(values.data(), values.data() + values.getCount());
    // Flag 1 empties the kept numbers as well, so the list lives on only in the text.
    reset(1);
    // The values 7 and -2 give "1,2,7,-2,", an empty list gives "1,0,".
    std::u16string text = u"1," + decimalText(int(copy.size())) + u",";
    for (int v : copy) {
        text += decimalText(v);
        text += u',';
    }
    setStringAndStringLength(text.c_str(), int(text.size()));
}

int StrStoreExW::parseNumberList(IntStoreW &target) const
{
    target.clear();
    const char16_t *text = getString();
    size_t length = text ? getStringLength() : 0, p = 0;
    // Reads one number with its closing comma. White space may stand before the sign but not
    // between sign, digits and comma, and value is set only on success.
    auto readNumber = [&](int &value) {
        while (p < length && isSpaceW(text[p]))
            ++p;
        bool negative = false;
        if (p < length && (text[p] == u'+' || text[p] == u'-'))
            negative = text[p++] == u'-';
        size_t digits = p;
        int64_t v = 0;
        while (p < length && text[p] >= u'0' && text[p] <= u'9') {
            v = v * 10 + (text[p++] - u'0');
            // Tested after each digit, so v never comes near the limits of int64_t. One more than
            // INT_MAX is let through for the sake of -2147483648; the test after the sign is
            // applied refuses it for a positive number.
            if (v > int64_t(INT_MAX) + 1)
                return false;
        }
        if (p == digits || p >= length || text[p] != u',')
            return false;
        ++p;
        v = negative ? -v : v;
        if (v > INT_MAX)
            return false;
        value = int(v);
        return true;
    };
    int version = 0, count = 0;
    // The leading 1 is required; any other first number makes the text no list, and target stays
    // empty.
    if (!readNumber(version) || version != 1 || !readNumber(count) || count < 0)
        return -1;
    // Every value takes at least two characters, which bounds the room asked for.
    target.jxrealloc(unsigned(std::min<size_t>(size_t(count), (length - p) / 2)));
    for (int i = 0; i < count; ++i) {
        int value;
        // A text that ends before count values were read fails here, with the earlier values left
        // in target.
        if (!readNumber(value))
            return -1;
        target.addInt(value);
    }
    // Anything behind the last comma, even a blank, makes the answer -1 although all the values
    // were read.
    return p == length ? count : -1;
}
