/*
 * Checks what the compiler says about the program texts inside a configuration: faults that refuse
 * it, and warnings that leave it valid. source() wraps a function library and a tag program in a
 * small configuration with known line positions; check() reads and compiles that in memory and
 * collects the messages. The refused programs form a parameter table, while the accepting tests
 * judge single results and the last one also writes the file and loads it again. The expectations
 * quote line numbers, so a line added to source() shifts them.
 */
#include "platform/DialogService.h"
#include "platform/Utf.h"
#include "tools/cfgc/CfgWriter.h"
#include "tools/cfgc/ConfigCompiler.h"
#include "tools/cfgc/RoundTrip.h"
#include "tools/cfgc/SourceReader.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Seven lines of a valid configuration, then the function library from line
// 10 and an element whose tag program (the second text) starts six lines
// after the library's last line: line 20 for a library of four lines.
std::string source(const std::string &library, const std::string &tagProgram, const std::string &extra = "")
{
    return "category c\nend\ndefault-category c\nelement x\n  end-tag none\n  parents x\nend\n"
           "config\n  program-text <<END\n" +
           library + "\nEND\n" + extra + "end\nelement y\n  end-tag none\n  parents x\n  program <<END\n" + tagProgram +
           "\nEND\nend\n";
}

// Keeps the source and the compiled tables beside the messages, because some tests look at the
// pending lines and at a stored program.
struct Checked {
    bool ok = false;
    std::string messages;
    SourceConfig source;
    CompiledConfig compiled;
};

Checked check(const std::string &library, const std::string &tagProgram, const std::string &extra = "")
{
    Diagnostics d;
    Checked c;
    SourceReader reader(c.source, d);
    reader.readText("prog.zcfg", utf8ToUtf16(source(library, tagProgram, extra)));
    // Compiling is skipped after a read error, yet the messages are collected in both cases, so a
    // test can see why ok is false.
    c.ok = !d.hasErrors() && compileConfiguration(c.source, c.compiled, d);
    for (const std::string &line : d.lines())
        c.messages += line + "\n";
    return c;
}

// The expected text is only searched for within the messages, so a case may give just the
// beginning, as UnknownCharacter does.
struct ProgramCase {
    const char *what;
    const char *library;
    const char *tagProgram;
    const char *expected;
};

// Must stay in the namespace of ProgramCase for GoogleTest to find it; a failing case is then
// shown by its label.
void PrintTo(const ProgramCase &c, std::ostream *os)
{
    *os << c.what;
}

class ProgramChecks : public ::testing::TestWithParam<ProgramCase> {};

TEST_P(ProgramChecks, RefusedWithTheLineOfTheFault)
{
    const ProgramCase &p = GetParam();
    Checked c = check(p.library, p.tagProgram);
    EXPECT_FALSE(c.ok) << c.messages;
    EXPECT_NE(c.messages.find(p.expected), std::string::npos) << c.messages;
}

const char kLibrary[] = "function helper()\n{\n  #a = 1;\n}";

INSTANTIATE_TEST_SUITE_P(
    Cases, ProgramChecks,
    ::testing::Values(
        ProgramCase{"UnterminatedComment", kLibrary, "#a = 1;\n/* open",
                    "prog.zcfg:21: the program cannot be read: cannot find the end of a comment"},
        ProgramCase{"UnterminatedString", kLibrary, "$a = 'open;",
                    "prog.zcfg:20: the program cannot be read: missing closing quotation mark"},
        ProgramCase{"UnknownCharacter", kLibrary, "#a = 1 ? 2;", "prog.zcfg:20: the program cannot be read"},
        ProgramCase{"UnclosedBrace", kLibrary, "if (#a) {\n  #b = 1;", "prog.zcfg:20: '{' is never closed"},
        ProgramCase{"StrayParenthesis", kLibrary, "#a = 1);", "prog.zcfg:20: ')' without its opening bracket"},
        ProgramCase{"HexLiteral", kLibrary, "#a = 1;\n#b = 0x40;", "prog.zcfg:21: hexadecimal numbers do not exist"},
        ProgramCase{"UndefinedCall", kLibrary, "@helper();\n@missing();",
                    "prog.zcfg:21: '@missing()' calls a function the function library does not define"},
        ProgramCase{"IndentedDefinition", "function helper()\n{\n}\n  function later()\n{\n}", "@helper();",
                    "prog.zcfg:13: a function definition must start in column 1"},
        ProgramCase{"MisspeltHook", "function onconfigload()\n{\n}", "#a = 1;",
                    "prog.zcfg:10: the engine calls this function 'onConfigLoad': spell it exactly so"},
        ProgramCase{"DefinitionWithoutParentheses", "function helper\n{\n}", "#a = 1;",
                    "prog.zcfg:10: 'function helper' must be followed by ()"},
        ProgramCase{"DtdRoutingList", "function onConfigLoad()\n{\n  setValueString(14, 'x');\n}", "#a = 1;",
                    "prog.zcfg:12: setValueString(14) fills a DTD routing list"},
        ProgramCase{"UnknownStatement", kLibrary, "#a = 1;\nrunLater(3);",
                    "prog.zcfg:21: 'runLater' is no built-in of this interpreter"},
        ProgramCase{"UnknownInCondition", kLibrary, "if (!hasAttr('x')) { #a = 1; }",
                    "prog.zcfg:20: 'hasAttr' is no built-in of this interpreter"},
        ProgramCase{"UnknownInLibrary", "function helper()\n{\n  #a = getAttrValue(1);\n}", "@helper();",
                    "prog.zcfg:12: 'getAttrValue' is no built-in of this interpreter"},
        ProgramCase{"ValueAsStatement", kLibrary, "if (#a) { #b = 1; } else hasAtt('x');",
                    "prog.zcfg:20: 'hasAtt()' answers a value and cannot stand as a statement"},
        ProgramCase{"PendingWithoutName", kLibrary, "# pending: runLater(1);",
                    "prog.zcfg:20: a pending line reads '# pending NAME: TEXT'"}));

