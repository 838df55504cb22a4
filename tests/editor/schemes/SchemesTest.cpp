// The scheme files the build ships, a broken one, and the lexers they
// colour views with.
#include "editor/schemes/FileTypeTable.h"
#include "editor/schemes/SchemeCollections.h"
#include "editor/schemes/SchemeLexers.h"
#include "editor/schemes/VBLexer.h"
#include "editor/schemes/parserclass.h"
#include "tests/editor/UiProgramFixture.h"
#include "util/PointerArrayManagerW.h"

#include <Qsci/qscilexerhtml.h>
#include <Qsci/qsciscintilla.h>

#include <fstream>

namespace {

// GoogleTest builds a new fixture for each test, so the table and the collections start empty
// every time and one test's changed paths or flags do not reach another.
class SchemesTest : public UiProgramFixture {
protected:
    void SetUp() override
    {
        UiProgramFixture::SetUp();
        // The built-in scheme paths are formed from the install folder, so it must point to the
        // shipped data before InitFileTypes runs. The base SetUp comes first because the program
        // has to exist.
        program->installFolder.setString(utf8ToUtf16(ZEL_DATA_DIR).c_str());
        ASSERT_EQ(InitFileTypes(&table), 0);
    }
    // Precondition: the name is one of the table's schemes, as the pointer found is dereferenced
    // at once.
    parserclass &named(const char16_t *scheme) { return *FindParser(&table, FindBySchemeName, 0, scheme); }
    std::u16string writeFile(const char *name, const std::string &text)
    {
        const std::filesystem::path path = user.root() / name;
        // Opening truncates an existing file, so a test can reuse one name with new content. The
        // stream is a temporary that closes at the end of this statement, so the text is written
        // out before the path is handed on.
        std::ofstream(path) << text;
        return utf8ToUtf16(path.string());
    }

