// Reading node trees from text: the shapes the reader builds, its results
// and error chains, the depth limit, and loading from a file.
#include "util/JXNodeClassW.h"

#include "platform/Utf.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The text split at "\n" into the store's lines.
void fill(FileStoreW &store, std::u16string_view text)
{
    // Runs at least once, so an empty text still gives the store one empty line, and a text that
    // ends in "\n" gets an empty last line: "a\n" becomes "a" and "".
    for (size_t from = 0;;) {
        const size_t lf = text.find(u'\n', from);
        // When no "\n" is left, npos goes in as the count and substr takes the rest of the text.
        // The copy is needed because appendLine's store is built from a null-terminated string,
        // which a string_view does not promise.
        const std::u16string line(text.substr(from, lf == std::u16string_view::npos ? lf : lf - from));
        store.appendLine(std::make_unique<StrStoreW>(line.c_str()), 0);
        if (lf == std::u16string_view::npos)
            break;
        from = lf + 1;
    }
}

std::string quote(std::u16string_view s)
{
    return "\"" + utf16ToUtf8(s) + "\"";
}

// A compact picture of a node: a(x=1)[child child], "text", L{"line",...}
// for text held as lines, "!" in front of a comment and "#" of a CDATA section.
std::string dump(const JXNodeClassW &node)
{
    // The flag marks go in before the kind is looked at, so they stand in front of both forms of
    // text: a comment over two lines prints as !L{"a","b"}.
    std::string out;
    if (node.getTextFlags() & JXNodeClassW::TextMarkup)
        out += "!";
    if (node.getTextFlags() & JXNodeClassW::TextCdata)
        out += "#";
    switch (node.getKind()) {
    case JXNodeClassW::KindText:
        return out + quote(node.getText()->view());
    case JXNodeClassW::KindLines: {
        out += "L{";
        const FileStoreW *lines = node.getLines();
        for (unsigned i = 0; i < lines->getLineCount(); ++i)
            out += (i ? "," : "") + quote(lines->lineAt(i)->getString());
        return out + "}";
    }
    case JXNodeClassW::KindElement:
        out += utf16ToUtf8(node.getName()->view());
        // Slot 0 is left out of the picture; printing starts at 1, so an element with a count of 1
        // gets no round brackets.
        if (node.attributeCount() > 1) {
            out += "(";
            for (unsigned i = 1; i < node.attributeCount(); ++i) {
                const StrStoreExW *a = node.attributeAt(i);
                out += (i > 1 ? "," : "") + utf16ToUtf8(a->getString());
                // The value is looked up by the attribute's name. A null result prints the name
                // alone, which keeps "no value" apart from an empty value, printed as "x=".
                if (const char16_t *v = node.GetAttribute(a->getString(), 0))
                    out += "=" + utf16ToUtf8(v);
            }
            out += ")";
        }
        break;
    // An unexpected kind prints its number, so it shows up in a failed comparison instead of
    // vanishing from the picture.
    default:
        return out + "?" + std::to_string(node.getKind());
    }
    // Elements alone get this far, since the other kinds have returned above. The recursion
    // follows the depth of the tree.
    if (node.childCount()) {
        out += "[";
        for (unsigned i = 0; i < node.childCount(); ++i)
            out += (i ? " " : "") + dump(*node.childAt(i));
        out += "]";
    }
    return out;
}

// Leaves the root itself out and joins its children with one blank. A root without children gives
// "", which is what the cases expect when nothing was kept.
std::string children(const JXNodeClassW &root)
{
    std::string out;
    for (unsigned i = 0; i < root.childCount(); ++i)
        out += (i ? " " : "") + dump(*root.childAt(i));
    return out;
}

// Without an error store the message is empty, so a successful case can run through the same
// checks as a failing one.
std::string message(const JXNodeClassW &node)
{
    const ErrorStoreW *e = node.errorStore();
    return e ? utf16ToUtf8(e->getMessage()) : std::string();
}

// 0 stands for "no error store"; the table uses it for the cases that succeed.
int number(const JXNodeClassW &node)
{
    const ErrorStoreW *e = node.errorStore();
    return e ? e->getNumber() : 0;
}

// Result, tree and error number must match exactly, while errorPart need only occur somewhere in
// the message.
struct TreeCase {
    const char *name;
    std::u16string text;
    unsigned flags;
    // In the table 2 goes with a text read to its end, 1 with a stray end tag at the top, and
    // negative values with failures. 0 also comes with an error, as after "<a/ b>", so it must not
    // be taken for success.
    int result;
    // The root's children with LoadAsChildren, else the node itself.
    std::string tree;
    int errorNumber;
    // A part of the error text.
    std::string errorPart;
};

class NodeTreeTexts : public testing::TestWithParam<TreeCase> {};

