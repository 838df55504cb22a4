/*
 * Checks how script elements are classified and how their contents are validated. A type string is
 * first mapped to a kind; import maps and speculation rules then have their own JSON checkers,
 * which return a fault code and a detail text. The last test covers text that consists of nothing
 * but comments and white space. The tables pair one input with one expected fault and share no
 * state.
 */
#include "engine/interpreter/ScriptData.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using script_data::JsonFault;
using script_data::ScriptKind;

// Converts unit by unit, so it suits only the ASCII inputs of these tables, where it labels
// failures.
std::string u8(std::u16string_view s)
{
    return std::string(s.begin(), s.end());
}

TEST(ScriptData, TheTypeGivesTheKind)
{
    EXPECT_EQ(script_data::kindOf(u"", false), ScriptKind::Classic);
    // An empty type is classic whichever value the second argument has.
    EXPECT_EQ(script_data::kindOf(u"", true), ScriptKind::Classic);
    EXPECT_EQ(script_data::kindOf(u"text/JavaScript", true), ScriptKind::Classic);
    // Surrounding spaces are dropped before the comparison, and the neighbouring cases show that
    // capitals do not matter. A type that matches none of the known names is a data block.
    EXPECT_EQ(script_data::kindOf(u" module ", true), ScriptKind::Module);
    EXPECT_EQ(script_data::kindOf(u"importmap", true), ScriptKind::ImportMap);
    EXPECT_EQ(script_data::kindOf(u"SpeculationRules", true), ScriptKind::SpeculationRules);
    EXPECT_EQ(script_data::kindOf(u"application/ld+json", true), ScriptKind::DataBlock);
    // Only the bare JavaScript type is JavaScript; with a parameter it names data.
    EXPECT_EQ(script_data::kindOf(u"text/javascript; charset=utf-8", true), ScriptKind::DataBlock);
}

TEST(ScriptData, ImportMaps)
{
    // Addresses must be full URLs or begin with /, ./ or ../, so a bare "a.js" is a BadAddress. A
    // specifier that ends in a slash needs an address that does too: "lib/" may map to "./lib/"
    // but not to "/lib".
    const struct {
        const char16_t *json;
        JsonFault fault;
    } cases[] = {
        {u"{}", JsonFault::None},
        {u"{\"imports\": {\"vue\": \"https://cdn.example/vue.js\", \"lib/\": \"./lib/\", \"x\": \"../x.js\"}}",
         JsonFault::None},
        {u"{\"scopes\": {\"/admin/\": {\"a\": \"/a.js\"}}, \"integrity\": {\"/a.js\": \"sha384-abc\"}}", JsonFault::None},
        {u"", JsonFault::NotJson},
        {u"{\"imports\": {}", JsonFault::NotJson},
        {u"[]", JsonFault::NotObject},
        {u"{\"import\": {}}", JsonFault::UnknownKey},
        {u"{\"imports\": []}", JsonFault::WrongKind},
        {u"{\"imports\": {\"a\": 1}}", JsonFault::WrongKind},
        {u"{\"imports\": {\"a\": \"a.js\"}}", JsonFault::BadAddress},
        {u"{\"imports\": {\"a\": \"/a b.js\"}}", JsonFault::BadAddress},
        {u"{\"imports\": {\"\": \"/a.js\"}}", JsonFault::EmptySpecifier},
        {u"{\"imports\": {\"lib/\": \"/lib\"}}", JsonFault::TrailingSlash},
        {u"{\"scopes\": {\"/a b/\": {}}}", JsonFault::BadAddress},
        {u"{\"scopes\": {\"/a/\": []}}", JsonFault::WrongKind},
        {u"{\"integrity\": {\"/a.js\": 5}}", JsonFault::WrongKind},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(script_data::checkImportMap(c.json).fault), int(c.fault)) << u8(c.json);
    // Line and column count from 1. On the second line two spaces, the nine characters of
    // "imports" with its quotes, a colon and a space fill columns 1 to 13, which puts the stray x
    // at 14.
    EXPECT_EQ(script_data::checkImportMap(u"{\n  \"imports\": x\n}").detail, u"line 2, column 14");
}

