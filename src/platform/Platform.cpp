/*
 * Builds the game's services and drives them in a fixed order. `step` makes one pass over whatever
 * is due, `nextWake` tells when the next pass is worth making, and `settle` and `advance` repeat
 * passes until answers are in or time has gone by.
 */
#include "platform/Platform.h"

#include <QDesktopServices>
#include <QUrl>
#include <algorithm>

namespace vantrel {
namespace {

/// Answers that keep causing requests would otherwise never let `settle` return.
constexpr int longestRequestChain = 32;

// Null means nothing is due. Compared directly, it would count as less than any time, so it is
// sorted out first: 5 and null give 5.
std::optional<Millis> earlier(std::optional<Millis> a, std::optional<Millis> b) {
    return a && b ? std::min(a, b) : a ? a : b;
}

} // namespace

Platform::Platform(PlatformOptions options)
    : config(std::move(options.config)),
      device(std::move(options.device)),
      files(resourceRoot(), config.dataRoot()),
      timers(clock),
      stage(device, clock, timers, files, missing, options.realWebPages),
      emitters(files, random),
      http(files),
      audio(files, missing, options.onDesktop),
      vault(files.dataRoot(), std::move(options.keychain), clock),
      notifier(clock, options.onDesktop),
      onDesktop(options.onDesktop) {
    if (!onDesktop)
        clock.freeze(clock.now());
}

void Platform::openUrl(const std::string& url) {
    lastOpenedUrl_ = url;
    if (onDesktop)
        QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void Platform::suspend() {
    if (suspended)
        return;
    stage.cancelTouches();
    suspended = true;
    audio.setPaused(true);
    if (onSuspend)
        onSuspend();
}

void Platform::resume() {
    if (!suspended)
        return;
    suspended = false;
    audio.setPaused(false);
    if (onResume)
        onResume();
    // Catches up at once with the timers and answers that waited.
    step();
}

void Platform::pressBackKey() {
    if (onBackKey && !suspended)
        onBackKey();
    stage.collect();
}

void Platform::pressKey(Key key) {
    if (onKey && !suspended)
        onKey(key);
    stage.collect();
}

void Platform::step() {
    // Comes before the check, so notifications fall due during suspension too.
    notifier.fireDue();
    if (suspended)
        return;
    stage.interpolate();
    timers.fireDue();
    stage.animate();
    http.deliver();
    stage.collect();
}

std::optional<Millis> Platform::nextWake() const {
    if (suspended)
        return notifier.nextDue();
    return earlier(notifier.nextDue(), earlier(timers.nextDue(), stage.nextChange()));
}

// Each round covers one link of a chain: a request sent from a callback is waited for in the next
// round.
void Platform::settle() {
    for (int round = 0; round < longestRequestChain && http.pending() > 0; ++round) {
        http.waitForAnswers();
        if (suspended)
            return;
        step();
    }
}

void Platform::advance(Millis time) {
    const Millis end = clock.ticks() + time;
    settle();
    while (clock.isFrozen() && clock.ticks() < end) {
        // From tick 1000, `advance(500)` with a timer due at 1200 stops at 1200 and then, if
        // nothing else is due, at 1500. Something already due still moves the clock by 1, so the
        // loop comes to an end.
        const Millis stop = std::clamp(nextWake().value_or(end), clock.ticks() + 1, end);
        clock.advance(stop - clock.ticks());
        step();
        settle();
    }
}

} // namespace vantrel
