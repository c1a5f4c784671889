/*
 * Draws the dark row once and lays light nodes over it as time passes. The timer gets its own copy
 * of Bar, which counts on from there and shares only the layer with the caller.
 */
#include "view/kit/ProgressBar.h"

#include <algorithm>

namespace vantrel::ProgressBar {
namespace {

constexpr int nodeCount = 20;
constexpr Size designSize{400, 43};
constexpr Size nodeSize{19, 43};
constexpr double nodeGap = 20;
constexpr const char* darkNode = "res/ui/dark_progress_node.png";
constexpr const char* lightNode = "res/ui/light_progress_node.png";
constexpr Millis fadeTime = 690;
constexpr Millis removalDelay = 700;

struct Bar {
    int nodesElapsed() const {
        // Also catches a total of 0 before the division below.
        if (presentTime >= totalTime)
            return nodeCount;
        // 30 of 120 seconds give 30 * 20 / 120 = 5 nodes.
        return static_cast<int>(std::max<Seconds>(presentTime, 0) * nodeCount / totalTime);
    }

    void addNode(const char* picture, int number) const {
        layer.addImage(picture, {nodeGap * number, 0}, nodeSize);
    }

    void lightUpTo(int count) {
        while (lightNodeNum < std::min(count, nodeCount))
            addNode(lightNode, ++lightNodeNum);
    }

    void operator()() {
        if (++presentTime < totalTime || lightNodeNum < nodeCount)
            return lightUpTo(nodesElapsed());
        layer.animate({.time = fadeTime, .alpha = 0});
        // Removal follows the fade by 10 ms and comes before the next tick, so the fade starts
        // only once.
        layer.after(removalDelay, [layer = layer] { layer.remove(); });
    }

    Group layer;
    Seconds totalTime;
    Seconds presentTime;
    int lightNodeNum = 0;
};

} // namespace

Group newProgressBar(const Group& parent, Seconds remaining, Seconds total, Point at, Size size) {
    total = std::max<Seconds>(total, 0);
    Bar bar{parent.addGroup(at), total, total > 0 ? total - std::max<Seconds>(remaining, 0) : 0};
    bar.layer.setScale(size.width / designSize.width, size.height / designSize.height);
    for (int number = 1; number <= nodeCount; ++number)
        bar.addNode(darkNode, number);
    // One more than has elapsed, so that even a new order shows a light; lightUpTo caps it at
    // twenty.
    bar.lightUpTo(bar.nodesElapsed() + 1);
    bar.layer.every(1000, bar);
    return bar.layer;
}

} // namespace vantrel::ProgressBar
