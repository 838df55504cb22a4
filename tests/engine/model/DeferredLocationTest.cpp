/*
 * Checks that a location asked for through a deferred object equals one taken directly from the
 * text, and that the first answer is kept. It also covers a text that has no locations and a null
 * text.
 */
#include "engine/model/DeferredLocation.h"

#include "tests/util/LocatedText.h"
#include "util/ErrorStoreW.h"
#include "util/StringLibraryErrorStore.h"

#include <gtest/gtest.h>

using namespace located;

TEST(DeferredLocation, KeepsWhatTheFirstAskReadWhenTheTextChangesAfterwards)
{
    const int kMarkToken = 3;
    for (const int mode : {DeferredLocation::kTrimmedText, kMarkToken}) {
        StrStoreExW text;
        addRange(text, u"  a b ", 4, 7);
        SpecificLocationW direct;
        if (mode == DeferredLocation::kTrimmedText)
            text.getLocation(direct);
        else
            text.getLocation(direct, 0, mode);

        DeferredLocation at(&text, mode);
        EXPECT_EQ(where(at.get()), where(direct)) << mode;
        // The text is emptied and given another location, so reading it again would give a
        // different answer.
        text.reset(1);
        addRange(text, u"x", 9, 1);
        EXPECT_EQ(where(at.get()), where(direct)) << mode;
    }
}

TEST(DeferredLocation, ATextWithoutLocationsFilesItsFaultWhenMadeAndNoTextHasNoLocation)
{
    ErrorStoreW errors;
    StringLibraryErrorStoreScope scope(&errors);
    StrStoreExW plain(u"p");
    DeferredLocation at(&plain);
    // Checked before the first get, which shows that the constructor files the fault.
    EXPECT_EQ(errors.getNumber(), 2004020900);
    EXPECT_EQ(at.get().line, -1);

    DeferredLocation none(nullptr);
    EXPECT_EQ(where(none.get()), where(SpecificLocationW()));
}
