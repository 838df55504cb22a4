#include "util/StrStoreExW.h"

#include "platform/Exception.h"
#include "platform/FormatW.h"
#include "util/CharTypes.h"
#include "util/EOutOfMemoryError.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"
#include "util/StringLibraryErrorStore.h"

#include <algorithm>
#include <string>

namespace {

void reportFault(int number, const char16_t *format, const char16_t *text = nullptr, int value = 0)
{
    if (ErrorStoreW *store = stringLibraryErrorStore())
        store->setError(number, format, text, nullptr, value);
}

// Distance of p from base in units, for pointers that may lie anywhere: they
// are compared as numbers, never dereferenced before they are known to be in
// the text.
int64_t unitOffset(const char16_t *base, const char16_t *p)
{
    return (int64_t(reinterpret_cast<uintptr_t>(p)) - int64_t(reinterpret_cast<uintptr_t>(base))) / int64_t(sizeof(char16_t));
}

// charLocation + distance, or -1 when it does not fit.
int advancedColumn(int32_t column, uint64_t distance)
{
    int64_t n = int64_t(column) + int64_t(distance);
    return n <= INT32_MAX ? int(n) : -1;
}

}

// --- Construction and copies ---

StrStoreExW::StrStoreExW() = default;

StrStoreExW::StrStoreExW(const char16_t *text) : StrStoreW(text) {}

StrStoreExW::StrStoreExW(const char16_t *text, unsigned flags) : StrStoreW(text, flags) {}

StrStoreExW::StrStoreExW(const char16_t *start, const char16_t *end, unsigned flags) : StrStoreW(start, end, flags) {}

StrStoreExW::StrStoreExW(const StrStoreW &text, unsigned flags) : StrStoreW(text, flags) {}

StrStoreExW::StrStoreExW(const StrStoreExW &other) : StrStoreExW(other, 0u) {}

StrStoreExW::StrStoreExW(const StrStoreExW &other, unsigned flags) : StrStoreW(other, flags & 1)
{
    copyAddedFieldsFrom(other, flags);
}

StrStoreExW::~StrStoreExW() = default;

StrStoreExW &StrStoreExW::operator=(const StrStoreExW &other)
{
    if (this == &other)
        return *this;
    StrStoreW::operator=(other);
    copyAddedFieldsFrom(other);
    return *this;
}

// Everything but the text and userTag. The copies are made first, so that a
// failed allocation leaves this string as it was.
void StrStoreExW::copyAddedFieldsFrom(const StrStoreExW &other, unsigned flags)
{
    const bool kept = !(flags & kLocatedTextOnly);
    std::unique_ptr<IntStoreW> newNumbers =
        kept && other.numbers() ? std::make_unique<IntStoreW>(*other.numbers()) : nullptr;

    std::unique_ptr<PointerArrayManagerW> newSubs;
    if (kept && other.subStrings()) {
        newSubs = std::make_unique<PointerArrayManagerW>(deleteObject<StrStoreExW>);
        const PointerArrayManagerW &from = *other.subStrings();
        for (unsigned i = 0, n = from.walkLength(); i < n; ++i) {
            auto *sub = static_cast<const StrStoreExW *>(from.getPointer(i));
            auto copy = sub ? std::make_unique<StrStoreExW>(*sub, 1u) : nullptr;
            if (from.isFixedSlot()) {
                if (copy && newSubs->setPointer(copy.get(), i, true, true, 0))
                    copy.release();
            } else {
                newSubs->push(copy.get());
                copy.release();
            }
        }
    }

    // The copy keeps the extra strings in order, without the gaps between.
    std::unique_ptr<ExtraStrings> newExtras;
    if (kept && other.extraStrings()) {
        newExtras = std::make_unique<ExtraStrings>();
        for (const std::unique_ptr<StrStoreW> &s : *other.extraStrings())
            if (s)
                newExtras->push_back(std::make_unique<StrStoreW>(*s, 1u));
    }

    std::unique_ptr<PointerArrayManagerW> newLocations;
    if (other.locationList()) {
        // Slots up to the terminator's; what lies beyond belongs to no character.
        uint64_t limit = uint64_t(other.getStringLength()) + 1;
        for (const Run &run : other.runs()) {
            if (run.slot == 0)
                continue;
            if (run.slot >= limit)
                break;
            if (!newLocations)
                newLocations = std::make_unique<PointerArrayManagerW>(deleteSpecificLocation, cloneSpecificLocation);
            auto copy = std::make_unique<SpecificLocationW>(*other.entryOf(run));
            if (newLocations->setPointer(copy.get(), run.slot, true, true, 0))
                copy.release();
        }
        // A list without runs answers as no list, unless it is all the
        // location data there is: most copies are of text located by one run.
        if (!newLocations && !other.hasStart_)
            newLocations = std::make_unique<PointerArrayManagerW>(deleteSpecificLocation, cloneSpecificLocation);
    }

    // A string that has a side keeps it, and the room of its runs with it.
    if (newNumbers || newSubs || newExtras || newLocations || side_) {
        Side &kept = side();
        kept.numbers = std::move(newNumbers);
        kept.subStrings = std::move(newSubs);
        kept.extraStrings = std::move(newExtras);
        kept.locations = std::move(newLocations);
    }
    assignStart(other.getStartLocation());
    runsValid_ = false;
    readPos = other.readPos;
    userFlags = other.userFlags;
    userValue = other.userValue;
    userData = other.userData;
}

