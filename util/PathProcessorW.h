// PathProcessorW: text operations on file paths and URLs: resolving a
// reference against the document that holds it, file names, URL segments,
// queries, fragments and "."/".." segments. Pure text functions; nothing
// touches the file system. File paths are POSIX ("/", no drive letters).
#pragma once

class StrStoreW;

class PathProcessorW {
public:
    PathProcessorW() = delete;

    // The last path segment of a URL without its query (a trailing "/" stays
    // with it); option 2 also drops a fragment.
    static void getLastUrlSegment(StrStoreW &out, const char16_t *url, unsigned options);
};
