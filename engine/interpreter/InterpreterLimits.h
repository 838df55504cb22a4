// The bounds that keep a configuration program (outside input) from running,
// nesting or growing without end, and the errors that report them. Real
// configuration programs stay far below every bound.
#pragma once

#include <chrono>

namespace interpreter_limits {

// Statements one program run may execute (nested runs and the configuration
// functions they call share the count).
constexpr long long kMaxStatementsPerRun = 2000000;
// Time one program run may take: the statement bound alone would let a loop
// of heavy statements (long argument lists, long skipped blocks, long texts)
// run for hours. The statements decide; the time is a guard far beyond
// them (a run of the whole statement bound takes about a second on a
// loaded machine), so that a verdict does not depend on the machine: a
// slow one, or a build with sanitizers, stops where a fast one stops.
constexpr int kMaxRunSeconds = 60;
// Statements and time that all program runs of one document may take
// together (from one resetForDocument to the next): a program that runs into
// the bounds of a run on every tag would otherwise cost hours for a page.
// As for a run, the time is the far outer guard, about ten times what the
// whole statement budget takes on a loaded machine.
constexpr long long kMaxStatementsPerDocument = 50000000;
constexpr int kMaxDocumentSeconds = 600;
// Levels of statements, blocks, expressions and variable references that may
// be open at once.
constexpr int kMaxNestingDepth = 1000;
// Configuration functions that may be running at once.
constexpr int kMaxCallDepth = 250;
// Highest index an array element may be stored at.
constexpr int kMaxArrayIndex = 65535;
// Longest text an expression may build.
constexpr unsigned kMaxTextLength = 16u * 1024 * 1024;
// Characters the texts of an expression may hold at once over all its
// nesting levels (texts in the interpreter's pooled buffers), checked when a
// text longer than kHeldTextCheckFrom is made.
constexpr unsigned long long kMaxHeldText = 4ull * kMaxTextLength;
constexpr unsigned kHeldTextCheckFrom = 16384;
// Bytes the programs may store in variables between two document resets
// (an estimate: text, value slots and symbols).
constexpr unsigned long long kMaxStoredBytes = 64ull * 1024 * 1024;

enum : int {
    ERROR_TOO_MANY_STATEMENTS = 2026122601,
    ERROR_CALLS_TOO_DEEP = 2026122602,
    ERROR_NESTED_TOO_DEEP = 2026122603,
    ERROR_ARRAY_INDEX = 2026122604,
    ERROR_TEXT_TOO_LONG = 2026122605,
    ERROR_VARIABLES_TOO_BIG = 2026122606,
    ERROR_RUN_TOO_LONG = 2026122607,
    ERROR_TOO_MUCH_TEXT_HELD = 2026122608,
    ERROR_DOCUMENT_BUDGET_SPENT = 2026122609,
};

// The bounds of runs in force in an interpreter; tests shorten them.
struct RunBounds {
    long long statementsPerRun = kMaxStatementsPerRun;
    std::chrono::milliseconds timePerRun = std::chrono::seconds(kMaxRunSeconds);
    long long statementsPerDocument = kMaxStatementsPerDocument;
    std::chrono::milliseconds timePerDocument = std::chrono::seconds(kMaxDocumentSeconds);
};

}
