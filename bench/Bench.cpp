/*
 * Weighs one action against another by processor time or by heap growth, and writes the outcome
 * into the benchmark's counters and label. Work and reference take turns inside the same loop, so
 * that a slow spell of the machine falls on both. The verdict rests on the sums over all
 * iterations, not on single rounds, and a result over the limit changes the label without failing
 * the benchmark.
 */
#include "Bench.h"

#include <QCoreApplication>
#include <QPainter>
#include <ctime>

#include <malloc.h>

#include "platform/scene/Canvas.h"
#include "platform/scene/StageCore.h"
#include "util/Json.h"

namespace vantrel::bench {

namespace {

constexpr QSize largePixels{1920, 1152};
/// Fills the caches, as the first second of play does.
constexpr int warmUpRounds = 30;

// Counts the processor time of all the process's threads, so time spent asleep or waiting is left
// out.
double secondsOf(const Action& action) {
    const auto now = [] {
        timespec time{};
        clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
    };
    const double start = now();
    action();
    return now() - start;
}

/// What the heap holds, in all its arenas and in the blocks that it maps on its own.
double heapBytes() {
    const struct mallinfo2 heap = mallinfo2();
    return static_cast<double>(heap.uordblks + heap.hblkhd);
}

/// What `action` adds to the heap and keeps.
double heldBy(const Action& action) {
    // The figures are doubles, so an action that frees more than it allocates gives a negative
    // result instead of wrapping round.
    const double before = heapBytes();
    action();
    return heapBytes() - before;
}

} // namespace

Device largeScreen() {
    return Device::profile(DeviceShape::phone, OperatingSystem::android, "en",
                           largePixels.width() / contentSize.width);
}

void nextFrame(Platform& platform) {
    platform.advance(detail::frameTime);
    detail::Canvas& canvas = platform.stage.core().canvas();
    canvas.present();
    canvas.show();
    // Lets Qt handle the waiting events here, so that a queued repaint is paid for within this
    // frame.
    QCoreApplication::processEvents();
}

Action fullScreenBlit() {
    QImage screen(largePixels, QImage::Format_RGB32);
    screen.fill(Qt::darkBlue);
    // Half-transparent pixels have to be blended with the screen; opaque ones could simply be
    // copied.
    QImage glass(largePixels, QImage::Format_ARGB32_Premultiplied);
    glass.fill(QColor(60, 160, 210, 128));
    return [screen, glass]() mutable { QPainter(&screen).drawImage(0, 0, glass); };
}

void compare(benchmark::State& state, const Action& work, const Action& reference, double limit,
             const Action& begin) {
    for (int round = 0; round < warmUpRounds; ++round) {
        reference();
        work();
    }
    // Runs once and untimed, when the caches are already warm.
    if (begin)
        begin();
    double worked = 0, referred = 0;
    for (auto _ : state) {
        referred += secondsOf(reference);
        worked += secondsOf(work);
    }
    state.counters["work_ms"] = benchmark::Counter(worked * 1000, benchmark::Counter::kAvgIterations);
    state.counters["reference_ms"] = benchmark::Counter(referred * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = worked / referred;
    // With a limit of 8, 0.6 s of work against 0.1 s of reference is a ratio of 6, and so within
    // it.
    state.SetLabel((worked <= limit * referred ? "within " : "OVER ") + numberText(limit));
}

void compareAdded(benchmark::State& state, const Action& work, const Action& base, const Action& reference,
                  double limit) {
    for (int round = 0; round < warmUpRounds; ++round) {
        reference();
        base();
        work();
    }
    double worked = 0, based = 0, referred = 0;
    for (auto _ : state) {
        referred += secondsOf(reference);
        based += secondsOf(base);
        worked += secondsOf(work);
    }
    // Noise can make this negative when `work` costs hardly more than `base`; that counts as
    // within any positive limit.
    const double added = worked - based;
    state.counters["work_ms"] = benchmark::Counter(worked * 1000, benchmark::Counter::kAvgIterations);
    state.counters["base_ms"] = benchmark::Counter(based * 1000, benchmark::Counter::kAvgIterations);
    state.counters["reference_ms"] = benchmark::Counter(referred * 1000, benchmark::Counter::kAvgIterations);
    state.counters["ratio"] = added / referred;
    state.SetLabel((added <= limit * referred ? "within " : "OVER ") + numberText(limit));
}

void compareHeld(benchmark::State& state, const Action& work, const Action& reference, const Action& clear,
                 double limitMiB) {
    // The first round fills the caches of pictures and texts, which the measured rounds then share.
    reference();
    work();
    clear();
    double worked = 0, referred = 0;
    for (auto _ : state) {
        referred += heldBy(reference);
        // Clearing stays outside `heldBy`, so what it frees is not set against what the next
        // action keeps.
        clear();
        worked += heldBy(work);
        clear();
    }
    constexpr double mebibyte = 1024.0 * 1024.0;
    // Over 3 iterations, 54 MiB against 6 MiB comes to 16 MiB added in each.
    const double added = (worked - referred) / static_cast<double>(state.iterations()) / mebibyte;
    state.counters["work_MiB"] = benchmark::Counter(worked / mebibyte, benchmark::Counter::kAvgIterations);
    state.counters["reference_MiB"] =
        benchmark::Counter(referred / mebibyte, benchmark::Counter::kAvgIterations);
    state.counters["added_MiB"] = added;
    state.SetLabel((added <= limitMiB ? "within " : "OVER ") + numberText(limitMiB) + " MiB");
}

} // namespace vantrel::bench