void StrStoreExW::reset(unsigned flags)
{
    setStringAndStringLength(u"", 0);
    readPos = userFlags = userValue = userData = userTag = 0;
    dropLocationData();
    if ((flags & 1) && side_) {
        if (side_->numbers)
            side_->numbers->clear();
        side_->extraStrings.reset();
        side_->subStrings.reset();
    }
}

void StrStoreExW::minimizeMemory()
{
    if (getCapacity() > getStringLength() + 1)
        StrStoreW::minimizeMemory();
    if (ExtraStrings *extras = extraStrings()) {
        for (const std::unique_ptr<StrStoreW> &s : *extras)
            if (s)
                s->minimizeMemory();
        extras->shrink_to_fit();
    }
    if (PointerArrayManagerW *subs = subStrings())
        subs->minimizeMemory([](void *item) { static_cast<StrStoreExW *>(item)->minimizeMemory(); });
    if (IntStoreW *values = numbers())
        values->minimizeMemory();
}

StrStoreExW::Side &StrStoreExW::side() const
{
    if (!side_)
        side_ = std::make_unique<Side>();
    return *side_;
}

PointerArrayManagerW &StrStoreExW::ensureSubStrings()
{
    Side &k = side();
    if (!k.subStrings)
        k.subStrings = std::make_unique<PointerArrayManagerW>(deleteObject<StrStoreExW>);
    return *k.subStrings;
}

IntStoreW &StrStoreExW::ensureNumbers()
{
    Side &k = side();
    if (!k.numbers)
        k.numbers = std::make_unique<IntStoreW>();
    return *k.numbers;
}

// --- The run index ---

unsigned StrStoreExW::slotCount() const
{
    const PointerArrayManagerW *list = locationList();
    return list ? list->walkLength() : 0;
}

const SpecificLocationW *StrStoreExW::entryOf(const Run &run) const
{
    if (run.slot == 0)
        return getStartLocation();
    return static_cast<const SpecificLocationW *>(side_->locations->getPointer(run.slot));
}

void StrStoreExW::RunList::push_back(const Run &run)
{
    const uint32_t capacity = block_ ? block_->capacity : 0;
    if (size() == capacity) {
        if (capacity >= (uint32_t(1) << 30))
            throw EOutOfMemoryError(u"StrStoreExW: location runs");
        uint32_t grown = capacity ? capacity * 2 : 1;
        void *more = std::realloc(block_, sizeof(Block) + size_t(grown) * sizeof(Run));
        if (!more)
            throw EOutOfMemoryError(u"StrStoreExW: location runs");
        const bool fresh = !block_;
        block_ = static_cast<Block *>(more);
        if (fresh)
            block_->size = block_->tailStart = 0;
        block_->capacity = grown;
    }
    items()[block_->size++] = run;
}

