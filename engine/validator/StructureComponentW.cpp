#include "engine/validator/StructureComponentW.h"

const StrStoreW &StructureNamePool::intern(const char16_t *text, unsigned length)
{
    auto found = byText_.find(std::u16string_view(text, length));
    if (found != byText_.end())
        return *found->second;
    StrStoreW &kept = texts_.emplace_back();
    kept.setStringAndStringLength(text, int(length));
    byText_.emplace(std::u16string_view(kept.getString(), kept.getStringLength()), &kept);
    return kept;
}

void StructureNamePool::clear()
{
    byText_.clear();
    texts_.clear();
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

StructureComponentW::StructureComponentW(int kind, const StrStoreExW *name, StructureNamePool &names, int firstIndex,
                                         int firstValue, int secondIndex, int secondValue)
    : kind_(uint8_t(kind))
{
    wideInts_.fill(-1);
    smallInts_.fill(-1);
    if (name) {
        if (!name->hasLocationData() || locatedByOneRun(*name)) {
            const char16_t *text = name->getString() ? name->getString() : u"";
            name_ = &names.intern(text, name->getStringLength());
            if (const SpecificLocationW *start = name->getStartLocation()) {
                start_ = {start->line, start->charLocation};
                marksWhole_ = start->markedLength != -1;
                hasStart_ = true;
            }
        } else {
            rare().located = std::make_unique<StrStoreExW>(*name, 1u);
            name_ = rare_->located.get();
        }
    }
    if (firstIndex != -1)
        setSlotInt(firstIndex, firstValue, 0);
    if (secondIndex != -1)
        setSlotInt(secondIndex, secondValue, 0);
}

StructureComponentW::~StructureComponentW() = default;

int StructureComponentW::getSlotInt(int element, int slot) const
{
    if (slot != 0)
        return kMissing;
    if (element < 0)
        return -1;
    if (unsigned(element) < kInlineInts) {
        const uint8_t at = kSlotOf[element];
        if (at & kWideSlot)
            return wideInts_[at & ~kWideSlot];
        return smallInts_[at] == kTooWide ? rare_->wideSmallInts[at] : smallInts_[at];
    }
    const unsigned more = unsigned(element) - kInlineInts;
    return rare_ && more < rare_->moreInts.size() ? rare_->moreInts[more] : -1;
}

bool StructureComponentW::setSlotInt(int element, int value, int slot)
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
            rare().wideSmallInts[at] = value;
            smallInts_[at] = kTooWide;
        }
        return true;
    }
    const unsigned more = unsigned(element) - kInlineInts;
    std::vector<int32_t> &moreInts = rare().moreInts;
    if (more >= moreInts.size())
        moreInts.resize(more + 1, -1);
    moreInts[more] = value;
    return true;
}

StructureComponentW::Rare &StructureComponentW::rare()
{
    if (!rare_)
        rare_ = std::make_unique<Rare>();
    return *rare_;
}

void StructureComponentW::getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex, int mode,
                                          StrStoreExW &scratch) const
{
    location.reset();
    const StrStoreW *text = getText(slot, list);
    if (text && located()) {
        located()->getLocation(location, charIndex, mode);
        return;
    }
    // A text without locations has nothing to give; asking it would file a
    // location fault into the run's errors.
    if (!text || !hasStart_) {
        location.resetEx(1);
        return;
    }
    if (charIndex == 0 && mode == 0) {
        // What the run itself says of its first character.
        location.clear();
        startLocation(location);
        if (start_.charLocation > 0)
            location.setCharLocation(start_.charLocation);
        return;
    }
    SpecificLocationW start;
    startLocation(start);
    scratch.reset();
    scratch.addLocationRange(text->getString(), text->getString() + text->getStringLength() - 1, start);
    scratch.getLocation(location, charIndex, mode);
}

void StructureComponentW::startLocation(SpecificLocationW &target) const
{
    target.markedLength = marksWhole_ ? int(name_->getStringLength()) : -1;
    target.line = start_.line;
    target.charLocation = start_.charLocation;
    target.secondLine = start_.line;
    target.extraValue = -1;
}

void StructureComponentW::minimizeMemory()
{
    if (rare_) {
        if (rare_->located)
            rare_->located->minimizeMemory();
        rare_->moreInts.shrink_to_fit();
    }
}

// Twelve to a block of the store's deque: a page has one for nearly every tag.
static_assert(sizeof(StructureComponentW) <= 40);
