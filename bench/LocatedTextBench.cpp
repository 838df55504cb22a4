// Cutting a long located text into its lines, as the tokenizer cuts tokens
// out of a document, and walking a node's siblings, as the structural checks
// do: both must cost the same per piece however long the text or the list.
#include "util/JXNodeClassW.h"
#include "util/SpecificLocationW.h"
#include "util/StrStoreExW.h"

#include <benchmark/benchmark.h>
#include <string_view>

namespace {

constexpr std::u16string_view kLine = u"<p class=\"x\">some text</p>\n";
constexpr long kLineLength = long(kLine.size());

void CutEveryLine(benchmark::State &state)
{
    const int lines = int(state.range(0));
    StrStoreExW text;
    for (int i = 0; i < lines; ++i) {
        SpecificLocationW where;
        where.line = i + 1;
        where.charLocation = 1;
        text.addLocationRange(kLine.data(), kLine.data() + kLineLength - 1, where);
    }
    for (auto _ : state) {
        StrStoreExW piece;
        const char16_t *start = text.getString();
        for (int i = 0; i < lines; ++i, start += kLineLength) {
            text.getStringWithLoc(piece, start, start + kLineLength - 1, false);
            benchmark::DoNotOptimize(piece.getStringLength());
        }
    }
    state.SetItemsProcessed(state.iterations() * lines);
}

void WalkSiblings(benchmark::State &state)
{
    const int children = int(state.range(0));
    JXNodeClassW root;
    for (int i = 0; i < children; ++i)
        root.AddChild(nullptr, 0);
    for (auto _ : state) {
        int seen = 0;
        for (const JXNodeClassW *n = root.childAt(0); n; n = n->NextSibling(0))
            ++seen;
        benchmark::DoNotOptimize(seen);
    }
    state.SetItemsProcessed(state.iterations() * children);
}

}

BENCHMARK(CutEveryLine)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
BENCHMARK(WalkSiblings)->Arg(4000)->Arg(40000)->Unit(benchmark::kMillisecond);
