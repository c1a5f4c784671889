/*
 * Checks which events a suspended game receives and in what order they arrive, which part of the
 * content a device shows, and what the toolkit's log lets through to stderr.
 */
#include <QtGlobal>

#include <gtest/gtest.h>

#include "platform/Platform.h"
#include "platform/scene/Application.h"
#include "support/TempFolder.h"

namespace vantrel {
namespace {

TEST(Platform, OnlyNotificationsComeDueWhileSuspendedAndTheOverdueTickPrecedesAnswers) {
    const TempFolder root;
    Platform platform({.config = Config::parse("VANTREL_DATA_DIR=" + root.path())});
    std::string log;
    platform.onResume = [&] { log += "resume "; };
    platform.notifier.onEvent = [&](const NotificationEvent&) { log += "notified "; };
    platform.notifier.schedule({.delay = 30});
    platform.http.setResponder([](const HttpRequest&) { return HttpResponse{}; });
    platform.http.send({}, [&](const HttpResponse&) { log += "answer"; });
    // The period passes sixty times while suspended, yet the expected log holds one tick, between
    // the resume and the waiting answer.
    const Timer timer = platform.timers.every(1000, [&] { log += "tick "; });

    platform.suspend();
    platform.advance(60'000);
    platform.resume();
    EXPECT_EQ(log, "notified resume tick answer");
}

// At 960 by 480 the ratio is exactly 2, so the 160 spare points split into 80 on each side. At
// 1024 by 768 it is 4/3, and 120 split into 60 above and below.
TEST(Device, RatiosFromOneAndAHalfToBelowTwoStretchAndTheOthersLetterbox) {
    const std::pair<Size, Rect> cases[] = {
        {{720, 480}, {0, 0, 800, 480}},
        {{1918, 960}, {0, 0, 800, 480}},
        {{960, 480}, {-80, 0, 960, 480}},
        {{1024, 768}, {0, -60, 800, 600}},
    };
    for (const auto& [pixels, visible] : cases)
        EXPECT_EQ(Device{.pixels = pixels}.visibleArea(), visible) << pixels.width;
}

TEST(Platform, TheToolkitsLogShowsNoAddressesQuery) {
    detail::ensureApplication(detail::Display::none);
    testing::internal::CaptureStderr();
    qWarning("Cannot load http://host/report.php?id=3&sess_id=hush - why?");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Cannot load http://host/report.php?*** - why?\n");
}

} // namespace
} // namespace vantrel
