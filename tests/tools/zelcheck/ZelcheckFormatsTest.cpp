// zelcheck's report, KEY=VALUE and JSON formats as a user reads them.
#include "ZelcheckFixture.h"

#include <algorithm>
#include <clocale>
#include <sstream>
#include <unistd.h>

namespace {

using Lines = std::vector<std::string>;

// Checks what zelcheck prints in its key, text and JSON formats, using the fixture's page() to
// write input files and zelcheck() to run the program and collect exit code and output. The key
// and text tests split the output into lines and compare keys, values and line positions directly.
// The JSON tests hand the output to Python instead, so that an independent parser decides whether
// it is one valid document, and then compare the short summary a small script prints. Those tests
// are skipped where Python is not installed.
Lines linesOf(const std::string &text)
{
    Lines lines;
    std::istringstream in(text);
    // getline drops the line end and gives no extra empty line after a final one, so lines.back()
    // is the last printed line. Blank lines in between are kept, which the text format test relies
    // on.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// Gives the text after "KEY=" from the first line that starts so; later lines with the same key
// are not looked at. A missing key gives "(none)", which differs from the empty string of a key
// without a value and makes std::stol throw if a number was expected.
std::string valueOf(const Lines &lines, const std::string &key)
{
    for (const std::string &line : lines)
        if (line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    return "(none)";
}

const char kPage[] = "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n<p>a</p>\n<p>b</p>\n<p>c</p>\n"
                     "<p>d</p>\n<p>x</span> y</br></p>\n</body></html>\n";

// A full path, because access() does not search PATH.
constexpr const char *kPython = "/usr/bin/python3";

// Trying to set the locale is the test for it: setlocale returns null and changes nothing when the
// locale is missing. The "C" locale is put back so that number handling in the test process itself
// is not affected.
bool germanLocaleInstalled()
{
    const bool installed = setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;
    setlocale(LC_ALL, "C");
    return installed;
}

}

TEST_F(Zelcheck, KeyFormatGivesThePairsInOrderAndABlockPerMessage)
{
    Checked run = zelcheck({"--format", "key", page("seven.html", kPage)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const Lines lines = linesOf(run.out);
    // What stands before the first message block is the document's header. Without a message block
    // the loop below would run to the end and also collect ENDOFFILE, and the comparison would
    // fail.
    const auto firstMessage = std::find_if(lines.begin(), lines.end(),
                                           [](const std::string &l) { return l.starts_with("MESSAGETYPE="); });
    Lines keys;
    for (auto it = lines.begin(); it != firstMessage; ++it)
        keys.push_back(it->substr(0, it->find('=')));
    // Comparing whole lists fixes the order of the keys as well as their presence, so a key that
    // is added, dropped or moved fails here.
    EXPECT_EQ(keys, (Lines{"VALIDATOR", "VERSION", "FILENAME", "BYTESIZE", "CHARSIZE", "LINESCHECKED",
                           "PERCENTLINESCHECKED", "LINESINFILE", "LINESIGNORED", "NUMBEROFENTITIES",
                           "NUMBEROFTAGNAMES", "NUMBEROFCLOSINGTAGS", "PERCENTCLOSED", "SERVERSECTIONS",
                           "NUMBEROFHTMLCOMMENTS", "NUMBEROFVALIDATORCOMMENTS", "NUMBEROFMESSAGES", "NUMBEROFERRORS",
                           "NUMBEROFWARNINGS", "MAXMESSAGECHARS"}));
    EXPECT_EQ(valueOf(lines, "BYTESIZE"), std::to_string(sizeof kPage - 1));
    EXPECT_EQ(valueOf(lines, "CHARSIZE"), valueOf(lines, "BYTESIZE"));
    EXPECT_EQ(valueOf(lines, "LINESCHECKED"), "8");
    EXPECT_EQ(valueOf(lines, "PERCENTLINESCHECKED"), "100.0");
    const long blocks = std::count_if(lines.begin(), lines.end(),
                                      [](const std::string &l) { return l.starts_with("MESSAGETYPE="); });
    // Each message must have one block, whatever its kind, so the four counters of the header add
    // up to the number of blocks.
    EXPECT_EQ(blocks, std::stol(valueOf(lines, "NUMBEROFERRORS")) + std::stol(valueOf(lines, "NUMBEROFWARNINGS")) +
                          std::stol(valueOf(lines, "NUMBEROFVALIDATORCOMMENTS")) +
                          std::stol(valueOf(lines, "NUMBEROFMESSAGES")));
    EXPECT_EQ(valueOf(lines, "NUMBEROFERRORS"), "2");
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.back(), "ENDOFFILE=YES");
}

TEST_F(Zelcheck, KeyFormatOfADocumentNeverReadChecksNoLines)
{
    // The percent field is the exact text after the equals sign, or "(none)" when the key must not
    // be printed at all.
    struct Case {
        const char *name;
        const char *text;
        const char *percent;
    };
    // An empty file has no percentage line, while the refused script has lines but none checked,
    // so it prints zero. The blank in " 0.0" is part of the printed value, as valueOf does not
    // trim.
    const Case cases[] = {
        {"empty.html", "", "(none)"},
        // Refused before the loop: VBScript is not checked.
        {"script.vbs", "MsgBox \"x\"\nMsgBox \"y\"\n", " 0.0"},
    };
    for (const Case &c : cases) {
        Checked run = zelcheck({"--format", "key", page(c.name, c.text)});
        const Lines lines = linesOf(run.out);
        EXPECT_EQ(valueOf(lines, "LINESCHECKED"), "0") << c.name << "\n" << run.out;
        EXPECT_EQ(valueOf(lines, "PERCENTLINESCHECKED"), c.percent) << c.name;
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.back(), "ENDOFFILE=YES");
    }
}

TEST_F(Zelcheck, TextFormatListsTheLineBeforeEachOfItsMessagesWithTheMarkerUnderTheColumn)
{
    Checked run = zelcheck({"--format", "text", page("seven.html", kPage)});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    const Lines lines = linesOf(run.out);
    int onSeven = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        const std::string heading = "[ZEL] Error number ";
        if (!lines[i].starts_with(heading) || lines[i].find(" in line 7:") == std::string::npos)
            continue;
        ++onSeven;
        // Guards the i - 3 below: i is unsigned, so a heading too near the top would wrap round to
        // a huge index.
        ASSERT_GE(i, 3u);
        EXPECT_EQ(lines[i - 3], "   7: <p>x</span> y</br></p>");
        EXPECT_EQ(lines[i - 1], "");
        // Searching back from the second last character passes over a colon that ends the heading,
        // so the number is read from behind the colon before it. stoi skips leading blanks and
        // stops at the first character that is not a digit.
        const int column = std::stoi(lines[i].substr(lines[i].rfind(':', lines[i].size() - 2) + 1));
        const std::string &marker = lines[i - 2];
        // The listing puts six characters, "   7: ", before the source text, and columns count
        // from 1. Column 5, where </span> begins, is therefore index 6 + 5 - 1 = 10.
        EXPECT_EQ(marker.find('|'), size_t(6 + column - 1)) << marker;
        // The first character that is not a dash must be the bar, so the marker is filled with
        // dashes from its start.
        EXPECT_EQ(marker.find_first_not_of('-'), marker.find('|'));
    }
    // Without this count the loop would also pass if no heading matched.
    EXPECT_EQ(onSeven, 2) << run.out;
    // std::count compares entire lines, so this checks the padding of the line numbers too, and
    // that these source lines are listed once.
    for (const char *listed : {"   1: <!DOCTYPE html>", "   6: <p>d</p>", "   8: </body></html>"})
        EXPECT_EQ(std::count(lines.begin(), lines.end(), listed), 1) << listed;
}

TEST_F(Zelcheck, JsonFormatIsOneDocumentWhateverTheMessagesQuoteAndTheLocale)
{
    if (access(kPython, X_OK) != 0)
        GTEST_SKIP() << "python3 is not installed";
    const std::string good = page("good.html", kPage);
    // End tags whose names the messages quote: a backslash, a control
    // character, non-ASCII text, and the double quotes around each name.
    const std::string odd =
        page("odd.html", "<!DOCTYPE html>\n<html><head><title>t</title></head><body>\n</q\\r\x01s\xc3\xa9\xe6\xbc\xa2>\n"
                         "</body></html>\n");
    const std::string empty = page("empty.html", "");
    // The path is only named, never created, to get a file that cannot be read in the middle of a
    // run.
    const std::string missing = (folder_ / "missing.html").string();
    // Prints one line per document: file name, number of messages, percentage or "-", and the
    // first message that is not the DOCTYPE one, which is still counted. json.dumps writes
    // non-ASCII characters as escapes, so the result does not depend on Python's output encoding.
    const std::string summary = page("summary.py",
                                     "import json, os, sys\n"
                                     "d = json.load(open(sys.argv[1], encoding='utf-8'))\n"
                                     "for r in d:\n"
                                     "    name = os.path.basename(r['filename'])\n"
                                     "    if 'error' in r:\n"
                                     "        print(name, 'error')\n"
                                     "    else:\n"
                                     "        m = [x['message'] for x in r['messages']]\n"
                                     "        first = [x for x in m if not x.startswith('HTML5 DOCTYPE found.')]\n"
                                     "        print(name, len(m), r['percentlineschecked'] if "
                                     "'percentlineschecked' in r else '-', json.dumps(first[0]))\n");

    const bool german = germanLocaleInstalled();
    // German writes a decimal comma, and 100,0 would break the JSON number; the second round shows
    // that the locale does not reach the output.
    for (const char *locale : {"C.UTF-8", "de_DE.UTF-8"}) {
        if (std::string(locale) == "de_DE.UTF-8" && !german) {
            std::cerr << "de_DE.UTF-8 is not installed (scripts/install-deps.sh generates it): German variant "
                         "skipped\n";
            continue;
        }
        // Set just around the two runs and removed again, so that the Python programs started
        // below do not get it.
        setenv("LC_ALL", locale, 1);
        Checked one = zelcheck({"--format", "json", good});
        Checked several = zelcheck({"--format", "json", good, odd, missing, empty});
        unsetenv("LC_ALL");
        EXPECT_EQ(one.exitCode, 1) << one.err;
        // A file that could not be checked raises the exit code to 2, even though other files in
        // the run were checked and have errors.
        EXPECT_EQ(several.exitCode, 2) << several.err;
        EXPECT_TRUE(has(several.err, "missing.html: not checked (-11)")) << several.err;

        for (const Checked *run : {&one, &several}) {
            const std::string file = (folder_ / "out.json").string();
            writeFileText(file, run->out);
            Checked parsed;
            // json.tool fails on anything after the first complete value, so separate documents
            // printed one after another would be caught.
            parsed.exitCode = runProgram(kPython, {"-m", "json.tool", file}, (folder_ / "parsed").string(),
                                         (folder_ / "parse-errors").string());
            EXPECT_EQ(parsed.exitCode, 0) << locale << ": " << readFileText(folder_ / "parse-errors") << run->out;
        }
        const std::string file = (folder_ / "several.json").string();
        writeFileText(file, several.out);
        const std::string out = (folder_ / "summary").string(), err = (folder_ / "summary-errors").string();
        ASSERT_EQ(runProgram(kPython, {summary, file}, out, err), 0) << readFileText(err);
        const Lines summaryLines = linesOf(readFileText(out));
        // ASSERT, because the lines are indexed below. The four files must appear in the order of
        // the arguments, including the missing one.
        ASSERT_EQ(summaryLines.size(), 4u) << readFileText(out);
        EXPECT_TRUE(summaryLines[0].starts_with("good.html 5 100.0 ")) << summaryLines[0];
        // The control character gets an error of its own too.
        EXPECT_EQ(summaryLines[1],
                  "odd.html 5 100.0 \"The end tag for \\\"q\\\\r\\u0001s\\u00e9\\u6f22\\\" was found, but no start "
                  "tag for \\\"q\\\\r\\u0001s\\u00e9\\u6f22\\\" was found. This appears to be a misplaced end tag "
                  "that should be removed.\"");
        EXPECT_EQ(summaryLines[2], "missing.html error");
        // The dash means that the percentage key is absent for an empty document, in line with the
        // key format.
        EXPECT_EQ(summaryLines[3], "empty.html 2 - \"Source document is empty.\"");
    }
}

// A configuration that does not load leaves every file unchecked: the JSON
// reader still gets one document, with an error object per file.
TEST_F(Zelcheck, JsonFormatOfARunWhoseConfigurationFailsNamesEveryFile)
{
    if (access(kPython, X_OK) != 0)
        GTEST_SKIP() << "python3 is not installed";
    Checked run = zelcheck({"--format", "json", "--config", (folder_ / "none.cfg").string(),
                            page("a.html", "<p>x</p>\n"), page("b.html", "")});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(has(run.err, "none.cfg could not be loaded (-3)")) << run.err;
    // page() serves here as a plain file writer, to give the program's output to the script.
    const std::string file = page("failed.json", run.out);
    // The error text holds the full path of the configuration, which lies in a temporary folder.
    // Taking the part after the last slash leaves "none.cfg could not be loaded", which can be
    // compared exactly.
    const std::string script = page("names.py", "import json, os, sys\n"
                                                "for r in json.load(open(sys.argv[1], encoding='utf-8')):\n"
                                                "    print(os.path.basename(r['filename']), r['error'].split('/')[-1])\n");
    const std::string out = (folder_ / "names").string(), err = (folder_ / "names-errors").string();
    ASSERT_EQ(runProgram(kPython, {script, file}, out, err), 0) << readFileText(err) << run.out;
    // The empty b.html gets the configuration error too, not the remark about an empty document,
    // since neither file was checked.
    EXPECT_EQ(linesOf(readFileText(out)), (Lines{"a.html none.cfg could not be loaded (-3): No such file or directory",
                                                 "b.html none.cfg could not be loaded (-3): No such file or directory"}));
}
