// Reads configuration sources (.zcfg, UTF-8, one statement per line, blocks
// up to "end") into a SourceConfig. Syntax faults are reported with their
// file and line and the rest of the file is still read, so that one run shows
// every fault it can.
#pragma once

#include "tools/cfgc/SourceModel.h"

#include <string>
#include <vector>

class SourceReader {
public:
    SourceReader(SourceConfig &config, Diagnostics &diagnostics) : config_(config), diagnostics_(diagnostics) {}

    // Reads one source file; the files it names are found beside it.
    void readFile(const std::string &path);
    // Reads source text given as UTF-16 (fileName names it in messages and
    // gives the folder of the files it names).
    void readText(const std::string &fileName, const std::u16string &text);

private:
    struct Token {
        std::u16string text;
        bool quoted = false;
    };
    struct Line {
        std::vector<Token> tokens;
        SourcePlace place;
    };

    bool nextLine(Line &line);
    bool splitLine(const std::u16string &text, const SourcePlace &place, std::vector<Token> &out);
    void readBlock(const Line &header);
    void readConfigBlock(const Line &header);
    void readRecordLine(SourceRecord &record, const Line &line);
    bool readTextArgument(const Line &line, size_t index, SourceText &out);
    bool readNumber(const Line &line, size_t index, int low, int high, int &out);
    bool expectCount(const Line &line, size_t count);
    void appendKeys(const Line &line, std::vector<KeyRef> &list);
    void flagSet(bool &flag, const Line &line);
    // Records the line when it is a pending mark; true for a mark.
    bool notePending(const std::u16string &text, const SourcePlace &place);
    // Blanks the pending lines of a program text.
    void dropPendingLines(SourceText &program);
    void error(const SourcePlace &place, const std::string &message) { diagnostics_.error(place, message); }

    SourceConfig &config_;
    Diagnostics &diagnostics_;
    std::string fileName_;
    std::string folder_;
    std::vector<std::u16string> lines_;
    size_t next_ = 0;
    std::optional<KeyRef> defaultCategory_;
};

// The file's bytes as text: UTF-8 with an optional byte-order mark; false
// (with the reason) when it cannot be read or is not UTF-8.
bool readSourceFile(const std::string &path, std::u16string &text, std::string &reason);
