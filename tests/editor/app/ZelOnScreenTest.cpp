// The zel program on a real (virtual) screen: a fresh user's window under
// Xvfb at 1280 x 1024, pictured once it is idle, and how much processor
// time it takes while nobody touches it.
#include "tests/editor/app/ZelRun.h"

#include <QImage>

#include <fstream>
#include <sstream>

namespace {

using zeltest::ZelRun;
using zeltest::eventuallyHolds;
namespace fs = std::filesystem;

constexpr char kXvfb[] = "/usr/bin/Xvfb";

// A virtual screen of its own for the test's lifetime.
class VirtualScreen {
public:
    VirtualScreen()
    {
        for (int n = 90 + int(::getpid() % 50); n < 200 && number_ < 0; ++n) {
            const std::string socket = "/tmp/.X11-unix/X" + std::to_string(n);
            if (fs::exists(socket) || fs::exists("/tmp/.X" + std::to_string(n) + "-lock"))
                continue;
            pid_ = fork();
            if (pid_ == 0) {
                int null = ::open("/dev/null", O_RDWR);
                dup2(null, 1);
                dup2(null, 2);
                const std::string display = ":" + std::to_string(n);
                execl(kXvfb, kXvfb, display.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp", "-noreset",
                      static_cast<char *>(nullptr));
                _exit(127);
            }
            for (int i = 0; i < 250 && !fs::exists(socket); ++i)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
            if (fs::exists(socket))
                number_ = n;
            else
                stop();
        }
    }
    ~VirtualScreen() { stop(); }
    bool running() const { return number_ >= 0; }
    std::string display() const { return ":" + std::to_string(number_); }

private:
    void stop()
    {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
            pid_ = -1;
        }
    }
    pid_t pid_ = -1;
    int number_ = -1;
};

// User and system time of a process, in clock ticks.
long cpuTicks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    std::getline(stat, line);
    const size_t close = line.rfind(')');
    if (close == std::string::npos)
        return -1;
    std::istringstream fields(line.substr(close + 2));
    std::string field;
    long utime = 0, stime = 0;
    for (int i = 3; fields >> field; ++i) {
        if (i == 14)
            utime = std::stol(field);
        if (i == 15) {
            stime = std::stol(field);
            break;
        }
    }
    return utime + stime;
}

// Waits until the process has used no processor time for a second.
bool settles(pid_t pid, int seconds)
{
    long last = cpuTicks(pid);
    int quiet = 0;
    for (int i = 0; i < seconds * 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));
        const long now = cpuTicks(pid);
        quiet = now == last ? quiet + 1 : 0;
        last = now;
        if (quiet >= 4)
            return true;
    }
    return false;
}

TEST(ZelOnScreen, AFreshUsersWindowIsPicturedAtIdleAndThenTakesNoTime)
{
    if (!fs::exists(kXvfb))
        GTEST_SKIP() << "Xvfb is not installed";
    VirtualScreen screen;
    ASSERT_TRUE(screen.running());
    FreshEditorUser user;
    const std::vector<std::string> platform{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + screen.display(),
                                            std::string("LSAN_OPTIONS=suppressions=") + ZEL_LSAN_DESKTOP};
    ZelRun zel(user, ZEL_EDITOR, {}, user.root(), {}, platform);
    // The configuration is made on the second idle.
    ASSERT_TRUE(eventuallyHolds(user.registryFile(), "FirstTimeAfterInstallDLLV100=0")) << zel.errors();
    ASSERT_TRUE(settles(zel.pid(), 60)) << "the editor kept working";

    const fs::path picture = fs::path(ZEL_TEST_ARTIFACTS) / "zel-fresh-user-1280x1024.png";
    fs::create_directories(picture.parent_path());
    fs::remove(picture);
    {
        ZelRun grab(user, ZEL_SCREEN_GRAB, {picture.string()}, user.root(), {}, platform);
        EXPECT_EQ(grab.wait(), 0) << grab.errors();
    }
    const QImage image(QString::fromStdString(picture.string()));
    EXPECT_EQ(image.size(), QSize(1280, 1024));

    const long before = cpuTicks(zel.pid());
    std::this_thread::sleep_for(std::chrono::seconds(5));
    const long spent = cpuTicks(zel.pid()) - before;
    // Untouched, it waits: a few ticks at most for the caret's blinking.
    EXPECT_LE(spent, 5) << spent << " ticks in 5 s";

    zel.terminate();
    EXPECT_EQ(zel.wait(), 0) << zel.errors();
    EXPECT_EQ(zeltest::dialogsBesideTips(zel.errors()), "") << zel.errors();
}

// A page with stray end tags on lines 4 and 7, validated as it opens: the
// results window shows its rows with the first error selected, the caret on
// its line, the message in the message window and the counts in green.
TEST(ZelOnScreen, APageWithStrayEndTagsIsPicturedWithItsResults)
{
    if (!fs::exists(kXvfb))
        GTEST_SKIP() << "Xvfb is not installed";
    VirtualScreen screen;
    ASSERT_TRUE(screen.running());
    FreshEditorUser user;
    fs::create_directories(user.registryFile().parent_path());
    // Validate documents when opened (Flags2V45 bit 0x2) on top of the defaults.
    std::ofstream(user.registryFile()) << "[HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\Editor\\Interface]\n"
                                       << "Flags2V45=" << (0x3AB70000u | 0x2u) << "\n";
    const fs::path page = user.root() / "stray.html";
    std::ofstream(page) << "<!DOCTYPE html>\n<html lang=\"en\"><head><title>Stray</title></head>\n<body>\n"
                           "<p>One</span> two.</p>\n<p>Three.</p>\n<p>Four.</p>\n<p>Five</span> six.</p>\n"
                           "</body>\n</html>\n";
    const std::vector<std::string> platform{"QT_QPA_PLATFORM=xcb", "DISPLAY=" + screen.display(),
                                            std::string("LSAN_OPTIONS=suppressions=") + ZEL_LSAN_DESKTOP};
    ZelRun zel(user, ZEL_EDITOR, {page.string()}, user.root(), {}, platform);
    ASSERT_TRUE(eventuallyHolds(user.registryFile(), "FirstTimeAfterInstallDLLV100=0")) << zel.errors();
    ASSERT_TRUE(settles(zel.pid(), 60)) << "the editor kept working";
    const fs::path picture = fs::path(ZEL_TEST_ARTIFACTS) / "zel-stray-end-tags-results.png";
    fs::create_directories(picture.parent_path());
    fs::remove(picture);
    {
        ZelRun grab(user, ZEL_SCREEN_GRAB, {picture.string()}, user.root(), {}, platform);
        EXPECT_EQ(grab.wait(), 0) << grab.errors();
    }
    const QImage image(QString::fromStdString(picture.string()));
    ASSERT_EQ(image.size(), QSize(1280, 1024));
    // The error lines' dark red is on the screen.
    bool darkRed = false;
    for (int y = 0; y < image.height() && !darkRed; y += 2)
        for (int x = 0; x < image.width() && !darkRed; x += 2)
            darkRed = image.pixel(x, y) == qRgb(0x80, 0, 0);
    EXPECT_TRUE(darkRed);
    zel.terminate();
    EXPECT_EQ(zel.wait(), 0) << zel.errors();
}

}
