#include "util/SpecificLocationW.h"

SpecificLocationW::SpecificLocationW(const SpecificLocationW &other)
{
    *this = other;
    kind = other.kind;
}

SpecificLocationW::~SpecificLocationW() = default;

SpecificLocationW &SpecificLocationW::operator=(const SpecificLocationW &other)
{
    if (this == &other)
        return *this;
    markedLength = other.markedLength;
    line = other.line;
    charLocation = other.charLocation;
    secondLine = other.secondLine;
    extraValue = other.extraValue;
    if (!other.text)
        text.reset();
    else if (text)
        *text = *other.text;
    else
        text = std::make_unique<StrStoreW>(*other.text);
    return *this;
}

void SpecificLocationW::reset(int newKind)
{
    line = 1;
    secondLine = 1;
    charLocation = -1;
    markedLength = -1;
    if (newKind > 0)
        kind = uint8_t(newKind);
    if (text)
        text->setStringAndStringLength(u"", 0);
}

void SpecificLocationW::resetEx(unsigned flags, int newKind)
{
    reset(newKind);
    if (flags & 1) {
        line = -1;
        secondLine = -1;
    }
}

void SpecificLocationW::clear()
{
    markedLength = line = charLocation = secondLine = extraValue = -1;
    kind = 255;
    text.reset();
}

void SpecificLocationW::setCharLocation(int n)
{
    int old = charLocation;
    charLocation = n > 0 ? n : -1;
    if (markedLength >= 0 && old > 0 && charLocation > 0) {
        int64_t grown = int64_t(markedLength) + old - charLocation;
        markedLength = grown > 0 && grown <= INT32_MAX ? int32_t(grown) : -1;
    }
}

StrStoreW &SpecificLocationW::ensureText()
{
    if (!text)
        text = std::make_unique<StrStoreW>();
    return *text;
}

bool deleteSpecificLocation(void *item)
{
    delete static_cast<SpecificLocationW *>(item);
    return true;
}

void *cloneSpecificLocation(void *item)
{
    return item ? new SpecificLocationW(*static_cast<const SpecificLocationW *>(item)) : nullptr;
}
