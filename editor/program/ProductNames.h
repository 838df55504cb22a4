// The editor's names, versions and fixed texts as it shows and stores them.
#pragma once

inline constexpr char16_t kEditorTitle[] = u"ZEL Tagwarden Lite";
inline constexpr char16_t kEditorVersionText[] = u"10.0211";
inline constexpr char16_t kEditorShortVersion[] = u"10.02";
inline constexpr char16_t kEditorEdition[] = u" Lite";
// The oldest engine accepted is this version less 50 (10.0161).
inline constexpr int kEditorVersion = 100211;
inline constexpr char16_t kProductKey[] = u"Software\\Bramwick\\ZEL Tagwarden Lite v6";
inline constexpr char16_t kOptionsIniName[] = u"zeloptions.ini";
inline constexpr char16_t kPortableUserDataName[] = u"PortableUserData";
inline constexpr char16_t kUserDataSubfolder[] = u"Bramwick/ZEL Tagwarden Lite/10.0";
inline constexpr char16_t kFirstLibraryName[] = u"libzelvalidatorliteV100.so";
inline constexpr char16_t kSecondLibraryName[] = u"libzelvalidator.so";
inline constexpr char16_t kSupportPage[] = u"https://www.zel-tagwarden.example/support/";
inline constexpr char16_t kMakerSite[] = u"https://www.zel-tagwarden.example/";
inline constexpr char16_t kEngineOptionsCaption[] = u"Validator Engine Options - ZEL Tagwarden Lite 10.02";
// The desktop entry and icon name (share/applications, share/icons).
inline constexpr char kDesktopName[] = "zel-tagwarden";
// Where a running editor listens for a second start, in the user's runtime
// folder.
inline constexpr char kInstanceSocketName[] = "zel-tagwarden-editor";
// The keychain service of the stored web credentials.
inline constexpr char kSecretService[] = "ZEL Tagwarden Lite";
