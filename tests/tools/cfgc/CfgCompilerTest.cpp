/*
 * Tests the configuration compiler from source text to finished file, both in process and through
 * the built program. A Compilation feeds files or one text to a SourceReader and, when that leaves
 * no errors, hands the result to compileConfiguration; the tests then look at ok, the compiled
 * tables and the joined messages. The first test also loads the written file with CfgStoreW, which
 * holds compiler and engine to the same format. Expected messages carry a file name and line, so
 * the shared head text and the line numbers in the cases must change together.
 */
#include "../../support/ChildProgram.h"
#include "engine/config/CfgStoreW.h"
#include "engine/interpreter/ConfigurationPrograms.h"
#include "platform/DialogService.h"
#include "platform/Utf.h"
#include "tools/cfgc/CfgWriter.h"
#include "tools/cfgc/ConfigCompiler.h"
#include "tools/cfgc/RoundTrip.h"
#include "tools/cfgc/SourceReader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <unistd.h>

namespace {

const std::string kData = ZEL_CFGC_TEST_DATA;

// Puts one message on each line, so that a single find() searches them all and a failed
// expectation can print them.
std::string joined(const Diagnostics &d)
{
    std::string s;
    for (const std::string &line : d.lines())
        s += line + "\n";
    return s;
}

// Reads the files (or one text named "test.zcfg") and compiles them.
struct Compilation {
    Diagnostics diagnostics;
    SourceConfig source;
    CompiledConfig compiled;
    bool ok = false;

