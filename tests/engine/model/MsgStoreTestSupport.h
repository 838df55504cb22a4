// Helpers of the message store tests: an engine whose output options and
// limits the tests set, messages made in one call, and the lines of an
// output list as plain strings.
#pragma once

#include "engine/model/MsgStoreEngineLink.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/SingleMsgStoreW.h"
#include "platform/Utf.h"
#include "util/FileStoreW.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

class FakeMsgEngine : public MsgStoreEngineLink {
public:
    static constexpr uint32_t kShowAll = 0x1000000 | 0x8 | 0x2 | 0x400;

    // True if at least one bit of the mask is set in the chosen word. An option word not handled
    // here fails the test instead of quietly answering false, so a store that starts to read
    // another one needs a branch here.
    bool optionFlag(int id, uint32_t mask) override
    {
        if (id == MsgStoreW::kOutputFlags)
            return (outputFlags & mask) != 0;
        if (id == MsgStoreW::kValidatorFlags250)
            return (validatorFlags250 & mask) != 0;
        ADD_FAILURE() << "unexpected option word " << id;
        return false;
    }
    int optionInteger(int id) override
    {
        if (id == MsgStoreW::kMaxErrors)
            return maxErrors;
        if (id == MsgStoreW::kMaxWarnings)
            return maxWarnings;
        ADD_FAILURE() << "unexpected integer option " << id;
        return 0;
    }

    uint32_t outputFlags = kShowAll;
    uint32_t validatorFlags250 = 0;
    // Both limits are high enough not to matter unless a test lowers them.
    int maxErrors = 1000;
    int maxWarnings = 1000;
};

// The defaults describe an error without a place in the document, with -1 for line, column and
// marked length. A test sets only the fields it is about.
struct MsgFields {
    int type = MSGTYPE_ERROR;
    int line = -1;
    int column = -1;
    const char16_t *text = u"text";
    int id = -1;
    int status = 0;
    int sequence = 1;
    int markedLength = -1;
};

// The message is made with new and is not added to the owner, so the caller has to add it or free
// it.
inline SingleMsgStoreW *makeMessage(MsgStoreW *owner, const MsgFields &fields)
{
    auto *m = new SingleMsgStoreW(owner);
    SpecificLocationW location;
    location.line = fields.line;
    location.charLocation = fields.column;
    location.markedLength = fields.markedLength;
    m->setFromText(&location, fields.sequence, fields.id, fields.type, fields.text);
    // The bits are added after the text is set, on top of any status the message already has.
    m->addStatusBits(fields.status);
    return m;
}

inline std::vector<std::string> linesOf(const FileStoreW &lines)
{
    std::vector<std::string> out;
    for (unsigned i = 0; i < lines.getLineCount(); ++i) {
        // A missing line becomes an empty string and is not skipped, so positions in the result
        // still match line numbers.
        const StrStoreW *line = lines.lineAt(i);
        out.push_back(line && line->getString() ? utf16ToUtf8(line->getString()) : std::string());
    }
    return out;
}

// A store without a buffer gives an empty string, because the conversion needs a pointer to read
// from.
inline std::string u8(const StrStoreW &text)
{
    return text.getString() ? utf16ToUtf8(text.getString()) : std::string();
}
