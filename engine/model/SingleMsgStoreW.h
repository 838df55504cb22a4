// SingleMsgStoreW: one message of a validation run: its kind, number, id,
// text with its leading bracket numbers, location and the bits that steer
// how the message store keeps and orders it. Whoever makes a message (the
// validator's printers, the interpreter, the CSS checker) fills it and hands
// it to MsgStoreW::addMessage, which owns it from then on. A message also
// writes itself in the result output's text form and key form.
#pragma once

#include "util/SpecificLocationW.h"
#include "util/StrStoreW.h"

#include <memory>

class FileStoreW;
class MsgStoreW;

// The kinds a message is stored as (2 is never made).
enum MsgType {
    MSGTYPE_ERROR = 0,
    MSGTYPE_TAGERROR = 1,
    MSGTYPE_WARNING = 3,
    MSGTYPE_TAGWARNING = 4,
    MSGTYPE_COMMENT = 5,
    MSGTYPE_MESSAGE = 6,
};

// What the library interface reports a kind as.
enum MsgClass {
    MSGCLASS_ERROR = 1,
    MSGCLASS_WARNING = 2,
    MSGCLASS_COMMENT = 3,
    MSGCLASS_MESSAGE = 4,
};

// Status bits.
enum : int {
    MSGSTATUS_UNLIMITED = 0x1,     // not held back by the error and warning limits
    MSGSTATUS_DEFAULT_TEXT = 0x2,  // filed with a default text
    MSGSTATUS_KEEP = 0x4,          // kept even when the output options hide its kind
    MSGSTATUS_COMMENT_FIRST = 0x8, // among comments, before those without it
    MSGSTATUS_FIRST = 0x10,        // before every message without it
};

// The output forms of formatText.
enum : int {
    MSGFORM_TEXT = 1,
    MSGFORM_KEYS = 2,
    MSGFORM_RESET_NUMBERING = 3,
};

// The class of a kind, -1 for a kind without one.
int messageClassOfType(int type);

class SingleMsgStoreW {
public:
    // A source line is listed in a report up to this many characters and the
    // marker under it reaches no further: a page of one long line must not
    // turn every message into a copy of the page.
    static constexpr int kMaxListedChars = 4000;

    explicit SingleMsgStoreW(MsgStoreW *owner);
    SingleMsgStoreW(const SingleMsgStoreW &) = delete;
    SingleMsgStoreW &operator=(const SingleMsgStoreW &) = delete;
    ~SingleMsgStoreW();

    // Copies the location when one is given (else it stays), stores number,
    // id, type and text and reads the text's bracket numbers. A text the
    // configuration may write as a list of languages is given as its chosen
    // variant (engine/interpreter/LanguageText.h).
    void set(const SpecificLocationW *location, int sequenceNumber, int id, int type, const StrStoreW *text);
    void setFromText(const SpecificLocationW *location, int sequenceNumber, int id, int type, const char16_t *text);

    int getMessageClass() const { return messageClassOfType(type_); }
    // A warning becomes the matching error.
    void changeType();

    // Appends the message to lines: MSGFORM_TEXT wrapped at width, with a
    // marker line under the source when marker is set (a column past the
    // listed part of the line is marked where the listing is cut); MSGFORM_KEYS as
    // KEY=VALUE lines; MSGFORM_RESET_NUMBERING restarts the owner's running
    // numbers (lines may be null). False without owner, without lines for
    // the first two forms, for another form, or when wrapping fails.
    bool formatText(FileStoreW *lines, int form, int width, bool marker);
    // Appends text as lines of at most width characters, cut at blanks where
    // there is one. False for a width of 0 or less.
    static bool writeWrapped(FileStoreW &lines, const char16_t *text, int width);
    void minimizeMemory();

    MsgStoreW *getOwner() const { return owner_; }
    void setOwner(MsgStoreW *owner) { owner_ = owner; }
    const StrStoreW &getText() const { return text_; }
    int getSequenceNumber() const { return sequenceNumber_; }
    int getId() const { return id_; }
    void setId(int id) { id_ = id; }
    int getType() const { return type_; }
    int getFlagNumber() const { return flagNumber_; }
    int getFlagNumber2() const { return flagNumber2_; }
    int getStatusBits() const { return statusBits_; }
    void addStatusBits(int bits) { statusBits_ |= bits; }
    int getCategoryBits() const { return categoryBits_; }
    void addCategoryBits(int bits) { categoryBits_ |= bits; }
    const SpecificLocationW &getLocation() const { return location_; }
    SpecificLocationW &getLocation() { return location_; }
    // Null when the message has none.
    const StrStoreW *getSecondText() const { return secondText_.get(); }
    void setSecondText(const char16_t *text);
    const StrStoreW *getExtraText() const { return extraText_.get(); }
    void setExtraText(const char16_t *text);

private:
    void readBracketNumbers();
    bool formatAsText(FileStoreW &lines, int width, bool marker);
    void formatAsKeys(FileStoreW &lines) const;

    StrStoreW text_;
    int sequenceNumber_ = -1;
    int flagNumber_ = -1;
    int flagNumber2_ = -1;
    int statusBits_ = 0;
    int categoryBits_ = 0;
    MsgStoreW *owner_ = nullptr;
    std::unique_ptr<StrStoreW> secondText_;
    std::unique_ptr<StrStoreW> extraText_;
    int type_ = -1;
    SpecificLocationW location_;
    int id_ = -1;
};

// "ERROR", "WARNING", "COMMENT" or "MESSAGE" by kind, or the internal-error
// text for any other kind: the type names of the key and JSON-like forms.
const char16_t *messageTypeName(const SingleMsgStoreW &message);
// The text without its leading bracket numbers, into result; answers the
// result's characters.
const char16_t *stripMessageFlagPrefix(const char16_t *text, StrStoreW &result);
