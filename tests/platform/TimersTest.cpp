#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/Timers.h"
#include "platform/scene/Animator.h"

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

// Ten timers started a millisecond apart, and one more whose period is no multiple of a frame, share
// the slow beat's wake-ups and still fire as often as their periods say.
TEST_F(TimersTest, OnTheBeatTheyShareWakeUpsButKeepTheirPeriods) {
    std::vector<Timer> kept;
    std::map<Millis, int> fired;
    const auto start = [&](Millis period) {
        kept.push_back(timers.everyOnBeat(period, [&fired, period] { ++fired[period]; }));
    };
    for (int i = 0; i < 10; ++i) {
        pass(1);
        start(250);
    }
    start(120);
    const Millis end = clock.ticks() + 10'000;
    int wakes = 0;
    while (*timers.nextDue() <= end) {
        const Millis next = *timers.nextDue();
        EXPECT_EQ(next, detail::frameAtOrAfter(next, slowBeat));
        pass(next - clock.ticks());
        ++wakes;
    }
    EXPECT_NEAR(fired[250], 10 * 40, 10);
    EXPECT_NEAR(fired[120], 10'000 / 120, 1);
    // Each on a wake of its own, they would take 10 * 40 + 83; ten dues within 10 ms meet in two frames at
    // most.
    EXPECT_LE(wakes, 2 * 40 + 84);
}

TEST_F(TimersTest, OnTheBeatAFastTimerTakesEveryFrameAndASlowOneOnlyThoseOfTheSlowBeat) {
    pass(1);
    std::map<Millis, std::string> fired;
    const Timer fast = timers.everyOnBeat(detail::frameTime, [&] { fired[clock.ticks()] += "f"; });
    const Timer slow = timers.everyOnBeat(2 * slowBeat, [&] { fired[clock.ticks()] += "s"; });
    for (int wake = 0; wake < 12; ++wake)
        pass(*timers.nextDue() - clock.ticks());
    ASSERT_EQ(fired.size(), 12u);
    Millis last = 0;
    int slowCalls = 0;
    for (const auto& [moment, which] : fired) {
        EXPECT_EQ(moment % detail::frameTime, 0);
        EXPECT_TRUE(last == 0 || moment - last == detail::frameTime) << moment;
        EXPECT_TRUE(which == "f" || (which == "fs" && moment % slowBeat == 0)) << which << " at " << moment;
        slowCalls += which == "fs";
        last = moment;
    }
    // Twelve frames are three of its periods, and its first call waits for a slow frame after the first.
    EXPECT_GE(slowCalls, 2);
}

// A wake comes a moment after the frame it was meant for. Judged by its due time, a call that falls
// just after a frame would seem late on every wake, start anew each time and so fire every other frame.
TEST_F(TimersTest, OnTheBeatAWakeAMomentLateLosesNoCalls) {
    for (const Millis period : {detail::frameTime, slowBeat, Millis{100}, 2 * slowBeat}) {
        Timers beat{clock};
        const Millis frame = period >= slowBeat ? slowBeat : detail::frameTime;
        // Due a millisecond after a frame.
        pass(frame - (clock.ticks() + period) % frame + 1);
        int calls = 0;
        const Timer timer = beat.everyOnBeat(period, [&] { ++calls; });
        const Millis end = clock.ticks() + 3000;
        while (clock.ticks() < end) {
            clock.advance(*beat.nextDue() - clock.ticks() + 2);
            beat.fireDue();
        }
        EXPECT_NEAR(calls, 3000 / period, 1) << period;
    }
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
