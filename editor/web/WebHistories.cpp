/*
 * Loads and saves the web dialog's lists by two routes. Plain lists go straight to their registry
 * keys. For credentials the registry holds only numbered empty values, which say how many secrets
 * to ask the secret store for, so loading counts first and reads second, while saving writes the
 * secrets first and the count last. Two flags, kept for the run, record a missing store and
 * whether the user was told.
 */
#include "editor/web/WebHistories.h"

#include "editor/program/MainWindowLink.h"
#include "editor/program/ProductNames.h"
#include "editor/program/prgclass.h"
#include "editor/settings/interfaceclass.h"
#include "platform/SecretStore.h"
#include "util/JXRegistryExW.h"
#include "util/JXTDInfo.h"
#include "util/StringArrayStoreW.h"

#include <string>

namespace {

// Set when the store is found missing and cleared again by a successful write, whereas noStoreTold
// stays set, so the notice is not repeated in the same run.
bool noStoreThisRun = false;
bool noStoreTold = false;

std::u16string keyOf(const char16_t *name)
{
    return std::u16string(kProductKey) + u"\\Editor\\" + name;
}

std::u16string entryName(unsigned index)
{
    // Index 0 gives "String0". The same name serves the registry value and the last part of the
    // secret's key, which ties the two together.
    const std::string digits = std::to_string(index);
    return u"String" + std::u16string(digits.begin(), digits.end());
}

std::u16string secretKey(const char16_t *name, unsigned index)
{
    return std::u16string(u"Editor\\") + name + u"\\" + entryName(index);
}

void tellNoStoreOnce()
{
    noStoreThisRun = true;
    if (noStoreTold)
        return;
    // Set before the message box opens, so that another call made while it is open shows no second
    // one.
    noStoreTold = true;
    JXTDInfo info;
    if (MainWindowLink *window = MainWindow())
        window->MessageBoxEx(u"This desktop has no keyring (Secret Service) to keep user names and passwords safely. "
                             u"They are remembered only until ZEL Tagwarden is closed.",
                             u"ZEL Tagwarden: Passwords Not Stored", &info, u"Passwords are not stored.",
                             MessageInformation);
}

}

bool CredentialsKeptForRunOnly()
{
    return noStoreThisRun;
}

void LoadWebHistories(prgclass &program)
{
    interfaceclass &ui = *program.interfaceSettings;
    JXRegistryExW *registry = program.registry.get();
    ui.urlHistory.loadFromRegistry(registry, HKEY_CURRENT_USER, keyOf(u"OpenFromWeb").c_str(), -1, 0);
    ui.userAgentHistory.loadFromRegistry(registry, HKEY_CURRENT_USER, keyOf(u"OpenFromWebAgents").c_str(), -1, 0);
    ui.acceptLanguageHistory.loadFromRegistry(registry, HKEY_CURRENT_USER,
                                              keyOf(u"OpenFromWebAcceptLanguages").c_str(), -1, 0);
}

bool SaveWebHistory(prgclass &program, StringArrayStoreW &list, const char16_t *keyName)
{
    return list.saveToRegistry(program.registry.get(), HKEY_CURRENT_USER, keyOf(keyName).c_str(), -1, 0);
}

void LoadCredentialLists(prgclass &program)
{
    interfaceclass &ui = *program.interfaceSettings;
    JXRegistryExW &registry = *program.registry;
    for (auto [list, name] : {std::pair{&ui.webUserNames, u"OpenFromWebUsernames"},
                              std::pair{&ui.webPasswords, u"OpenFromWebPasswords"}}) {
        registry.SetRootKey(HKEY_CURRENT_USER);
        unsigned stored = 0;
        if (registry.OpenKeyReadOnly(keyOf(name).c_str())) {
            // Counts without gaps and at most up to the list's capacity: with String0, String1 and
            // String3 present the answer is 2.
            while (stored < unsigned(list->maxEntries)) {
                if (!registry.ValueExists(entryName(stored).c_str()))
                    break;
                ++stored;
            }
        }
        registry.CloseKey();
        // Nothing recorded leaves the list in memory as it is, rather than emptying it.
        if (!stored)
            continue;
        // Filled apart from the real list, so that the return on a missing store leaves that list
        // untouched.
        StringArrayStoreW read(list->maxEntries);
        for (unsigned i = 0; i < stored; ++i) {
            std::u16string secret;
            const SecretResult result = secretStore().read(secretKey(name, i), secret);
            if (result == SecretResult::NoStore) {
                tellNoStoreOnce();
                return;
            }
            // An unreadable or empty secret is skipped and the later ones move up.
            if (result == SecretResult::Done && !secret.empty())
                read.addStringEx2(secret.c_str(), SAS_PTR_TEXT, nullptr, SAS_APPEND | SAS_NO_CUT);
        }
        *list = read;
    }
}

void SaveCredentialList(prgclass &program, StringArrayStoreW &list, const char16_t *keyName)
{
    JXRegistryExW &registry = *program.registry;
    registry.SetRootKey(HKEY_CURRENT_USER);
    unsigned written = 0;
    // Stops at the first failed write, so the stored entries always run from 0 without a gap, as
    // LoadCredentialLists expects. If the third of five fails, written is 2.
    for (unsigned i = 0; i < list.getCount(); ++i) {
        const SecretResult result = secretStore().write(secretKey(keyName, i), list.getString(i));
        // Returns before the registry is touched, so the count from an earlier save stays.
        if (result == SecretResult::NoStore) {
            tellNoStoreOnce();
            return;
        }
        if (result != SecretResult::Done)
            break;
        noStoreThisRun = false;
        ++written;
    }
    // The settings say only how many entries the store holds.
    registry.DeleteKey(keyOf(keyName).c_str());
    // The key was deleted first, so no values are left over from a longer list. With nothing
    // written it is not created again.
    if (written && registry.OpenKey(keyOf(keyName).c_str(), true))
        for (unsigned i = 0; i < written; ++i)
            registry.WriteString(entryName(i).c_str(), u"");
    registry.CloseKey();
    registry.CloseAndSave();
}
