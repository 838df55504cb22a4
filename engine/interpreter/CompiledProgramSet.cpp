/*
 * Caches compiled programs by their text in two maps, one for plain programs and one for functions
 * texts, both guarded by one mutex. A request goes through lookup, which answers from the map or
 * compiles and stores the text while holding the lock. A functions program can still grow after it
 * is handed out, when function is asked for a position it has no entry for.
 */
#include "engine/interpreter/CompiledProgramSet.h"

#include "engine/interpreter/CompiledProgram.h"
#include "engine/interpreter/FunctionIndex.h"
#include "engine/interpreter/ProgramCompiler.h"
#include "util/StrStoreW.h"

#include <atomic>

uint32_t compiled::nextMemoSlot()
{
    static std::atomic<uint32_t> next{1};
    // Relaxed order is enough: callers need distinct numbers, and the counter publishes no other
    // data.
    uint32_t slot = next.fetch_add(1, std::memory_order_relaxed);
    // After a wrap, 0 still means no slot.
    while (slot == 0)
        slot = next.fetch_add(1, std::memory_order_relaxed);
    return slot;
}

CompiledProgramSet::CompiledProgramSet(size_t limit) : limit_(limit) {}

CompiledProgramSet::~CompiledProgramSet() = default;

CompiledProgramSet::ProgramPtr CompiledProgramSet::program(std::u16string_view text)
{
    return lookup(programs_, text, false);
}

CompiledProgramSet::ProgramPtr CompiledProgramSet::find(std::u16string_view text)
{
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = programs_.find(text);
    return found == programs_.end() ? nullptr : found->second;
}

CompiledProgramSet::ProgramPtr CompiledProgramSet::functions(std::u16string_view text)
{
    return lookup(functions_, text, true);
}

// The program must come from this set, since only this set's mutex guards the additions to it. The
// pointer returned carries no ownership.
const compiled::Function *CompiledProgramSet::function(const compiled::Program &functions, uint32_t position)
{
    // A position equal to the length passes, as a name may end where the text does: with 10 units,
    // 10 is accepted and 11 gives null.
    if (position > functions.source.size())
        return nullptr;
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto found = functions.functions.find(position); found != functions.functions.end())
        return found->second;
    // The set made every functions program it hands out, and adds to one
    // only under its lock.
    return ProgramCompiler::compileFunction(const_cast<compiled::Program &>(functions), position);
}

CompiledProgramSet::ProgramPtr CompiledProgramSet::lookup(Map &map, std::u16string_view text, bool functions)
{
    // Held through the compile, so two jobs asking for one new text compile it once. The mutex is
    // not recursive: nothing called below may lock this set again.
    std::lock_guard<std::mutex> lock(mutex_);
    if (auto found = map.find(text); found != map.end())
        return found->second;
    // Both maps count toward the limit, and only a miss gets here. With a limit of 3, the fourth
    // distinct text empties both maps and is then stored alone.
    if (limit_ && programs_.size() + functions_.size() >= limit_) {
        // Whoever runs a program dropped here still holds it.
        programs_.clear();
        functions_.clear();
    }
    std::shared_ptr<compiled::Program> made;
    if (functions) {
        std::vector<int> positions;
        StrStoreW copy;
        copy.setStringAndStringLength(text.data(), int(text.size()));
        for (const ProgramFunctionEntry &entry : indexProgramFunctions(copy, nullptr))
            positions.push_back(entry.position);
        made = ProgramCompiler::compileFunctions(std::u16string(text), positions);
    } else {
        made = ProgramCompiler::compileProgram(std::u16string(text));
    }
    // Stored only after compiling, so a compile that throws leaves no entry and the next request
    // tries again.
    map.emplace(std::u16string(text), made);
    return made;
}

size_t CompiledProgramSet::programCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    return programs_.size() + functions_.size();
}

size_t CompiledProgramSet::nodeCount()
{
    std::lock_guard<std::mutex> lock(mutex_);
    size_t count = 0;
    for (const auto &entry : programs_)
        count += entry.second->nodeCount();
    for (const auto &entry : functions_)
        count += entry.second->nodeCount();
    return count;
}

void CompiledProgramSet::clear()
{
    std::lock_guard<std::mutex> lock(mutex_);
    programs_.clear();
    functions_.clear();
}
