#include <gtest/gtest.h>

#include "platform/Timers.h"

namespace vantrel {
namespace {

struct TimersTest : testing::Test {
    TimersTest() { clock.freeze(1'000'000); }

    void pass(Millis time) {
        clock.advance(time);
        timers.fireDue();
    }

    Clock clock;
    Timers timers{clock};
    std::string log;
};

TEST_F(TimersTest, FireEarliestFirstAndNeverInThePassThatMadeThem) {
    Timer again;
    const Timer late = timers.after(200, [&] { log += "b"; });
    const Timer early = timers.after(100, [&] {
        log += "a";
        again = timers.after(-5, [&] { log += "c"; });
    });
    pass(500);
    EXPECT_EQ(log, "ab");
    pass(40);
    EXPECT_EQ(log, "abc");
    EXPECT_EQ(timers.nextDue(), std::nullopt);
}

TEST_F(TimersTest, ARepeatingTimerKeepsItsBeatButDoesNotCatchUp) {
    const Timer timer = timers.every(1000, [&] { log += "x"; });
    pass(1020);
    EXPECT_EQ(timers.nextDue(), clock.ticks() + 980);
    pass(60'000);
    pass(1);
    EXPECT_EQ(log, "xx");
}

TEST_F(TimersTest, EndWithTheirOwnerOrFromAnyCallback) {
    Timer victim;
    Timer self = timers.every(10, [&, note = std::string(100, 's')] {
        self = {};
        victim.cancel();
        log += note.front();
    });
    victim = timers.after(10, [&] { log += "v"; });
    (void)timers.after(10, [&] { log += "dropped"; });
    pass(10);
    pass(10);
    EXPECT_EQ(log, "s");
    EXPECT_EQ(timers.count(), 0u);
}

} // namespace
} // namespace vantrel
