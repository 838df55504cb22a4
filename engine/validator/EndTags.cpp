// End tags, server-side code collapsed inside tags, and the configuration
// programs attached to the records of the current tag.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/CfgStoreW.h"
#include "engine/config/ValueIds.h"
#include "engine/interpreter/InterpreterW.h"
#include "engine/model/DeferredLocation.h"
#include "engine/model/ResultClass.h"
#include "engine/model/StructureStoreW.h"
#include "engine/validator/TextComparisons.h"
#include "platform/TextCase.h"
#include "util/ExceptionSite.h"
#include "util/JXNodeClassW.h"
#include "util/StrStoreWView.h"
#include "util/TextTests.h"

#include <memory>
#include <string>

namespace {

constexpr uint32_t kCheckNesting = 0x1;            // word 1000
constexpr uint32_t kIgnoreTextInPercents = 0x10;   // word 1000
constexpr uint32_t kCollapseAsp = 0x100;           // word 1000
constexpr uint32_t kCollapsePhp = 0x4000;          // word 1000
constexpr uint32_t kRequireLowercaseTags = 0x80000; // word 1000
constexpr uint32_t kColdFusion = 0x200000;         // word 1000
constexpr uint32_t kIgnoreTagsWithColons = 0x8000; // word 1021
constexpr int kServerBlocksCounter = 1;
constexpr int kNodeInsideAsp = 0x2;
// Mark mode of a whole token.
constexpr int kMarkToken = 3;

const char16_t *textOf(const StrStoreW &s)
{
    return s.getString() ? s.getString() : u"";
}

bool startsWithNoCase(const StrStoreW &s, const char16_t *prefix)
{
    return compareIgnoreCaseNW(textOf(s), prefix, std::char_traits<char16_t>::length(prefix)) == 0;
}

}

// Replaces blocks of server code in the token by short markers, so that their content is not taken
// for markup. collapsedInTag starts anew for each tag, while collapsedBlocks runs on across calls.
void ValEngineClassW::collapseServerCode()
{
    collapsedInTag = 0;
    const uint32_t word = optionWord(ID_CFG_VALIDATOR_FLAGS40_WORD);
    // Most tags hold no opening of any block: one look at their units spares
    // a search for each kind. The markers put in add none of these units.
    bool hasLess = false, hasAmpersand = false, hasHash = false;
    for (const char16_t c : textView(token)) {
        hasLess |= c == u'<';
        hasAmpersand |= c == u'&';
        hasHash |= c == u'#';
    }
    auto collapse = [&](const char16_t *open, const char16_t *close, const char16_t *marker, unsigned mode) {
        // The first unit of the opening picks the flag, and whatever is neither "<" nor "&" falls
        // to the hash flag. A new kind of block that opens with another unit needs a flag of its
        // own, or it would be skipped whenever the tag has no "#".
        if (!(open[0] == u'<' ? hasLess : open[0] == u'&' ? hasAmpersand : hasHash))
            return 0;
        const int replaced = replaceDelimitedSegments(&token, open, close, marker, mode);
        // The two counters measure different things: with three "<%" blocks and one "<?" block
        // replaced in a tag, collapsedBlocks rises by 2, one for each kind, and collapsedInTag
        // reaches 4.
        if (replaced > 0) {
            ++collapsedBlocks;
            collapsedInTag += replaced;
        }
        return replaced;
    };
    if (word & kIgnoreTextInPercents) {
        const int blocks = collapse(u"<%", u"%>", (word & kCollapseAsp) ? u"!ASP!" : u"", 1);
        // The result's counter takes the number of blocks, not one for each tag, and is left alone
        // when the result has no counter at that index.
        if (blocks > 0 && result && kServerBlocksCounter < int(result->counters.getCount()))
            result->counters[kServerBlocksCounter] += blocks;
    }
    // Sets the same state bit as notePhpBlock, so PHP found inside a tag counts like PHP found
    // between tags.
    if ((word & kCollapsePhp) && collapse(u"<?", u"?>", u"!PHP!", 5) > 0) {
        AddComment(220, nullptr, 0);
        engineState |= ENGINE_PHP_SEEN;
    }
    if (mivaFlag && collapse(u"&[", u"]", u"!MIVA!", 1) > 0)
        AddComment(224, nullptr, 0);
    if (word & kColdFusion)
        collapse(u"#", u"#", u"!CF!", 11);
}

