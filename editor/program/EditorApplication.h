// EditorApplication: the editor's application object. Its notify is the
// barrier of every event handler: an exception that escapes one is shown
// to the user and the program goes on. A request to end the process from
// outside (SIGTERM, SIGINT, SIGHUP: the desktop logging out, a terminal
// closed) closes the main window as the user would, so the exit sequence
// saves what it saves; without a main window the application quits.
#pragma once

#include <QApplication>

class QSocketNotifier;

class EditorApplication : public QApplication {
public:
    EditorApplication(int &argc, char **argv);
    ~EditorApplication() override;

    bool notify(QObject *receiver, QEvent *event) override;

private:
    void endRequested();

    QSocketNotifier *endNotifier_ = nullptr;
};

// Shows the exception being handled as the barrier shows one; called from
// a catch block.
void ShowCurrentException();