const StrStoreExW::RunList &StrStoreExW::runs() const
{
    static const RunList kNone;
    if (runsValid_)
        return side_ ? side_->runs : kNone;
    if (!side_ && !hasStart_) {
        runsValid_ = true;
        return kNone;
    }
    RunList &runs_ = side().runs;
    runs_.clear();
    if (hasStart_)
        runs_.push_back({0, start_.line, kNoRun});
    for (unsigned k = 1, n = slotCount(); k < n; ++k)
        if (auto *entry = static_cast<const SpecificLocationW *>(side_->locations->getPointer(k)))
            runs_.push_back({k, entry->line, kNoRun});
    for (size_t p = runs_.size(); p-- > 1;) {
        const Run &next = runs_[p];
        runs_[p - 1].nextOtherLine = next.line != runs_[p - 1].line ? uint32_t(p) : next.nextOtherLine;
    }
    uint32_t tail = runs_.size();
    while (tail > 0 && runs_[tail - 1].nextOtherLine == kNoRun)
        --tail;
    runs_.setTailStart(tail);
    runsValid_ = true;
    return runs_;
}

// A run was stored at a slot after every other run.
void StrStoreExW::noteRunAdded(uint32_t slot, int32_t line)
{
    if (!runsValid_)
        return;
    RunList &runs_ = side().runs;
    if (!runs_.empty() && runs_.back().slot >= slot) {
        runsValid_ = false;
        return;
    }
    uint32_t pos = uint32_t(runs_.size());
    runs_.push_back({slot, line, kNoRun});
    // The runs without a later line change all share the last run's line.
    if (pos > 0 && runs_[pos - 1].line != line) {
        for (uint32_t q = runs_.tailStart(); q < pos; ++q)
            runs_[q].nextOtherLine = pos;
        runs_.setTailStart(pos);
    }
    if (pos == 0)
        runs_.setTailStart(0);
}

// Deletes the runs at slot and beyond (slot > 0).
void StrStoreExW::dropRunsFrom(uint32_t slot)
{
    if (!locationList())
        return;
    const RunList &all = runs();
    if (all.empty() || all.back().slot < slot)
        return;
    RunList &runs_ = side_->runs;
    while (!runs_.empty() && runs_.back().slot >= slot) {
        side_->locations->setPointer(nullptr, runs_.back().slot, true, false, 1);
        runs_.pop_back();
    }
    uint32_t size = runs_.size();
    uint32_t tail = size;
    while (tail > 0 && runs_[tail - 1].nextOtherLine >= size) {
        runs_[tail - 1].nextOtherLine = kNoRun;
        --tail;
    }
    runs_.setTailStart(tail);
}

PointerArrayManagerW &StrStoreExW::ensureLocationList()
{
    Side &kept = side();
    if (!kept.locations)
        kept.locations = std::make_unique<PointerArrayManagerW>(deleteSpecificLocation, cloneSpecificLocation);
    return *kept.locations;
}

void StrStoreExW::assignStart(const SpecificLocationW *location)
{
    if (!location) {
        hasStart_ = false;
        start_.text.reset();
        return;
    }
    start_ = *location;
    start_.kind = location->kind;
    hasStart_ = true;
}

void StrStoreExW::setStartLocation(const SpecificLocationW *location)
{
    assignStart(location);
    // Only the start run itself is cheap to keep up to date; a string
    // without a side builds its runs when first asked.
    if (!side_) {
        runsValid_ = !hasStart_;
        return;
    }
    RunList &runs_ = side_->runs;
    bool onlyStart = runs_.empty() || (runs_.size() == 1 && runs_[0].slot == 0);
    if (!runsValid_ || !onlyStart) {
        runsValid_ = false;
        return;
    }
    runs_.clear();
    if (hasStart_)
        runs_.push_back({0, start_.line, kNoRun});
    runs_.setTailStart(0);
}

