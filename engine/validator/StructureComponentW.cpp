#include "engine/validator/StructureComponentW.h"

#include "platform/Exception.h"

namespace {

void shrinkText(void *item)
{
    static_cast<StrStoreExW *>(item)->minimizeMemory();
}

void shrinkInts(void *item)
{
    static_cast<IntStoreW *>(item)->minimizeMemory();
}

// A component holds one slot; the lists grow one pointer at a time so that
// a page of many tags does not carry nine empty slots per list and tag.
void oneAtATime(PointerArrayManagerW &list)
{
    list.growthStep = 1;
}

}

StructureComponentW::StructureComponentW(int index)
    : index_(index), names_(deleteObject<StrStoreExW>), secondTexts_(deleteObject<StrStoreExW>),
      kindWords_(deleteObject<IntStoreW>), attributeInts_(deleteObject<IntStoreW>)
{
    oneAtATime(names_);
    oneAtATime(secondTexts_);
    oneAtATime(kindWords_);
    oneAtATime(attributeInts_);
}

StructureComponentW::~StructureComponentW() = default;

int StructureComponentW::addInit()
{
    const int slot = names_.push(nullptr);
    if (secondTexts_.push(nullptr) != slot)
        throw Exception(u"StructureComponentW::addInit(): 2008123100");
    auto kinds = std::make_unique<IntStoreW>();
    if (kindWords_.push(kinds.get()) != slot)
        throw Exception(u"StructureComponentW::addInit(): 2008123101");
    kinds.release();
    auto ints = std::make_unique<IntStoreW>();
    if (attributeInts_.push(ints.get()) != slot)
        throw Exception(u"StructureComponentW::addInit(): 2008123102");
    ints.release();
    return slot;
}

int StructureComponentW::setSlot(int kind, std::unique_ptr<StrStoreExW> name, int firstIndex, int firstValue,
                                 int secondIndex, int secondValue)
{
    const int slot = addInit();
    names_.setPointer(name.release(), unsigned(slot), true, false, 1);
    static_cast<IntStoreW *>(kindWords_.getPointer(unsigned(slot)))->addInt(kind);
    if (firstIndex != -1)
        setSlotInt(firstIndex, firstValue, slot);
    if (secondIndex != -1)
        setSlotInt(secondIndex, secondValue, slot);
    return slot;
}

int StructureComponentW::getSlotInt(int element, int slot) const
{
    if (slot < 0 || unsigned(slot) >= attributeInts_.getCount())
        return kMissing;
    const auto *ints = static_cast<const IntStoreW *>(attributeInts_.getPointer(unsigned(slot)));
    if (!ints || element < 0 || unsigned(element) >= ints->getCount())
        return -1;
    return (*ints)[unsigned(element)];
}

bool StructureComponentW::setSlotInt(int element, int value, int slot)
{
    if (slot < 0 || unsigned(slot) >= attributeInts_.getCount() || element < 0)
        return false;
    auto *ints = static_cast<IntStoreW *>(attributeInts_.getPointer(unsigned(slot)));
    if (!ints)
        return false;
    if (unsigned(element) >= ints->getCount())
        ints->resizeFill(unsigned(element) + 1, -1);
    (*ints)[unsigned(element)] = value;
    return true;
}

int StructureComponentW::getKind(int slot) const
{
    if (slot < 0 || unsigned(slot) >= kindWords_.getCount())
        return kMissing;
    const auto *kinds = static_cast<const IntStoreW *>(kindWords_.getPointer(unsigned(slot)));
    return kinds && kinds->getCount() ? (*kinds)[0] : kMissing;
}

const StrStoreExW *StructureComponentW::getText(int slot, int list) const
{
    if (slot < 0 || (list != 0 && list != 1))
        return nullptr;
    const PointerArrayManagerW &texts = list == 0 ? names_ : secondTexts_;
    return unsigned(slot) < texts.getCount() ? static_cast<const StrStoreExW *>(texts.getPointer(unsigned(slot)))
                                              : nullptr;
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
    names_.minimizeMemory(shrinkText);
    secondTexts_.minimizeMemory(shrinkText);
    kindWords_.minimizeMemory(shrinkInts);
    attributeInts_.minimizeMemory(shrinkInts);
}
