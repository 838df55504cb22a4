// IniFile: an ini document held in memory, standing in for the class
// library's memory ini file. Sections and their values keep the order they
// were read or made in; section and value names compare ignoring case, and of
// duplicate names in a file the first wins. The owner of an IniFile owns all
// its text; nothing here touches the disk (SettingsFile does).
//
// Text is outside input: parsing is bounded (file size, line length, number
// of items) and never fails; what lies beyond a bound is left out, and parse
// says so, because writing such a document back would lose it. Files are
// read as UTF-8, UTF-16 with a byte-order mark, or Windows-1252 when they are
// not valid UTF-8, and written as UTF-8. A name or value that a plain line
// cannot carry (line breaks, other control characters, white space at either
// end, a leading double quote; in names also "=", or ";" and "[" in front) is
// written in double quotes with the escapes \\ \" \n \r \t and \uXXXX.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class IniFile {
public:
    static constexpr size_t kMaxFileBytes = size_t(16) << 20;
    static constexpr size_t kMaxLineUnits = size_t(1) << 20;
    // Sections and values together.
    static constexpr size_t kMaxItems = 200000;
    // Separates a section's name from its subsections' ("Key\Sub").
    static constexpr char16_t kSubsectionSeparator = u'\\';

    // Replaces the content with the text of a file; false when part of it lay
    // beyond a bound and was left out.
    bool parse(std::string_view bytes);
    // Whether the bytes are no settings text at all: text of ours never holds
    // a control character (values that do are written quoted), random or
    // binary data nearly always does.
    static bool isDamaged(std::string_view bytes);
    std::string serialize() const;
    void clear();

    bool sectionExists(std::u16string_view section) const;
    // The section, or a section below it, exists.
    bool sectionTreeExists(std::u16string_view section) const;
    bool valueExists(std::u16string_view section, std::u16string_view name) const;
    // Null when the value is missing; valid until the document changes.
    const std::u16string *findValue(std::u16string_view section, std::u16string_view name) const;

    std::u16string readString(std::u16string_view section, std::u16string_view name,
                              std::u16string_view defaultValue) const;
    // A missing value or one that is not an integer answers the default.
    int readInteger(std::u16string_view section, std::u16string_view name, int defaultValue) const;
    bool readBool(std::u16string_view section, std::u16string_view name, bool defaultValue) const;

    void writeString(std::u16string_view section, std::u16string_view name, std::u16string_view value);
    void writeInteger(std::u16string_view section, std::u16string_view name, int value);
    void writeBool(std::u16string_view section, std::u16string_view name, bool value);

    // Makes an empty section unless it exists.
    void addSection(std::u16string_view section);
    // With subsections, every section below it goes too.
    void eraseSection(std::u16string_view section, bool withSubsections = false);
    void deleteValue(std::u16string_view section, std::u16string_view name);

    std::vector<std::u16string> sectionNames() const;
    std::vector<std::u16string> valueNames(std::u16string_view section) const;
    // Of every section whose name begins with prefix and goes on, the part
    // after the prefix up to the next separator, each once: "A\B\C" gives "B"
    // for the prefix "A\".
    std::vector<std::u16string> subsectionNames(std::u16string_view prefix) const;

private:
    struct Value {
        std::u16string name;
        std::u16string text;
    };
    struct Section {
        std::u16string name;
        std::vector<Value> values;
        std::unordered_map<std::u16string, size_t> index;
    };

    const Section *find(std::u16string_view section) const;
    Section &obtain(std::u16string_view section);
    void reindexSections();

    std::vector<Section> sections_;
    std::unordered_map<std::u16string, size_t> index_;
};

// The class library's text-to-integer conversion: optional leading blanks, a
// sign, decimal digits or "$"/"0x" and hexadecimal digits (up to 32 bits,
// as the bit pattern of a 32-bit integer). Nullopt for anything else or a
// decimal number outside the 32-bit range.
std::optional<int> textToInteger(std::u16string_view text);
// The key that ignore-case name lookups use.
std::u16string foldedName(std::u16string_view name);
