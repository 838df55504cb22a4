// The progress bar of a validation, moved as the token loop reads the
// document.
#include "engine/validator/ValEngineClassW.h"

#include "engine/model/JobClass.h"
#include "util/ExceptionSite.h"

#include <algorithm>
#include <chrono>

namespace {

// The bar moves at most this often; redrawing it for every token would cost
// more than the check.
constexpr uint32_t kProgressInterval = 200;

uint32_t tickNow()
{
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

}

void ValEngineClassW::updateProgress()
{
    // Called for every token: without a bar the clock is not worth reading.
    if (job && job->progressBar)
        updateProgress(tickNow());
}

void ValEngineClassW::updateProgress(uint32_t tick)
{
    try {
        if (!job || !job->progressBar)
            return;
        const long long lines = job->source.getLineCount();
        if (lines == 0)
            return;
        const long long line = std::max(0, currentLocation.line);
        const int percent = int(std::min<long long>(line * 100 / lines, 100));
        // The position is this run's own: a job run again starts its bar at 0.
        const bool grown = percent > progressShown + 1 || percent > 98;
        const bool due = progressShown < 0 || uint32_t(tick - progressTick) >= kProgressInterval;
        if (!grown || !due)
            return;
        host.setProgressBar(job->progressBar, percent);
        progressShown = percent;
        progressTick = tick;
        job->progressPosition = percent;
    } catch (...) {
        rethrowAtSite(u"2011041176");
    }
}
