// The message list of the result's JSON form. Every text in it is escaped
// so that a JSON parser reads it whatever the message quotes.
#include "engine/validator/ValEngineClassW.h"

#include "engine/model/JobClass.h"
#include "engine/model/MsgStoreW.h"
#include "engine/model/ResultClass.h"
#include "platform/FormatW.h"

#include <string>

// Writes the kept messages as the JSON "messages" array, one object per message, between the
// statistics and the closing brace that produceResults adds. The pairs go through writeResultPair,
// which quotes, escapes and adds commas only while jsonOutput is set, so produceResults sets that
// first. The store's output cursor follows the loop and ends at the kept count.
void ValEngineClassW::writeJsonMessages()
{
    MsgStoreW *store = getMessageStore();
    if (!result || !job || privateHandle < 0 || !store)
        return;
    FileStoreW &out = result->outputLines;
    out.appendText(u"\"messages\":[");
    const unsigned count = store->getKeptCount();
    StrStoreW text;
    for (unsigned i = 0; i < count; ++i) {
        store->setOutputCursor(int(i));
        // The cursor counts from 0 but getMessageByIndex from 1: i = 0 reads message 1.
        const SingleMsgStoreW &message = *store->getMessageByIndex(int(i) + 1);
        const SpecificLocationW &where = message.getLocation();
        auto number = [this](const char16_t *key, int value) {
            writeResultPair(key, formatW(u"%d", {value}).c_str(), false, true);
        };
        out.appendText(i == 0 ? u"{" : u",{");
        writeResultPair(u"messagetype", messageTypeName(message), true, true);
        number(u"messagenumber", message.getSequenceNumber());
        if (message.getFlagNumber() > 0)
            number(u"messageflag", message.getFlagNumber());
        if (message.getFlagNumber2() > 0)
            number(u"messageflag2", message.getFlagNumber2());
        // A length is written only with a position, and a position only with a line, so a reader
        // may rely on the outer keys.
        if (where.line > 0) {
            number(u"linenumber", where.line);
            if (where.charLocation > 0) {
                number(u"charlocation", where.charLocation);
                if (where.markedLength > 0)
                    number(u"charlocationlength", where.markedLength);
            }
        }
        writeResultPair(u"message", stripMessageFlagPrefix(message.getText().getString(), text), true, false);
        out.appendText(u"}");
    }
    store->setOutputCursor(int(count));
    out.appendText(u"]");
}
