// The markers that stand for server-side code collapsed inside tags, each
// counted only while the option that makes it is on.
#include "engine/validator/ValEngineClassW.h"

#include "engine/config/ValueIds.h"
#include "util/ExceptionSite.h"
#include "util/TextTests.h"

#include <string>
#include <string_view>

namespace {

constexpr uint32_t kIgnoreTextInPercents = 0x10;
constexpr uint32_t kCollapseAsp = 0x100;
constexpr uint32_t kCollapsePhp = 0x4000;
constexpr uint32_t kColdFusion = 0x200000;

bool matches(std::u16string_view text, std::u16string_view marker, int mode)
{
    switch (mode) {
    case 1: return text.find(marker) != std::u16string_view::npos;
    case 2: return text.substr(0, marker.size()) == marker;
    case 4: return text.size() >= marker.size() && text.substr(text.size() - marker.size()) == marker;
    case 8: return text == marker;
    default: return false;
    }
}

}

// "!ASP!" stands for a "<%" block only where such blocks are collapsed into
// it: with "<%" blocks left alone the same text is the page's own.
std::array<ValEngineClassW::ServerSideMarker, 4> ValEngineClassW::serverSideMarkers()
{
    const bool asp =
        optionFlag(ID_CFG_VALIDATOR_FLAGS40, kIgnoreTextInPercents) && optionFlag(ID_CFG_VALIDATOR_FLAGS40, kCollapseAsp);
    return {{
        {u"!ASP!", asp},
        {u"!PHP!", optionFlag(ID_CFG_VALIDATOR_FLAGS40, kCollapsePhp)},
        {u"!MIVA!", mivaFlag},
        {u"!CF!", optionFlag(ID_CFG_VALIDATOR_FLAGS40, kColdFusion)},
    }};
}

bool ValEngineClassW::hasServerSideMarker(const char16_t *text, int mode)
{
    try {
        if (!text)
            return false;
        const std::u16string_view value(text);
        for (const ServerSideMarker &m : serverSideMarkers())
            if (m.on && matches(value, m.marker, mode))
                return true;
        return false;
    } catch (...) {
        rethrowAtSite(u"2011041127");
    }
}

bool ValEngineClassW::hasServerSideMarker(const StrStoreW &text, int mode) const
{
    // The option reads do not change the engine.
    return const_cast<ValEngineClassW *>(this)->hasServerSideMarker(text.getString() ? text.getString() : u"", mode);
}

void ValEngineClassW::removeServerSideMarkers(StrStoreW &text)
{
    if (collapsedBlocks == 0)
        return;
    for (const ServerSideMarker &m : serverSideMarkers())
        if (m.on)
            text.replaceString(std::u16string(m.marker).c_str(), u"", true, false);
}

bool ValEngineClassW::hasUppercaseOutsideMarkers(const char16_t *name)
{
    try {
        StrStoreW rest(name ? name : u"");
        removeServerSideMarkers(rest);
        return hasUppercaseLetter(rest.getString() ? rest.getString() : u"");
    } catch (...) {
        rethrowAtSite(u"2011041126");
    }
}