TEST(ProgramChecksAccept, ValidProgramsPassWithTheirWarnings)
{
    Checked c = check("function onConfigLoad()\n{\n  activateCategory(2, 0);\n}\nfunction helper()\n{\n  "
                      "$t = \"say \\\"hi\\\"\";\n}\nfunction HELPER()\n{\n}",
                      "@Helper();\nif (#a == 1) { $b = '\"quoted\"'; } /* 0x40 in a comment */");
    EXPECT_TRUE(c.ok) << c.messages;
    EXPECT_NE(c.messages.find("prog.zcfg:12: warning: activateCategory is refused while the configuration loads"),
              std::string::npos)
        << c.messages;
    EXPECT_NE(c.messages.find("prog.zcfg:16: warning: a backslash before a quotation mark stays in the text"),
              std::string::npos)
        << c.messages;
    EXPECT_NE(c.messages.find("prog.zcfg:18: warning: function 'HELPER' is defined again"), std::string::npos)
        << c.messages;

    Checked gated = check(kLibrary, "if ((#a == 1) && (#b != 2)) { setFlag(1, 2, 1); }\n"
                                    "if (#a == 1 && #b) { #c = 1; }\nsetValueString(4, 'x');");
    EXPECT_TRUE(gated.ok) << gated.messages;
    EXPECT_EQ(gated.messages.find("prog.zcfg:20: warning"), std::string::npos) << gated.messages;
    EXPECT_NE(gated.messages.find("prog.zcfg:21: warning: '&&' beside a comparison"), std::string::npos)
        << gated.messages;
    EXPECT_NE(gated.messages.find("prog.zcfg:22: warning: setValueString(4) sets a text"), std::string::npos)
        << gated.messages;
    // Whether or not this build has checkStyle yet.
    Checked styled = check(kLibrary, "#a = 1;\ncheckStyle(2);");
    EXPECT_NE(styled.messages.find("prog.zcfg:21: warning: checkStyle(2) checks a style element's text"),
              std::string::npos)
        << styled.messages;

    // The allow-dtd-lists line in the config block lifts the refusal that the DtdRoutingList case
    // expects for such a call.
    Checked allowed = check("function onConfigLoad()\n{\n  setValueString(13, 'x');\n}", "#a = 1;",
                            "  allow-dtd-lists\n");
    EXPECT_TRUE(allowed.ok) << allowed.messages;
}

// Built-ins are found as the interpreter finds them (any case, as statement
// or inside an expression); configuration functions, variables and keywords
// followed by "(" are no built-in calls.
TEST(ProgramChecksAccept, BuiltInsInEveryPlaceTheyMayStand)
{
    Checked c = check(kLibrary, "SETFLAG(1, 2, 1);\nif (hasAtt('x') && (getValueInt(3) == 1)) { #a = strlen(toLower('A')); }\n"
                                "while (#a) { #a = #a - 1; }\n@helper();\ndo { #b = 1; } while (0);\n"
                                "if (#a) setFlag(1, 2, 0); else { Message(1, 16, 'x'); }");
    EXPECT_TRUE(c.ok) << c.messages;
    // The refusal of an unknown name contains "is no built-in", so this word must not turn up in
    // the messages.
    EXPECT_EQ(c.messages.find("built-in"), std::string::npos) << c.messages;
}

