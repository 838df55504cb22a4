// A private temporary folder for one test, removed with everything in it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// Makes a uniquely named folder through mkdtemp and deletes the whole tree when the object goes;
// the free functions beside it read and write whole files as raw bytes. Copying is deleted because
// two owners would each remove the same folder.
class TempFolder {
public:
    TempFolder()
    {
        // mkdtemp writes the final name into this buffer; if it fails, path_ stays empty.
        std::string pattern = (std::filesystem::temp_directory_path() / "zel-test-XXXXXX").string();
        if (::mkdtemp(pattern.data()))
            path_ = pattern;
    }
    ~TempFolder()
    {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder &) = delete;
    TempFolder &operator=(const TempFolder &) = delete;

    const std::filesystem::path &path() const { return path_; }
    std::filesystem::path operator/(const std::string &name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

inline std::u16string u16path(const std::filesystem::path &p)
{
    return p.u16string();
}

inline std::string readFileText(const std::filesystem::path &p)
{
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFileText(const std::filesystem::path &p, const std::string &text)
{
    // An output stream does not create missing folders itself.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
}
