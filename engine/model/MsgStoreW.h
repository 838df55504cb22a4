// MsgStoreW: the messages of one result. Every message of a run, whoever
// made it, is filed here; the store keeps it (in presentation order) or
// suppresses it by the engine's output options and limits, counts the kept
// ones per kind and answers the per-message queries of the library
// interface. It also holds the built-in CSS property reference that explains
// invalid CSS values.
//
// Owned by its ResultClass. The store owns every message it was handed,
// kept, suppressed or refused (a refused one is destroyed at once), and the
// reference records; the engine link is not owned.
#pragma once

#include "engine/model/SingleMsgStoreW.h"
#include "util/PointerArrayManagerW.h"

#include <memory>
#include <string>
#include <unordered_set>

class MsgStoreCSSClass;
class MsgStoreEngineLink;
class StrStoreW;

class MsgStoreW {
public:
    // The option words and limits the filing reads.
    static constexpr int kOutputFlags = 1001;
    static constexpr int kValidatorFlags250 = 1021;
    static constexpr int kMaxErrors = 4001;
    static constexpr int kMaxWarnings = 4002;

    MsgStoreW();
    MsgStoreW(const MsgStoreW &) = delete;
    MsgStoreW &operator=(const MsgStoreW &) = delete;
    ~MsgStoreW();

    void setEngine(MsgStoreEngineLink *engine) { engine_ = engine; }
    MsgStoreEngineLink *getEngine() const { return engine_; }

    // Takes the message in every case. 1 when it went to the kept or the
    // suppressed list; 0 when it was refused (no engine link, failed
    // insertion) and destroyed, so the caller must drop its pointer. An
    // exception destroys it too.
    int addMessage(SingleMsgStoreW *message);
    // Whether addMessage would let a message of this kind, id and status
    // go whole: hidden by the output options or held back by a limit, with
    // the suppressed list full. A caller that asks first spares building a
    // message nobody will see (a document that repeats one fault millions of
    // times).
    bool dropsWhole(int type, int id, int statusBits) const;
    // Empties both lists and zeroes counts, limit flags, first lines and
    // numbering; the engine link and the CSS reference stay.
    void clear();
    void minimizeMemory();

    // Options bit 1 asks; without it the answer is false.
    bool hasComment(int id, unsigned options) const;
    // A kept warning with this id whose extra text, as it was when filed,
    // equals text exactly (no extra text counts as the empty text).
    bool hasWarningWithText(int id, const char16_t *text, unsigned options) const;
    int getMaxMessageLength() const;

    // Per-message queries, index 1-based into the kept list; -1 when the
    // index names no message.
    int getMessageFlagByIndex(int index) const;
    int getMessageFlag2ByIndex(int index) const;
    int getMessageOptionsByIndex(int index) const;
    // -2 for a message whose kind has no class.
    int getMessageClassByIndex(int index) const;
    // The id the message was filed with: validator messages their number,
    // help comments their comment type, configuration messages the
    // configuration's id (-1 where it gives none).
    int getMessageIdByIndex(int index) const;
    // Null when the index names no message.
    SingleMsgStoreW *getMessageByIndex(int index) const;
    // Lines below -1 change nothing; an index without message raises.
    void SetMessageLine(int index, int line);
    int zeroStub() const { return 0; }

    // Presentation order: negative when a comes first.
    static int compareMessages(const SingleMsgStoreW &a, const SingleMsgStoreW &b);

    unsigned getKeptCount() const { return kept_.getCount(); }
    unsigned getSuppressedCount() const { return suppressed_.getCount(); }
    // The suppressed messages kept: a document with very many faults files
    // far more, and the ones beyond are let go.
    static constexpr unsigned kMaxSuppressed = 10000;
    // 0-based, in arrival order; null outside the list.
    SingleMsgStoreW *getSuppressedMessage(unsigned index) const;
    int getErrorCount() const { return errorCount_; }
    int getWarningCount() const { return warningCount_; }
    int getCommentCount() const { return commentCount_; }
    int getMessageCount() const { return messageCount_; }
    // By MsgClass; 0 for any other class.
    int getCountOfClass(int messageClass) const;
    bool isErrorLimitReached() const { return errorLimitReached_ != 0; }
    bool isWarningLimitReached() const { return warningLimitReached_ != 0; }
    // The smallest line above 0 of a kept error or warning; 0 while none.
    int getFirstErrorLine() const { return firstErrorLine_; }
    int getFirstWarningLine() const { return firstWarningLine_; }

    // The result output's walk over the kept list.
    int getOutputCursor() const { return outputCursor_; }
    void setOutputCursor(int cursor) { outputCursor_ = cursor; }
    // The running numbers of the text form.
    void resetTextNumbering();
    // The next running number of the kind's class; -1 for a kind without one.
    int nextTextNumber(int type);

    // The CSS property reference.
    void buildCSSPropertyTable();
    static MsgStoreCSSClass *addCSSProperty(PointerArrayManagerW *list, const char16_t *name,
                                            const char16_t *css21Syntax, const char16_t *css3Syntax);
    const MsgStoreCSSClass *findCSSProperty(const char16_t *name);
    // "CSS3 shorthand ", "CSS3 ", "shorthand " or null.
    const char16_t *cssPropertyLevelPrefix(const char16_t *name);
    // The text of the invalid-value error for the property, into result.
    void explainInvalidCSSValue(StrStoreW &result, const char16_t *name, unsigned options);

private:
    // Whether a message of the kind (after the warnings-as-errors option),
    // id and status is kept; limitHit says a limit held it back.
    bool keeps(int type, int id, int statusBits, bool &limitHit) const;
    bool keepByOptions(SingleMsgStoreW &message);
    void countKept(const SingleMsgStoreW &message);

    PointerArrayManagerW kept_;
    PointerArrayManagerW suppressed_;
    MsgStoreEngineLink *engine_ = nullptr;
    int errorCount_ = 0;
    int warningCount_ = 0;
    int commentCount_ = 0;
    int messageCount_ = 0;
    int errorLimitReached_ = 0;
    int warningLimitReached_ = 0;
    int firstErrorLine_ = 0;
    int firstWarningLine_ = 0;
    int outputCursor_ = -1;
    int textNumbers_[4] = {};
    // What hasComment and hasWarningWithText look for, so that a printer's
    // question does not walk every kept message.
    std::unordered_set<int> keptCommentIds_;
    std::unordered_set<std::u16string> keptWarningKeys_;
    std::unique_ptr<PointerArrayManagerW> cssReference_;
    const MsgStoreCSSClass *lastCSSProperty_ = nullptr;
};

// Number of messages of a class (1 error, 2 warning, 3 comment, 4 message) in
// a store; 0 without one.
int countMessages(const MsgStoreW *store, int messageClass);
