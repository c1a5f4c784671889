#include "view/base/WorkAnimations.h"

#include "platform/Animation.h"
#include "view/kit/SpriteSheets.h"

namespace vantrel {
namespace {

constexpr int robotGoingFrame = 31, robotReturningFrame = 32, firstSparkFrame = 52;
constexpr Millis robotWorkTime = 1000;

struct RobotCycle {
    void goOut() const {
        body.setFrame(robotGoingFrame);
        walk(robot.end, [*this] { work(); });
    }

    void work() const {
        body.play(SpriteSequence::run(firstSparkFrame, 3, robotWorkTime, 1));
        body.after(robotWorkTime, [*this] { comeBack(); });
    }

    void comeBack() const {
        body.setFrame(robotReturningFrame);
        walk(robot.start, [*this] { goOut(); });
    }

    /// A robot crosses its way at a few dozen points a second: at the slow beat it steps by a point or so,
    /// and an idle base is not drawn at every frame for it.
    void walk(Point to, Action then) const {
        body.animate(
            {.time = robot.time, .x = to.x, .y = to.y, .beat = slowBeat, .onComplete = std::move(then)});
    }

    Robot robot;
    Sprite body;
};

} // namespace

void WorkAnimations::show(const Group& parent, const WorkSprite& sprite, Point slot) {
    const Sprite animation = parent.addSprite(sheet(sprite.sheet), slot + sprite.offset, sprite.firstFrame);
    animation.setScale(sprite.scale);
    animation.play(SpriteSequence::run(sprite.firstFrame, sprite.frames, sprite.time));
}

void WorkAnimations::show(const Group& parent, const Cannon& cannon) {
    parent.addSprite(sheet(1), cannon.at).play({{85, 86, 87, 89, 90, 91}, cannon.time});
}

void WorkAnimations::start_to_work(const Group& parent, const Robot& robot) {
    RobotCycle{robot, parent.addSprite(sheet(2), robot.start)}.goOut();
}

const std::shared_ptr<const SpriteSheet>& WorkAnimations::sheet(int number) {
    auto& loaded = sheets[number - 1];
    if (!loaded)
        loaded = loadSpriteSheet(platform, "res/sprite/animation" + std::to_string(number));
    return loaded;
}

} // namespace vantrel