TEST(ScriptData, SpeculationRules)
{
    // A list rule needs urls and a document rule must not have them; urls together with where is
    // refused as well. A source may be left out when urls or where implies it, but an unknown one
    // such as "lists" is a BadValue even with urls present. A where object holds one condition, so
    // two side by side are WrongKind and have to be joined with "and".
    const struct {
        const char16_t *json;
        JsonFault fault;
    } cases[] = {
        {u"{\"prerender\": [{\"source\": \"list\", \"urls\": [\"/next\", \"https://example.com/a\"]}]}", JsonFault::None},
        {u"{\"prefetch\": [{\"where\": {\"and\": [{\"href_matches\": \"/*\"}, {\"not\": {\"selector_matches\": "
         u"\".no\"}}]}, \"eagerness\": \"moderate\"}]}",
         JsonFault::None},
        {u"{\"prefetch\": [{\"urls\": [\"/a\"], \"requires\": [\"anonymous-client-ip-when-cross-origin\"], "
         u"\"referrer_policy\": \"no-referrer\", \"tag\": \"x\"}], \"tag\": \"y\"}",
         JsonFault::None},
        // Without urls, where or source a rule has no source.
        {u"{\"prefetch\": [{}]}", JsonFault::RuleSource},
        {u"{\"prefetch\": [{\"source\": \"document\"}]}", JsonFault::None},
        {u"{\"prefetch\": {}}", JsonFault::WrongKind},
        {u"{\"prefech\": []}", JsonFault::UnknownKey},
        {u"{\"prefetch\": [{\"url\": [\"/a\"]}]}", JsonFault::UnknownKey},
        {u"{\"prefetch\": [{\"source\": \"lists\", \"urls\": []}]}", JsonFault::BadValue},
        {u"{\"prefetch\": [{\"source\": \"list\"}]}", JsonFault::RuleSource},
        {u"{\"prefetch\": [{\"source\": \"document\", \"urls\": [\"/a\"]}]}", JsonFault::RuleSource},
        {u"{\"prefetch\": [{\"urls\": [\"/a\"], \"where\": {\"href_matches\": \"/*\"}}]}", JsonFault::RuleSource},
        {u"{\"prefetch\": [{\"urls\": [\"/a b\"]}]}", JsonFault::BadAddress},
        {u"{\"prefetch\": [{\"where\": {\"href_matches\": \"/*\", \"selector_matches\": \"a\"}}]}",
         JsonFault::WrongKind},
        {u"{\"prefetch\": [{\"urls\": [\"/a\"], \"eagerness\": \"soon\"}]}", JsonFault::BadValue},
        {u"{\"prefetch\": [{\"urls\": [\"/a\"], \"requires\": [\"x\"]}]}", JsonFault::BadValue},
        {u"[1]", JsonFault::NotObject},
    };
    for (const auto &c : cases)
        EXPECT_EQ(int(script_data::checkSpeculationRules(c.json).fault), int(c.fault)) << u8(c.json);
}

TEST(ScriptData, WhatAScriptWithSrcMayHold)
{
    // Empty text passes too, and several comments may follow one another.
    for (const char16_t *text : {u"", u"  \n\t", u"// loads the menu", u"/* one */ /* two */\n// three\n",
                                 u"/**/"})
        EXPECT_TRUE(script_data::isScriptDocumentation(text)) << u8(text);
    // A block comment must be closed, and a line comment ends at the newline, so the run() after
    // it counts as code. Slashes with a space between them open no comment.
    for (const char16_t *text : {u"alert(1)", u"/* open", u"// note\nrun()", u"/ / x"})
        EXPECT_FALSE(script_data::isScriptDocumentation(text)) << u8(text);
}

}
