// The option classes a configuration handle carries by value: log, validator,
// tool, general and interface settings (the network settings are
// NetworkConfigClassW). Each knows its defaults; names that lie in the user
// data folder are built from the folder handed to the constructor.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class LogConfigClass {
public:
    static constexpr uint32_t kDefaultFlags = 0x1FFF4;

    explicit LogConfigClass(const char16_t *userDataFolder);

    void CopyFrom(const LogConfigClass &other);
    // Kind 1: the user data folder + "/log.txt"; other kinds an empty name.
    StrStoreW DefaultLogFileName(int kind) const;

    uint32_t flags = kDefaultFlags;
    StrStoreW logFile;

private:
    StrStoreW userDataFolder_;
};

class ValidatorConfigClass {
public:
    static constexpr uint32_t kDefaultEntityFlags = 0x3ffe000f;
    static constexpr uint32_t kDefaultOutputFlags = 0x3fe0076b;
    static constexpr int kDefaultLineLength = 60;
    static constexpr int kDefaultMaximumErrors = 20;
    static constexpr int kDefaultMaximumWarnings = 20;
    static constexpr uint32_t kDefaultValidatorFlags = 0x3701eb17;
    static constexpr uint32_t kDefaultValidatorFlags2 = 0x3fef8000;
    static constexpr uint32_t kDefaultValidatorFlags3 = 0xffff;
    static constexpr uint32_t kDefaultCssFlags = 0x3fff8001;

    ValidatorConfigClass() = default;

    // With any of flag bits 1, 2, 4: the nine integer fields back to their
    // defaults (the sounds stay). Answers 0.
    int SetDefaults(int flags);

    uint32_t entityFlags = kDefaultEntityFlags;
    uint32_t outputFlags = kDefaultOutputFlags;
    int lineLength = kDefaultLineLength;
    int maximumErrors = kDefaultMaximumErrors;
    int maximumWarnings = kDefaultMaximumWarnings;
    uint32_t validatorFlags = kDefaultValidatorFlags;
    uint32_t validatorFlags2 = kDefaultValidatorFlags2;
    uint32_t validatorFlags3 = kDefaultValidatorFlags3;
    uint32_t cssFlags = kDefaultCssFlags;
    StrStoreW errorsSound;
    StrStoreW noErrorsSound;
};

class ToolsConfigClass {
public:
    static constexpr uint32_t kDefaultFlags = 0x7ffb;

    ToolsConfigClass();

    // The text-file-format tool's line end: 1 CR LF, 2 CR, 3 LF, else CR LF.
    const char16_t *LineEndText() const;

    StrStoreW dateFormat;
    StrStoreW timeFormat;
    int lineEndKind = 1;
    uint32_t flags = kDefaultFlags;
};

class GeneralConfigClass {
public:
    static constexpr uint32_t kDefaultFlags = 0x3ffc0005;

    explicit GeneralConfigClass(const char16_t *userDataFolder);

    void CopyFrom(const GeneralConfigClass &other);
    // Kind 1 the default configuration file, kind 3 the output file, both in
    // the user data folder; other kinds an empty name.
    StrStoreW DefaultFileName(int kind) const;
    // Flag 1: the default configuration file back to its default.
    int ResetConfigurationFileName(int flags);

    uint32_t flags = kDefaultFlags;
    StrStoreW defaultConfigurationFile;
    StrStoreW outputViewer;
    StrStoreW outputFile;
    StrStoreW nextConfigurationFile;
    // The options dialog's work name while it is open.
    StrStoreW workName;

private:
    StrStoreW userDataFolder_;
};

class InterfaceConfigClass {
public:
    static constexpr uint32_t kDefaultTipFlags = 0x3fffffff;

    int progressLeft = 10;
    int progressTop = 10;
    uint32_t tipFlags = kDefaultTipFlags;
    StrStoreW optionsFormPosition;
};
