// CompiledProgramSet: the compiled forms of program texts (CompiledProgram.h),
// one per distinct text, and of functions texts with their functions. A
// configuration keeps one, filled when it is loaded (every program of its
// records and strings and its functions text); an interpreter keeps one of
// its own for texts that are not the configuration's (a developer tool's
// program, the engine's default programs, a text a program set at run time).
//
// Programs are shared: whoever runs one holds it, so that a set may drop
// programs while one of them runs. Lookups and compiles lock the set; a
// configuration's set is shared by the jobs that use the configuration.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace compiled {
class Program;
struct Function;
}

class CompiledProgramSet {
public:
    using ProgramPtr = std::shared_ptr<const compiled::Program>;

    // limit: the programs kept before the set starts afresh (0: no limit).
    explicit CompiledProgramSet(size_t limit = 0);
    CompiledProgramSet(const CompiledProgramSet &) = delete;
    CompiledProgramSet &operator=(const CompiledProgramSet &) = delete;
    ~CompiledProgramSet();

    // The compiled program of the text, compiled now when the set has none.
    ProgramPtr program(std::u16string_view text);
    // The program of the text when the set has one; else null.
    ProgramPtr find(std::u16string_view text);
    // The compiled functions text (every definition the function index finds
    // compiled), compiled now when the set has none.
    ProgramPtr functions(std::u16string_view text);
    // The function of a functions program whose name ends at position,
    // compiled now when it was not indexed; null when position is not inside
    // the text.
    const compiled::Function *function(const compiled::Program &functions, uint32_t position);

    size_t programCount();
    size_t nodeCount();
    void clear();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::u16string_view text) const { return std::hash<std::u16string_view>()(text); }
    };
    using Map = std::unordered_map<std::u16string, std::shared_ptr<compiled::Program>, Hash, std::equal_to<>>;
    ProgramPtr lookup(Map &map, std::u16string_view text, bool functions);

    size_t limit_;
    std::mutex mutex_;
    Map programs_;
    Map functions_;
};
