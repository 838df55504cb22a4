// The validator on hostile documents, with the default configuration: each
// is checked in time that grows linearly with it (a quarter of it costs
// about a quarter), the process stays within a bound, and where one of the
// validator's own bounds is hit the message says so.
#include "DocumentRunSupport.h"

#include <sys/resource.h>

#include <cstring>
#include <ctime>
#include <functional>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr long kMaxResidentKiB = 6L * 1024 * 1024;
#else
constexpr long kMaxResidentKiB = 2L * 1024 * 1024;
#endif

const std::string kHead = "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>t</title></head>"
                          "<body>\n";
const std::string kTail = "</body></html>\n";

std::string repeated(const std::string &piece, size_t times)
{
    std::string out;
    out.reserve(piece.size() * times);
    for (size_t i = 0; i < times; ++i)
        out += piece;
    return out;
}

long residentKiB()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

class HostileDocuments : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(run.loaded);
        // Every message is kept, so that the bounds' messages are seen.
        ZELSetInteger(run.configHandle, 4001, 100000);
        ZELSetInteger(run.configHandle, 4002, 100000);
    }

    double check(const std::string &bytes)
    {
        const std::clock_t start = std::clock();
        EXPECT_EQ(run.runBytes(bytes), 0);
        return double(std::clock() - start) / CLOCKS_PER_SEC;
    }

    // Checks the document of size n and of a quarter of it: the whole may
    // cost no more than eight times the quarter (a quadratic cost would be
    // sixteen), with room for start-up costs of small runs.
    void checkLinear(const std::function<std::string(size_t)> &make, size_t n)
    {
        const double quarter = check(make(n / 4));
        const double whole = check(make(n));
        EXPECT_LT(whole, 8 * quarter + 0.5) << "quarter " << quarter << " s, whole " << whole << " s";
        EXPECT_LT(residentKiB(), kMaxResidentKiB);
    }

    bool filed(const std::string &part) { return firstFiled(part).id != -2; }

    // The first kept message whose text holds part (id -2 when none does).
    Filed firstFiled(const std::string &part)
    {
        for (const Filed &f : run.kept())
            if (f.text.find(part) != std::string::npos)
                return f;
        Filed none;
        none.id = -2;
        return none;
    }

    DocumentRun run;
};

TEST_F(HostileDocuments, HundredThousandNestedElements)
{
    checkLinear([](size_t n) { return kHead + repeated("<div>", n) + "x" + repeated("</div>", n) + kTail; },
                100000);
    EXPECT_EQ(run.count(69), 0);
}

TEST_F(HostileDocuments, HundredThousandUnclosedElements)
{
    checkLinear([](size_t n) { return kHead + repeated("<span>", n) + kTail; }, 100000);
    EXPECT_GT(run.count(69) + run.count(74), 0);
}

TEST_F(HostileDocuments, AMillionAttributesInOneTagStopAtTheBound)
{
    checkLinear([](size_t n) { return kHead + "<p" + repeated(" a", n) + ">x</p>" + kTail; }, 1000000);
    EXPECT_TRUE(filed("The \"p\" tag has more than 10000 attributes. Only the first 10000 were checked"));
}

TEST_F(HostileDocuments, FiveMegabytesOnOneLine)
{
    checkLinear(
        [](size_t n) {
            std::string line;
            while (line.size() < n)
                line += "<p class=\"c\">word <b>bold</b> &amp; <a href=\"x.html\">link</a></p>";
            return "<!DOCTYPE html><html lang=\"en\"><head><title>t</title></head><body>" + line + "</body></html>";
        },
        5u << 20);
    EXPECT_EQ(run.count(69), 0);
}

