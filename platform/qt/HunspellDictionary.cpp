/*
 * Wraps a Hunspell object so that callers deal in UTF-16 only. load() picks the dictionary's byte
 * encoding, which encode() and decode() then apply to words going in and suggestions coming out.
 * Until a load succeeds, check() accepts everything, suggest() finds nothing and add() does
 * nothing.
 */
#include "platform/qt/HunspellDictionary.h"

#include "platform/CodePageConverter.h"
#include "platform/Utf.h"

#include <hunspell.hxx>

#include <sys/stat.h>

namespace {

constexpr int kLatin1 = 28591;
// Hunspell's own limit on a word's length.
constexpr size_t kMaxWordLength = 100;

bool isFile(const std::string &path)
{
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}

HunspellDictionary::HunspellDictionary() = default;
HunspellDictionary::~HunspellDictionary() = default;

bool HunspellDictionary::load(const std::string &affixFile, const std::string &dictionaryFile)
{
    // The old dictionary goes first, so a failed load leaves none.
    hunspell_.reset();
    if (!isFile(affixFile) || !isFile(dictionaryFile))
        return false;
    auto hunspell = std::make_unique<Hunspell>(affixFile.c_str(), dictionaryFile.c_str());
    const std::string encoding = hunspell->get_dict_encoding();
    if (encoding == "UTF-8")
        latin1_ = false;
    else if (encoding == "ISO8859-1" || encoding == "ISO-8859-1")
        latin1_ = true;
    else
        return false;
    // Kept only once the encoding is accepted; until then the local pointer owns it and frees it
    // on return.
    hunspell_ = std::move(hunspell);
    return true;
}

std::string HunspellDictionary::encode(std::u16string_view word) const
{
    if (!latin1_)
        return utf16ToUtf8(std::u16string(word));
    std::string bytes;
    utf16ToCodePage(kLatin1, word, bytes);
    return bytes;
}

std::u16string HunspellDictionary::decode(const std::string &bytes) const
{
    if (!latin1_)
        return utf8ToUtf16(bytes);
    std::u16string text;
    codePageToUtf16(kLatin1, bytes, text);
    return text;
}

bool HunspellDictionary::check(std::u16string_view word) const
{
    // The limit counts UTF-16 units: a word of 100 is looked up, one of 101 passes as right, as
    // does an empty one.
    if (!hunspell_ || word.empty() || word.size() > kMaxWordLength)
        return true;
    return hunspell_->spell(encode(word));
}

std::vector<std::u16string> HunspellDictionary::suggest(std::u16string_view word) const
{
    std::vector<std::u16string> out;
    if (!hunspell_ || word.empty() || word.size() > kMaxWordLength)
        return out;
    for (const std::string &s : hunspell_->suggest(encode(word)))
        out.push_back(decode(s));
    return out;
}

void HunspellDictionary::add(std::u16string_view word)
{
    // Words that check() would not look up are dropped silently here.
    if (hunspell_ && !word.empty() && word.size() <= kMaxWordLength)
        hunspell_->add(encode(word));
}