// A pending line stays out of the file but keeps its line, so that what
// follows still reports its own line; a due one is pointed out.
TEST(ProgramChecksAccept, PendingLinesStayOutUntilTheirBuiltInExists)
{
    Checked c = check(kLibrary, "# pending runLater: runLater(62);\nif (#a) { #b = 1; }\n  # pending runLater hasNot: x(",
                      "  # pending setFlag: setFlag(1, 2, 1);\n");
    EXPECT_TRUE(c.ok) << c.messages;
    ASSERT_EQ(c.source.pending.size(), 3u);
    EXPECT_EQ(c.source.pending[0].place.line, 15);
    EXPECT_EQ(c.source.pending[1].place.line, 21);
    EXPECT_EQ(c.source.pending[2].names, (std::vector<std::u16string>{u"runLater", u"hasNot"}));
    EXPECT_NE(c.messages.find("prog.zcfg:15: warning: the interpreter has what this pending line waits for"),
              std::string::npos)
        << c.messages;
    EXPECT_EQ(c.messages.find("prog.zcfg:21: warning"), std::string::npos) << c.messages;
    // Without this flag a missing record y would skip the comparison and the test would still
    // pass.
    bool found = false;
    for (const CompiledRecord &r : c.compiled.tables[0])
        if (r.name == u"y") {
            found = true;
            // Of the three lines the first and last are pending and become empty, while both line
            // breaks remain: the "if" is still on the second line.
            EXPECT_EQ(r.columns[1], u"\nif (#a) { #b = 1; }\n");
        }
    EXPECT_TRUE(found);

    Checked broken = check(kLibrary, "#a = 1;\nif (#a) { runLater(1); }");
    EXPECT_FALSE(broken.ok) << "a call not marked pending is refused";
}

TEST(ProgramChecksAccept, WholeDocumentContentCheckInCloseProgramsIsWarned)
{
    const std::string program = "checkTagContents(1, 1 + 64, 0, 'ul', 'li');\n"
                                "checkTagContents(1, 25, 0, 'Wrong child.', 'ul', 'li');\n"
                                "checkTagContents(1, #f, 0, 'ul', 'li');\n"
                                "#n = checkTagContents(1, 1 | 2, 0, 'ul', 'li') + checkTagContents(2);";
    Checked tag = check(kLibrary, program);
    EXPECT_TRUE(tag.ok) << tag.messages;
    EXPECT_EQ(tag.messages.find("checkTagContents"), std::string::npos) << tag.messages;

    // The steps of check() are repeated by hand because the text has to be altered between
    // source() and the reader.
    Diagnostics d;
    SourceConfig config;
    SourceReader reader(config, d);
    std::string text = source(kLibrary, program);
    // The 15 characters are the length of the searched text. The blank after "program" keeps the
    // search from stopping at "program-text" further up, and since one line replaces another, the
    // line numbers hold.
    text.replace(text.find("  program <<END"), 15, "  close-program <<END");
    reader.readText("prog.zcfg", utf8ToUtf16(text));
    CompiledConfig compiled;
    EXPECT_TRUE(!d.hasErrors() && compileConfiguration(config, compiled, d));
    std::string messages;
    for (const std::string &line : d.lines())
        messages += line + "\n";
    const std::string warning = ": warning: checkTagContents(1) without flag 8 walks the whole document";
    EXPECT_NE(messages.find("prog.zcfg:20" + warning), std::string::npos) << messages;
    EXPECT_NE(messages.find("prog.zcfg:23" + warning), std::string::npos) << messages;
    EXPECT_EQ(messages.find("prog.zcfg:21" + warning), std::string::npos) << messages;
    EXPECT_EQ(messages.find("prog.zcfg:22" + warning), std::string::npos) << messages;
}

TEST(ProgramChecksAccept, FailingLoadHookIsReportedAfterTheRoundTrip)
{
    ScriptedDialogService dialogs;
    ScopedDialogService scope(&dialogs);
    Diagnostics d;
    SourceConfig config;
    SourceReader reader(config, d);
    // The hook reads a variable that is not set. That is no fault to the compiler and shows only
    // when the function runs, which happens as the configuration is loaded.
    reader.readText("hook.zcfg", utf8ToUtf16(source("function onConfigLoad()\n{\n  #x = $never;\n}", "#a = 1;")));
    CompiledConfig compiled;
    ASSERT_TRUE(compileConfiguration(config, compiled, d));
    std::string path = (std::filesystem::path(::testing::TempDir()) / "hook.cfg").string();
    std::string reason;
    ASSERT_TRUE(writeFileReplacing(path, configurationFileBytes(compiled), reason));
    // The failing hook does not make the round trip fail: the records still agree, and the dialog
    // becomes a warning.
    EXPECT_TRUE(verifyRoundTrip(utf8ToUtf16(path), compiled, d));
    ASSERT_FALSE(d.lines().empty());
    // Looks at the last message, since the dialog is reported after everything else.
    EXPECT_NE(d.lines().back().find("warning: loading the configuration shows a dialog: Error! An error occurred "
                                    "running the onConfigLoad() function"),
              std::string::npos)
        << d.lines().back();
    // The service installed by this test must see no dialog: the round trip catches it with one of
    // its own.
    EXPECT_EQ(dialogs.count(), 0u) << "the compiler's own service took the dialog";
    std::filesystem::remove(path);
}

}
