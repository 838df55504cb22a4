// The tip window's place: a module linked apart from the library points its
// copy at the library's text, so that both keep one place.
#include "util/StrStoreExW.h"
#include "util/TipFormPosition.h"

#include <gtest/gtest.h>

TEST(TipFormPosition, AnswersTheTextItIsPointedAtUntilLetGo)
{
    StrStoreExW &own = tipFormPosition();
    StrStoreExW library;
    useTipFormPosition(&library);
    EXPECT_EQ(&tipFormPosition(), &library);
    useTipFormPosition(nullptr);
    EXPECT_EQ(&tipFormPosition(), &own);
}
