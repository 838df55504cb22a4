/*
 * Fills HTTP settings with their defaults, as the constructor does for a new object, and composes
 * the user-agent text that belongs to them.
 */
#include "util/NetworkConfigClassW.h"

// The maker's web site named in the user agent; a setting of the build.
#ifndef ZEL_MAKER_SITE
#define ZEL_MAKER_SITE u"https://www.zel-tagwarden.example/"
#endif

NetworkConfigClassW::NetworkConfigClassW()
{
    setDefaults(2);
}

NetworkConfigClassW::NetworkConfigClassW(const NetworkConfigClassW &other) = default;

NetworkConfigClassW::~NetworkConfigClassW() = default;

NetworkConfigClassW &NetworkConfigClassW::operator=(const NetworkConfigClassW &other)
{
    if (this == &other)
        return *this;
    flags = other.flags;
    proxyHost = other.proxyHost;
    proxyPort = other.proxyPort;
    proxyUserName = other.proxyUserName;
    proxyPassword = other.proxyPassword;
    userAgent = other.userAgent;
    return *this;
}

int NetworkConfigClassW::setDefaults(unsigned defaultsFlags)
{
    if (!(defaultsFlags & 2))
        return 0;
    proxyPort.setString(u"80");
    // 32766 is 0x7FFE: bit 0, kUseProxy, is clear, so a new configuration asks for no proxy
    // although its port is already "80".
    flags = kDefaultFlags;
    // Flag 1 without flag 2 gives the text with its version number.
    userAgent = DefaultUserAgent(1);
    return 0;
}

StrStoreW DefaultUserAgent(unsigned flags)
{
    StrStoreW agent;
    if (!(flags & 1))
        return agent;
    agent.setString(u"ZEL Tagwarden Lite ");
    if (!(flags & 2))
        agent.appendString(u"10.02 ");
    agent.appendString(u"(" ZEL_MAKER_SITE u")");
    return agent;
}
