#include "StyleTestEngine.h"

using namespace csstest;

namespace {

using StyleSheetTest = CheckerFixture;

TEST_F(StyleSheetTest, StraySemicolonsBetweenRuleSetsAreReportedEach)
{
    sheet(u"a { color: red } ;\n; b { color: blue }");
    EXPECT_EQ(engine.numbers(), (std::vector<int>{438, 438}));
    EXPECT_EQ(ruleSetCount(), 2u);
}

} // namespace