TEST_P(NodeTreeTexts, ReadAsTheFormatSays)
{
    const TreeCase &c = GetParam();
    FileStoreW store;
    fill(store, c.text);
    JXNodeClassW root;
    EXPECT_EQ(root.LoadNodeTree(store, c.flags), c.result);
    EXPECT_EQ(c.flags & JXNodeClassW::LoadAsChildren ? children(root) : dump(root), c.tree);
    EXPECT_EQ(number(root), c.errorNumber) << message(root);
    // Searching for an empty errorPart finds it at position 0 of any message, so the successful
    // cases pass here.
    EXPECT_NE(message(root).find(c.errorPart), std::string::npos) << message(root);
}

constexpr unsigned kStart = JXNodeClassW::LoadStartOfText;
// With LoadAsChildren a top-level node that fails is missing from the root, so the expected tree
// may be "". With kStart alone the node read is the root itself and keeps what was read before the
// failure.
constexpr unsigned kAll = JXNodeClassW::LoadStartOfText | JXNodeClassW::LoadAsChildren;
constexpr unsigned kNoText = kAll | JXNodeClassW::LoadDiscardText;

// Some expected trees follow from where a token ends. In "<a n=1.5>" the unquoted value stops at
// the dot, so n becomes 1 and ".5" is taken for the next attribute, which lacks its "=". In the
// indented case the text before b spans a line end and gives the lines "" and two blanks, while
// after b only the empty rest of that line is kept. Errors inside a child carry the outer number,
// with the inner message following in the text.
INSTANTIATE_TEST_SUITE_P(
    Cases, NodeTreeTexts,
    testing::Values(
        TreeCase{"EmptyElementWithQuotedAttributes", u"<a x=\"1\" y='2'/>", kAll, 2, "a(x=1,y=2)", 0, ""},
        TreeCase{"TextChild", u"<a>hi</a>", kAll, 2, "a[\"hi\"]", 0, ""},
        TreeCase{"ReferencesInTextAndValues", u"<a t=\"&lt;&#65;&#x42;\">x &amp; y</a>", kAll, 2,
                 "a(t=<AB)[\"x & y\"]", 0, ""},
        TreeCase{"IndentedChildGivesLineText", u"<a>\n  <b/>\n</a>", kAll, 2, "a[L{\"\",\"  \"} b L{\"\"}]", 0, ""},
        TreeCase{"Comment", u"<!--x-->", kAll, 2, "!\"x\"", 0, ""},
        TreeCase{"EmptyComment", u"<!---->", kAll, 2, "!\"\"", 0, ""},
        TreeCase{"CommentOverTwoLines", u"<!--a\nb-->", kAll, 2, "!L{\"a\",\"b\"}", 0, ""},
        TreeCase{"CdataSection", u"<![CDATA[<x>]]>", kAll, 2, "#\"<x>\"", 0, ""},
        TreeCase{"OpenComment", u"<!--a\nb", kStart, -8, "!L{\"a\",\"b\"}", 2004120900, "missing '-->'"},
        TreeCase{"OpenCdata", u"<![CDATA[a", kStart, -9, "#L{\"a\"}", 2004120901, "missing ']]>'"},
        TreeCase{"MisplacedEndTag", u"<a></b>", kStart, -3, "a", 2002071602,
                 "found misplaced end tag for \"b\" near/on line 1 - end tag for \"a\" should come first"},
        TreeCase{"MisplacedEndTagInsideAnElement", u"<r><a></b></r>", kAll, -2, "", 2004120702,
                 "failed for a child node; 2002071602: JXNodeClassW::LoadNodeTree(): found misplaced"},
        TreeCase{"EndTagWithoutClosingBracket", u"<a></a x", kStart, -3, "a", 2002071603, "'>' for end tag"},
        TreeCase{"ElementOpenAtTheEnd", u"<a>", kStart, -6, "a", 2004120704,
                 "ran into end of file before end tag for \"a\"."},
        TreeCase{"AttributeWithoutEquals", u"<a n>", kStart, -7, "a", 2004120705,
                 "missing '=' for attribute \"n\" for tag \"a\" near/on line 1"},
        TreeCase{"ValueIsOneWord", u"<a n=1.5>", kStart, -7, "a(n=1)", 2004120705, "attribute \".5\""},
        TreeCase{"StartTagCutOff", u"<a", kStart, -7, "a", 2004120705, "attribute \"\" for tag \"a\""},
        TreeCase{"UnderscoreEndsAName", u"<my_tag>", kStart, -7, "my", 2004120705, "attribute \"_tag\""},
        TreeCase{"HyphenContinuesAName", u"<my-tag/>", kAll, 2, "my-tag", 0, ""},
        TreeCase{"QuotedValueOverALineEnd", u"<a v=\"x\ny\"/>", kAll, 2, "a(v=x y)", 0, ""},
        TreeCase{"SlashWithoutBracketEndsTheElement", u"<a/ b>", kStart, 0, "a", 2004120703,
                 "missing '>' after '/' near/on line 1"},
        TreeCase{"LeadingDeclarationSkipped", u"  <?xml version=\"1.0\"?>  \n<a/>", kAll, 2, "a", 0, ""},
        TreeCase{"LaterDeclarationFails", u"<a/><?xml version=\"1.0\"?>", kAll, -7, "a", 2004120702,
                 "missing '=' for attribute \"?\" for tag \"?xml\""},
        TreeCase{"DeclarationWithoutEnd", u"<?xml version=\"1.0\"\n?>", kAll, -4, "", 2004120702,
                 "error loading child"},
        TreeCase{"WhiteSpaceOverTwoLines", u" \n ", kAll, 2, "L{\" \",\" \"}", 0, ""},
        TreeCase{"EmptyText", u"", kAll, 2, "", 0, ""},
        TreeCase{"StrayEndTagAtTheTop", u"<a/></x>", kAll, 1, "a", 2004120702, "error loading child"},
        TreeCase{"TextDiscardedAtEveryDepth", u"<a> x <b> y </b>\n</a> z", kNoText, 2, "a[b]", 0, ""},
        TreeCase{"NamesAreCaseSensitive", u"<A></a>", kStart, -3, "A", 2002071602, "for \"a\""}),
    [](const testing::TestParamInfo<TreeCase> &info) { return std::string(info.param.name); });

