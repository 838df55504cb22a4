// The compiler's messages: errors and warnings with the source place they
// belong to, printed as "file:line: message" in the order they were found.
#pragma once

#include <string>
#include <vector>

struct SourcePlace {
    std::string file;
    int line = 0;
};

class Diagnostics {
public:
    void error(const SourcePlace &place, const std::string &message);
    void warning(const SourcePlace &place, const std::string &message);
    // Without a place (a file that cannot be written, the file as loaded).
    void error(const std::string &message);
    void warning(const std::string &message);

    bool hasErrors() const { return errors_ > 0; }
    int errorCount() const { return errors_; }
    const std::vector<std::string> &lines() const { return lines_; }

private:
    std::vector<std::string> lines_;
    int errors_ = 0;
};

std::string placeText(const SourcePlace &place);
