// The markers that stand for server-side code collapsed inside tags, each
// counted only while the option that makes it is on.
#include "engine/validator/ValEngineClassW.h"

#include "engine/api/zelvalidator.h"
#include "util/ExceptionSite.h"

#include <string_view>

namespace {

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

bool ValEngineClassW::hasServerSideMarker(const char16_t *text, int mode)
{
    try {
        if (!text)
            return false;
        const std::u16string_view value(text);
        const struct {
            std::u16string_view marker;
            bool on;
        } markers[] = {
            {u"!ASP!", optionFlag(ZELCFGVALIDATORFLAGS40, kCollapseAsp)},
            {u"!PHP!", optionFlag(ZELCFGVALIDATORFLAGS40, kCollapsePhp)},
            {u"!MIVA!", mivaFlag},
            {u"!CF!", optionFlag(ZELCFGVALIDATORFLAGS40, kColdFusion)},
        };
        for (const auto &m : markers)
            if (m.on && matches(value, m.marker, mode))
                return true;
        return false;
    } catch (...) {
        rethrowAtSite(u"2011041127");
    }
}
