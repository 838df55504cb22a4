// Test support for the options dialog: a fresh user with a QApplication, a
// scripted dialog service for the dialog's questions and notes, one
// configuration handle, and a snapshot of every option the dialog can
// touch, so that a test can say exactly what changed.
#pragma once

#include "engine/api/HandleTable.h"
#include "engine/api/Library.h"
#include "engine/config/ConfigClass.h"
#include "engine/ui/ValOptionsForm.h"
#include "platform/DialogService.h"
#include "platform/SettingsStore.h"

#include "tests/engine/api/ZelLibrary.h"
#include "tests/support/QtTestApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

using OptionValues = std::vector<std::pair<std::string, std::string>>;

inline std::string text8(const StrStoreW &s)
{
    return QString::fromUtf16(s.getString(), s.getStringLength()).toStdString();
}

// Every option of the five classes the dialog copies, by name.
inline OptionValues optionValues(const ConfigClass &c)
{
    auto hex = [](uint32_t v) { return QString::number(v, 16).toStdString(); };
    return {
        {"entityFlags", hex(c.validator.entityFlags)},
        {"outputFlags", hex(c.validator.outputFlags)},
        {"validatorFlags", hex(c.validator.validatorFlags)},
        {"validatorFlags2", hex(c.validator.validatorFlags2)},
        {"validatorFlags3", hex(c.validator.validatorFlags3)},
        {"cssFlags", hex(c.validator.cssFlags)},
        {"lineLength", std::to_string(c.validator.lineLength)},
        {"maximumErrors", std::to_string(c.validator.maximumErrors)},
        {"maximumWarnings", std::to_string(c.validator.maximumWarnings)},
        {"errorsSound", text8(c.validator.errorsSound)},
        {"noErrorsSound", text8(c.validator.noErrorsSound)},
        {"generalFlags", hex(c.general.flags)},
        {"defaultConfigurationFile", text8(c.general.defaultConfigurationFile)},
        {"outputViewer", text8(c.general.outputViewer)},
        {"outputFile", text8(c.general.outputFile)},
        {"nextConfigurationFile", text8(c.general.nextConfigurationFile)},
        {"workName", text8(c.general.workName)},
        {"toolsFlags", hex(c.tools.flags)},
        {"lineEndKind", std::to_string(c.tools.lineEndKind)},
        {"dateFormat", text8(c.tools.dateFormat)},
        {"timeFormat", text8(c.tools.timeFormat)},
        {"logFlags", hex(c.log.flags)},
        {"logFile", text8(c.log.logFile)},
        {"networkFlags", hex(uint32_t(c.network.flags))},
        {"proxyHost", text8(c.network.proxyHost)},
        {"proxyPort", text8(c.network.proxyPort)},
        {"proxyUserName", text8(c.network.proxyUserName)},
        {"proxyPassword", text8(c.network.proxyPassword)},
    };
}

// Unusual values everywhere, bits without controls included, so that a
// round trip through the dialog shows any bit or text it loses.
inline void setUnusualOptions(ConfigClass &c)
{
    c.validator.entityFlags = 0xa5a5a5a5;
    c.validator.outputFlags = 0x5a5a5a5a;
    c.validator.validatorFlags = 0xc3c3c3c3;
    c.validator.validatorFlags2 = 0x3c3c3c3c;
    c.validator.validatorFlags3 = 0x12345678;
    c.validator.cssFlags = 0x87654321;
    c.validator.lineLength = 77;
    c.validator.maximumErrors = 33;
    c.validator.maximumWarnings = 44;
    c.validator.errorsSound.setString(u"/sounds/error.oga");
    c.validator.noErrorsSound.setString(u"/sounds/fine.oga");
    c.general.flags = 0x9696969b;
    c.general.defaultConfigurationFile.setString(u"/cfg/default.cfg");
    c.general.outputViewer.setString(u"/usr/bin/viewer");
    c.general.outputFile.setString(u"/out/output.txt");
    c.general.nextConfigurationFile.setString(u"/cfg/next.cfg");
    c.general.workName.setString(u"work in progress");
    c.tools.flags = 0x69696969;
    c.tools.lineEndKind = 7;
    c.tools.dateFormat.setString(u"yyyy-MM-dd");
    c.tools.timeFormat.setString(u"HH:mm");
    c.log.flags = 0xf0f0f0f5;
    c.log.logFile.setString(u"/logs/log.txt");
    c.network.flags = int32_t(0x7fff1235);
    c.network.proxyHost.setString(u"proxy.example");
    c.network.proxyPort.setString(u"8080");
    c.network.proxyUserName.setString(u"user");
    c.network.proxyPassword.setString(u"pass");
}

// A configuration handle and a scripted service, without a QApplication.
class OptionsDialogBase : public testing::Test {
protected:
    void SetUp() override
    {
        // The process keeps one settings store; it follows this test's user
        // so that what an earlier test saved is not seen here.
        settingsStore().relocate(SettingsLocations::fromEnvironment());
        ASSERT_TRUE(ensureLibraryAttached());
        scope.emplace(&service);
        handle = newHandle(1);
        ASSERT_GE(handle, 0);
        config = lookupConfig(handle);
        ASSERT_NE(config, nullptr);
    }
    void TearDown() override
    {
        scope.reset();
        freeHandle(handle, 0);
    }

    FreshUser user;
    ScriptedDialogService service;
    std::optional<ScopedDialogService> scope;
    int handle = -1;
    ConfigClass *config = nullptr;
};

class OptionsDialogTest : public OptionsDialogBase {
protected:
    void TearDown() override
    {
        form.reset();
        OptionsDialogBase::TearDown();
    }

    // The dialog on the configuration, shown (and so filled) without a
    // modal run.
    TValOptionsForm &openForm(int startPage = 0)
    {
        form = std::make_unique<TValOptionsForm>();
        form->configClass = config;
        form->startPage = startPage;
        form->show();
        return *form;
    }

    template <class W>
    W *control(const char *name)
    {
        W *w = form->findChild<W *>(QString::fromLatin1(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    QtTestApp app;
    std::unique_ptr<TValOptionsForm> form;
};
