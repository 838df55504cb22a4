/*
 * Evaluates single template lines, in which quoted strings and FileContents calls are joined with
 * "+", and checks the resulting text or error number. Each line gets a new interpreter through one
 * helper, while a fixture supplies a small file with mixed line endings. The last test checks that
 * a line naming many large files is stopped by a limit on held text.
 */
#include "InterpreterTestSupport.h"

#include "engine/interpreter/InterpreterLimits.h"

#include <cstdio>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace {

struct TemplateResult {
    std::string value;
    int error;
};

TemplateResult evaluate(const std::u16string &line)
{
    InterpreterW interpreter;
    StrStoreExW cursor(line.c_str());
    ErrorStoreW errors;
    StrStoreW result;
    interpreter.evaluateTemplateLine(result, cursor, errors);
    return {u8(result), errors.getNumber()};
}

class TemplateLine : public ::testing::Test {
protected:
    void SetUp() override
    {
        // A writable array, because mkstemp replaces the X characters in place.
        char name[] = "/tmp/zel-template-XXXXXX";
        int fd = mkstemp(name);
        ASSERT_GE(fd, 0);
        // File contents come back with every line break as "\r\n" and without the final one.
        const char content[] = "one\r\ntwo\nthree\n";
        ASSERT_EQ(write(fd, content, sizeof content - 1), ssize_t(sizeof content - 1));
        close(fd);
        path = name;
    }
    void TearDown() override { std::remove(path.c_str()); }

    std::u16string path16() const { return utf8ToUtf16(path); }

    std::string path;
};

TEST_F(TemplateLine, JoinsQuotedStringsAndFileContents)
{
    struct Case {
        std::u16string line;
        const char *value;
        int error;
    };
    const Case cases[] = {
        {u"  'a\\nb\\\\c\\\"d'  ", "a\nb\\c\"d", 0},
        {u"'a' + \"b\"", "ab", 0},
        {u"'a' + 'b' + 'c'", "abc", 0},
        {u"'a' 'b'", "a", 98013102},
        {u"filecontents('x')", "", 98012901},
        {u"FileContents('" + path16() + u"')", "one\r\ntwo\r\nthree", 0},
        {u"'[' + FileContents('" + path16().substr(0, 5) + u"' + '" + path16().substr(5) + u"') + ']'",
         "[one\r\ntwo\r\nthree]", 0},
        {u"FileContents('/nonexistent/zel-template')", "", 2006102700},
        {u"FileContents 'x'", "", 98012902},
    };
    for (const Case &c : cases) {
        TemplateResult r = evaluate(c.line);
        EXPECT_EQ(r.error, c.error) << u8(c.line.c_str());
        // On an error the value is not compared, so the "a" listed beside 98013102 is not checked.
        if (!c.error) {
            EXPECT_EQ(r.value, c.value) << u8(c.line.c_str());
        }
    }
    // Repeated by hand because evaluate returns the error number but not its message.
    InterpreterW interpreter;
    StrStoreExW cursor(u"FileContents('/nonexistent/zel-template')");
    ErrorStoreW errors;
    StrStoreW result;
    interpreter.evaluateTemplateLine(result, cursor, errors);
    EXPECT_EQ(u8(errors.getMessage()), "cannot open file \"/nonexistent/zel-template\" for reading (does it exist?)");
}

TEST_F(TemplateLine, ManyLongFilesStopBeforeTheyAreAllHeld)
{
    std::string big = path + ".big";
    // The temporary stream closes at the end of this statement, so the file is complete before it
    // is read. The line names it 101 times, 1 MiB each.
    std::ofstream(big, std::ios::binary) << std::string(1 << 20, 'x');
    std::u16string item = u"FileContents('" + utf8ToUtf16(big) + u"')", line = item;
    for (int i = 0; i < 100; ++i)
        line += u" + " + item;
    EXPECT_EQ(evaluate(line).error, interpreter_limits::ERROR_TOO_MUCH_TEXT_HELD);
    // TearDown removes path alone, so this second file has to be deleted here.
    std::remove(big.c_str());
}

}
