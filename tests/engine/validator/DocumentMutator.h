// Seeded mutations of documents for the validator's fuzz test: byte flips,
// splices from other seeds, truncation, repeated tags, stray quotes and the
// fragments that start markup. The same seed and round give the same bytes,
// so a failing document can be made again from the two numbers.
#pragma once

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>
#include <vector>

class DocumentMutator {
public:
    explicit DocumentMutator(const std::vector<std::string> &seeds) : seeds_(seeds) {}

    // The document of a round: a seed (or a window of a large one) with one
    // to four mutations.
    std::string document(uint64_t seed, uint64_t round) const
    {
        std::mt19937_64 random(seed * 0x9E3779B97F4A7C15ull + round);
        const std::string &from = seeds_[pick(random, seeds_.size())];
        std::string doc = window(random, from);
        const size_t steps = 1 + pick(random, 4);
        for (size_t i = 0; i < steps; ++i)
            mutate(random, doc);
        return doc;
    }

    // Large seeds are cut to a window, so that a round stays quick.
    static constexpr size_t kWindow = 48 * 1024;
    // A repeated tag or splice grows the document by at most this much.
    static constexpr size_t kGrowth = 64 * 1024;

private:
    static size_t pick(std::mt19937_64 &random, size_t n) { return n ? size_t(random() % n) : 0; }

    std::string window(std::mt19937_64 &random, const std::string &from) const
    {
        if (from.size() <= kWindow || random() % 4 == 0)
            return from.size() <= kWindow * 4 ? from : from.substr(0, kWindow * 4);
        return from.substr(pick(random, from.size() - kWindow), kWindow);
    }

    void mutate(std::mt19937_64 &random, std::string &doc) const
    {
        const size_t at = pick(random, doc.size() + 1);
        switch (random() % 9) {
        case 0: // flip a bit
            if (!doc.empty())
                doc[std::min(at, doc.size() - 1)] ^= char(1u << (random() % 8));
            break;
        case 1: // a random byte
            if (!doc.empty())
                doc[std::min(at, doc.size() - 1)] = char(random() & 0xff);
            break;
        case 2: { // splice in a piece of another seed
            const std::string &other = seeds_[pick(random, seeds_.size())];
            const size_t start = pick(random, other.size());
            const size_t length = std::min<size_t>(pick(random, 4096) + 1, other.size() - start);
            doc.insert(at, other, start, length);
            break;
        }
        case 3: // truncate
            doc.resize(at);
            break;
        case 4: { // delete a run
            const size_t length = std::min(pick(random, 512) + 1, doc.size() - std::min(at, doc.size()));
            doc.erase(at, length);
            break;
        }
        case 5: { // repeat a tag
            const size_t open = doc.find('<', at);
            const size_t close = open == std::string::npos ? open : doc.find('>', open);
            if (close == std::string::npos || close - open > 256)
                break;
            const std::string tag = doc.substr(open, close - open + 1);
            const size_t times = std::min<size_t>(pick(random, 2000) + 1, kGrowth / tag.size());
            std::string repeated;
            for (size_t i = 0; i < times; ++i)
                repeated += tag;
            doc.insert(close + 1, repeated);
            break;
        }
        case 6: { // a stray or missing quote
            static const char quotes[] = {'"', '\'', '`', '='};
            const size_t quote = doc.find_first_of("\"'", at);
            if (quote != std::string::npos && random() % 2)
                doc.erase(quote, 1);
            else
                doc.insert(at, 1, quotes[pick(random, sizeof quotes)]);
            break;
        }
        default: { // a fragment that opens or closes markup
            using namespace std::string_view_literals;
            static constexpr std::string_view fragments[] = {
                "<"sv,          ">"sv,       "</"sv,        "<!--"sv,       "-->"sv,        "<![CDATA["sv,
                "]]>"sv,        "<?"sv,      "?>"sv,        "<%"sv,         "%>"sv,         "&"sv,
                "&#"sv,         "&#x"sv,     "&#x110000;"sv, "&#0;"sv,      "&amp"sv,       "<!DOCTYPE"sv,
                "<script>"sv,   "</script>"sv, "<style>"sv, "</style>"sv,   "<table>"sv,    "<svg>"sv,
                "<math>"sv,     "<template>"sv, "<select>"sv, "<textarea>"sv, "\0"sv,      "\xff\xfe"sv,
                "\xef\xbb\xbf"sv, "\xc3"sv, "\xe2\x82"sv, "\xf0\x9f\x98"sv, "\xed\xa0\x80"sv, "style=\""sv,
                "=\"\""sv,      " a=b"sv,    "\r"sv,       "\n\n\n"sv};
            const std::string_view piece = fragments[pick(random, std::size(fragments))];
            doc.insert(at, piece.data(), piece.size());
            break;
        }
        }
    }

    const std::vector<std::string> &seeds_;
};
