/*
 * Prints the errors, the warnings and the notes of kinds 8 and 16 that the style checker files for
 * eight saved web pages; it asserts nothing. It is skipped unless the environment variable BENCH
 * names the folder holding the pages. Each page gets its own engine and checker, which are fed the
 * style elements, then the style attributes, and last the style sheet pass.
 */
#include "StyleTestEngine.h"
#include "platform/Utf.h"
#include <fstream>
#include <regex>
#include <sstream>
#include <iostream>

using namespace csstest;

TEST(ZzBenchPreview, Run)
{
    const char *dir = getenv("BENCH");
    if (!dir) GTEST_SKIP();
    std::ifstream idx("/work/wt-cssdecl/data/config/cssproperties.zcl");
    std::stringstream is; is << idx.rdbuf();
    std::string index = is.str();
    for (const char *page : {"arabic_newspapers.html","baidu.html","bbc.html","google.html","hacker_news.html","wikipedia.html","xinhua.html","yahoo.html"}) {
        std::ifstream f(std::string(dir) + "/" + page);
        std::stringstream ss; ss << f.rdbuf();
        std::string html = ss.str();
        StyleTestEngine engine;
        // The blanks around the name make it match only as a whole word of the index. For a listed
        // property the hook sets the message flags to 0.
        engine.hook = [&](SymbolValueStoreW &symbols, ErrorStoreW &) {
            std::string name = utf16ToUtf8(symbols.getSymbolValue(u"oucpm_property", 0));
            for (auto &c : name) c = tolower(c);
            if (index.find(" " + name + " ") != std::string::npos)
                symbols.addSymbolValueEx(u"oucpm_msgflags", int32_t(0), 0, 0);
        };
        StyleCheckerW checker;
        checker.engine = &engine;
        checker.bindResultLists(1);
        // Lower-casing byte by byte keeps the length, so offsets found in this copy also fit html.
        std::string low = html; for (auto &c : low) c = tolower(c);
        for (size_t at = low.find("<style"); at != std::string::npos; at = low.find("<style", at + 1)) {
            size_t gt = low.find('>', at); size_t close = low.find("</style", gt);
            if (gt == std::string::npos || close == std::string::npos) break;
            StrStoreExW s = located(utf8ToUtf16(html.substr(gt + 1, close - gt - 1)));
            checker.parseStyles(&s, nullptr, STYLE_SHEET);
        }
        for (size_t at = low.find(" style=\""); at != std::string::npos; at = low.find(" style=\"", at + 1)) {
            // The searched text is 8 characters long, so the attribute's value begins at at + 8.
            size_t q = low.find('"', at + 8); if (q == std::string::npos) break;
            StrStoreExW el = located(u"div");
            checker.checkStyleAttribute(el, located(utf8ToUtf16(html.substr(at + 8, q - at - 8))));
        }
        // Drops what parsing filed; only messages of the pass below are printed.
        engine.filed.clear();
        checker.runStyleSheetPass();
        std::cout << "=== " << page << "\n";
        for (const Filed &m : engine.filed)
            if (m.kind == 'E' || (m.kind == 'N' && m.number == 16) || m.kind == 'W' || (m.kind=='N' && m.number==8))
                std::cout << m.kind << " " << m.number << " L" << m.line << ": " << narrow(m.text).substr(0, 160) << "\n";
    }
}
