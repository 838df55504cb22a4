/*
 * Names go through intern to a shared index, and a component is built around that index, a packed
 * start and its integers; a name that cannot be packed goes to the rare part as a located copy.
 * Later queries follow the flags set at construction: they read the packed start, rebuild a
 * located string from it, or ask the copy. A component must be given the same tables for its whole
 * life, because its text index and its address mean nothing in others. Once the tables are
 * cleared, components made before must not be used.
 */
#include "engine/model/StructureComponentW.h"

#include <cstring>

// For "td" this gives (2*7 + 116*3 + 100) & 255 = 462 & 255 = 206. Different names can share a
// key, so intern compares length and characters before it accepts a hit.
size_t StructureComponentTables::recentKey(const char16_t *text, unsigned length)
{
    return length == 0 ? 0 : (length * 7u + text[0] * 3u + text[length - 1]) & 255u;
}

uint32_t StructureComponentTables::intern(const char16_t *text, unsigned length)
{
    uint32_t &recent = recent_[recentKey(text, length)];
    if (recent != kNoText) {
        const StrStoreW &known = texts_[recent];
        if (known.getStringLength() == length &&
            (length == 0 || std::memcmp(known.getString(), text, length * sizeof(char16_t)) == 0))
            return recent;
    }
    auto found = byText_.find(std::u16string_view(text, length));
    if (found != byText_.end()) {
        recent = found->second;
        return recent;
    }
    const auto id = uint32_t(texts_.size());
    StrStoreW &kept = texts_.emplace_back();
    kept.setStringAndStringLength(text, int(length));
    // The key views the kept string's characters, not the caller's, which may be gone by the next
    // lookup. A deque growing at its end leaves its elements in place, so earlier keys stay valid.
    byText_.emplace(std::u16string_view(kept.getString(), kept.getStringLength()), id);
    recent = id;
    return id;
}

// The keys of byText_ point into texts_, so they go first. The recent ids must be reset too, or
// intern would index into an emptied deque. A component of the next document may be built at an
// old address, where a leftover rare part would hand it old integers.
void StructureComponentTables::clear()
{
    recent_ = filledRecent();
    byText_.clear();
    texts_.clear();
    rares_.clear();
}

void StructureComponentTables::minimizeMemory()
{
    for (auto &[component, rare] : rares_) {
        if (rare.located)
            rare.located->minimizeMemory();
        rare.moreInts.shrink_to_fit();
    }
}

namespace {

// A name located by one run: the start location alone, the run covering
// every character and the terminator. Rebuilding it from its text and that
// run gives the same answers to every location query. A tag's name ends on
// the line it starts on, has no extra value and marks nothing or its whole
// self (a character reference); a name that does otherwise keeps a located
// copy, so that the component leaves no room for them.
bool locatedByOneRun(const StrStoreExW &name)
{
    const unsigned length = name.getStringLength();
    const SpecificLocationW *start = name.getStartLocation();
    if (!start || start->text || start->secondLine != start->line || (start->markedLength != -1 && start->markedLength != int(length)) ||
        start->extraValue != -1 || name.getLocationList() ||
        length == 0)
        return false;
    const char16_t *text = name.getString();
    for (unsigned i = 0; i < length; ++i)
        if (text[i] == 0)
            return false;
    return true;
}

}

StructureComponentW::StructureComponentW(int kind, const StrStoreExW *name, StructureComponentTables &tables,
                                         int firstIndex, int firstValue, int secondIndex, int secondValue)
    : kind_(uint8_t(kind))
{
    wideInts_.fill(-1);
    smallInts_.fill(-1);
    if (name) {
        const SpecificLocationW *start = name->getStartLocation();
        if ((!name->hasLocationData() || locatedByOneRun(*name)) &&
            (!start || startFits({start->line, start->charLocation}))) {
            const char16_t *text = name->getString() ? name->getString() : u"";
            name_ = tables.intern(text, name->getStringLength());
            if (start) {
                setStart({start->line, start->charLocation});
                if (start->markedLength != -1)
                    set(MarksWhole);
                set(HasStart);
            }
        } else {
            // name_ stays kNone on this path, which is why getText tests HasLocatedCopy before it
            // looks at name_.
            rare(tables).located = std::make_unique<StrStoreExW>(*name, 1u);
            set(HasLocatedCopy);
        }
    }
    if (firstIndex != -1)
        setSlotInt(firstIndex, firstValue, 0, tables);
    if (secondIndex != -1)
        setSlotInt(secondIndex, secondValue, 0, tables);
}

