// The desktop opener hands the target to xdg-open as its one argument, never
// through a shell; the programs here are scripts on a private PATH.
#include "platform/DocumentOpener.h"

#include "tests/support/FakePrograms.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

TEST(DesktopOpener, TheTargetIsOneArgumentWithItsShellCharactersIntact)
{
    FakePrograms programs;
    programs.install("xdg-open");
    DesktopDocumentOpener opener;
    struct Case {
        std::u16string target;
        std::string argument;
    };
    const Case cases[] = {
        {u"https://example.org/a?b=1&c=2#top", "https://example.org/a?b=1&c=2#top"},
        {u"/docs/a b;$(touch x)`id`'\".html", "/docs/a b;$(touch x)`id`'\".html"},
        // Not an option of the opener: the same file.
        {u"-h.html", "./-h.html"},
    };
    size_t n = 0;
    for (const Case &c : cases) {
        EXPECT_EQ(opener.open(c.target), 0);
        EXPECT_EQ(programs.calls(++n).back(), "xdg-open|1|" + c.argument);
    }
    EXPECT_FALSE(std::filesystem::exists(std::filesystem::current_path() / "x"));
}

TEST(DesktopOpener, ANamedProgramGetsTheTargetAndAMissingOneAnswersItsError)
{
    FakePrograms programs;
    programs.install("browser");
    DesktopDocumentOpener opener;
    EXPECT_EQ(opener.openWith(u"browser", u"file:///docs/a.html"), 0);
    EXPECT_EQ(programs.calls(1), std::vector<std::string>{"browser|1|file:///docs/a.html"});
    EXPECT_EQ(opener.open(u"/docs/a.html"), ENOENT);
    EXPECT_EQ(opener.openWith(u"", u"/docs/a.html"), ENOENT);
}
