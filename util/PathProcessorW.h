// PathProcessorW: text operations on file paths and URLs: resolving a
// reference against the document that holds it, file names, URL segments,
// queries, fragments and "."/".." segments. Pure text functions; nothing
// touches the file system.
//
// File paths are POSIX: "/" separates and there are no drive letters. The
// separator options keep their meaning: 1 a file path, 2 a URL (1 wins); both
// cut at "/". File paths are also cleaned of doubled separators and of a
// trailing "." or ".." segment; URLs keep their form.
#pragma once

class StrStoreW;

class PathProcessorW {
public:
    PathProcessorW() = delete;

    enum : unsigned {
        FILE_PATH = 1,
        URL = 2,
        BASE_IS_DOCUMENT = 4,
        REFERENCE_IS_FILE_PATH = 8,
        FRAGMENT_KEEPS_BASE = 0x20,
    };

    // Resolves reference against base into out. 0 success; -1 a "../" climbs
    // above the base's root, -2 no separator option, -3 a collapse failed;
    // out is empty on any negative code.
    static int resolvePath(StrStoreW &out, const char16_t *base, const char16_t *reference, unsigned options);
    // A reference starting with "//": with the base's scheme ("file:" for a
    // local base); empty when the base has none. code: 0, or the collapse's.
    static void resolveNetworkPath(StrStoreW &out, const char16_t *base, const char16_t *reference, int *code = nullptr);
    // The text after the last "/" (and, for a URL, ":"); the whole path and
    // false when there is none.
    static bool getFileName(StrStoreW &out, const char16_t *path, bool urlMode);
    // The last path segment of a URL without its query (a trailing "/" stays
    // with it); option 2 also drops a fragment.
    static void getLastUrlSegment(StrStoreW &out, const char16_t *url, unsigned options);
    // out and text may be the same string.
    static void copyWithoutFragment(StrStoreW &out, const StrStoreW &text);
    static void removeQuery(StrStoreW &out, const StrStoreW &text);

    // A ":" before any "/" or "\\" (after trimming).
    static bool hasScheme(const char16_t *text);
    // Ends with "/" once a query is dropped.
    static bool isDirectoryPath(const char16_t *text);
    // An absolute POSIX path naming a file: starts with "/", is no folder path.
    static bool isAbsoluteLocalPath(const char16_t *text);
    // POSIX paths have no drive letters: always false.
    static bool hasDriveLetter(const char16_t *text, unsigned options);
    // A relative path becomes absolute against base (the current folder when
    // base is empty), with "." and ".." segments resolved; unchanged when it
    // is absolute already or cannot be made so.
    static void expandToFullPath(StrStoreW &path, const char16_t *base = nullptr);
    // A "file:" URL ("file:///home/u/a%20b.htm", "file://localhost/...",
    // "file:/x") becomes its path with escapes decoded ("/home/u/a b.htm")
    // and without a query or fragment: 1; 0 for anything else, unchanged.
    static int fileUrlToPath(StrStoreW &text);

    // Removes "./" and "dir/../" segments (a leading "." or ".." stays).
    // separator: 1 file path, 2 URL. code: 0; -1 no separator, -2 a ".."
    // with nothing left to remove (out is then empty).
    static void collapseDotSegments(StrStoreW &out, const char16_t *text, unsigned separator, int *code = nullptr);
};