// Stores a run at a slot after all others (slot > 0).
void StrStoreExW::setRunAt(uint32_t slot, std::unique_ptr<SpecificLocationW> location)
{
    PointerArrayManagerW &list = ensureLocationList();
    int32_t line = location->line;
    if (list.setPointer(location.get(), slot, true, true, 0)) {
        location.release();
        noteRunAdded(slot, line);
    }
}

void StrStoreExW::reserveLocationSlots(unsigned n)
{
    ensureLocationList().updateArrayLength(n);
}

void StrStoreExW::dropLocationData()
{
    assignStart(nullptr);
    if (side_) {
        side_->locations.reset();
        side_->runs.clear();
    }
    runsValid_ = true;
}

void StrStoreExW::locateAsOneRun(const SpecificLocationW &location)
{
    dropLocationData();
    setStartLocation(&location);
}

// As copyAddedFieldsFrom decides.
bool StrStoreExW::copyKeepsOnlyStart(unsigned flags) const
{
    if (!(flags & kLocatedTextOnly) && side_ && (side_->numbers || side_->subStrings || side_->extraStrings))
        return false;
    if (!locationList())
        return true;
    if (!hasStart_)
        return false;
    const uint64_t limit = uint64_t(getStringLength()) + 1;
    for (const Run &run : runs())
        if (run.slot != 0 && run.slot < limit)
            return false;
    return true;
}

uint32_t StrStoreExW::runIndexOf(unsigned i) const
{
    const RunList &all = runs();
    auto after = std::upper_bound(all.begin(), all.end(), i, [](unsigned index, const Run &run) { return index < run.slot; });
    return after == all.begin() ? kNoRun : uint32_t(after - all.begin() - 1);
}

// --- Location queries ---

void StrStoreExW::locate(SpecificLocationW &target, unsigned i, int mode, unsigned viewStart, unsigned viewEnd) const
{
    target.clear();
    uint32_t pos = runIndexOf(i);
    if (pos == kNoRun)
        return;
    const RunList &all = runs();
    const Run &run = all[pos];
    const SpecificLocationW *entry = entryOf(run);
    target = *entry;
    if (entry->charLocation > 0)
        target.setCharLocation(advancedColumn(entry->charLocation, i - run.slot));
    if (mode != 1 && mode != 2)
        return;

    unsigned length = viewEnd - viewStart;
    if (length == 0)
        return;
    if (length == 1) {
        target.markedLength = 1;
        return;
    }
    uint64_t end = viewEnd - 1;
    if (run.nextOtherLine != kNoRun && all[run.nextOtherLine].slot < viewEnd)
        end = all[run.nextOtherLine].slot - 1;
    if (mode == 1) {
        const char16_t *text = getString();
        while (end > i && isSpaceW(text[end]))
            --end;
    }
    int64_t marked = int64_t(end) - int64_t(i) + 1;
    target.markedLength = marked > 0 && marked <= INT32_MAX ? int32_t(marked) : -1;
}

void StrStoreExW::locateToken(SpecificLocationW &target, unsigned i) const
{
    unsigned length = getStringLength();
    locate(target, i, 0, 0, length);
    if (target.line < 1) {
        // A masked start: the token's location is that of its first character
        // that has a real one.
        const RunList &all = runs();
        auto later = std::upper_bound(all.begin(), all.end(), i, [](unsigned index, const Run &run) { return index < run.slot; });
        while (later != all.end() && later->slot < length && later->line < 1)
            ++later;
        if (later == all.end() || later->slot >= length) {
            locate(target, i, 2, 0, length);
            return;
        }
        i = later->slot;
        locate(target, i, 0, 0, length);
    }
    SpecificLocationW last;
    locate(last, length ? length - 1 : 0, 0, 0, length);
    if (last.line != target.line) {
        locate(target, i, 2, 0, length);
        return;
    }
    int64_t marked = last.charLocation > 0 && target.charLocation > 0
                         ? int64_t(last.charLocation) - target.charLocation + 1
                         : -1;
    target.markedLength = marked > 0 ? int32_t(marked) : -1;
}