const StrStoreW *StructureComponentW::getText(int slot, int list, const StructureComponentTables &tables) const
{
    if (slot != 0 || list != 0)
        return nullptr;
    if (has(HasLocatedCopy))
        return rare(tables)->located.get();
    return name_ == kNone ? nullptr : &tables.texts_[name_];
}

int StructureComponentW::slotIntElsewhere(int element, int slot, const StructureComponentTables &tables) const
{
    if (slot != 0)
        return kMissing;
    if (element < 0)
        return -1;
    if (unsigned(element) < kInlineInts) {
        // Element 3 maps to 0x80 and so to wideInts_[0]; element 4 maps to smallInts_[3].
        const uint8_t at = kSlotOf[element];
        if (at & kWideSlot)
            return wideInts_[at & ~kWideSlot];
        return smallInts_[at] == kTooWide ? rare(tables)->wideSmallInts[at] : smallInts_[at];
    }
    const unsigned more = unsigned(element) - kInlineInts;
    const Rare *r = rare(tables);
    return r && more < r->moreInts.size() ? r->moreInts[more] : -1;
}

bool StructureComponentW::setSlotIntElsewhere(int element, int value, int slot, StructureComponentTables &tables)
{
    if (slot != 0 || element < 0)
        return false;
    if (unsigned(element) < kInlineInts) {
        const uint8_t at = kSlotOf[element];
        if (at & kWideSlot) {
            wideInts_[at & ~kWideSlot] = value;
        } else if (value > kTooWide && value <= INT8_MAX) {
            smallInts_[at] = int8_t(value);
        } else {
            // Storing 300 in element 1 puts 300 in wideSmallInts[1] and -128 in the byte. The
            // value -128 itself also comes here, since its byte is the marker. Making the rare
            // part may throw, so the marker is written last and the byte keeps its former value
            // until then. A later small value simply replaces the marker.
            rare(tables).wideSmallInts[at] = value;
            smallInts_[at] = kTooWide;
        }
        return true;
    }
    const unsigned more = unsigned(element) - kInlineInts;
    std::vector<int32_t> &moreInts = rare(tables).moreInts;
    // Element 9 is moreInts[2]; the gap before it is filled with -1, so skipped elements still
    // read as unset.
    if (more >= moreInts.size())
        moreInts.resize(more + 1, -1);
    moreInts[more] = value;
    return true;
}

StructureComponentW::Rare &StructureComponentW::rare(StructureComponentTables &tables)
{
    // Flagged only once the entry exists: making it may throw.
    Rare &made = tables.rares_[this];
    set(HasRare);
    return made;
}

void StructureComponentW::getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex, int mode,
                                          StrStoreExW &scratch, const StructureComponentTables &tables) const
{
    location.reset();
    const StrStoreW *text = getText(slot, list, tables);
    if (text && has(HasLocatedCopy)) {
        rare(tables)->located->getLocation(location, charIndex, mode);
        return;
    }
    // A text without locations has nothing to give; asking it would file a
    // location fault into the run's errors.
    if (!text || !has(HasStart)) {
        location.resetEx(1);
        return;
    }
    if (charIndex == 0 && mode == 0) {
        // What the run itself says of its first character.
        location.clear();
        startLocation(location, tables);
        if (const int32_t at = start().charLocation; at > 0)
            location.setCharLocation(at);
        return;
    }
    // Other characters and modes need the full location logic of the string class, so the one-run
    // name is rebuilt in scratch and asked. The range's end pointer is the last character itself,
    // not one past it.
    SpecificLocationW start;
    startLocation(start, tables);
    scratch.reset();
    scratch.addLocationRange(text->getString(), text->getString() + text->getStringLength() - 1, start);
    scratch.getLocation(location, charIndex, mode);
}

// Sets these fields and no others, so the caller passes a fresh or cleared location. It reads
// name_ for the marked length and therefore suits names kept as a packed start, not located
// copies.
void StructureComponentW::startLocation(SpecificLocationW &target, const StructureComponentTables &tables) const
{
    const RunStart run = start();
    target.markedLength = has(MarksWhole) ? int(tables.texts_[name_].getStringLength()) : -1;
    target.line = run.line;
    target.charLocation = run.charLocation;
    target.secondLine = run.line;
    target.extraValue = -1;
}

// Kept small: a page has one for nearly every tag.
static_assert(sizeof(StructureComponentW) <= 24);
