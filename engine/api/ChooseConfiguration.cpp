/*
 * Gets a configuration file name, from the current configuration's default or from the open
 * dialog, and loads that file into the configuration. The name is checked for existence, stored
 * under ZELCFGCONFIGFILE and loaded by a ZELHTMLConfiguration call, which takes no file name
 * itself. From the name on, work goes through the handle, not the configuration object. A missing
 * file and a failed load each get their own dialog, and a failed load ends with a reset to the
 * built-ins.
 */
#include "engine/api/ChooseConfiguration.h"

#include "engine/api/Library.h"
#include "engine/api/StringValues.h"
#include "engine/api/UiModule.h"
#include "engine/api/zelvalidator.h"
#include "engine/config/ConfigClass.h"
#include "platform/DialogService.h"
#include "platform/FileSystem.h"
#include "util/StrStoreW.h"
#include "util/TaskDialog.h"

#include <string>

namespace {

// Counted in char16_t units. A default name of 512 or more is treated as no name at all, so the
// open dialog comes up; 511 is the longest one used unasked.
constexpr unsigned kMaxNameLength = 512;

void showError(intptr_t window, const std::u16string &text, const char16_t *title, const char16_t *instruction)
{
    ShowTaskDialog(window, text.c_str(), title, MB_OK | MB_ICONERROR | MB_SETFOREGROUND, instruction, nullptr);
}

// A name whose folder part is missing: the file name right after the root
// (a folder setting that was empty), or a name from Windows settings that
// begins with a backslash.
bool lacksFolder(const std::u16string &name)
{
    if (name.empty())
        return false;
    // "/a.cfg" has no second slash and lacks its folder; "/home/a.cfg" and a plain "a.cfg" do not.
    return name[0] == u'\\' || (name[0] == u'/' && name.find(u'/', 1) == std::u16string::npos);
}

// The open dialog, in the dialog module; where it cannot be shown the dialog
// service is asked instead (the library's own tells of a missing module),
// and the answer is Cancel.
bool askConfigurationFile(intptr_t window, StrStoreW &name)
{
    constexpr char16_t kTitle[] = u"Specify Configuration File and Click Open";
    if (UiModule *ui = uiModule())
        return ui->askFileToOpen(window, kTitle, u"Tagwarden Config Files (*.cfg);;All Files (*)", u"cfg", name);
    // The service's answer is dropped; false makes the caller return 1 before it has stored or
    // loaded anything.
    dialogService().show(standInRequest(window, kTitle));
    return false;
}

}

int ChooseAndLoadConfiguration(intptr_t window, int ask, int finish)
{
    ConfigClass *config = currentConfiguration().config;
    // With no current configuration the call fails without a dialog.
    if (!config)
        return -1;
    const int handle = config->ownHandle;

    StrStoreW name(config->general.defaultConfigurationFile);
    if (name.getStringLength() >= kMaxNameLength)
        name.setString(u"");
    if (name.getStringLength() == 0 || ask) {
        if (!askConfigurationFile(window, name))
            return 1;
        if (name.getStringLength() > kMaxNameLength)
            name.setStringLength(kMaxNameLength + 1);
    }
    const std::u16string file(name.getString(), name.getStringLength());

    // Tested before the load, so that a missing file gets its own message and leaves the
    // configuration as it was.
    if (!fileExists(file.c_str())) {
        showError(window,
                  u"There was an error opening the configuration file \"" + file +
                      u"\". The configuration could not be loaded.",
                  u"ZEL Tagwarden: Error Opening Configuration", u"Error!");
        if (lacksFolder(file))
            showError(window,
                      u"It is possible that this problem was caused by missing or corrupted registry settings. If "
                      u"this is the case, then it is recommended that you reinstall Tagwarden into the same directory "
                      u"as it is currently installed in to restore any missing registry settings, then rerun "
                      u"Tagwarden.",
                      u"ZEL Tagwarden: Possible Cause", u"Possible cause...");
        return -1;
    }

    // The name has to be stored first, because the load reads it from the configuration. If
    // storing fails, no load is tried and the dialog below is shown just the same.
    if (setString(handle, ZELCFGCONFIGFILE, file.c_str()) == 0 &&
        ZELHTMLConfiguration(window, handle, ZELCONFIGLOADNEXT) >= 0) {
        if (finish)
            ZELHTMLConfiguration(window, handle, ZELCONFIGSHOWLOADSUCCESS);
        return 0;
    }
    showError(window,
              u"The configuration file \"" + file +
                  u"\" contains corrupt data, is not a configuration file, or is for a different version of ZEL "
                  u"Tagwarden. No configuration could be loaded.",
              u"ZEL Tagwarden: Corrupt Configuration File", u"Can't load configuration file.");
    // The failed load may have emptied the store. Without the carry-out bit the reset branch would
    // change nothing in it; as the bit against the result dialog is not passed, the user also sees
    // how the reset went.
    ZELHTMLConfiguration(window, handle, ZELCONFIGRESETBUILTINS | ZELCONFIGRESETCARRYOUT);
    return -1;
}
