// The addresses of the maker's pages, its online checking service and the
// update server: settings of the build (ZEL_MAKER_PAGES,
// ZEL_ONLINE_CHECKER, ZEL_UPDATE_SERVER), the update server
// also from the environment value ZEL_UPDATE_SERVER of the same name, so
// that a test or a site can point the check at its own server.
#pragma once

#include <QString>

// The maker's site and a path on it ("/tagward/support.html").
QString MakerPage(const QString &path = QString());
// The home page of the maker's online checking service.
QString OnlineCheckerPage();
// Scheme, host and port of the update server, without a final "/".
QString UpdateServer();
