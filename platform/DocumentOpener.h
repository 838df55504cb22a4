// Opening a document or an address with the user's own programs: the
// desktop's default program for it, or a named program such as a browser.
// Nothing goes through a shell: the target is handed over whole, as one
// argument, so its blanks, quotes and semicolons stay part of it.
//
// The opener in use is process-wide; without an installed one the desktop
// opener (xdg-open) answers. Tests install a recording opener.
#pragma once

#include <mutex>
#include <string>
#include <vector>

class DocumentOpener {
public:
    virtual ~DocumentOpener();
    // target: an address or a file path. 0 when it was handed to the
    // program, else the system error number (errno) of the failed start.
    virtual int open(const std::u16string &target) = 0;
    virtual int openWith(const std::u16string &program, const std::u16string &target) = 0;
};

// xdg-open for the default program. The program opens the target on its
// own, after the call; what it then makes of the target is not reported.
class DesktopDocumentOpener : public DocumentOpener {
public:
    int open(const std::u16string &target) override;
    int openWith(const std::u16string &program, const std::u16string &target) override;
};

// Records every request and answers the error number it was given (0 at
// first); opens nothing.
class RecordingDocumentOpener : public DocumentOpener {
public:
    struct Request {
        // Empty for the default program.
        std::u16string program;
        std::u16string target;
    };

    int open(const std::u16string &target) override;
    int openWith(const std::u16string &program, const std::u16string &target) override;

    void answer(int error);
    std::vector<Request> requests() const;

private:
    mutable std::mutex mutex_;
    int error_ = 0;
    std::vector<Request> requests_;
};

// The opener in use: the installed one, else the desktop opener.
DocumentOpener &documentOpener();
// Installs an opener (null restores the desktop opener) and answers the
// previous one. The caller keeps ownership.
DocumentOpener *installDocumentOpener(DocumentOpener *opener);

class ScopedDocumentOpener {
public:
    explicit ScopedDocumentOpener(DocumentOpener *opener) : previous_(installDocumentOpener(opener)) {}
    ~ScopedDocumentOpener() { installDocumentOpener(previous_); }
    ScopedDocumentOpener(const ScopedDocumentOpener &) = delete;
    ScopedDocumentOpener &operator=(const ScopedDocumentOpener &) = delete;

private:
    DocumentOpener *previous_;
};
