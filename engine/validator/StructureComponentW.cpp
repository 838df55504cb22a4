#include "engine/validator/StructureComponentW.h"

StructureComponentW::StructureComponentW(int index, int kind, std::unique_ptr<StrStoreExW> name, int firstIndex,
                                         int firstValue, int secondIndex, int secondValue)
    : index_(index), kind_(kind), name_(std::move(name))
{
    ints_.fill(-1);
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
    if (unsigned(element) < kInlineInts)
        return ints_[unsigned(element)];
    const unsigned more = unsigned(element) - kInlineInts;
    return more < moreInts_.size() ? moreInts_[more] : -1;
}

bool StructureComponentW::setSlotInt(int element, int value, int slot)
{
    if (slot != 0 || element < 0)
        return false;
    if (unsigned(element) < kInlineInts) {
        ints_[unsigned(element)] = value;
        return true;
    }
    const unsigned more = unsigned(element) - kInlineInts;
    if (more >= moreInts_.size())
        moreInts_.resize(more + 1, -1);
    moreInts_[more] = value;
    return true;
}

void StructureComponentW::getSlotLocation(SpecificLocationW &location, int slot, int list, int charIndex,
                                          int mode) const
{
    location.reset();
    const StrStoreExW *text = getText(slot, list);
    // A text without locations has nothing to give; asking it would file a
    // location fault into the run's errors.
    if (!text || !text->hasLocationData()) {
        location.resetEx(1);
        return;
    }
    text->getLocation(location, charIndex, mode);
}

void StructureComponentW::minimizeMemory()
{
    if (name_)
        name_->minimizeMemory();
    moreInts_.shrink_to_fit();
}