    explicit Compilation(const std::vector<std::string> &files)
    {
        // One reader takes all the files in turn, so together they form a single configuration.
        SourceReader reader(source, diagnostics);
        for (const std::string &f : files)
            reader.readFile(f);
        finish();
    }
    Compilation(const std::u16string &text, const std::string &name)
    {
        SourceReader reader(source, diagnostics);
        reader.readText(name, text);
        finish();
    }
    void finish()
    {
        // A source with read errors is not compiled, so ok stays false whether reading or
        // compiling failed; the messages tell which.
        if (!diagnostics.hasErrors())
            ok = compileConfiguration(source, compiled, diagnostics);
    }
};

std::u16string u(const std::string &s)
{
    return utf8ToUtf16(s);
}

// Names a file in the test temporary folder without creating it. The destructor ignores errors, so
// a file that was not written is no problem. The name is used as given: two objects with the same
// name mean the same file.
class TempFile {
public:
    explicit TempFile(const std::string &name) : path_(std::filesystem::path(::testing::TempDir()) / name) {}
    ~TempFile()
    {
        std::error_code ignored;
        std::filesystem::remove(path_, ignored);
    }
    std::string path() const { return path_.string(); }

private:
    std::filesystem::path path_;
};

class CfgCompiler : public ::testing::Test {
protected:
    // Declared before scope, which takes its address: members are destroyed in reverse order, so
    // the service outlives its registration.
    ScriptedDialogService dialogs;
    ScopedDialogService scope{&dialogs};
};

TEST_F(CfgCompiler, CompiledFileLoadsAndEveryRecordIsFoundByName)
{
    Compilation c({kData + "/mini.zcfg"});
    ASSERT_TRUE(c.ok) << joined(c.diagnostics);
    TempFile out("mini_roundtrip.cfg");
    std::string reason;
    ASSERT_TRUE(writeFileReplacing(out.path(), configurationFileBytes(c.compiled), reason)) << reason;
    ErrorStoreW errors;
    CfgStoreW store(&errors, std::make_unique<ConfigurationPrograms>(nullptr));
    ASSERT_EQ(store.LoadFile(u(out.path()).c_str(), -1), 0);
    // The second argument 1 addresses records by their position in name order, where records of
    // the same name are neighbours; GetNumber turns such a position back into the record number.
    for (int t = 0; t < CfgStoreW::kTables; ++t) {
        ASSERT_EQ(store.GetCount(t), int(c.compiled.tables[size_t(t)].size()));
        for (const CompiledRecord &r : c.compiled.tables[size_t(t)]) {
            int found = store.SearchForName(t, 1, r.name.c_str());
            ASSERT_GE(found, 0) << utf16ToUtf8(r.name);
            // The first of that name; same-name records follow by number.
            int p = found;
            // Reaching GetCount means that no record with the compiled number was found, which the
            // expectation after the loop reports.
            while (p < store.GetCount(t) && store.GetNumber(t, 1, p) != r.number)
                ++p;
            EXPECT_LT(p, store.GetCount(t)) << utf16ToUtf8(r.name);
        }
    }
    // A separate Diagnostics keeps the messages of the round trip apart from those of the
    // compilation.
    Diagnostics d;
    EXPECT_TRUE(verifyRoundTrip(u(out.path()), c.compiled, d)) << joined(d);

    // The fields the engine reads, written explicitly.
    int img = store.SearchForName(0, 0, u"img");
    // With 0 as the second argument the position is the record number itself: "proprietary" is
    // found at 40 below, the number the next test expects for it.
    EXPECT_EQ(store.GetSlot(0, 0, img, 0), 2);
    EXPECT_EQ(store.GetSlot(0, 0, img, 1), 0);
    EXPECT_EQ(store.GetSlot(0, 0, img, 3), 1);
    EXPECT_EQ(store.GetSlot(0, 0, img, 4), 1);
    EXPECT_EQ(store.GetSlot(0, 0, img, 5), 0);
    // List items hold record numbers, so the item is compared with the position found for "head"
    // and not with a fixed number.
    EXPECT_EQ(store.GetListItem(0, 0, img, 1, 0), store.SearchForName(0, 0, u"head"));
    int style = store.SearchForName(0, 0, u"style");
    EXPECT_EQ(store.GetSlot(0, 0, style, 1), 1);
    EXPECT_EQ(store.GetSlot(0, 0, style, 6), 1);
    EXPECT_EQ(std::u16string(store.GetString(0, 0, style, 2)), u"checkStyle(2);");
    int html = store.SearchForName(0, 0, u"html");
    EXPECT_EQ(store.GetListItem(0, 0, html, 0, 0), 1) << "(first tag)";
    // "P" (html4-legacy) sorts after "p" and is a second record of the name.
    int p = store.SearchForName(0, 1, u"p");
    // p is the first of the two neighbours in name order, so p + 1 is the legacy record. Its
    // category is stored as a number too, hence the search in table 3.
    EXPECT_EQ(store.GetCategory(0, 1, p + 1), store.SearchForName(3, 0, u"html4-legacy"));
    EXPECT_EQ(store.GetSlot(0, 1, p + 1, 0), 0);
    int alt = store.SearchForName(1, 0, u"alt");
    EXPECT_EQ(store.GetSlot(1, 0, alt, 0), 3);
    EXPECT_EQ(store.GetSlot(1, 0, alt, 2), 1);
    EXPECT_EQ(std::u16string(store.GetString(1, 0, alt, 0)), u"Describe the image.");
    int align = store.SearchForName(1, 0, u"align");
    EXPECT_EQ(std::u16string(store.GetString(1, 0, align, 1)), u"Use CSS \"text-align\".");
    int left = store.SearchForName(2, 0, u"left");
    EXPECT_EQ(store.GetSlot(2, 0, left, 0), 0);
    EXPECT_EQ(store.GetSlot(2, 0, left, 1), 5);
    EXPECT_EQ(store.GetSlot(2, 0, store.SearchForName(2, 0, u"center"), 0), 7);
    EXPECT_EQ(store.GetType(1, 0, store.SearchForName(1, 0, u"(global attributes)")), 100);
    EXPECT_EQ(store.SearchForName(3, 0, u"proprietary"), 40);
    EXPECT_EQ(store.GetCategory(3, 0, 40), -1);
    // Active list in category-position order: html, html4-legacy, html5.
    const IntStoreW &active = store.GetActiveCategories();
    ASSERT_EQ(active.getCount(), 3u);
    EXPECT_EQ(store.GetName(3, 0, active[0]), std::u16string(u"html"));
    EXPECT_EQ(store.GetName(3, 0, active[1]), std::u16string(u"html4-legacy"));
    EXPECT_EQ(store.GetName(3, 0, active[2]), std::u16string(u"html5"));
    EXPECT_EQ(std::u16string(store.GetConfigurationString(2)->getString()), u"$started = 1;\n");
    // String 5 is the program text, as the StringTwice case below shows. rfind from position 0 can
    // match only at the start, so this tests the beginning and leaves the rest of the library
    // open.
    EXPECT_EQ(std::u16string(store.GetConfigurationString(5)->getString()).rfind(u"function onConfigLoad()", 0), 0u);
}

TEST_F(CfgCompiler, NumbersFollowBuiltInsThenSourceOrderAndOutputIsReproducible)
{
    // Two independent compilations must give equal bytes, so nothing that differs between runs,
    // such as a time or an address, may reach the file.
    Compilation a({kData + "/mini.zcfg"});
    Compilation b({kData + "/mini.zcfg"});
    ASSERT_TRUE(a.ok && b.ok);
    EXPECT_EQ(configurationFileBytes(a.compiled), configurationFileBytes(b.compiled));
    // Answers the number of the first record with exactly this name, or -1, so that a missing
    // record fails the comparison.
    auto number = [&](int table, const char16_t *name) {
        for (const CompiledRecord &r : a.compiled.tables[size_t(table)])
            if (r.name == name)
                return r.number;
        return -1;
    };
    EXPECT_EQ(number(0, u"html"), 2);
    EXPECT_EQ(number(0, u"head"), 3);
    EXPECT_EQ(number(1, u"id"), 1);
    EXPECT_EQ(number(2, u"center"), 30);
    EXPECT_EQ(number(3, u"html"), 2);
    EXPECT_EQ(number(3, u"proprietary"), 40);
    // The four built-in groups take 0 to 3, which makes 4 the first number left for an entity of
    // the source.
    EXPECT_EQ(number(4, u"hellip"), 4);
}

// One faulty source: what labels the case in test output, text is appended to kHead, and expected
// is a part of the message, so it may stop before a variable end such as a path.
struct BrokenSource {
    const char *what;
    const char *text;
    const char *expected;
};

// WithParamInterface adds only the parameter; TestWithParam would bring in a second Test base
// beside the one from CfgCompiler.
class CfgCompilerRefuses : public CfgCompiler, public ::testing::WithParamInterface<BrokenSource> {};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// BrokenSource. Without it a failing case would be shown as raw bytes.
void PrintTo(const BrokenSource &b, std::ostream *os)
{
    *os << b.what;
}

// Each case follows a valid head of seven lines: its first line is line 8.
const char kHead[] = "category c\nend\ndefault-category c\nelement x\n  end-tag none\n  parents x\nend\n";

TEST_P(CfgCompilerRefuses, SourceFaultsWithTheirLine)
{
    const BrokenSource &b = GetParam();
    Compilation c(u(std::string(kHead) + b.text), "broken.zcfg");
    EXPECT_FALSE(c.ok);
    EXPECT_TRUE(c.diagnostics.hasErrors());
    std::string all = joined(c.diagnostics);
    EXPECT_NE(all.find(b.expected), std::string::npos) << all;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CfgCompilerRefuses,
    ::testing::Values(
        BrokenSource{"UnknownKeyword", "element y\n  end-tag none\n  colour red\nend\n",
                     "broken.zcfg:10: unknown keyword 'colour' in the element block"},
        BrokenSource{"MissingEnd", "element y\n  end-tag none\n", "broken.zcfg:8: the element block started here has no 'end'"},
        BrokenSource{"DuplicateKey", "element X\n  end-tag none\nend\n", "broken.zcfg:8: duplicate element key 'X' (first at broken.zcfg:4)"},
        BrokenSource{"BuiltInKey", "valuetype \"(string 4)\"\nend\n", "broken.zcfg:8: '(string 4)' is the name of a built-in value type"},
        BrokenSource{"DanglingParent", "element y\n  end-tag none\n  parents nowhere\nend\n", "broken.zcfg:10: unknown element 'nowhere'"},
        BrokenSource{"DanglingValue", "attribute a\n  values \"(string 5)\"\nend\n", "broken.zcfg:9: unknown value type '(string 5)'"},
        BrokenSource{"DanglingCategory", "entity amp2\n  category nope\nend\n", "broken.zcfg:9: unknown category 'nope'"},
        BrokenSource{"NumberBeyond998", "category d\n  number 999\nend\n", "broken.zcfg:9: '999' is not a number from 0 to 998"},
        BrokenSource{"NumberTaken", "category d\n  number 1\nend\n", "broken.zcfg:8: number 1 of this category is already taken"},
        BrokenSource{"NoValueType", "attribute a\nend\n", "broken.zcfg:8: attribute 'a' has no value type"},
        BrokenSource{"NoEndTag", "element y\n  parents x\nend\n", "broken.zcfg:8: element 'y' has no 'end-tag'"},
        BrokenSource{"BadEndTag", "element y\n  end-tag sometimes\nend\n", "broken.zcfg:9: 'sometimes' is none of required, optional, none"},
        BrokenSource{"LongName", "entity aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa\nend\n",
                     "broken.zcfg:8: a name must have 1 to 81 characters"},
        BrokenSource{"EntityName", "entity 1st\nend\n", "broken.zcfg:8: '1st' is not a character reference name"},
        BrokenSource{"ActiveTwice", "config\n  active c c\nend\n", "broken.zcfg:9: category 'c' is listed twice in 'active'"},
        BrokenSource{"StringTwice", "config\n  string 5 \"a\"\n  program-text \"b\"\nend\n", "broken.zcfg:10: configuration string 5 is set twice"},
        BrokenSource{"UnterminatedQuote", "element y\n  note \"open\nend\n", "broken.zcfg:9: missing closing quotation mark"},
        BrokenSource{"HeredocWithoutEnd", "element y\n  program <<EOT\n  x;\nend\n", "broken.zcfg:9: the text started here has no line 'EOT'"},
        BrokenSource{"MissingFile", "config\n  program-text file nowhere.zcl\nend\n", "broken.zcfg:9: cannot read"},
        BrokenSource{"EndWithoutBlock", "end\n", "broken.zcfg:8: 'end' without a block"}));

TEST_F(CfgCompiler, RefusesTextsOverTheStoredLimitAndTablesOverTheNumbers)
{
    std::string big(100001, 'a');
    Compilation text(u(std::string(kHead) + "config\n  string 0 \"" + big + "\"\nend\n"), "big.zcfg");
    EXPECT_FALSE(text.ok);
    EXPECT_NE(joined(text.diagnostics).find("big.zcfg:9: configuration string 0 has 100001 UTF-16 units"),
              std::string::npos);

    std::string many = kHead;
    // Numbers run from 0 to 998, which gives 999 places: 4 built-in groups + 995 entities fill
    // them exactly and must still compile.
    for (int i = 0; i < 995; ++i)
        many += "entity e" + std::to_string(i) + "\nend\n";
    Compilation full(u(many), "many.zcfg");
    EXPECT_TRUE(full.ok) << "four built-in groups and 995 entities fill the table";
    // Extends the accepted text by a single entity, so the thousandth record is the only possible
    // cause of the refusal.
    many += "entity last\nend\n";
    Compilation over(u(many), "many.zcfg");
    EXPECT_FALSE(over.ok);
    EXPECT_NE(joined(over.diagnostics).find("more than 999 records of type entity"), std::string::npos);
}

TEST_F(CfgCompiler, RequiresACategoryAndAnElement)
{
    Compilation none(u"category c\nend\nattribute a\n  values \"(string 4)\"\nend\n", "none.zcfg");
    std::string all = joined(none.diagnostics);
    EXPECT_NE(all.find("none.zcfg:3: this attribute has no category"), std::string::npos) << all;
    EXPECT_NE(all.find("no element is defined"), std::string::npos) << all;
}

TEST_F(CfgCompiler, WarnsAboutGroupsThatContainThemselves)
{
    // g1 names g2 before it is defined, so references may point forward. The cycle is only a
    // warning, given once for each group at its own first line: 8, and three lines later 11.
    Compilation c(u(std::string(kHead) + "group g1\n  members g2\nend\ngroup g2\n  members g1\nend\n"), "cycle.zcfg");
    EXPECT_TRUE(c.ok);
    std::string all = joined(c.diagnostics);
    EXPECT_NE(all.find("cycle.zcfg:8: warning: group 'g1' contains itself"), std::string::npos) << all;
    EXPECT_NE(all.find("cycle.zcfg:11: warning: group 'g2' contains itself"), std::string::npos) << all;
}

// The initial -1 equals what runProgram answers for a program that did not exit normally.
struct CfgcRun {
    int exitCode = -1;
    std::string errors;
};

// Drops standard output and catches standard error in a file. That file is read completely before
// err goes out of scope and removes it.
CfgcRun runCfgc(const std::vector<std::string> &arguments)
{
    TempFile err("cfgc_stderr.txt");
    CfgcRun run;
    run.exitCode = runProgram(ZEL_CFGC, arguments, "/dev/null", err.path());
    std::ifstream in(err.path());
    std::ostringstream text;
    text << in.rdbuf();
    run.errors = text.str();
    return run;
}

TEST_F(CfgCompiler, ProgramPrintsTheBrokenLineAndExitsNonZero)
{
    // The inner block closes the stream, so the text is on disk before the other process opens it.
    TempFile source("cfgc_broken.zcfg");
    {
        std::ofstream s(source.path());
        s << kHead << "element y\n  end-tag none\n  parents x\n  colour red\nend\n";
    }
    TempFile out("cfgc_broken.cfg");
    CfgcRun run = runCfgc({source.path(), "-o", out.path()});
    EXPECT_NE(run.exitCode, 0);
    // runProgram answers 121 when the program cannot be started, which is non-zero as well; this
    // message shows that the compiler really ran. The faulty line is the fourth after the head: 7
    // + 4 = 11.
    EXPECT_NE(run.errors.find(source.path() + ":11: unknown keyword 'colour'"), std::string::npos) << run.errors;
    // A refused source must leave no output file behind. The same path is used again below, where
    // the file has to appear.
    EXPECT_FALSE(std::filesystem::exists(out.path()));

    CfgcRun good = runCfgc({kData + "/mini.zcfg", "-o", out.path()});
    EXPECT_EQ(good.exitCode, 0) << good.errors;
    EXPECT_TRUE(std::filesystem::exists(out.path()));
    EXPECT_EQ(runCfgc({"--dump", out.path()}).exitCode, 0);
    // A source text is not a compiled configuration, so dumping it has to fail. A call without
    // arguments has its own exit code, 2.
    EXPECT_NE(runCfgc({"--dump", source.path()}).exitCode, 0);
    EXPECT_EQ(runCfgc({}).exitCode, 2);
}

}
