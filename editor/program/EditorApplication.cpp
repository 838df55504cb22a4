/*
 * Turns end signals into ordinary Qt events and stops exceptions at the event loop. The signal
 * handler only writes a byte to a socket pair; a notifier on the other end then runs endRequested
 * in the event loop, where a window can be closed. ShowCurrentException also serves the start-up
 * code.
 */
#include "editor/program/EditorApplication.h"

#include "editor/program/ProductNames.h"
#include "editor/program/MainWindowLink.h"
#include "platform/DialogService.h"
#include "platform/Exception.h"
#include "platform/Utf.h"

#include <QSocketNotifier>
#include <QWidget>

#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

int endPipe[2] = {-1, -1};

void onEndSignal(int)
{
    char c = 1;
    [[maybe_unused]] ssize_t n = ::write(endPipe[1], &c, 1);
}

void reportException(const std::u16string &text)
{
    showMessageBox(0, text.empty() ? u"An unknown error occurred." : text, kEditorTitle, MB_OK | MB_ICONERROR);
}

}

EditorApplication::EditorApplication(int &argc, char **argv) : QApplication(argc, argv)
{
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, endPipe) == 0) {
        // Without O_NONBLOCK a full buffer would block inside the signal handler. A byte dropped
        // then does no harm, as the unread ones already wake the notifier.
        fcntl(endPipe[1], F_SETFL, O_NONBLOCK);
        endNotifier_ = new QSocketNotifier(endPipe[0], QSocketNotifier::Read, this);
        connect(endNotifier_, &QSocketNotifier::activated, this, &EditorApplication::endRequested);
        struct sigaction action = {};
        action.sa_handler = onEndSignal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            sigaction(s, &action, nullptr);
    }
}

EditorApplication::~EditorApplication()
{
    // The default actions come back first, so that no later signal writes to a closed descriptor.
    for (int s : {SIGTERM, SIGINT, SIGHUP})
        std::signal(s, SIG_DFL);
    delete endNotifier_;
    for (int &fd : endPipe)
        if (fd >= 0) {
            ::close(fd);
            fd = -1;
        }
}

void ShowCurrentException()
{
    try {
        // Rethrows the exception in hand to sort it by type; outside a catch block this would
        // terminate the program.
        throw;
    } catch (const Exception &e) {
        reportException(e.message());
    } catch (const std::exception &e) {
        reportException(utf8ToUtf16(e.what()));
    } catch (...) {
        reportException({});
    }
}

bool EditorApplication::notify(QObject *receiver, QEvent *event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        ShowCurrentException();
    }
    return false;
}

void EditorApplication::endRequested()
{
    // One read takes up to 16 bytes, so three signals in quick succession lead to one close.
    char buffer[16];
    [[maybe_unused]] ssize_t n = ::read(endPipe[0], buffer, sizeof buffer);
    if (MainWindowLink *window = MainWindow())
        window->window()->close();
    else
        quit();
}
