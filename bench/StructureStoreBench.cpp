// The structure store under the shapes of page that used to cost quadratic
// work: end tags of elements that are not open under a deep tree, and the
// structure text of deeply nested elements. Both should grow linearly.
#include "engine/model/StructureStoreW.h"
#include "util/ErrorStoreW.h"
#include "util/FileStoreW.h"

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

namespace {

void addTag(StructureStoreW &store, int kind, const char16_t *name)
{
    SpecificLocationW at;
    at.line = at.secondLine = 1;
    at.charLocation = 1;
    StrStoreExW located;
    located.addLocationRange(name, name + std::char_traits<char16_t>::length(name) - 1, at);
    const int open = kind == StructureStoreW::KindEndTag ? store.getOpenTagComponent(name, 1) : -1;
    benchmark::DoNotOptimize(store.addNewComponent(kind, &located, 0, 0, -1, 0));
    if (open >= 0)
        store.setComponentInt(open, StructureStoreW::IntClosed, 1, 0, 0);
}

// Stale open spans (their paragraphs closed around them), a deep tree, then
// as many stray span end tags under it.
void StrayEndTagsUnderADeepTree(benchmark::State &state)
{
    const int n = int(state.range(0));
    for (auto _ : state) {
        ErrorStoreW errors;
        StructureStoreW store(&errors);
        store.reset(&errors);
        for (int i = 0; i < n; ++i) {
            addTag(store, StructureStoreW::KindStartTag, u"p");
            addTag(store, StructureStoreW::KindStartTag, u"span");
            addTag(store, StructureStoreW::KindEndTag, u"p");
        }
        for (int i = 0; i < n; ++i)
            addTag(store, StructureStoreW::KindStartTag, u"div");
        for (int i = 0; i < n; ++i) {
            addTag(store, StructureStoreW::KindEndTag, u"span");
            benchmark::DoNotOptimize(store.findUnclosedBefore(0, true));
            benchmark::DoNotOptimize(store.findPreviousNodeNamed(u"span"));
            benchmark::DoNotOptimize(store.findLastComponentNamed(u"p"));
        }
    }
    state.SetComplexityN(n);
}

void DeeplyNestedStructureText(benchmark::State &state)
{
    const int n = int(state.range(0));
    ErrorStoreW errors;
    StructureStoreW store(&errors);
    store.reset(&errors);
    for (int i = 0; i < n; ++i)
        addTag(store, StructureStoreW::KindStartTag, u"div");
    for (int i = 0; i < n; ++i)
        addTag(store, StructureStoreW::KindEndTag, u"div");
    for (auto _ : state) {
        FileStoreW text;
        store.buildStructureText(text, 0);
        benchmark::DoNotOptimize(text.getLineCount());
    }
    state.SetComplexityN(n);
}

// A page of as many different element names as tags (each opened and
// closed), the shape that makes the sorted tag-count table grow by one entry
// per tag.
void ManyDistinctTagNames(benchmark::State &state)
{
    const int n = int(state.range(0));
    std::vector<std::u16string> names;
    for (int i = 0; i < n; ++i) {
        // Descending, so that every new name sorts before the ones kept.
        std::string digits = std::to_string(n - i);
        names.push_back(u"x" + std::u16string(digits.begin(), digits.end()));
    }
    for (auto _ : state) {
        ErrorStoreW errors;
        StructureStoreW store(&errors);
        store.reset(&errors);
        for (const std::u16string &name : names) {
            addTag(store, StructureStoreW::KindStartTag, name.c_str());
            addTag(store, StructureStoreW::KindEndTag, name.c_str());
        }
        benchmark::DoNotOptimize(store.getTagCountEntries());
    }
    state.SetComplexityN(n);
}

}

BENCHMARK(ManyDistinctTagNames)->RangeMultiplier(4)->Range(1 << 10, 1 << 18)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(StrayEndTagsUnderADeepTree)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
BENCHMARK(DeeplyNestedStructureText)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity()->Unit(benchmark::kMillisecond);