// Dissects the token, reports whatever follows the name, cuts the first record down to the bare
// name, looks for the open element it closes, records the end tag, runs the element's closing
// program and finally reports a missing start tag or wrong nesting. Faults in the markup are
// printed and still return true; false means that there is no structure store, or that the
// dissection or a store operation failed.
bool ValEngineClassW::ValidateEndTag()
{
    try {
        StructureStoreW *store = structureStore();
        if (!store)
            return false;
        if (!dissectTag(1, 1))
            return false;
        if (tags.recordCount < 1) {
            // "</>" read as an empty element's slash was reported as such.
            if (!tags.record(0)->emptyElement)
                PrintError(88, &currentLocation, nullptr, nullptr, 0, 0, nullptr);
            return true;
        }
        TagDisClassW &first = *tags.record(0);
        if (optionFlag(ID_CFG_VALIDATOR_FLAGS250, kIgnoreTagsWithColons) && first.containsChar(u':'))
            tags.flags |= TagDisArrayW::kNameHasColon;

        DeferredLocation at(&token, kMarkToken);
        // Three shapes of the first record are told apart. If the dissection has cut the slash
        // already, it is put back for the message. If the record is the slash alone, the name
        // stands in the next record: "</ div>" is joined to "/div" and reported as 73, and "</ div
        // class>" gets 72 as well for its third record. Otherwise the record is slash and name
        // together, and any value or further record is reported as 72.
        if (endTagNameCut) {
            if (tags.recordCount > 1 || first.hasValue)
                PrintError(72, &at.get(), (u"/" + std::u16string(textView(first))).c_str(), nullptr, 0, 0, nullptr);
        } else if (first.getStringLength() == 1) {
            if (tags.recordCount > 1) {
                TagDisClassW &second = *tags.record(1);
                first.appendWithLoc(second);
                PrintError(73, &at.get(), textOf(first), nullptr, 0, 0, nullptr);
                if (second.hasValue || tags.recordCount > 2)
                    PrintError(72, &at.get(), textOf(first), nullptr, 0, 0, nullptr);
            }
        } else if (tags.recordCount > 1 || first.hasValue) {
            PrintError(72, &at.get(), textOf(first), nullptr, 0, 0, nullptr);
        }
        // The element name, with its locations, unless the dissection cut it
        // so already.
        if (!endTagNameCut && first.hasLocationData()) {
            // Cut through a kept copy rather than one made for every end
            // tag; the record keeps its numbers, as a cut in place does (the
            // cut starts the copy with none).
            first.getStringWithLoc(endTagName, first.getString() + 1, nullptr, false);
            if (const IntStoreW *numbers = first.numbers())
                endTagName.ensureNumbers() = *numbers;
            static_cast<StrStoreExW &>(first) = endTagName;
        } else if (!endTagNameCut) {
            // The name is copied out first because the view points into the very record that is
            // overwritten next.
            const std::u16string name(textView(first).substr(1));
            first.setStringAndStringLength(name.c_str(), int(name.size()));
        }
        // Points into the record's own text, so it has to be taken after the cut above.
        const char16_t *name = textOf(first);
        // "</>" and "</ >" name no element: nothing to close, and reported
        // as the same text read as an empty element's slash is.
        if (first.getStringLength() == 0) {
            PrintError(88, &at.get(), nullptr, nullptr, 0, 0, nullptr);
            return true;
        }

        // Several outcomes have to be kept apart: kFailed gives up, kNone means that no open
        // element has this name, and any other negative value stands for an implied outer element
        // that has no component. That is why found and open >= 0 are tested separately below.
        const int open = store->getOpenTagComponent(name, StructureStoreTagRangeClass::kIncludeLast);
        if (open == StructureStoreW::kFailed)
            return false;
        const bool found = open != StructureStoreW::kNone;

        const uint32_t word = optionWord(ID_CFG_VALIDATOR_FLAGS40_WORD);
        if (word & kRequireLowercaseTags) {
            bool exempt = (tags.flags & TagDisArrayW::kNameHasColon) ||
                          ((word & kColdFusion) && startsWithNoCase(first, u"cf"));
            if (!exempt) {
                const JXNodeClassW *node = store->getCurrentNode();
                const JXNodeStringW *nodeName = node ? node->getName() : nullptr;
                // The name is also exempt when the current node is an element of the same name,
                // ignoring case, that carries the kNodeInsideAsp mark.
                exempt = node && node->getKind() == JXNodeClassW::KindElement &&
                         (node->callerValue & kNodeInsideAsp) && nodeName &&
                         compareIgnoreCaseCountedW(nodeName->getString(), nodeName->getStringLength(), textOf(first),
                                                   first.getStringLength()) == 0;
            }
            // Markers such as "!ASP!" hold capitals themselves, so a name with collapsed code in
            // it must not be reported for those.
            if (!exempt && !(first.getFlagWord() & TagDisClassW::kNoCaseRule) && hasUppercaseOutsideMarkers(name))
                PrintError(315, &at.get(), name, nullptr, 0, 0, nullptr);
        } else if (found && open >= 0 && startsWithNoCase(first, u"jsp:")) {
            // Reached when lowercase names are not required. JSP names are case-sensitive, so the
            // exact spelling of the start tag is compared: "jsp:usebean" against an opened
            // "jsp:useBean" is reported as 461.
            const StrStoreW *started = store->getComponentName(open, 0, 0);
            if (started && textView(*started) != textView(first))
                PrintError(461, &at.get(), name, textOf(*started), 0, 0, nullptr);
        }
        if (first.emptyElement)
            PrintError(313, &at.get(), name, nullptr, 0, 0, nullptr);

        // The end tag is recorded whether or not it matched an element. The record refers to the
        // name by pointer, so the name must have its final form by now.
        StructureNewComponent record;
        record.kind = StructureStoreW::KindEndTag;
        record.name = &first;
        const int endTag = store->addNewComponentEx(record);
        if (endTag == StructureStoreW::kFailed)
            return false;
        // closeProgramRecord is the choice made by runTagPrograms. Stored under IntRecord, it is
        // what the lookup of a closing program further down reads from the component concerned.
        if (tagComponent >= 0 &&
            store->setComponentInt(tagComponent, StructureStoreW::IntRecord, closeProgramRecord, 0, 0) ==
                StructureStoreW::kFailed)
            return false;
        // An implied outer element (opened for a fragment) has no component:
        // the end tag has closed it in the structure, and there is nothing
        // more to update or check.
        if (found && open < 0)
            return true;
        if (found)
            lastClosedElement = open;

        // An end tag without an open element falls back on the last component of that name, so the
        // closing program can run for it too. If there is none, the record stays -1 and no program
        // is looked up.
        const int concerned = found ? open : store->findLastComponentNamed(name);
        const int record3 = concerned >= 0 ? store->getComponentInt(concerned, StructureStoreW::IntRecord, 0, 0) : -1;
        if (record3 >= 0 && cfgStore) {
            const StrStoreW *program = cfgStore->GetStringRef(CFG_TABLE_TAGS, 0, record3, 2);
            if (program && program->getStringLength()) {
                // The program may change the token.
                at.get();
                if (!runProgramText(program, program, PROGRAM_TAG_NAME_CLOSE))
                    reportProgramFailure(309, programErrors, record3, nullptr, &at.get());
            }
        }

        if (!found) {
            // The kind tells the message why nothing was open: 2 when no earlier node has the
            // name, 1 when the one found has children, 3 when it has none and the last component
            // of that name has form 2, and 0 for the rest.
            int kind = 0;
            const JXNodeClassW *node = store->findPreviousNodeNamed(name);
            if (!node) {
                kind = 2;
            } else if (node->childCount() > 0) {
                kind = 1;
            } else {
                const int last = store->findLastComponentNamed(name);
                kind = last >= 0 && store->getComponentInt(last, StructureStoreW::IntForm, 0, 0) == 2 ? 3 : 0;
            }
            PrintError(75, &at.get(), name, nullptr, kind, 0, nullptr);
            return true;
        }

        // From here on open is a real component, since the unmatched and the implied case have
        // both returned. The element is marked closed and linked to the component of its end tag.
        if (store->setComponentInt(open, StructureStoreW::IntClosed, 1, 0, 0) == StructureStoreW::kFailed ||
            store->setComponentInt(open, StructureStoreW::IntEndTag, endTag, 0, 0) == StructureStoreW::kFailed)
            return false;
        if (word & kCheckNesting) {
            const int inner = store->findUnclosedBefore(open, true);
            if (inner == StructureStoreW::kFailed)
                return false;
            // In "<b><i></b>" the end tag closes b while i is still unclosed, so 74 names i with
            // its line and i is marked as misnested. An unclosed element of the same name is not
            // reported.
            if (inner != StructureStoreW::kNone && store->compareComponentNames(inner, open, false, 0) != 0) {
                const StrStoreW *innerName = store->getComponentName(inner, 0, 0);
                PrintError(74, &at.get(), name, innerName ? textOf(*innerName) : u"", store->getComponentLine(inner, 0),
                           0, nullptr);
                if (store->setComponentInt(inner, StructureStoreW::IntMisnested, 1, 0, 0) == StructureStoreW::kFailed)
                    return false;
            }
        }
        return true;
    } catch (...) {
        rethrowAtSite(u"2011041125");
    }
}

