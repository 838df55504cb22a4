// A job's line end and output file, which its configuration's options
// decide with the job's own settings.
#include "engine/model/JobClass.h"

#include "engine/config/ConfigClass.h"
#include "tests/engine/config/TestConfigurationHost.h"

#include <gtest/gtest.h>

#include <string>

namespace {

std::u16string text(const StrStoreW &s)
{
    return s.getString();
}

}

TEST(OptionClasses, LineEndKindsOfToolsAndJobsNumberDifferently)
{
    ConfigClass config(u"/data", nullptr, testConfigurationHost());
    JobClass job;
    struct Case {
        int tool, jobKind;
        const char16_t *toolText, *jobText;
    };
    // Kinds 2 and 3 are swapped between the two: for tools 2 is CR and 3 is LF, for jobs 2 is LF
    // and 3 is CR. A number must not be copied from one setting to the other. The unknown kind 7
    // gives CR LF in both.
    for (Case c : {Case{1, 1, u"\r\n", u"\r\n"}, Case{2, 2, u"\r", u"\n"}, Case{3, 3, u"\n", u"\r"},
                   Case{7, 7, u"\r\n", u"\r\n"}}) {
        config.tools.lineEndKind = c.tool;
        job.settings.lineEndKind = c.jobKind;
        EXPECT_EQ(std::u16string(config.tools.LineEndText()), c.toolText) << c.tool;
        EXPECT_EQ(std::u16string(JobClass::LineEndText(&job, &config)), c.jobText) << c.jobKind;
    }
    config.tools.lineEndKind = 2;
    // Job kind 5 takes the line end of the tools' options, here kind 2 and so CR. Without a
    // configuration there is nothing to take it from, and CR LF is used.
    job.settings.lineEndKind = 5;
    EXPECT_EQ(std::u16string(JobClass::LineEndText(&job, &config)), u"\r");
    EXPECT_EQ(std::u16string(JobClass::LineEndText(&job, nullptr)), u"\r\n");
}

TEST(OptionClasses, OutputFileFollowsTheJobKindAndValChoice)
{
    ConfigClass config(u"/data", nullptr, testConfigurationHost());
    JobClass job;
    job.settings.documentName.setString(u"/docs/a.html");
    EXPECT_EQ(text(JobClass::OutputFileName(&job, &config, 0)), u"/docs/a.html.val") << "general flag bit 1 is on";
    config.general.flags &= ~1u;
    EXPECT_EQ(text(JobClass::OutputFileName(&job, &config, 0)), u"/data/output.txt");
    // Bit 0x200 is set without 0x400, and the answer is no val file. Adding 0x400 gives one
    // although the general flag is now off, so the job's own choice wins.
    job.settings.flags |= 0x200;
    EXPECT_EQ(JobClass::UseValFile(&job, &config), 0);
    job.settings.flags |= 0x400;
    EXPECT_EQ(text(JobClass::OutputFileName(&job, &config, 3)), u"/docs/a.html.val");
    // Called with 3, the method also stores the name in the job's settings.
    EXPECT_EQ(text(job.settings.outputFileName), u"/docs/a.html.val");
    // For job type 1 the output is the document itself, whatever the val choice says.
    job.settings.jobType = 1;
    EXPECT_EQ(text(JobClass::OutputFileName(&job, &config, 3)), u"/docs/a.html");
    EXPECT_EQ(text(job.settings.outputFileName), u"/docs/a.html.val") << "flag 2 keeps a name already set";
    EXPECT_EQ(text(JobClass::OutputFileName(&job, &config, 4)), u"");
    EXPECT_EQ(JobClass::UseValFile(nullptr, &config), -1);
}
