// The document-type flag word from DOCTYPE declarations, the configuration
// hook that follows its changes, and documents only a DTD could check.
#include "DocumentRunSupport.h"

namespace {

TEST(DoctypeAnalysis, FlagsFromTheDeclaration)
{
    DocumentRun run;
    ASSERT_EQ(run.prepare(u"x"), 0);
    const struct {
        // The declaration without its angle brackets. Letter case and extra blanks do not change
        // the result, as the two short HTML forms show.
        const char16_t *doctype;
        // The whole word, not just some bits of it. An unknown root such as svg gives 0, while an
        // empty declaration gives 0x1.
        uint32_t flags;
    } cases[] = {
        {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
         u"\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\"",
         0x2 | 0x20 | 0x80 | 0x100},
        {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\" \"http://www.w3.org/TR/html4/loose.dtd\"",
         0x4 | 0x10 | 0x100 | 0x8000 | 0x10000},
        {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.0 Frameset//EN\"", 0x8 | 0x10 | 0x100 | 0x4000 | 0x10000},
        {u"!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"", 0x100 | 0x800 | 0x10000},
        {u"!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"", 0x20 | 0x40 | 0x100},
        {u"!DOCTYPE html PUBLIC \"-//WAPFORUM//DTD XHTML Mobile 1.0//EN\"", 0x20 | 0x100 | 0x20000},
        {u"!DOCTYPE html", 0x100 | 0x10000 | 0x40000},
        {u"!doctype   HTML  ", 0x100 | 0x10000 | 0x40000},
        {u"!DOCTYPE html SYSTEM \"about:legacy-compat\"", 0x100 | 0x10000 | 0x40000 | 0x80000},
        {u"!DOCTYPE svg", 0},
        {u"", 0x1},
    };
    // One engine takes all the declarations in turn, so bits left over from an earlier one would
    // show up as a wrong word in a later case.
    for (const auto &c : cases) {
        run.engine->analyzeDocType(StrStoreW(c.doctype));
        EXPECT_EQ(run.engine->docTypeFlagWord, c.flags) << u8(c.doctype);
    }
    StrStoreW last(u"unchanged");
    // The last case above was the empty declaration, so there is no text to hand out: the call
    // answers false and leaves the argument as it was.
    EXPECT_FALSE(run.engine->lastDoctypeText(last));
    EXPECT_EQ(u8(last.getString()), "unchanged");
    run.engine->analyzeDocType(StrStoreW(u"!DOCTYPE html"));
    EXPECT_TRUE(run.engine->lastDoctypeText(last));
    EXPECT_EQ(u8(last.getString()), "!DOCTYPE html");
}

TEST(DoctypeAnalysis, TheHookRunsOnEveryChangeAndOnlyThen)
{
    DocumentRun run;
    ASSERT_TRUE(run.loaded);
    CfgStoreW &store = run.cfgStore();
    // The hook counts its own runs in a variable that the test reads back. The functions are
    // indexed again after the text is replaced, and prepare comes after both.
    store.SetConfigurationString(5, StrStoreW(u"function onDocTypeFlagsChange()\n{\n  #hookruns++;\n}\n"));
    store.IndexProgramFunctions();
    ASSERT_EQ(run.prepare(u"x"), 0);
    ValEngineClassW &e = *run.engine;
    auto runs = [&] {
        int32_t n = 0;
        e.getInterpreter().getSymbols().getSymbolValueInt(&n, u"hookruns", 0);
        return n;
    };
    EXPECT_EQ(runs(), 0) << "setting the job's word at Initialize runs nothing";
    // The second, equal declaration leads to the same word, so the two calls together make one run
    // of the hook.
    e.analyzeDocType(StrStoreW(u"!DOCTYPE html"));
    e.analyzeDocType(StrStoreW(u"!DOCTYPE html"));
    EXPECT_EQ(runs(), 1);
    EXPECT_EQ(e.setDocTypeFlags(int(e.docTypeFlagWord), true), int(e.docTypeFlagWord));
    EXPECT_EQ(runs(), 1);
    // The word lacks 0x20, so this call changes nothing, answers with the word as it stands and
    // does not wake the hook.
    EXPECT_EQ(e.setDocTypeFlags(0x20, false), 0x100 | 0x10000 | 0x40000);
    EXPECT_EQ(runs(), 1);
    // 0x40000 does not remain beside 0x20: the answer is 0x20 alone. The word has changed, so the
    // hook runs a second time.
    EXPECT_EQ(e.setDocTypeFlags(0x20 | 0x40000, true), 0x20);
    EXPECT_EQ(runs(), 2);

    store.SetConfigurationString(5, StrStoreW(u"function onDocTypeFlagsChange()\n{\n  @noSuchFunction();\n}\n"));
    store.IndexProgramFunctions();
    ASSERT_EQ(run.prepare(u"x"), 0);
    // This change starts a hook that calls an unknown function. The failure must be filed as 460
    // and name the hook.
    run.engine->setDocTypeFlags(0x100, true);
    const Filed failure = run.first(460);
    EXPECT_NE(failure.text.find("\"onDocTypeFlagsChange\""), std::string::npos) << failure.text;
}

TEST(DoctypeAnalysis, DocumentsForADtdValidationAreLeftUncheckedAndSaySo)
{
    const std::u16string xhtml11 =
        u"<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\" \"xhtml11.dtd\">\n<div>\n";
    const struct {
        const char *label;
        // Number and text of the special strings set before the run. The text "xhtml 1.1" of list
        // 13 matches the declaration in spite of its capitals.
        std::vector<std::pair<int, const char16_t *>> lists;
        std::u16string document;
        bool routed;
    } cases[] = {
        {"a DOCTYPE the configuration routes", {{13, u"xhtml 1.1"}}, xhtml11, true},
        {"no lists", {}, xhtml11, false},
        {"an XML document the configuration does not check", {{15, u"<svg"}}, xhtml11, true},
        {"an XML document whose first element it checks", {{15, u"<div"}}, xhtml11, false},
        {"an XML document whose DOCTYPE it checks", {{14, u"XHTML 1.1"}}, xhtml11, false},
        {"not an XML document", {{15, u"<svg"}}, u"<div>\n", false},
    };
    for (const auto &c : cases) {
        // A new run for each case, so that the lists set for one do not route the next.
        DocumentRun run;
        ASSERT_TRUE(run.loaded);
        run.withoutPrograms();
        for (auto [kind, text] : c.lists)
            run.cfgStore().SetSpecialString(kind, StrStoreW(text));
        EXPECT_EQ(run.run(c.document), 0);
        std::vector<int> problems;
        bool congratulated = false;
        for (const Filed &f : run.kept()) {
            // Comments and plain messages are left out, so that only reported problems are
            // compared.
            if (f.type != MSGTYPE_COMMENT && f.type != MSGTYPE_MESSAGE)
                problems.push_back(f.id);
            congratulated |= f.text.rfind("Congratulations", 0) == 0;
        }
        // A routed document gets 111 and nothing else, which shows that the ordinary checks did
        // not run on it. The others get 69 from those checks.
        EXPECT_EQ(problems, c.routed ? std::vector<int>{111} : std::vector<int>{69}) << c.label << "\n"
                                                                                  << run.summary();
        // A document left unchecked must not be praised as free of errors.
        EXPECT_FALSE(congratulated) << c.label;
        EXPECT_EQ((run.engine->engineState & ENGINE_DTD_VALIDATION) != 0, c.routed) << c.label;
    }
}

}