// Runs the enabled programs of one group: 1 for the tag, 2 for its attributes, 4 for its value
// types. The bits are tested in this order and one branch is taken, so 3 runs just the tag
// programs. A program that fails is reported and the loop goes on with the next record.
void ValEngineClassW::runTagPrograms(int which)
{
    try {
        if (!cfgStore)
            return;
        // The tag's place for a failure, taken before the first program runs
        // (many calls run none).
        SpecificLocationW at;
        const SpecificLocationW *place = nullptr;
        bool placed = false;
        auto run = [&](const StrStoreW *program, unsigned type) {
            // The place is worked out once, at the first program that really runs, and reused for
            // later failures, as a program may have changed the records by then.
            if (!placed) {
                placed = true;
                if (tags.recordCount > 0 && tags.storedRecord(0))
                    tags.storedRecord(0)->getLocation(at, 0, kMarkToken);
                place = at.line >= 0 ? &at : nullptr;
            }
            return runProgramText(program, program, type);
        };

        if (which & 1) {
            closeProgramRecord = -1;
            for (unsigned i = 0; i < matchedTags.getCount(); ++i) {
                const int r = matchedTags[i];
                // The first matched record whose slot 6 is 1 supplies the closing program. This is
                // tested before the check of slot 4, so a record whose opening program is switched
                // off can still be chosen. If records 12, 30 and 41 match and 30 and 41 have the
                // slot set, 30 is kept.
                if (cfgStore->GetSlot(CFG_TABLE_TAGS, 0, r, 6) == 1 && closeProgramRecord < 0)
                    closeProgramRecord = r;
                if (cfgStore->GetSlot(CFG_TABLE_TAGS, 0, r, 4) != 1)
                    continue;
                const StrStoreW *program = cfgStore->GetStringRef(CFG_TABLE_TAGS, 0, r, 1);
                if (!program || program->getStringLength() == 0)
                    continue;
                if (!run(program, PROGRAM_TAG_NAME))
                    reportProgramFailure(305, programErrors, r, nullptr, place);
            }
            // Written even when the value is -1, so the component does not keep a record from an
            // earlier run.
            StructureStoreW *store = structureStore();
            if (store && tagComponent >= 0)
                store->setComponentInt(tagComponent, StructureStoreW::IntRecord, closeProgramRecord, 0, 0);
        } else if (which & 2) {
            for (unsigned i = 0; i < distinctAttributes.getCount(); ++i) {
                const int a = distinctAttributes[i];
                if (cfgStore->GetSlot(CFG_TABLE_ATTRIBUTES, 0, a, 4) != 1)
                    continue;
                const StrStoreW *program = cfgStore->GetStringRef(CFG_TABLE_ATTRIBUTES, 0, a, 2);
                if (!program || program->getStringLength() == 0)
                    continue;
                const char16_t *attribute = cfgStore->GetName(CFG_TABLE_ATTRIBUTES, 0, a);
                // The current attribute's name and its index in the tag are set before the program
                // starts, so that it works on the attribute its record belongs to.
                attributeName.setString(attribute ? attribute : u"");
                attributeIndex = tags.findTagDisByName(textOf(attributeName), 1);
                if (!run(program, PROGRAM_ATTRIBUTE))
                    reportProgramFailure(310, programErrors, a, nullptr, place);
            }
        } else if (which & 4) {
            for (unsigned i = 0; i < matchedValueTypes.getCount(); ++i) {
                const int a = matchedValueTypes[i];
                // The columns differ by table: the switch is slot 2 here but slot 4 for tags and
                // attributes, and the program text is in column 0 here, 1 for tags and 2 for
                // attributes.
                if (cfgStore->GetSlot(CFG_TABLE_VALUE_TYPES, 0, a, 2) != 1)
                    continue;
                // The store's own text is the program's skip-cache key: a
                // program a document replaced has another.
                const StrStoreW *program = cfgStore->GetStringRef(CFG_TABLE_VALUE_TYPES, 0, a, 0);
                if (!program || program->getStringLength() == 0)
                    continue;
                if (!run(program, PROGRAM_ATTRIBUTE_VALUE))
                    reportProgramFailure(430, programErrors, a, nullptr, place);
            }
        }
    } catch (...) {
        rethrowAtSite(u"2011041128");
    }
}
