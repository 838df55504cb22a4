// IdleSteps: the counted steps of the start-up on the main window's idle
// event. The counter rises by one on each idle while it is below 50 and
// then stays; the steps at 2 (engine configuration), 3 (system images), 10
// (automatic update check) and 50 (update question) fall due once each, in
// that order. Plain state owned by the main window.
#pragma once

#include <array>

class IdleSteps {
public:
    enum : int {
        LoadConfiguration = 2,
        AttachImages = 3,
        AutomaticUpdateCheck = 10,
        UpdateQuestion = 50,
    };

    // Raises the counter when it is below 50; the step now due, 0 when none.
    int advance();
    unsigned count() const { return counter_; }
    // How often the step ran (for the four steps above).
    int timesRun(int step) const;

private:
    unsigned counter_ = 0;
    std::array<int, 4> runs_{};
};
