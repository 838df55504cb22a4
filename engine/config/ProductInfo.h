// The product's names, versions and fixed file names as the library shows
// and stores them.
#pragma once

inline constexpr char16_t kProductTitle[] = u"ZEL Tagwarden Lite v10.02";
inline constexpr char16_t kProductVersion[] = u"10.02";
inline constexpr char16_t kEngineVersionText[] = u"10.0211";
inline constexpr int kEngineVersion = 100211;
inline constexpr char16_t kProductKey[] = u"Software\\Bramwick\\ZEL Tagwarden Lite v6";
inline constexpr char16_t kConfigurationKey[] = u"Software\\Bramwick\\ZEL Tagwarden Lite v6\\Validator DLL";
inline constexpr char16_t kEarlierProductKey[] = u"Software\\Bramwick\\ZEL Quillmore Tagwarden";
inline constexpr char16_t kOptionsIniName[] = u"zeloptions.ini";
inline constexpr char16_t kUserDataSubfolder[] = u"Bramwick/ZEL Tagwarden Lite/10.0";
inline constexpr char16_t kDefaultConfigurationName[] = u"tagwardV100.cfg";
inline constexpr char16_t kLibraryName[] = u"libzelvalidator.so";
inline constexpr char16_t kEditorName[] = u"zel";
// Shows output files: the desktop's handler for the file's type.
inline constexpr char16_t kOutputViewer[] = u"xdg-open";
inline constexpr char16_t kSupportPage[] = u"https://www.zel-tagwarden.example/support/";
// Where users are sent for help and credit; reserved names, no real site.
inline constexpr char16_t kSupportEmail[] = u"support@zel-tagwarden.invalid";
inline constexpr char16_t kMakerSiteLink[] = u"https://www.zel-tagwarden.example/";
