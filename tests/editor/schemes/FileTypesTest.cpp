// The file type table: the built-in entries, what the settings store
// changes in it and what a first run writes there, and the look-ups the
// documents and the options dialog make.
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/parserclass.h"
#include "tests/editor/EditorTestSupport.h"
#include "util/JXRegistryExW.h"
#include "util/PointerArrayManagerW.h"

#include <filesystem>

namespace {

// The trailing backslash lets a test append an entry's key, such as V9_SYNTAX_HTML, and get the
// whole section name that iniValue looks for.
const std::string kTypesSection = "HCU_Software\\Bramwick\\ZEL Tagwarden Lite v6\\FileTypesAndParsers\\";

// SetUp prepares only the program, not the table. Each test calls initTable itself, so that it can
// first store values with writeValue and then see what a start makes of them.
class FileTypesTest : public ProgramFixture {
protected:
    void SetUp() override
    {
        // An installation's data folder beside the program folder.
        std::filesystem::create_directories(user.root() / "app/share/zel-tagwarden");
        // The data folder has to be there before the program is set up: the scheme paths saved by
        // the first test are expected below share/zel-tagwarden.
        ProgramFixture::SetUp();
    }
    std::u16string installFolder() const { return program->installFolder.getString(); }
    // A fresh table read from the settings, as a start does.
    void initTable()
    {
        // A second call destroys the former table, so references obtained from named() must not be
        // kept across it.
        table = std::make_unique<PointerArrayManagerW>();
        ASSERT_EQ(InitFileTypes(table.get()), 0);
    }
    // Precondition: initTable has run and the scheme is in the table, because the result is a
    // reference to the table's own entry. Changes made through it, such as clearing a flag, are
    // seen by later look-ups.
    parserclass &named(const char16_t *scheme)
    {
        parserclass *entry = FindParser(table.get(), FindBySchemeName, 0, scheme);
        EXPECT_NE(entry, nullptr);
        return *entry;
    }
    // Stores one text value under a type's subkey, as an earlier session would have left it. Call
    // it before initTable, since the table takes up stored values while it is initialised.
    void writeValue(const char16_t *subkey, const char16_t *name, const char16_t *value)
    {
        JXRegistryExW &r = *program->registry;
        // This registry object belongs to the program and is shared with the code under test, so
        // its state and root key are set anew for every write.
        r.Reset(false);
        r.SetRootKey(HKEY_CURRENT_USER);
        // Tests write before any table has been initialised, when the type's subkey may not exist
        // yet, so opening has to be able to create it.
        ASSERT_TRUE(r.OpenKey((std::u16string(FileTypesKey()) + u"\\" + subkey).c_str(), true));
        ASSERT_TRUE(r.WriteString(name, value));
        r.CloseKey();
        ASSERT_TRUE(r.CloseAndSave());
    }