    PointerArrayManagerW table;
    SchemeCollections collections;
};

TEST_F(SchemesTest, EveryShippedSchemeLoads)
{
    ASSERT_EQ(LoadAllSchemes(&table, &collections), 0);
    EXPECT_EQ(dialogs.count(), 0u);
    EXPECT_EQ(collections.colourCount(), 1);
    // Of the 18 table entries one is the colour scheme and one is plain text without a file, which
    // leaves 16.
    EXPECT_EQ(collections.syntaxCount(), 16);
    ASSERT_NE(collections.colourScheme(QStringLiteral("default")), nullptr);
    for (const char *name : {"HTML", "JavaScript", "VB", "PHP", "CSS", "C", "CPP", "DELPHI", "DFM", "Lua", "Perl",
                             "Python", "Rexx", "SQL", "TCL", "XML"})
        EXPECT_NE(collections.syntaxScheme(QLatin1String(name)), nullptr) << name;
    // The collection finds "html" for the type HTML, so case does not matter here; the lexer name
    // comes from the scheme.
    EXPECT_EQ(collections.syntaxScheme(QStringLiteral("html"))->lexer, QStringLiteral("html"));
    // 1 tells that the type has no scheme to load, which is no failure; a missing collection gives
    // -1.
    EXPECT_EQ(LoadSchemeIntoDocument(&collections, &named(u"TEXTFILE")), 1);
    EXPECT_EQ(LoadSchemeIntoDocument(nullptr, &named(u"HTML")), -1);
}

TEST_F(SchemesTest, BrokenSchemeIsReportedAndStopsTheLoading)
{
    struct Case {
        const char *text;
    };
    // The cases are a style number followed by other text, a keyword set of 12, the wrong root
    // element, XML cut off inside a tag and an empty file. All have to end in the same result and
    // the same dialog.
    for (const Case c : {Case{"<syntaxscheme lexer=\"sql\"><styles class=\"keyword\">5 x</styles></syntaxscheme>"},
                         Case{"<syntaxscheme><keywords set=\"12\">a</keywords></syntaxscheme>"},
                         Case{"<colorscheme/>"}, Case{"<syntaxscheme><styles"}, Case{""}}) {
        // New collections and an empty dialog list for each case; otherwise schemes and dialogs of
        // the case before would be counted again.
        SchemeCollections loaded;
        dialogs.clear();
        const std::u16string path = writeFile("SQL.xml", c.text);
        // Only SQL's path is redirected, so the other types still load their shipped files.
        named(u"SQL").schemeFile.setString(path.c_str());
        EXPECT_EQ(LoadAllSchemes(&table, &loaded), -2) << c.text;
        ASSERT_EQ(dialogs.count(), 1u);
        const DialogRequest asked = dialogs.requests()[0];
        EXPECT_EQ(asked.title, u"ZEL Tagwarden: Could Not Load Scheme");
        EXPECT_EQ(asked.instruction, u"Can't load syntax scheme.");
        EXPECT_EQ(asked.text, u"Could not load the editor parser syntax scheme (filename: \"" + path + u"\").");
        EXPECT_EQ(asked.icon, DialogRequest::Icon::Error);
        // Those before are loaded, the failing one has no scheme and the
        // ones after it were not tried.
        EXPECT_NE(loaded.syntaxScheme(QStringLiteral("Rexx")), nullptr);
        EXPECT_EQ(loaded.syntaxScheme(QStringLiteral("SQL")), nullptr);
        // 14 of 16: missing are SQL itself and the one syntax scheme that comes after it in the
        // loading order.
        EXPECT_EQ(loaded.syntaxCount(), 14);
    }
}

TEST_F(SchemesTest, MissingColourSchemeNamesItsFile)
{
    named(u"default").schemeFile.setString(u"/nonexistent/color/default.xml");
    EXPECT_EQ(LoadAllSchemes(&table, &collections), -2);
    ASSERT_EQ(dialogs.count(), 1u);
    EXPECT_EQ(dialogs.requests()[0].instruction, u"Can't load color scheme.");
    EXPECT_EQ(dialogs.requests()[0].text,
              u"Could not load the editor parser color scheme (filename: \"/nonexistent/color/default.xml\").");
    // The colour scheme is loaded before the syntax schemes, so its failure leaves none of them
    // loaded.
    EXPECT_EQ(collections.syntaxCount(), 0);
}

TEST_F(SchemesTest, ViewsGetTheLexerColoursAndWordCharactersOfTheirType)
{
    ASSERT_EQ(LoadAllSchemes(&table, &collections), 0);
    QsciScintilla view;
    const QString delimiters = QString::fromUtf16(named(u"HTML").delimiters.getString());
    // The scheme must be in the collections by now, and the colour scheme too: the lexer's class
    // comes from the type, its colours from the colour scheme.
    ApplySyntaxScheme(view, QStringLiteral("HTML"), &named(u"HTML"), delimiters, &collections, options());
    // The cast gives null both for a view without a lexer and for a lexer of another class, so one
    // check covers both.
    auto *html = qobject_cast<QsciLexerHTML *>(view.lexer());
    ASSERT_NE(html, nullptr);
    // Tags in the colour scheme's navy, comments in its grey.
    EXPECT_EQ(html->color(QsciLexerHTML::Tag), QColor(0x00, 0x00, 0x80));
    EXPECT_EQ(html->color(QsciLexerHTML::HTMLComment), QColor(0x80, 0x80, 0x80));
    EXPECT_TRUE(html->font(QsciLexerHTML::Tag).bold());
    char chars[128] = {};
    view.SendScintilla(QsciScintillaBase::SCI_GETWORDCHARS, uintptr_t(0), chars);
    const QByteArray word(chars);
    EXPECT_TRUE(word.contains('a') && word.contains('_') && word.contains('.'));
    // The delimiters are what ends a word, so they must be missing from the word characters, while
    // the dot and the underscore stay in.
    EXPECT_FALSE(word.contains('<') || word.contains('=') || word.contains('"') || word.contains('\''));

    // The same view is used again, so each call also has to replace or remove the lexer that the
    // previous one set.
    ApplySyntaxScheme(view, QStringLiteral("VB"), &named(u"VB"), delimiters, &collections, options());
    ASSERT_NE(qobject_cast<VBLexer *>(view.lexer()), nullptr);
    EXPECT_STREQ(view.lexer()->lexer(), "vb");

    // Plain text, Rexx (no lexer) and a type whose colouring is off.
    ApplySyntaxScheme(view, QString(), &named(u"TEXTFILE"), delimiters, &collections, options());
    EXPECT_EQ(view.lexer(), nullptr);
    ApplySyntaxScheme(view, QStringLiteral("Rexx"), &named(u"Rexx"), delimiters, &collections, options());
    EXPECT_EQ(view.lexer(), nullptr);
    // The CSS scheme is loaded and known; the cleared bit alone keeps the view without a lexer.
    named(u"CSS").flags &= ~ParserHighlighting;
    ApplySyntaxScheme(view, QStringLiteral("CSS"), &named(u"CSS"), delimiters, &collections, options());
    EXPECT_EQ(view.lexer(), nullptr);
}

}

#include "editor/schemes/TEditParserForm.h"

#include <QCheckBox>
#include <QLineEdit>

namespace {

TEST_F(SchemesTest, EditParserChangesOnlyItsFieldsAndBits)
{
    parserclass &css = named(u"CSS");
    css.flags |= 0x40000000;
    TEditParserForm form(nullptr);
    // The form copies the entry's values into its controls here and changes the entry only in
    // OKBtnClick, which is given the same entry again.
    form.LoadFromFileType(css);
    EXPECT_EQ(form.windowTitle(), QStringLiteral("Edit Options for CSS Documents"));
    EXPECT_EQ(form.FileExtEdit->text(), QStringLiteral("CSS"));
    // The box shows the entry's ParserHighlighting bit, and unchecking it is what clears the bit
    // in the flags compared at the end.
    EXPECT_TRUE(form.EnableParserCheckBox->isChecked());
    EXPECT_FALSE(form.LiveSpellCheckBox->isVisible());
    form.FileExtEdit->setText(QStringLiteral("CSS,SCSS"));
    form.DelimitersEdit->clear();
    form.EnableParserCheckBox->setChecked(false);
    form.OKBtnClick(css);
    EXPECT_EQ(std::u16string(css.extensions.getString()), u"CSS,SCSS");
    // A cleared field is stored as an empty text; the built-in delimiters do not come back.
    EXPECT_EQ(css.delimiters.getStringLength(), 0u);
    EXPECT_EQ(css.flags, (0x7FFF0003u | 0x40000000u) & ~ParserHighlighting);
}

}