TEST(NodeTreeReader, NestingDeeperThanTheLimitFailsCleanly)
{
    // Builds everything on one line: nested(2) is "<e><e></e></e>".
    auto nested = [](int depth) {
        std::u16string text;
        for (int i = 0; i < depth; ++i)
            text += u"<e>";
        for (int i = 0; i < depth; ++i)
            text += u"</e>";
        return text;
    };
    {
        FileStoreW store;
        // The limit itself is still allowed; the loop below starts one level deeper.
        fill(store, nested(JXNodeClassW::kMaxLoadDepth));
        JXNodeClassW root;
        EXPECT_EQ(root.LoadNodeTree(store, kAll), 2) << message(root);
    }
    // One level too many pins the exact boundary. 100000 levels check that the reader stops at the
    // limit instead of recursing on with the input.
    for (int depth : {JXNodeClassW::kMaxLoadDepth + 1, 100000}) {
        FileStoreW store;
        fill(store, nested(depth));
        JXNodeClassW root;
        EXPECT_EQ(root.LoadNodeTree(store, kAll), JXNodeClassW::LoadChildFailed);
        // The failure lies deep inside the outermost element, yet that whole element is dropped,
        // not kept in part.
        EXPECT_EQ(root.childCount(), 0u);
        EXPECT_NE(message(root).find("elements nested deeper than"), std::string::npos);
    }
}

TEST(NodeTreeReader, TopLevelNodesBeforeAFailureStay)
{
    FileStoreW store;
    // The fault is on the fourth line, inside b. The element c before it is read without error but
    // goes down with b, so only a is left under the root.
    fill(store, u"<a/>\n<b>\n<c/>\n<d n></d>\n</b>");
    JXNodeClassW root;
    EXPECT_EQ(root.LoadNodeTree(store, kNoText), JXNodeClassW::LoadChildFailed);
    EXPECT_EQ(children(root), "a");
    // rfind with position 0 tests for a prefix. The outermost step comes first in the chain, and
    // the cause with its line number follows further on.
    EXPECT_EQ(message(root).rfind("LoadNodeTreeAsChildren(): error loading child; ", 0), 0u) << message(root);
    EXPECT_NE(message(root).find("missing '=' for attribute \"n\" for tag \"d\" near/on line 4"), std::string::npos);
}

TEST(NodeTreeReader, LoadsFilesInTheirEncoding)
{
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                         ("zel-nodetree-" + std::to_string(getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "inserter.xml";
    {
        // Binary mode writes the bytes as given, and the enclosing block closes the stream, and so
        // flushes it, before the file is loaded.
        std::ofstream out(file, std::ios::binary);
        // A UTF-8 byte order mark, a declaration and a two-byte character. LoadStartOfText is not
        // passed below, yet neither mark nor declaration may show in the tree.
        out << "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<item caption=\"caf\xC3\xA9\"/>\n";
    }
    JXNodeClassW root;
    EXPECT_EQ(root.LoadFromFile(file.u16string().c_str(), JXNodeClassW::LoadAsChildren | JXNodeClassW::LoadDiscardText),
              2);
    EXPECT_EQ(children(root), "item(caption=caf\xC3\xA9)");
    JXNodeClassW missing;
    EXPECT_EQ(missing.LoadFromFile((folder / "missing.xml").u16string().c_str(), JXNodeClassW::LoadAsChildren),
              JXNodeClassW::LoadCannotRead);
    // The checks above are EXPECTs, which do not leave the test, so a failed one still gets here
    // and the folder is removed.
    std::filesystem::remove_all(folder);
}

}
