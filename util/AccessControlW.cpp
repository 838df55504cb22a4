/*
 * Keeps one day number in step with a value under the current user's registry key. The constructor
 * starts it at today's number; saving replaces it with a fresh one before writing, and loading
 * passes it to the registry both as the default and as the place for the result. Both operations
 * need setRegistry to have been called first and otherwise answer 0.
 */
#include "util/AccessControlW.h"

#include "platform/LocalTime.h"
#include "util/JXRegistryExW.h"

#include <cstdlib>
#include <chrono>
#include <mutex>

namespace {

constexpr const char16_t *kControlKey = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Control";
constexpr const char16_t *kLastUpdateCheck = u"LastUpdateCheck";

}

AccessControlW::AccessControlW() : dayNumber_(today())
{
    static std::once_flag seeded;
    std::call_once(seeded, [] {
        auto ticks = std::chrono::system_clock::now().time_since_epoch().count();
        std::srand(unsigned(ticks ^ (ticks >> 32)));
    });
}

AccessControlW::~AccessControlW() = default;

int AccessControlW::dayNumberOf(int year, int month, int day)
{
    // The day number is approximate, and the cast drops the fraction: 31 March 2023 gives
    // 739003.34 and 1 April 2023 gives 739003.78, so both become 739003.
    long double n = (long double)year * 365.24L + (long double)month * 30.44L + (long double)day + 0.5L;
    return int(n);
}

int AccessControlW::today()
{
    LocalTime now = localTimeNow();
    return dayNumberOf(now.year, now.month, now.day);
}

int AccessControlW::saveLastUpdateCheck(int options)
{
    if (!registry_)
        return 0;
    registry_->Reset(false);
    bool ok = true;
    if (options & 0x10) {
        dayNumber_ = today();
        registry_->SetRootKey(HKEY_CURRENT_USER);
        ok = registry_->OpenKey(kControlKey, true) && registry_->WriteInteger(kLastUpdateCheck, dayNumber_);
        registry_->CloseKey();
        // CloseAndSave stands before ok so that it runs even when opening or writing failed; the
        // other order would skip it.
        ok = registry_->CloseAndSave() && ok;
    }
    return registry_->CloseAndSave() && ok;
}

int AccessControlW::loadLastUpdateCheck(int options)
{
    if (!registry_)
        return 0;
    registry_->Reset(false);
    int answer = 0;
    if (options & 2) {
        registry_->CloseKey();
        registry_->SetRootKey(HKEY_CURRENT_USER);
        // dayNumber_ goes in holding the current number, which is what WriteDefault has to store
        // when the value is absent.
        bool read = registry_->OpenKey(kControlKey, true) &&
                    registry_->ReadInteger(kLastUpdateCheck, dayNumber_, JXRegistryExW::WriteDefault);
        answer = read ? dayNumber_ : -1;
    }
    registry_->CloseAndSave();
    return answer;
}

int CurrentYear()
{
    return localTimeNow().year;
}

int CurrentMonth()
{
    return localTimeNow().month;
}

int CurrentDay()
{
    return localTimeNow().day;
}
