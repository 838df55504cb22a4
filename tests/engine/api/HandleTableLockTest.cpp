// A configuration load holds its own handle, not the handle table: while a
// slow load runs (here one that waits in its error dialog), every other
// thread goes on making, reading and freeing handles.
#include "engine/api/zelvalidator.h"

#include "engine/api/Library.h"
#include "engine/config/ProgramConfigClass.h"

#include "ZelLibrary.h"
#include "platform/DialogService.h"
#include "tests/engine/config/CfgFixture.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <future>
#include <mutex>

namespace fs = std::filesystem;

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
    void waitUntilShown()
    {
        std::unique_lock<std::mutex> lock(mutex_);
        changed_.wait(lock, [&] { return shown_ > 0; });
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
    // The load shows the error of its onConfigLoad and waits there.
    dialogs.waitUntilShown();

    // Nothing of the load holds the table: this thread takes its lock at
    // once (a blocked export would instead hang until the test's time limit).
    std::recursive_mutex &table = programConfig()->handleLock;
    const bool tableFree = table.try_lock();
    if (tableFree)
        table.unlock();
    EXPECT_TRUE(tableFree) << "the load holds the handle table";
    bool wentOn = false;
    if (tableFree) {
        int job = ZELGetNewHandle(ZELNEWJOB);
        wentOn = job > 0 && ZELSetFlag(job, 2000, 0x8, 1) == 0 && ZELGetFlag(job, 2000, 0x8) == 1 &&
                 ZELGetNumberOfHandles(0) == 2 && ZELFreeHandle(job, 0) == job;
        // The configuration being loaded is held: freeing it only marks it.
        wentOn = wentOn && ZELFreeHandle(0, 0) == 0 && ZELGetNumberOfHandles(0) == 1;
    }
    dialogs.release();
    EXPECT_TRUE(wentOn) << "the other handles are usable during the load";
    EXPECT_EQ(loading.get(), 0);
    EXPECT_EQ(ZELGetNumberOfHandles(0), 0) << "the end of the load frees the handle freed meanwhile";
}
