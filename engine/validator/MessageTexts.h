// The validator's built-in message texts in one table: the texts of its
// numbered errors and warnings with where each is placed and which help
// comments go first, the help comments, the pieces the printers add (notes
// and advice) and the end-of-document comments.
//
// A text may hold placeholders that composeMessageText fills from the
// printer's arguments: {T1}, {T2}, {T3} (texts) and {N}, {N1}, {N2}
// (numbers, in decimal). Inserted arguments are never read as placeholders.
#pragma once

#include <cstdint>

class StrStoreW;

enum class MessagePlace : uint8_t {
    Error,              // at the printer's location (the current one when none)
    TagError,           // for the tag that begins in the current tag's line
    Warning,            // at the printer's location (the current one when none)
    TagWarning,         // at the current tag's "<"
    WarningAtCurrent,   // at the current location, whatever location is given
};

// Notes a text is followed by.
enum : unsigned {
    NOTE_XHTML = 0x1, // only in XHTML documents
    NOTE_QUOTE = 0x2,
};

struct MessageTextEntry {
    int number;
    // 0 unless the number has several wordings; the printer picks one.
    int variant;
    MessagePlace place;
    // Help comment types filed before the message (0: none).
    int commentsFirst[2];
    unsigned notes;
    const char16_t *text;
};

// The texts of the error printer and of the warning printer; null when the
// number (with that variant) has none.
const MessageTextEntry *findErrorText(int number, int variant = 0);
const MessageTextEntry *findWarningText(int number, int variant = 0);

struct HelpCommentText {
    int type;
    // The number under which the configuration can switch it off.
    int number;
    const char16_t *text;
};
// Null for a type without a fixed text (226 included).
const HelpCommentText *findHelpComment(int type);

struct MessageArgs {
    const char16_t *t1 = nullptr;
    const char16_t *t2 = nullptr;
    const char16_t *t3 = nullptr;
    int n = 0;
    int n1 = 0;
    int n2 = 0;
};

// Appends the text with its placeholders filled.
void composeMessageText(StrStoreW &out, const char16_t *text, const MessageArgs &args);

namespace message_texts {

extern const char16_t kNotAvailable[];
extern const char16_t kXhtmlNote[];
extern const char16_t kQuoteNote[];

// Message 318: the suggestion for the attributes of kBooleanAttributes.
extern const char16_t kValueSuggestion[];
extern const char16_t *const kBooleanAttributes[];
// Message 312: the elements that must have an end tag.
extern const char16_t *const kEndTagElements[];

// The advice of message 96, in the order they are tried ({T1} the name, or
// for the mended "quot" the mended name).
extern const char16_t kAdviceNumberSign[];
extern const char16_t kAdviceHexPrefix[];
extern const char16_t kAdviceHexOption[];
extern const char16_t kAdviceQuot[];
extern const char16_t kAdviceMisspelled[];

// Message 112 ({T1} the reference as written, {T2} the attribute).
extern const char16_t kReferenceQuoted[];
extern const char16_t kReferenceHead[];
extern const char16_t kReferenceCaseAdvice[];
extern const char16_t kReferenceNumericAdvice[];
extern const char16_t kReferenceSemicolonAdvice[];
extern const char16_t kReferenceAmpersand[];
extern const char16_t kReferenceAltExample[];
extern const char16_t kReferenceHref[];
extern const char16_t kReferenceOtherCauses[];

// The character advice ({T1} description, {N} code point, {T2} entity name)
// for the codes that have an entity of their own, and for the other bytes
// Windows-1252 assigns ({N} the code point it gives them).
struct NamedCharacter {
    int code;
    const char16_t *description;
    int codePoint;
    const char16_t *entity;
};
extern const NamedCharacter kNamedCharacters[4];
extern const char16_t kCharacterNamedAdvice[];
extern const char16_t kCharacterCodeAdvice[];

// End of the document ({N} a count, {T1} the credit link).
extern const char16_t kIntegration[];
extern const char16_t kColonAttributesHead[];
extern const char16_t kColonAttributesOne[];
extern const char16_t kColonAttributesMany[];
extern const char16_t kColonAttributesTail[];
extern const char16_t kCssHacksHead[];
extern const char16_t kCssHacksOne[];
extern const char16_t kCssHacksMany[];
extern const char16_t kCssHacksTail[];
extern const char16_t kCredit[];
extern const char16_t kCongratulation[];
// The errors of the HTML syntax that its tokenizer reports and the token loop
// finds beside its own reading: comments closed too early or wrongly, a
// comment opened inside another, a CDATA section outside SVG and MathML, a
// character an unquoted value may not hold, a DOCTYPE that is not "<!DOCTYPE
// html>", and control characters and noncharacters ({T2} the first one's
// code point in hexadecimal, {T1} how many there are when more than one).
extern const char16_t kSyntaxEmptyComment[];
extern const char16_t kSyntaxCommentBangEnd[];
extern const char16_t kSyntaxNestedComment[];
extern const char16_t kSyntaxCdataInHtml[];
extern const char16_t kSyntaxUnquotedValue[];
extern const char16_t kSyntaxDoctype[];
extern const char16_t kSyntaxControlCharacter[];
extern const char16_t kSyntaxControlCharacters[];
extern const char16_t kSyntaxNoncharacter[];
extern const char16_t kSyntaxNoncharacters[];

// The counts comment: " error", " warning", " message", " comment", each
// followed by "s" unless its count is 1.
extern const char16_t *const kSummaryWords[4];

}
