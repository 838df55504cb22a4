// The built-ins of InterpreterW that reach outside the document: playing a
// sound, random numbers, the process priority, writeFile (which writes
// nothing) and the link check program's runLinkCheckProgramForTags.
#include "engine/interpreter/InterpreterW.h"

#include "engine/interpreter/BuiltInSources.h"
#include "engine/interpreter/InterpreterEngine.h"
#include "platform/FileSystem.h"
#include "platform/Folders.h"
#include "platform/Process.h"
#include "platform/ProcessPriority.h"
#include "platform/Sound.h"
#include "util/ErrorStoreW.h"
#include "util/ExceptionSite.h"

#include <cstdint>
#include <string>

namespace {

enum : int { ID_JOB_FLAGS = 2000 };
constexpr unsigned kJobSilent = 0x40000000;

// One draw of a splitmix64 generator from the seed: a number from 0 to
// 2^31 - 1 that only the seed decides.
int drawFromSeed(uint64_t seed)
{
    // Without the added constant a seed of 0 would stay 0 through the shifts and multiplications
    // below.
    uint64_t z = seed + 0x9e3779b97f4a7c15ull;
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
    z ^= z >> 31;
    // Keeps the upper 31 of the 64 bits, so the int cannot be negative and the remainder taken in
    // random cannot be either.
    return int(z >> 33);
}

}

// Returns 1 when the sound was started or the job is silent, and 0 otherwise. The silent test
// comes before the file test, so a silent job gets 1 even for a file that does not exist.
int InterpreterW::playSound(ErrorStoreW &, const StrStoreW &file, int flags)
{
    try {
        // The silent option is the job's.
        if (!engine)
            return 0;
        if (handleFlag(engine->jobHandle(), ID_JOB_FLAGS, kJobSilent) == 1)
            return 1;
        // A store without a string is treated as an empty name, which the next test turns away.
        const char16_t *name = file.getString() ? file.getString() : u"";
        if (!*name || !fileExists(name))
            return 0;
        // Bit 2 hands the file to a separate player process next to the executable, and 1 then
        // means that the process was started. The name is its one argument; the flags are not
        // passed on.
        if (flags & 2) {
            std::u16string folder = executableFolder();
            if (folder.empty())
                return 0;
            // A name that starts with "-" would reach the player as an option.
            std::u16string argument = name[0] == u'-' ? u"./" + std::u16string(name) : std::u16string(name);
            return startDetached(folder + u"/chimerun", {argument}) ? 1 : 0;
        }
        // SND_FILENAME makes the name a path and not a system sound's alias. SND_NODEFAULT keeps
        // the default sound from being played when the file cannot be.
        return PlaySoundW(name, 0, unsigned(flags) | SND_FILENAME | SND_NODEFAULT) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041265");
    }
}

// The result lies between 0 and n - 1. A negative n files an error, while 0 quietly gives 0, since
// a remainder by 0 is undefined.
int InterpreterW::random(ErrorStoreW &errors, int n)
{
    if (n < 0) {
        errors.setError(2005081901, u"argument must be non-negative for random()");
        return 0;
    }
    if (n == 0)
        return 0;
    // Seeded anew with the time in seconds: calls within one second agree.
    auto seconds = std::chrono::duration_cast<std::chrono::seconds>(wallNow().time_since_epoch()).count();
    // With n = 5, a draw of 17 gives 2.
    return drawFromSeed(uint64_t(seconds)) % n;
}

template <class S>
int InterpreterW::processPlaySound(S &s)
{
    try {
        const char16_t *context = u" for playSound()";
        if (!s.open(context))
            return 0;
        PooledToken file(*this);
        s.string(file.text());
        if (s.failed())
            return 0;
        int flags = 0;
        if (s.nextIsComma()) {
            flags = s.integer();
            if (s.failed())
                return 0;
        }
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return playSound(s.errors(), file.text(), flags);
    } catch (...) {
        rethrowAtSite(u"2011041265");
    }
}

// readIntegers opens the call and fills n but leaves the closing parenthesis, so close has to
// follow here.
template <class S>
int InterpreterW::processRandom(S &s)
{
    try {
        const char16_t *context = u" for random()";
        int n = 0;
        if (!readIntegers(s, context, &n, 1))
            return 0;
        s.close(context);
        if constexpr (!S::kRuns)
            return 0;
        return random(s.errors(), n);
    } catch (...) {
        rethrowAtSite(u"2011041267");
    }
}

template <class S>
int InterpreterW::processSetPriority(S &s)
{
    try {
        const char16_t *context = u" for setPriority()";
        int level = 0;
        if (!readIntegers(s, context, &level, 1))
            return 0;
        // Levels run from 1 to 3. The test has to stand before the table is used, where level - 1
        // is the index; a level outside the range returns before close.
        if (s.decide(level < 1 || level > 3)) {
            if constexpr (S::kRuns)
                s.errors().setError(98122401, u"invalid priority for setPriority()");
            return 0;
        }
        bool set = false;
        if constexpr (S::kRuns) {
            const ProcessPriority priorities[] = {ProcessPriority::Idle, ProcessPriority::Normal,
                                                  ProcessPriority::High};
            // Level 1 selects Idle, 2 Normal and 3 High. The answer is 1 only if the platform call
            // reports success, and stays 0 when the source does not run.
            set = setProcessPriority(priorities[level - 1]);
        }
        s.close(context);
        return set ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041289");
    }
}

// Name, text and an optional integer are read and dropped. The answer is 1 as soon as the call
// closes properly, so a script goes on as if the write had succeeded.
template <class S>
int InterpreterW::processWriteFile(S &s)
{
    try {
        const char16_t *context = u" for writeFile()";
        if (!s.open(context))
            return 0;
        PooledToken name(*this);
        PooledToken text(*this);
        s.string(name.text());
        if (!s.comma(context))
            return 0;
        s.string(text.text());
        if (s.failed())
            return 0;
        if (s.nextIsComma()) {
            s.integer();
            if (s.failed())
                return 0;
        }
        return s.close(context) ? 1 : 0;
    } catch (...) {
        rethrowAtSite(u"2011041272");
    }
}

template <class S>
int InterpreterW::processRunLinkCheckProgramForTags(S &s)
{
    try {
        // Tested before the first token of the call is read, so a program of another type gets the
        // refusal's result with its arguments unread.
        if (!s.allowed(programTypeIn(PROGRAM_LINK_CHECK)))
            return refuseProgramType(s.errors(), u"runLinkCheckProgramForTags()");
        // No link check program ever runs: the tags are read and nothing
        // is done with them.
        const char16_t *context = u" for runLinkCheckProgramForTags()";
        if (!s.open(context))
            return 0;
        PooledToken tag(*this);
        // At least one tag is required, since the first read comes before the comma test. One
        // buffer serves for all tags because none is kept.
        do {
            s.string(tag.text());
            if (s.failed())
                return 0;
        } while (s.nextIsComma());
        s.close(context);
        return 0;
    } catch (...) {
        rethrowAtSite(u"2011041268");
    }
}

ZEL_INTEGER_BUILTIN(processPlaySound);
ZEL_INTEGER_BUILTIN(processRandom);
ZEL_INTEGER_BUILTIN(processSetPriority);
ZEL_INTEGER_BUILTIN(processWriteFile);
ZEL_INTEGER_BUILTIN(processRunLinkCheckProgramForTags);
