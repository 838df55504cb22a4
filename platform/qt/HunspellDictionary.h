// HunspellDictionary: one Hunspell dictionary (an .aff and a .dic file)
// behind UTF-16 words: whether a word is spelled right, suggestions for
// one that is not, and words added for this run. Owned by its user; not
// shared between threads.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Hunspell;

class HunspellDictionary {
public:
    HunspellDictionary();
    ~HunspellDictionary();
    HunspellDictionary(const HunspellDictionary &) = delete;
    HunspellDictionary &operator=(const HunspellDictionary &) = delete;

    // The dictionary of the two files (UTF-8 paths); false when either is
    // missing or the dictionary's encoding is neither UTF-8 nor ISO 8859-1.
    bool load(const std::string &affixFile, const std::string &dictionaryFile);
    bool loaded() const { return hunspell_ != nullptr; }
    // Without a dictionary every word is right.
    bool check(std::u16string_view word) const;
    std::vector<std::u16string> suggest(std::u16string_view word) const;
    // For this run only; the caller keeps its own list of added words.
    void add(std::u16string_view word);

private:
    std::string encode(std::u16string_view word) const;
    std::u16string decode(const std::string &bytes) const;

    std::unique_ptr<Hunspell> hunspell_;
    bool latin1_ = false;
};
