// A configuration load holds its own handle, not the handle table: while a
// slow load runs (here one that waits in its error dialog), every other
// thread goes on making, reading and freeing handles.
#include "engine/api/zelvalidator.h"

#include "CfgFixture.h"
#include "ZelLibrary.h"
#include "platform/DialogService.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Keeps every dialog open until the test lets it go.
class HeldDialogs : public DialogService {
public:
    DialogAnswer show(const DialogRequest &request) override
    {
        std::unique_lock<std::mutex> lock(mutex_);
        ++shown_;
        changed_.notify_all();
        changed_.wait(lock, [&] { return released_; });
        return defaultAnswer(request);
    }
    bool waitUntilShown(std::chrono::seconds limit)
    {
        std::unique_lock<std::mutex> lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return shown_ > 0; });
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex_);
        released_ = true;
        changed_.notify_all();
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    int shown_ = 0;
    bool released_ = false;
};

}

TEST(HandleTableLock, AConfigurationLoadHoldsItsHandleNotTheTable)
{
    FreshUser user;
    FixtureConfig failing;
    failing.strings.resize(10);
    failing.strings[5] = u"function onConfigLoad()\n{\n  #a = 1 +;\n}\n";
    fs::path file = user.root() / "failing.cfg";
    { std::ofstream(file, std::ios::binary) << fixtureFile(failing); }
    fs::create_directories(user.configHome() / "zel-tagwarden");
    std::ofstream(user.configHome() / "zel-tagwarden/registry.ini")
        << "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL\\General]\n"
        << "DefaultConfigurationFileNameV100=" << file.string() << "\n";

    HeldDialogs dialogs;
    ScopedDialogService scope(&dialogs);
    auto loading = std::async(std::launch::async, [] { return ZELGetNewHandle(ZELNEWCONFIG | ZELNEWREADREGISTRY | ZELNEWLOADCONFIGURATION); });
    ASSERT_TRUE(dialogs.waitUntilShown(60s)) << "the load shows the error of its onConfigLoad";

    auto others = std::async(std::launch::async, [] {
        int job = ZELGetNewHandle(ZELNEWJOB);
        bool ok = job > 0 && ZELSetFlag(job, 2000, 0x8, 1) == 0 && ZELGetFlag(job, 2000, 0x8) == 1 &&
                  ZELGetNumberOfHandles(0) == 2 && ZELFreeHandle(job, 0) == job;
        // The configuration being loaded is held: freeing it only marks it.
        return ok && ZELFreeHandle(0, 0) == 0 && ZELGetNumberOfHandles(0) == 1;
    });
    bool wentOn = others.wait_for(30s) == std::future_status::ready;
    dialogs.release();
    EXPECT_TRUE(wentOn) << "the other thread waited for the load";
    EXPECT_TRUE(others.get());
    EXPECT_EQ(loading.get(), 0);
    EXPECT_EQ(ZELGetNumberOfHandles(0), 0) << "the end of the load frees the handle freed meanwhile";
}
