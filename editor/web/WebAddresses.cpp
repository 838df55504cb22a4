/*
 * Turns the build's addresses into QStrings under one slash rule: final slashes are stripped from
 * the site and the update server first, so a path that starts with "/" joins without a doubled
 * slash.
 */
#include "editor/web/WebAddresses.h"

#include <cstdlib>

#ifndef ZEL_MAKER_PAGES
#define ZEL_MAKER_PAGES "https://www.zel-tagwarden.example"
#endif
#ifndef ZEL_ONLINE_CHECKER
#define ZEL_ONLINE_CHECKER "https://online.zel-tagwarden.example/"
#endif
#ifndef ZEL_UPDATE_SERVER
#define ZEL_UPDATE_SERVER "https://update.zel-tagwarden.example"
#endif

namespace {

QString withoutFinalSlash(QString text)
{
    while (text.endsWith(QLatin1Char('/')))
        text.chop(1);
    return text;
}

}

QString MakerPage(const QString &path)
{
    const QString site = withoutFinalSlash(QStringLiteral(ZEL_MAKER_PAGES));
    // The path must bring its own leading "/", since nothing is put between the two parts.
    return path.isEmpty() ? site + QLatin1Char('/') : site + path;
}

QString OnlineCheckerPage()
{
    return QStringLiteral(ZEL_ONLINE_CHECKER);
}

QString UpdateServer()
{
    // An empty value counts as unset and leaves the built-in address in use.
    if (const char *fromEnvironment = std::getenv("ZEL_UPDATE_SERVER"); fromEnvironment && *fromEnvironment)
        return withoutFinalSlash(QString::fromLocal8Bit(fromEnvironment));
    return withoutFinalSlash(QStringLiteral(ZEL_UPDATE_SERVER));
}
