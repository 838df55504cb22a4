// Numbered programs that keep document-wide bookkeeping about navigation:
// access keys (19), tab order (31) and the order of headings (46, and the
// step from one heading to the next, 90). Their
// state is in the symbol store (cleared per document) and, for access keys,
// in the engine's table of keys used.
#include "engine/interpreter/NumberedPrograms.h"

#include "engine/interpreter/InterpreterEngine.h"
#include "engine/interpreter/ProgramTexts.h"
#include "engine/model/StructureStoreW.h"
#include "platform/NumberText.h"
#include "platform/TextCase.h"
#include "util/ErrorStoreW.h"

namespace {

// The serial of the current tag's structure component: a tag run through
// several attribute programs is examined once. -1 without a structure.
int currentTagSerial(ProgramRun &run)
{
    const StructureStoreW *store = run.structure();
    const int serial = store ? store->findLastComponentNamed(nullptr) : -1;
    return serial >= 0 ? serial : -1;
}

// True when the tag was examined already; otherwise notes it as examined.
bool examinedAlready(ProgramRun &run, const char16_t *symbol)
{
    const int serial = currentTagSerial(run);
    if (serial < 0)
        return false;
    SymbolValueStoreW &symbols = run.in.getSymbols();
    int32_t last = -1;
    if (symbols.getSymbolValueInt(&last, symbol, 0) && last == serial)
        return true;
    symbols.addSymbolValueEx(symbol, int32_t(serial), 0, 0);
    return false;
}

const char16_t *const kHeadingUsed[] = {u"h1tagused", u"h2tagused", u"h3tagused",
                                        u"h4tagused", u"h5tagused", u"h6tagused"};

}

int numbered_programs::accessKeys(ProgramRun &run)
{
    SymbolValueStoreW &symbols = run.in.getSymbols();
    if (run.count(u"accesskeyusedmsg") == 1)
        run.file(MSG_COMMENT,
                 u"This document uses accesskeys. It is important to be aware of the limitations and problems with "
                 u"accesskeys. These problems include conflicting keystroke combinations between user agents and "
                 u"other technologies (such as screen reading software), as well as issues with discoverability (how "
                 u"to alert users to the accesskeys).",
                 1, 2008060900);
    const int index = run.attribute(u"accesskey");
    if (index <= 0 || run.errors.hasError() || examinedAlready(run, u"accesskeyattprogramlastnodeprocessed"))
        return 0;
    const std::u16string key = run.value(index);
    const int c = key.empty() ? 0 : int(toUpperW(key[0]));
    // An engine without a key table has every key tracked by its value.
    const unsigned char *table = run.engine->accessKeyTable();
    const bool inTable = table && c >= 1 && c <= 255;
    const bool used = inTable ? table[c] != 0
                              : symbols.findValueIndex(u"accesskeyusedarray", key.c_str(), true) >= 0;
    if (used) {
        if (run.count(u"accesskeyusederrormsgdisplayedfor" + key) == 1)
            run.fileAtAttribute(MSG_ERROR, index, programText(ProgramText::AccessKeyRepeated, {key}));
    } else if (inTable) {
        run.engine->setAccessKeyUsed(c);
    } else {
        symbols.addSymbolValueEx(u"accesskeyusedarray", key.c_str(), 0, -1);
    }
    return 0;
}

int numbered_programs::tabOrder(ProgramRun &run)
{
    const int index = run.attribute(u"tabindex");
    if (index <= 0 || run.errors.hasError() || examinedAlready(run, u"tabindexattprogramlastnodeprocessed"))
        return 0;
    const std::u16string value = run.value(index);
    SymbolValueStoreW &symbols = run.in.getSymbols();
    if (symbols.findValueIndex(u"tabindexusedarray", value.c_str(), true) < 0)
        symbols.addSymbolValueEx(u"tabindexusedarray", value.c_str(), 0, -1);
    else if (run.count(u"tabindexusederrormsgdisplayedfor" + value) == 1)
        run.fileAtAttribute(MSG_WARNING, index, programText(ProgramText::TabIndexRepeated, {value}));
    return 0;
}

int numbered_programs::headingOrder(ProgramRun &run)
{
    const std::u16string name = run.tagName();
    if (name.size() != 2 || (name[0] != u'h' && name[0] != u'H') || name[1] < u'1' || name[1] > u'6')
        return 0;
    const int level = name[1] - u'0';
    SymbolValueStoreW &symbols = run.in.getSymbols();
    const bool first = run.count(u"numheadingused") == 1;
    if (level == 1) {
        run.count(u"h1tagused");
        run.count(u"h1tagcount");
        for (int below = 2; below <= 6; ++below)
            symbols.removeSymbol(kHeadingUsed[below - 1]);
        return 0;
    }
    if (level == 2)
        run.count(u"h2tagcount");
    // A document may begin with any heading.
    if (first)
        for (int above = 1; above < level; ++above)
            symbols.addSymbolValueEx(kHeadingUsed[above - 1], int32_t(1), 0, 0);
    run.count(kHeadingUsed[level - 1]);
    for (int below = level + 1; below <= 6; ++below)
        symbols.removeSymbol(kHeadingUsed[below - 1]);
    if (level == 6)
        symbols.removeSymbol(kHeadingUsed[5]);
    bool levelsAbove = true;
    for (int above = 1; above < level; ++above)
        levelsAbove = levelsAbove && symbols.findSymbol(kHeadingUsed[above - 1], nullptr, nullptr);
    if (!levelsAbove && !symbols.findSymbol(u"hxstylemessage", nullptr, nullptr))
        run.count(u"hxstylemessage");
    return 0;
}

// A heading is at most one level deeper than the heading before it (the
// first heading of a document may be of any level).
int numbered_programs::headingLevelStep(ProgramRun &run)
{
    const std::u16string name = run.tagName();
    if (name.size() != 2 || (name[0] != u'h' && name[0] != u'H') || name[1] < u'1' || name[1] > u'6')
        return 0;
    const int level = name[1] - u'0';
    SymbolValueStoreW &symbols = run.in.getSymbols();
    int32_t previous = 0;
    if (!symbols.getSymbolValueInt(&previous, u"zelheadinglevel", 0))
        previous = 0;
    symbols.addSymbolValueEx(u"zelheadinglevel", int32_t(level), 0, 0);
    if (previous > 0 && level > previous + 1)
        run.fileAtTag(MSG_ERROR, programText(ProgramText::HeadingSkipsLevel,
                                             {name, u"h" + std::u16string(1, char16_t(u'0' + previous)),
                                              u"h" + std::u16string(1, char16_t(u'0' + previous + 1))}));
    return 0;
}
