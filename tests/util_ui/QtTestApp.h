// A QApplication for the tests that need one, made per test and destroyed
// after it, so that tests without one really run without one. Dialogs shown
// modally are closed from a timer: nothing here waits for a user.
#pragma once

#include <QApplication>
#include <QDialog>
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
    // modal loops are found too); a window still up after a few seconds is
    // ended anyway, so a failing test never hangs.
    static void whenModal(std::function<void(QWidget *)> action)
    {
        auto *poll = new QTimer;
        auto tries = std::make_shared<int>(0);
        QObject::connect(poll, &QTimer::timeout, [poll, tries, action] {
            QWidget *modal = QApplication::activeModalWidget();
            if (modal && modal->isVisible()) {
                poll->stop();
                poll->deleteLater();
                action(modal);
            } else if (++*tries > 300) {
                poll->stop();
                poll->deleteLater();
            }
        });
        poll->start(10);
        QTimer::singleShot(5000, [] {
            for (QWidget *w : QApplication::topLevelWidgets())
                if (auto *dialog = qobject_cast<QDialog *>(w); dialog && dialog->isVisible())
                    dialog->done(0);
        });
    }

private:
    std::unique_ptr<QApplication> app_;
};