// Selector lists and chains past the style checks' bounds: the rest is
// skipped with one error, and what the rule-set model holds stays bounded.
TEST_F(HostileDocuments, LongSelectorListsAndChainsStopAtTheirBounds)
{
    const struct {
        const char *piece;
        const char *error;
    } cases[] = {
        {"a,", "The rule set holds more than 10000 selectors"},
        {"a ", "The selector holds more than 1000 compound selectors"},
        {"a>", "The selector holds more than 1000 compound selectors"},
        {"a{color:red}", "The CSS of this document holds more than 400000 rule sets"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.piece);
        // About 4 MB of each, inside the bound of characters.
        checkLinear(
            [&](size_t n) {
                return "<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title><style>" + repeated(c.piece, n) +
                       "b{}</style></head><body>\n" + kTail;
            },
                    4000000 / std::strlen(c.piece));
        EXPECT_TRUE(filed(c.error));
    }
}

// A run of ">" in text, or of quotes in a tag, repeats one fault: past the
// kept messages it costs what text costs.
TEST_F(HostileDocuments, RunsOfGreaterThanSignsAndQuotes)
{
    checkLinear([](size_t n) { return kHead + "<p>" + std::string(n, '>') + "</p>" + kTail; }, 4000000);
    checkLinear([](size_t n) { return kHead + "<p title=" + std::string(n, '"') + ">x</p>" + kTail; }, 4000000);
}

TEST_F(HostileDocuments, AMillionCharacterReferences)
{
    checkLinear([](size_t n) { return kHead + "<p>" + repeated("&amp;", n) + "</p>" + kTail; }, 1000000);
}

TEST_F(HostileDocuments, SixtyMegabytesAreRefusedWithTheBound)
{
    const std::string section = "<section><h2>Heading</h2><p class=\"c\">lorem ipsum <a href=\"p.html\">link</a> "
                                "&amp; <em>x</em></p></section>\n";
    const std::clock_t start = std::clock();
    // The run is refused, with its message.
    EXPECT_EQ(run.runBytes(kHead + repeated(section, (60u << 20) / section.size()) + kTail), 1);
    EXPECT_LT(double(std::clock() - start) / CLOCKS_PER_SEC, 60);
    EXPECT_TRUE(filed("This document was not checked: it holds "));
    EXPECT_TRUE(filed(" characters, and ZEL Tagwarden checks documents of up to 8388608 characters."));
    EXPECT_LT(residentKiB(), kMaxResidentKiB);
}

TEST_F(HostileDocuments, NulBytesAreOneError)
{
    checkLinear([](size_t n) { return std::string(n, '\0'); }, 1000000);
    EXPECT_TRUE(filed("Found NUL characters (U+0000), the first here; the document holds 1000000 of them."));
    EXPECT_EQ(firstFiled("Found NUL characters").line, 1);

    run.runBytes(kHead + "<p>a" + std::string(1, '\0') + "b</p>\n" + kTail);
    const Filed nul = firstFiled("NUL");
    EXPECT_EQ(nul.text.rfind("Found a NUL character (U+0000).", 0), 0u);
    EXPECT_EQ(nul.line, 3);
    EXPECT_EQ(nul.column, 5);
}

TEST_F(HostileDocuments, Utf16WithoutAByteOrderMarkIsRead)
{
    const std::u16string text =
        u"<!DOCTYPE html>\n<html lang=\"en\"><head><title>t</title></head><body>\n<p>caf\u00e9 <foo>x</foo></p>\n"
        u"</body></html>\n";
    std::string little, big;
    for (char16_t c : text) {
        little += char(c & 0xff);
        little += char(c >> 8);
        big += char(c >> 8);
        big += char(c & 0xff);
    }
    for (const std::string &bytes : {little, big}) {
        check(bytes);
        EXPECT_EQ(run.first(445).line, 3);
        // Only the note on the HTML5 DOCTYPE: nothing read as garbled text.
        EXPECT_EQ(run.count(-1), 1) << run.summary();
        EXPECT_TRUE(filed("HTML5 DOCTYPE found.")) << run.summary();
    }
}

TEST_F(HostileDocuments, TruncatedUtf8AtTheEnd)
{
    for (const std::string &cut : {std::string("\xc3"), std::string("\xe2\x82"), std::string("\xf0\x9f\x98")}) {
        check(kHead + "<p>caf\xc3\xa9 <foo>x</foo> " + cut);
        EXPECT_EQ(run.first(445).line, 3);
    }
}

}
