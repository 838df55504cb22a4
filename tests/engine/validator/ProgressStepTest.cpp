// The progress bar a validation moves while the loop reads the document.
#include "ResultOutputSupport.h"

#include <QApplication>
#include <QProgressBar>

namespace {

class ProgressStep : public testing::Test {
protected:
    int argc = 1;
    char name[8] = "test";
    char *argv[1] = {name};
    QApplication app{argc, argv};
    QProgressBar bar;
};

}

TEST_F(ProgressStep, BarMovesOnGrowthAtMostEveryFifthOfASecond)
{
    std::vector<const char16_t *> lines(200, u"x");
    OutputRun run({});
    for (const char16_t *line : lines)
        run.job().source.appendText(line);
    run.job().progressBar = &bar;
    bar.setValue(0);

    struct Step {
        int line;
        uint32_t tick;
        int shown;
    };
    const Step steps[] = {
        {2, 5000, 1},    // the first move waits for nothing
        {4, 5300, 1},    // 2 is only one point more
        {6, 5400, 3},
        {100, 5500, 3},  // too soon
        {100, 5600, 50},
        {198, 5700, 50}, // 99, still too soon
        {198, 5800, 99},
        {199, 6000, 99}, // 99 again, above 98: set again
        {400, 6300, 100}, // beyond the last line
    };
    for (const Step &s : steps) {
        run.engine->currentLocation.line = s.line;
        run.engine->updateProgress(s.tick);
        EXPECT_EQ(bar.value(), s.shown) << s.line << " at " << s.tick;
    }
    EXPECT_EQ(run.job().progressPosition, 100);

    // Without lines or without a bar nothing moves.
    OutputRun empty({});
    empty.job().progressBar = &bar;
    empty.engine->updateProgress(9000);
    EXPECT_EQ(bar.value(), 100);
    run.job().progressBar = nullptr;
    run.engine->currentLocation.line = 2;
    run.engine->updateProgress(9000);
    EXPECT_EQ(bar.value(), 100);
}
