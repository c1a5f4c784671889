#include "journeys/abuse/Monkey.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vantrel {
namespace {

constexpr const char* waitingCursor = "res/ui/cursor2.png";
/// Three attempts of a request, and of the few that its answer may set off.
constexpr Millis longestRetries = 40'000;

constexpr const char* words[] = {
    "confirm",
    "Lyra",
    "vega@example.com",
    "secret99",
    "7",
    "Привет, мир",
    "你好，世界",
    " ",
    "a&b=c%2F+\"<b>'",
    "../../x",
    "😀\u200d\n",
    "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
};

bool isModalBackdrop(const SeenObject& image) {
    return image.bounds.width >= contentSize.width && image.bounds.height >= contentSize.height;
}

} // namespace

int numberFromEnvironment(const char* name, int fallback) {
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

Monkey::Monkey(Journey& player, std::uint64_t seed) : player(player) {
    random.seed(seed);
    player.platform().random.seed(seed);
}

void Monkey::act() {
    const int roll = random.between(1, 1000);
    if (roll <= 640) {
        player.tap(onSomething());
    } else if (roll <= 690) {
        player.tap(anywhere());
    } else if (roll <= 770) {
        const Point from = onSomething();
        player.drag(from, anywhere());
    } else if (roll <= 785) {
        const Point centre = anywhere();
        player.pinch(centre, 0.3 + 2 * random.fraction());
    } else if (roll <= 800) {
        const Point pointer = anywhere();
        player.wheel(pointer, random.between(-5, 5));
    } else if (roll <= 850) {
        typeSomething();
    } else if (roll <= 865) {
        player.back();
    } else if (roll <= 980) {
        player.wait(random.between(1, 1500));
    } else if (roll <= 985) {
        player.wait(random.between(5'000, 45'000));
    } else if (roll <= 990) {
        goAway();
    } else if (roll <= 995) {
        answersToDrop = random.between(1, 4);
    } else if (roll <= 997) {
        endSession = true;
    } else {
        // Nothing is painted until somebody looks.
        player.shot("/dev/null");
    }
}

void Monkey::disturb(HttpResponse& answer) {
    if (answersToDrop > 0) {
        --answersToDrop;
        answer = {.isError = true};
    } else if (std::exchange(endSession, false)) {
        answer.body = R"({"status":"error","err_code":111,"err_msg":"Session ended"})";
    }
}

bool Monkey::isCursorStuck() {
    for (Millis waited = 0; player.seesImage(waitingCursor); waited += 1000) {
        if (waited > longestRetries)
            return true;
        player.wait(1000);
    }
    return false;
}

Point Monkey::anywhere() {
    const Rect screen = player.platform().device.visibleArea();
    const double x = random.fraction();
    return screen.origin() + Point{x * screen.width, random.fraction() * screen.height};
}

Point Monkey::onSomething() {
    StageContents seen = player.look();
    // What lies under the topmost screen-sized picture cannot be reached.
    std::vector<SeenObject> targets(
        std::find_if(seen.images.rbegin(), seen.images.rend(), isModalBackdrop).base(), seen.images.end());
    targets.insert(targets.end(), seen.fields.begin(), seen.fields.end());
    if (targets.empty())
        return anywhere();
    return targets[random.between(0, static_cast<int>(targets.size()) - 1)].shown.centre();
}

void Monkey::typeSomething() {
    if (player.type(words[random.between(0, std::size(words) - 1)]) && random.between(0, 1) == 1)
        player.submit();
}

void Monkey::goAway() {
    player.suspend();
    player.wait(random.between(0, 1) == 1 ? random.between(1, 20'000) : random.between(1'000'000, 5'000'000));
    player.resume();
}

} // namespace vantrel
