// A QApplication for the tests that need one, made per test and destroyed
// after it, so that tests without one really run without one. Dialogs shown
// modally are closed from a timer: nothing here waits for a user.
#pragma once

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QtTestApp {
public:
    QtTestApp()
    {
        static int argc = 1;
        static char name[] = "util_ui_tests";
        static char *argv[] = {name, nullptr};
        app_ = std::make_unique<QApplication>(argc, argv);
    }

    // Runs action on the modal window once it is up (polling, so that nested
    // modal loops are found too). A failing test never hangs: when no window
    // came up, or the one handed to action is still up, after kGiveUpMs it is
    // ended. Only this call's own window is ended, so that a later dialog of
    // the same test is left to its own call however slowly a loaded machine
    // runs the test.
    static void whenModal(std::function<void(QWidget *)> action)
    {
        constexpr int kGiveUpMs = 20000;
        auto *poll = new QTimer;
        auto handled = std::make_shared<QPointer<QWidget>>();
        auto found = std::make_shared<bool>(false);
        auto clock = std::make_shared<QElapsedTimer>();
        clock->start();
        QObject::connect(poll, &QTimer::timeout, [poll, handled, found, clock, action] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible()) {
                poll->stop();
                poll->deleteLater();
                *found = true;
                *handled = modal;
                action(modal);
            } else if (clock->elapsed() > kGiveUpMs) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start(10);
        QTimer::singleShot(kGiveUpMs + 1000, [handled, found] {
            if (*found) {
                if (auto *dialog = qobject_cast<QDialog *>(handled->data()); dialog && dialog->isVisible())
                    dialog->done(0);
                return;
            }
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                    dialog->done(0);
        });
    }

private:
    std::unique_ptr<QApplication> app_;
};
