// DeferredLocation: where a located text stands, read when a message first
// asks for it. Reading a location walks the text's runs, and most tags are
// reported nowhere. A text without locations is read at once, so that the
// fault that files comes where it always came. The text is not owned; it
// must keep its locations until the first ask.
#pragma once

#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

class DeferredLocation {
public:
    // The mode of getLocation at the text's first character, or the
    // location of the text without its surrounding white space.
    static constexpr int kTrimmedText = -1;

    explicit DeferredLocation(const StrStoreExW *text, int mode = kTrimmedText) : text_(text), mode_(mode)
    {
        if (text_ && !text_->hasLocationData())
            read();
    }
    DeferredLocation(const DeferredLocation &) = delete;
    DeferredLocation &operator=(const DeferredLocation &) = delete;

    const SpecificLocationW &get()
    {
        if (!read_)
            read();
        return at_;
    }

private:
    void read()
    {
        read_ = true;
        if (!text_)
            return;
        if (mode_ == kTrimmedText)
            text_->getLocation(at_);
        else
            text_->getLocation(at_, 0, mode_);
    }

    const StrStoreExW *text_;
    const int mode_;
    bool read_ = false;
    SpecificLocationW at_;
};