void StrStoreExW::getLocation(SpecificLocationW &target, int index, int mode) const
{
    try {
        target.clear();
        if (!hasLocationData()) {
            reportFault(9806042, u"StrStoreExW::getLocation(): no loc data, string is %s", getString());
            return;
        }
        unsigned length = getStringLength();
        if (index < 0 || unsigned(index) > length) {
            reportFault(9806043,
                        u"StrStoreExW::getLocation(): (index<0) || (index>=getStringLength()), string is %s, index is %d",
                        getString(), index);
            return;
        }
        unsigned i = unsigned(index);
        if (mode == 3) {
            locateToken(target, i);
            return;
        }
        if (mode == 4) {
            const char16_t *text = getString();
            unsigned j = i;
            while (j < length && isSpaceW(text[j]))
                ++j;
            locate(target, j < length ? j : i, 2, 0, length);
            return;
        }
        locate(target, i, mode, 0, length);
    } catch (...) {
        rethrowAtSite(u"20110411116");
    }
}

void StrStoreExW::getLocation(SpecificLocationW &target, const char16_t *ptr, int mode) const
{
    target.clear();
    if (!ptr) {
        reportFault(9806044, u"StrStoreExW::getLocation(const wchar_t *): ptr is NULL");
        return;
    }
    int64_t offset = unitOffset(getString(), ptr);
    if (!getString() || offset < 0 || offset >= int64_t(getStringLength())) {
        // A pointer outside the text is never read: it is named by its
        // distance from the text instead.
        if (ErrorStoreW *store = stringLibraryErrorStore()) {
            std::u16string where = formatW(u"(%d units from the string)", {static_cast<long long>(offset)});
            store->setError3(9806045,
                             u"StrStoreExW::getLocation(const wchar_t *): (ptr<getString()) || "
                             u"(ptr>(getString()+getStringLength()-1)), ptr is %s, string is %s, stringlength is %d",
                             where.c_str(), getString(), int(getStringLength()));
        }
        return;
    }
    getLocation(target, int(offset), mode);
}

void StrStoreExW::getLocation(SpecificLocationW &target) const
{
    try {
        target.reset();
        if (!hasLocationData()) {
            reportFault(2004020900, u"StrStoreExW::getLocation(): no loc data, string is %s", getString());
            target.clear();
            return;
        }
        const char16_t *text = getString();
        unsigned length = getStringLength();
        unsigned first = 0;
        while (first < length && isSpaceW(text[first]))
            ++first;
        if (first == length) {
            getLocation(target, 0, 3);
            return;
        }
        unsigned last = length - 1;
        while (last > first && isSpaceW(text[last]))
            --last;
        locate(target, first, 1, first, last + 1);
    } catch (...) {
        rethrowAtSite(u"20110411117");
    }
}

// --- Building with locations ---

void StrStoreExW::appendWithLoc(const StrStoreExW &other)
{
    unsigned added = other.getStringLength();
    if (added == 0)
        return;
    if (&other == this) {
        StrStoreExW copy(other);
        appendWithLoc(copy);
        return;
    }
    unsigned oldLength = getStringLength();
    appendUnits(other.getString(), added);
    if (!other.hasLocationData()) {
        dropLocationData();
        return;
    }
    SpecificLocationW first;
    other.locate(first, 0, 0, 0, added);
    if (oldLength == 0) {
        dropRunsFrom(1);
        setStartLocation(&first);
    } else {
        dropRunsFrom(oldLength);
        setRunAt(oldLength, std::make_unique<SpecificLocationW>(first));
    }
    unsigned limit = std::min(added, other.slotCount());
    for (const Run &run : other.runs()) {
        if (run.slot == 0)
            continue;
        if (run.slot >= limit)
            break;
        setRunAt(oldLength + run.slot, std::make_unique<SpecificLocationW>(*other.entryOf(run)));
    }
}

void StrStoreExW::addLocationRange(const char16_t *first, const char16_t *last, const SpecificLocationW &location)
{
    if (!first || !last || unitOffset(first, last) < 0 || *first == 0)
        return;
    uint64_t n = uint64_t(unitOffset(first, last)) + 1;
    while (n > 1 && first[n - 1] == 0)
        --n;
    if (n > INT32_MAX)
        throw EOutOfMemoryError(u"StrStoreW::appendString()");
    appendRun(first, unsigned(n), location);
}

