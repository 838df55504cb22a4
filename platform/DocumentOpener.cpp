/*
 * Hands a target to a detached program or, in the recording opener, only notes it. A process-wide
 * atomic pointer picks the opener; while it is null, documentOpener() falls back to a
 * function-local static built on first use.
 */
#include "platform/DocumentOpener.h"

#include "platform/Process.h"

#include <atomic>

namespace {

std::atomic<DocumentOpener *> installed{nullptr};

DocumentOpener &desktop()
{
    static DesktopDocumentOpener opener;
    return opener;
}

int start(const std::u16string &program, const std::u16string &target)
{
    int error = 0;
    // A failed start that leaves error at 0 answers -1, so 0 is returned only for success.
    return startDetached(program, {fileArgument(target)}, &error) ? 0 : (error ? error : -1);
}

}

DocumentOpener::~DocumentOpener() = default;

int DesktopDocumentOpener::open(const std::u16string &target)
{
    return start(u"xdg-open", target);
}

int DesktopDocumentOpener::openWith(const std::u16string &program, const std::u16string &target)
{
    return start(program, target);
}

int RecordingDocumentOpener::open(const std::u16string &target)
{
    // The empty program marks the default one; openWith() takes the lock, so none is taken here.
    return openWith(u"", target);
}

int RecordingDocumentOpener::openWith(const std::u16string &program, const std::u16string &target)
{
    std::lock_guard<std::mutex> guard(mutex_);
    requests_.push_back({program, target});
    return error_;
}

void RecordingDocumentOpener::answer(int error)
{
    std::lock_guard<std::mutex> guard(mutex_);
    error_ = error;
}

std::vector<RecordingDocumentOpener::Request> RecordingDocumentOpener::requests() const
{
    std::lock_guard<std::mutex> guard(mutex_);
    return requests_;
}

DocumentOpener &documentOpener()
{
    DocumentOpener *o = installed.load();
    return o ? *o : desktop();
}

DocumentOpener *installDocumentOpener(DocumentOpener *opener)
{
    return installed.exchange(opener);
}
