// The library's exports as its interpreters call them: a handle that names
// nothing answers the bad-handle code, quietly, since the program that asked
// reports the failure itself.
#include "engine/api/LibraryHandleValues.h"

#include "platform/DialogService.h"
#include "util/StrStoreW.h"

#include <gtest/gtest.h>
#include <string>

TEST(LibraryHandleValues, AHandleThatNamesNothingAnswersQuietly)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
    InterpreterHandleValues &values = libraryHandleValues();
    for (int handle : {-1, 4711}) {
        EXPECT_EQ(values.getFlag(handle, 1000, 1), -2);
        EXPECT_EQ(values.setFlag(handle, 1000, 1, 1), -2);
        EXPECT_EQ(values.getInteger(handle, 4006), -2);
        EXPECT_EQ(values.setInteger(handle, 4006, 1), -2);
        StrStoreW out(u"kept");
        EXPECT_FALSE(values.getString(handle, 7001, out));
        EXPECT_EQ(std::u16string(out.getString()), u"kept");
    }
    StrStoreW note;
    EXPECT_FALSE(values.getProgramString(17014, note));
    EXPECT_EQ(dialogs.count(), 0u);
}