    std::unique_ptr<PointerArrayManagerW> table;
};

TEST_F(FileTypesTest, FirstRunWritesEveryBuiltInTypeButNoSchemePathUntilTheSave)
{
    initTable();
    // 18 is one colour scheme, 16 syntax schemes with a file, and plain text, which has none.
    ASSERT_EQ(table->getCount(), 18u);
    const std::string ini = registryText();
    // Flags are stored as decimal numbers: 2147418119 is 0x7FFF0007, 2147418123 is 0x7FFF000B and
    // 2147418115 is 0x7FFF0003, so these three types differ only in the bits 4 and 8.
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_HTML", "ParserFlags"), "2147418119");
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_COLOR_default", "ParserFlags"), "2147418123");
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_JavaScript", "ParserFlags"), "2147418115");
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_JavaScript", "FileType"), "13");
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_Python", "FileExtensions"), "PY,PYW");
    // PHP is a scheme without extensions of its own; the php extension leads to the HTML type, as
    // LookUps shows.
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_PHP", "FileExtensions"), "");
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_HTML", "Description"), "HTML");
    // "(absent)" means that the value was not written at all, unlike the empty text expected for
    // PHP's extensions above.
    EXPECT_EQ(iniValue(ini, kTypesSection + "V9_SYNTAX_HTML", "SchemeFileV100"), "(absent)");

    ASSERT_EQ(WriteFileTypesToRegistry(table.get(), *program->registry, FileTypesKey()), 0);
    const std::string saved = registryText();
    const std::string htmlScheme = iniValue(saved, kTypesSection + "V9_SYNTAX_HTML", "SchemeFileV100");
    // Only the end of the path is compared, because the front depends on the test's own root
    // folder.
    EXPECT_NE(htmlScheme.find("share/zel-tagwarden/ParserSchemes/syntax/HTML.xml"), std::string::npos) << htmlScheme;
    EXPECT_NE(iniValue(saved, kTypesSection + "V9_COLOR_default", "SchemeFileV100").find("ParserSchemes/color/default.xml"),
              std::string::npos);
    // Plain text has no scheme file, and keeps none.
    EXPECT_EQ(iniValue(saved, kTypesSection + "V9_SYNTAX_TEXTFILE", "SchemeFileV100"), "");
}

TEST_F(FileTypesTest, StoredValuesWinAndBadOnesKeepTheBuiltInValue)
{
    // The stored list replaces the built-in "PY,PYW" as a whole; nothing is merged, so PY is gone
    // afterwards.
    writeValue(u"V9_SYNTAX_Python", u"FileExtensions", u"PW,PYW");
    writeValue(u"V9_SYNTAX_JavaScript", u"FileType", u"42");
    // Not a number, so CSS keeps its built-in file type 11, while JavaScript above goes from 13 to
    // 42.
    writeValue(u"V9_SYNTAX_CSS", u"FileType", u"abc");
    writeValue(u"V9_SYNTAX_HTML", u"Delimiters", u"<>");
    // A stored path is used as it stands and is not moved below the install folder.
    writeValue(u"V9_SYNTAX_SQL", u"SchemeFileV100", u"/elsewhere/SQL.xml");
    // The settings change entries; they never add one.
    writeValue(u"V9_SYNTAX_Cobol", u"FileExtensions", u"COB");
    initTable();
    EXPECT_EQ(table->getCount(), 18u);
    EXPECT_EQ(std::u16string(named(u"Python").extensions.getString()), u"PW,PYW");
    EXPECT_EQ(named(u"JavaScript").fileType, 42);
    EXPECT_EQ(named(u"CSS").fileType, 11);
    EXPECT_EQ(std::u16string(named(u"HTML").delimiters.getString()), u"<>");
    EXPECT_EQ(std::u16string(named(u"SQL").schemeFile.getString()), u"/elsewhere/SQL.xml");
    EXPECT_EQ(FindParser(table.get(), FindBySchemeName, 0, u"Cobol"), nullptr);
}

TEST_F(FileTypesTest, BuiltInEntriesHaveTheirSchemePathsAndSwitches)
{
    initTable();
    const parserclass &colour = named(u"default");
    EXPECT_TRUE(colour.isColourScheme());
    EXPECT_EQ(std::u16string(colour.schemeFile.getString()), installFolder() + u"/ParserSchemes/color/default.xml");
    // The file need not be named after the scheme: DELPHI reads Pascal.xml.
    EXPECT_EQ(std::u16string(named(u"DELPHI").schemeFile.getString()),
              installFolder() + u"/ParserSchemes/syntax/Pascal.xml");
    EXPECT_EQ(named(u"TEXTFILE").schemeFile.getStringLength(), 0u);
    EXPECT_TRUE(named(u"TEXTFILE").flags & ParserLiveSpelling);
    EXPECT_EQ(std::u16string(named(u"C").delimiters.getString()), u"{}+-*()=,;><$[]^|'\"");
}

TEST_F(FileTypesTest, LookUps)
{
    initTable();
    PointerArrayManagerW *t = table.get();
    // Scheme names match whatever their case.
    EXPECT_EQ(FindParser(t, FindBySchemeName, 0, u"html"), &named(u"HTML"));
    EXPECT_EQ(FindParser(t, FindBySchemeName, 0, u"default"), &named(u"default"));
    EXPECT_EQ(FindParser(t, FindBySchemeName, 0, nullptr), nullptr);
    EXPECT_EQ(FindParser(t, FindByFileType, 34, nullptr), &named(u"CPP"));
    // Both constants stand for the lack of a type, so no entry may answer to them.
    EXPECT_EQ(FindParser(t, FindByFileType, NoMatchingFileType, nullptr), nullptr);
    EXPECT_EQ(FindParser(t, FindByFileType, NoExtensionFileType, nullptr), nullptr);
    // Mode 3 finds nothing, although the name passed along is one that FindBySchemeName would
    // match.
    EXPECT_EQ(FindParser(t, 3, 1, u"HTML"), nullptr);
    EXPECT_EQ(FindParser(nullptr, FindByFileType, 1, nullptr), nullptr);

    EXPECT_EQ(FindParserByExtension(t, u"py"), &named(u"Python"));
    EXPECT_EQ(FindParserByExtension(t, u"php"), &named(u"HTML"));
    // An extension is compared with whole items of the list. A plain substring search would find
    // "PY," inside "PY,PYW".
    EXPECT_EQ(FindParserByExtension(t, u"PY,"), nullptr);
    // Hiding a type takes it out of the look-up by extension, even though its list still holds PY.
    named(u"Python").flags |= ParserHidden;
    EXPECT_EQ(FindParserByExtension(t, u"py"), nullptr);

    const parserclass &html = named(u"HTML");
    EXPECT_EQ(std::u16string(GetFileTypeColumnText(&html, 2, 0)), u"HTML");
    EXPECT_EQ(std::u16string(GetFileTypeColumnText(&html, 3, 0)), u"On");
    EXPECT_EQ(GetFileTypeColumnText(&html, 1, 13), nullptr);
    EXPECT_NE(GetFileTypeColumnText(&html, 1, -1), nullptr);
    // Column 3 follows the highlighting bit, so clearing it turns the text from On to Off.
    named(u"CSS").flags &= ~ParserHighlighting;
    EXPECT_EQ(std::u16string(GetFileTypeColumnText(&named(u"CSS"), 3, 0)), u"Off");

    // The description "c++" is matched without regard to case, and what comes back is the scheme
    // name, CPP.
    EXPECT_EQ(std::u16string(GetSchemeNameFromDescription(t, 1, u"c++", 0)), u"CPP");
    EXPECT_EQ(std::u16string(GetSchemeNameFromDescription(t, 1, nullptr, -4)), u"default");
    EXPECT_EQ(GetSchemeNameFromDescription(t, 1, u"C++", 9), nullptr);
    // Without a description the number decides: -4 gave the default scheme, and 18, one past the
    // last index of 18 entries, gives nothing.
    EXPECT_EQ(GetSchemeNameFromDescription(t, 1, nullptr, 18), nullptr);
    EXPECT_EQ(GetSchemeNameFromDescription(t, 2, u"C++", 0), nullptr);
}

}
