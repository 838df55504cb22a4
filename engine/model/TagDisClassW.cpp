/*
 * Holds one record's value both as written and with its character references decoded, and keeps
 * the two in step. setValue() stores and decodes, setFlags() can switch decoding off or on
 * afterwards, and decodedValue() builds a second decoded copy on demand. The owner engine, which
 * may be null, decides which reference names are accepted. A reused record goes through reset()
 * before its next value, since reset() also clears the flag that suppresses decoding.
 */
#include "engine/model/TagDisClassW.h"

#include "engine/model/TagDisEngineW.h"

#include <string_view>

namespace {

// Compares exactly, case included; the length test comes first and keeps the loop within both
// strings.
bool sameText(const StrStoreW &a, const StrStoreW &b)
{
    const unsigned n = a.getStringLength();
    if (n != b.getStringLength())
        return false;
    for (unsigned i = 0; i < n; ++i)
        if (a.getString()[i] != b.getString()[i])
            return false;
    return true;
}

void copyText(StrStoreW &target, const StrStoreW &source)
{
    target.setStringAndStringLength(source.getString() ? source.getString() : u"", int(source.getStringLength()));
}

}

// Without an engine every reference name is accepted.
bool decodeEntityCallback(void *engine, const char16_t *name, size_t length)
{
    return !engine || static_cast<TagDisEngineW *>(engine)->acceptsReferenceName(name, length);
}

TagDisClassW::TagDisClassW(TagDisEngineW *owner) : owner_(owner) {}

TagDisClassW::~TagDisClassW() = default;

void TagDisClassW::setValue(const StrStoreExW &written)
{
    writtenValue_ = written;
    // The cached decoding belongs to the previous value, and so do the collected references; both
    // go before the new value is examined.
    decodedCache_.reset(1);
    if (references_)
        references_->clear(true, 0);
    // Most values hold no reference: they decode to themselves.
    if ((flagWord_ & kKeepWritten) || !writtenValue_.containsChar(u'&')) {
        copyText(valueText_, writtenValue_);
        decodeResult_ = 0;
        return;
    }
    // Decoding drops the decoded string's locations: it works on a copy so
    // that the written value keeps them for messages.
    StrStoreExW decoding(writtenValue_);
    decodeResult_ = decoding.decodeEntities(nullptr, decodeEntityCallback, &references_, owner_, 1 | 2 | 4);
    copyText(valueText_, decoding);
}

const StrStoreExW &TagDisClassW::decodedValue()
{
    // When decoding changed nothing, the written string itself is returned, sparing a second
    // decoding.
    if ((flagWord_ & kKeepWritten) || sameText(valueText_, writtenValue_))
        return writtenValue_;
    // valueText_ serves as the check on the cache: after setValue() the cache is empty, so it
    // differs from any non-empty value and is filled on the first call.
    if (!sameText(decodedCache_, valueText_))
        StrStoreExW::decodeEntitiesInto(writtenValue_, &decodedCache_, decodeEntityCallback, nullptr, owner_, 1);
    return decodedCache_;
}

// The answer depends on the bits: without kKeepWritten it is the bits themselves; with it, 1 when
// switched on and the decoding result when switched off.
int TagDisClassW::setFlags(uint32_t bits, bool on)
{
    if (on)
        flagWord_ |= bits;
    else
        flagWord_ &= ~bits;
    if (!(bits & kKeepWritten))
        return int(bits);
    // Both directions start from the written text, because the current text may already be
    // decoded.
    copyText(valueText_, writtenValue_);
    if (on) {
        decodeResult_ = 0;
        return 1;
    }
    decodeResult_ = valueText_.decodeEntities(decodeEntityCallback, owner_, 1 | 2);
    return decodeResult_;
}

bool TagDisClassW::hasServerSideMarker()
{
    // -1 means not yet determined. The scan runs at most once until reset(), and not before there
    // is a value; without a value the state stays -1, so a later call can still decide.
    if (serverMarker_ == -1 && hasValue) {
        serverMarker_ = owner_ && owner_->collapsedBlockCount() > 0 && owner_->hasServerSideMarker(valueText_, 1)
                            ? 1
                            : 0;
    }
    if (serverMarker_ != 1)
        return false;
    // A positive answer also marks the record as accepted, on repeated calls too.
    accepted = true;
    return true;
}

void TagDisClassW::reset()
{
    serverMarker_ = -1;
    hasValue = known = accepted = added = false;
    // The dissection sets these for every tag it reads; cleared here so that a
    // reused record never carries the previous tag's marks.
    emptyElement = false;
    quoteKind = 0;
    attributeMessage = 85;
    valueMessage = 86;
    candidateTypes.clear();
    if (hint.getStringLength())
        hint.setString(u"");
    flagWord_ = 0;
    decodeResult_ = 0;
    if (references_)
        references_->clear(true, 0);
}
