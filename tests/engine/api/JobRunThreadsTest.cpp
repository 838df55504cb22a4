// Validations run from several threads on one configuration: runs go one at
// a time, and each result holds what a run of its own document alone gives.
// Under the ThreadSanitizer build this shows whether a run races with
// another run or with the reads of other handles.
#include "ZelLibrary.h"

#include "engine/api/zelvalidator.h"

#include <atomic>
#include <map>
#include <thread>
#include <vector>

namespace {

const char16_t *const kPages[] = {
    u"<!DOCTYPE html>\n<html><head><title>a</title></head><body><p>one<b><i>x</b></i></p></body></html>",
    u"<!DOCTYPE html>\n<html><head><title>b</title></head><body><div><span>x</div></br></body></html>",
    u"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\">\n<html><head><title>c</title></head>"
    u"<body><center>x</center><p align=\"left\">y</p>\n<li>z</li></ul></body></html>",
    u"<html><body><p title=\"open>x</p><svg><rect/></svg><math><mi>x</mi></math>>\n</body></html>",
};

// Every message of a result as one line, in the result's order.
std::vector<std::u16string> messagesOf(ZelLibrary &zel, int result)
{
    std::vector<std::u16string> lines;
    const int count = zel.GetIntegerEZ(result, ZELRESULTMSGTOTAL);
    for (int i = 1; i <= count; ++i) {
        std::u16string line;
        for (int id : {ZELRESULTMSGTYPE, ZELRESULTMSGLINE, ZELRESULTMSGCHARLOCATION, ZELRESULTMSGID}) {
            const std::string n = std::to_string(zel.GetInteger2EZ(result, id, i));
            line += std::u16string(n.begin(), n.end()) + u":";
        }
        lines.push_back(line + textOf(zel.GetString2W(result, ZELRESULTMSGTEXT, i)));
    }
    return lines;
}

// The messages of one validation of the page; empty with the answer when it
// failed.
std::vector<std::u16string> validate(ZelLibrary &zel, int config, const char16_t *page, int &answer)
{
    const int job = zel.GetNewHandle(ZELNEWJOB);
    zel.SetInteger(job, ZELJOBTYPE, ZELJOBVALIDATE);
    zel.SetStringW(job, ZELJOBSOURCETEXT, page);
    answer = zel.RunJob(0, config, job, 0);
    std::vector<std::u16string> messages;
    if (answer >= 0) {
        messages = messagesOf(zel, answer);
        zel.FreeHandle(answer, 0);
    }
    zel.FreeHandle(job, 0);
    return messages;
}

}

TEST(JobRunThreads, RunsFromSeveralThreadsMatchRunsOneAfterAnother)
{
    FreshUser user;
    ZelLibrary zel;
    ASSERT_TRUE(zel.load());
    const int config = zel.GetNewHandle(ZELNEWCONFIG);
    ASSERT_EQ(zel.SetString(config, ZELCFGCONFIGFILE, ZEL_DEFAULT_CONFIGURATION), 0);
    ASSERT_EQ(zel.HTMLConfiguration(0, config, ZELCONFIGLOADNEXT), config);
    const int handles = zel.GetNumberOfHandles(0);

    std::map<const char16_t *, std::vector<std::u16string>> alone;
    for (const char16_t *page : kPages) {
        int answer = 0;
        alone[page] = validate(zel, config, page, answer);
        ASSERT_GE(answer, 0);
    }

    constexpr int kThreads = 4, kRounds = 6;
    std::atomic<int> differing{0}, failed{0};
    std::atomic<bool> done{false};
    // Reads of the configuration's options do not wait for the runs.
    std::thread reader([&] {
        while (!done.load())
            if (zel.GetFlag(config, ZELCFGVALIDATORFLAGS40, 0x8000) != 1)
                ++failed;
    });
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < kRounds; ++round) {
                const char16_t *page = kPages[(t + round) % std::size(kPages)];
                int answer = 0;
                std::vector<std::u16string> messages = validate(zel, config, page, answer);
                if (answer < 0)
                    ++failed;
                else if (messages != alone.at(page))
                    ++differing;
            }
        });
    for (std::thread &thread : threads)
        thread.join();
    done.store(true);
    reader.join();
    EXPECT_EQ(failed.load(), 0);
    EXPECT_EQ(differing.load(), 0);
    EXPECT_EQ(zel.GetNumberOfHandles(0), handles);
}
