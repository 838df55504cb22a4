// What the configuration-language interpreter reads of the validator. The
// current tag's dissection is not a member yet: until it is, the tag and
// attribute queries answer as for a document without tags.
#include "engine/validator/ValEngineClassW.h"

#include "engine/api/CfgStoreW.h"
#include "engine/api/JobClass.h"
#include "platform/TextCase.h"

const InterpreterConfiguration *ValEngineClassW::configuration() const
{
    return cfgStore;
}

InterpreterConfiguration *ValEngineClassW::configurationStore()
{
    return cfgStore;
}

const SymbolValueStoreW *ValEngineClassW::hostSymbols() const
{
    return job ? job->settings.symbols.get() : nullptr;
}

bool ValEngineClassW::isHttpsRequested()
{
    if (httpsRequested < 0) {
        const char16_t *name = job ? job->settings.documentName.getString() : nullptr;
        httpsRequested = name && compareIgnoreCaseNW(name, u"https:", 6) == 0 ? 1 : 0;
    }
    return httpsRequested == 1;
}

bool ValEngineClassW::currentAttributeHasEqual() const
{
    return false;
}

int ValEngineClassW::attributeCount() const
{
    return 0;
}

void ValEngineClassW::currentTagName(StrStoreW &out)
{
    out.setString(u"");
}

void ValEngineClassW::currentAttributeName(StrStoreW &out) const
{
    out = attributeName;
}

void ValEngineClassW::currentAttributeValue(StrStoreW &out) const
{
    out.setString(u"");
}

void ValEngineClassW::locationOfKind(SpecificLocationW &, int, int) {}

bool ValEngineClassW::isReplacedServerSideMarker(const StrStoreW &) const
{
    return false;
}
