// The documents the validator's fuzz mutates: a few handmade pages that touch
// most of what a check reads, then every page of the bench pages' folder and
// of the conformance suite (each folder may be empty or missing), in name
// order. The fuzz test and the tool that writes its documents for the output
// comparison share them, so that the same seed and round give the same bytes.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fuzz_seeds {

inline std::string fileBytes(const std::filesystem::path &path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void addFolder(std::vector<std::string> &seeds, const std::string &folder)
{
    std::error_code ec;
    if (folder.empty() || !std::filesystem::is_directory(folder, ec))
        return;
    std::vector<std::filesystem::path> paths;
    for (const auto &entry : std::filesystem::directory_iterator(folder, ec))
        if (entry.path().extension() == ".html")
            paths.push_back(entry.path());
    std::sort(paths.begin(), paths.end());
    for (const auto &path : paths)
        seeds.push_back(fileBytes(path));
}

}

inline std::vector<std::string> fuzzSeeds(const std::string &pagesFolder, const std::string &suiteFolder)
{
    std::vector<std::string> seeds = {
        "<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>t</title>\n"
        "<style>p { color: red; margin: 0 auto } @media (min-width: 10em) { a:hover { color: #fff } }</style>\n"
        "</head><body>\n<p id=a class=\"x y\" style=\"font: 12px/1.5 serif\">text &amp; &copy; &#x263A;</p>\n"
        "<table><caption>c</caption><tr><th scope=col>h<td>d</table>\n"
        "<form action=\"/f\"><label>n <input name=n required pattern=\"[a-z]+\"></label>"
        "<select><option selected>1<option>2</select><textarea>t</textarea><button>go</button></form>\n"
        "<svg viewBox=\"0 0 10 10\"><circle r=\"4\"/></svg><math><mi>x</mi></math>\n"
        "<template><li>x</li></template><!-- c --><script>if (a < b) {}</script>\n</body></html>\n",
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n<html xmlns=\"http://www.w3.org/1999/xhtml\">"
        "<head><title>x</title></head><body><p>a<br />b<![CDATA[ c ]]></p></body></html>\n",
        "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\"><html><head><title>t</title>"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\"></head>"
        "<body><p align=center><font color=red>old</font><center>c</center></body></html>\n",
        "<p>unclosed <b><i>misnested</b></i> <a href='x'>a <a>b</a></a> <% asp %> <?php echo 1; ?> &bogus; &#xD800;",
    };
    // Past the bounds of the style checks and into the cheap paths of
    // repeated faults: long selector lists and chains, runs of ">" and of
    // quotes in a tag, unclosed functions.
    auto repeated = [](const std::string &piece, size_t times) {
        std::string out;
        for (size_t i = 0; i < times; ++i)
            out += piece;
        return out;
    };
    seeds.push_back("<!DOCTYPE html>\n<style>" + repeated("a,", 12000) + "a{color:red}\n" + repeated("a ", 1200) +
                    "b{}\n" + repeated("a>", 1200) + "b{width:calc(}</style><p style=\"width:calc((\">x</p>\n");
    seeds.push_back("<!DOCTYPE html>\n<p>" + repeated(">", 60000) + "</p>\n<p title=" + repeated("\"", 60000) +
                    ">x</p>\n");
    fuzz_seeds::addFolder(seeds, pagesFolder);
    fuzz_seeds::addFolder(seeds, suiteFolder);
    return seeds;
}