void StrStoreExW::appendRun(const char16_t *text, unsigned n, const SpecificLocationW &location)
{
    unsigned length = getStringLength();
    if (length == 0) {
        dropRunsFrom(1);
        setStartLocation(&location);
    } else {
        dropRunsFrom(length);
        PointerArrayManagerW &list = ensureLocationList();
        auto entry = std::make_unique<SpecificLocationW>(location);
        if (!list.setPointer(entry.get(), length, true, true, 0))
            return;
        entry.release();
        noteRunAdded(length, location.line);
    }
    appendUnits(text, n);
}

void StrStoreExW::getStringWithLoc(StrStoreExW &target, const char16_t *start, const char16_t *end, bool trim) const
{
    try {
        if (&target == this) {
            StrStoreExW work;
            if (const IntStoreW *values = target.numbers())
                work.ensureNumbers() = *values;
            extractInto(work, start, end, trim);
            target = work;
            return;
        }
        target.reset(1);
        extractInto(target, start, end, trim);
    } catch (...) {
        rethrowAtSite(u"20110411119");
    }
}

void StrStoreExW::extractInto(StrStoreExW &target, const char16_t *start, const char16_t *end, bool trim) const
{
    const char16_t *text = getString();
    int64_t length = getStringLength();
    int64_t s = unitOffset(text, start);
    int64_t e = end ? unitOffset(text, end) : length - 1;
    bool startReadable = text && start && s >= 0 && s <= length;

    auto tail = [&] {
        std::u16string t = startReadable ? std::u16string(text + s) : std::u16string();
        t += u", string is ";
        t += text ? text : u"";
        t += u", stringlength is ";
        appendFormatW(t, u"%u", {unsigned(length)});
        return t;
    };

    if (e < s - 1) {
        reportFault(9806047, u"StrStoreExW::getStringWithLoc(): end<(start-1)");
        throw Exception(u"9806047: StrStoreExW::getStringWithLoc(): end<(start-1)");
    }
    if (!hasLocationData()) {
        std::u16string message = u"9806048: StrStoreExW::getStringWithLoc(): no loc data, start is " + tail();
        reportFault(9806048, u"%s", message.c_str());
        throw Exception(message);
    }
    if (!startReadable)
        throw Exception(u"2006112700: StrStoreExW::getStringWithLoc(): start not in string, start is " + tail());
    if (e == length)
        e = length - 1;
    else if (e > length)
        throw Exception(u"2006112701: StrStoreExW::getStringWithLoc(): end not in string, start is " + tail());
    if (s > e + 1)
        throw Exception(u"2006112700: StrStoreExW::getStringWithLoc(): start not in string, start is " + tail());
    if (trim)
        while (e > s && isSpaceW(text[e]))
            --e;

    SpecificLocationW where;
    if (s == e + 1) {
        locate(where, unsigned(s > 0 ? s - 1 : s), 0, 0, unsigned(length));
        target.setStartLocation(&where);
    } else {
        target.appendUnits(text + s, unsigned(e - s + 1));
        locate(where, unsigned(s), 0, 0, unsigned(length));
        target.setStartLocation(&where);
        // Only the runs that start inside the cut, found by their slot: a
        // long text is cut into many pieces.
        const RunList &all = runs();
        auto first = std::upper_bound(all.begin(), all.end(), uint64_t(s),
                                      [](uint64_t at, const Run &run) { return at < run.slot; });
        for (auto run = first; run != all.end() && run->slot <= e; ++run)
            target.setRunAt(uint32_t(run->slot - s), std::make_unique<SpecificLocationW>(*entryOf(*run)));
    }
    if (s == 0 && readPos <= target.getStringLength())
        target.readPos = readPos;
}

// Within malloc's 112-byte class: a document tree keeps one for every text
// and element.
static_assert(sizeof(StrStoreExW) <= 104);
