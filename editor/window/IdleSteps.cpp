/*
 * Turns a count of idle events into start-up steps by looking each new count up in one small
 * table, whose positions also index the run tallies.
 */
#include "editor/window/IdleSteps.h"

#include <cstddef>
#include <iterator>

namespace {

constexpr unsigned kLastStep = 50;
// Must keep as many entries as runs_ has slots, four.
constexpr int kSteps[] = {IdleSteps::LoadConfiguration, IdleSteps::AttachImages, IdleSteps::AutomaticUpdateCheck,
                          IdleSteps::UpdateQuestion};

}

int IdleSteps::advance()
{
    if (counter_ >= kLastStep)
        return 0;
    ++counter_;
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        if (unsigned(kSteps[i]) == counter_) {
            ++runs_[i];
            return kSteps[i];
        }
    return 0;
}

int IdleSteps::timesRun(int step) const
{
    for (std::size_t i = 0; i < std::size(kSteps); ++i)
        if (kSteps[i] == step)
            return runs_[i];
    return 0;
}
