// fileinfoextraclass: the request and response data of one document opened
// from the web: the address asked for, the request's agent, language and
// credentials, the local file that receives the body, the address after a
// redirect, and the response's content type, charset and header lines.
// Made by whoever starts a fetch; owned by the document that shows the page
// (fileinfoclass) or, while a fetch for a new document runs, by the fetch.
// Fetching itself is the web fetch's (editor/web).
#pragma once

#include "util/FileStoreW.h"
#include "util/StrStoreW.h"

#include <QPointer>

#include <cstdint>
#include <memory>

class TUpdateCheckForm;
class WebHttpClient;

class fileinfoextraclass {
public:
    fileinfoextraclass();
    ~fileinfoextraclass();
    // What Assign copies, and the response's charset and header lines: a
    // document's own copy of the page's data.
    fileinfoextraclass(const fileinfoextraclass &other);
    fileinfoextraclass &operator=(const fileinfoextraclass &) = delete;

    // The address, agent, language, credentials, local file, requested
    // address, location, content and MIME type, request flags, mode and
    // result; not the charset, the header lines or the tab parameters.
    void Assign(const fileinfoextraclass &other);
    // One text by the first flag: 4 user name, 8 password, 16 the address,
    // 32 agent, 64 the final address (the redirect's target when there was
    // one), 128 MIME type, 256 language; null without a flag.
    const char16_t *GetString(unsigned flags) const;
    // The code page of the response's charset, else the default.
    int GetCodePage(int defaultCodePage) const;
    // The response's charset, content type and header lines to a job.
    void PassToJob(int jobHandle);
    // Forgets the last response (redirect, location, content type, charset).
    void ResetResponse();

    StrStoreW WebRequestUrl;
    StrStoreW WebRequestAgent;
    StrStoreW WebRequestLanguage;
    StrStoreW WebRequestUserName;
    StrStoreW WebRequestPassword;
    StrStoreW WebLocalFile;
    StrStoreW WebFetchUrl;
    StrStoreW WebLocation;
    // 1 send the credentials, 2 redirected.
    uint32_t WebRequestFlags = 0;
    StrStoreW WebCharset;
    // 1 a new document, 2 through the tab parameters, 4 wait for the end,
    // 8 done, 16 aborted.
    uint32_t WebMode = 0;
    int32_t WebResult = 0;
    // Owned by whoever set it.
    void *WebTabParameters = nullptr;
    FileStoreW WebResponseHeaders;
    StrStoreW WebContentType;
    StrStoreW WebMimeType;
    // The progress window of the running or last fetch (not owned).
    QPointer<TUpdateCheckForm> WebProgressWindow;
    // The client of the running fetch; a new fetch frees the old one.
    std::unique_ptr<::WebHttpClient> WebHttpClient;
};
