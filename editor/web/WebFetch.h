// The web fetch: a document's address fetched over HTTP or HTTPS into its
// local file while the progress window logs the exchange, then handed to a
// tab (OpenWebDocument) or, for a fetch that waits, back to its caller;
// the engine's proxy settings for it and for the update check. Runs on the
// user-interface thread; the client reports from the event loop.
#pragma once

#include <QNetworkProxy>

#include <chrono>

class NetworkConfigClassW;
class fileinfoextraclass;

// Fetches WebRequestUrl into WebLocalFile. Answers WebResult: in the
// modes that do not wait its value at the start (0, or -1 could not
// start, -3 no HTTPS in this Qt, -4 a fetch of this request still runs,
// -5 no progress window). A fetch that started in mode 1 or 2 owns the
// request from then on and hands it to OpenWebDocument at its end. Mode 4
// waits, at most waitLimit (then the request is aborted), with the main
// window disabled; the main window's closing waits for it.
inline constexpr std::chrono::milliseconds kWaitLimit{120'000};
int OpenUrlIntoDocument(fileinfoextraclass &request, std::chrono::milliseconds waitLimit = kWaitLimit);
// Marks the request aborted and ends its client's request.
void AbortUrlRequest(fileinfoextraclass &request);
// The engine configuration's network settings: proxy on, host, port, user
// name and password; flag 1 the program's agent, flag 2 the update check's.
// 0, or -1 without an object.
int ReadNetworkConfigFromEngine(NetworkConfigClassW *settings, int flags);
// The proxy the settings ask for (none unless their proxy bit is set).
QNetworkProxy ProxyOf(const NetworkConfigClassW &settings);
