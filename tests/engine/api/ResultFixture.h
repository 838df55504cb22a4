// A result handle of the library linked into the test, whose stores a test
// fills directly as a run would, read back through the exports.
#pragma once

#include "engine/api/HandleTable.h"
#include "engine/api/zelvalidator.h"
#include "engine/model/ResultClass.h"

#include "ZelLibrary.h"

#include <gtest/gtest.h>

class ResultFixture : public testing::Test {
protected:
    void SetUp() override
    {
        handle = ZELGetNewHandle(4);
        result = lookupResult(handle);
        ASSERT_NE(result, nullptr);
    }
    void TearDown() override { ZELFreeHandle(handle, 0); }

    // The value of an indexed integer that must be answered with success.
    int get2(int id, int index)
    {
        int32_t v = 12345;
        EXPECT_EQ(ZELGetInteger2(handle, id, index, &v), 0) << id;
        return v;
    }

    FreshUser user;
    int handle = -1;
    ResultClass *result = nullptr;
};
