// NetworkConfigClassW: the HTTP settings of a configuration: whether a proxy
// is used, the proxy's host, port, user name and password, and the user-agent
// text of requests. Embedded by value in a configuration object; the options
// dialog edits a copy. Lives in memory only: a program that keeps these
// settings stores the password in the platform's credential store, never
// with its plain settings.
#pragma once

#include "util/StrStoreW.h"

#include <cstdint>

class NetworkConfigClassW {
public:
    // Bit 0 of the flag word: use the HTTP proxy.
    static constexpr int32_t kUseProxy = 0x1;
    static constexpr int32_t kDefaultFlags = 32766;

    NetworkConfigClassW();
    NetworkConfigClassW(const NetworkConfigClassW &other);
    ~NetworkConfigClassW();
    NetworkConfigClassW &operator=(const NetworkConfigClassW &other);

    // Flag 2: port "80", the default flags and the default user agent; host,
    // user name and password stay. Answers 0.
    int setDefaults(unsigned flags);

    int32_t flags = 0;
    StrStoreW proxyHost;
    StrStoreW proxyPort;
    StrStoreW proxyUserName;
    StrStoreW proxyPassword;
    StrStoreW userAgent;
};

// Flag 1: "ZEL Tagwarden Lite 10.02 (" + the maker's site + ")"; with flag 2
// as well, without the version. Empty without flag 1.
StrStoreW DefaultUserAgent(unsigned flags);
