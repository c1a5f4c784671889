#include "journeys/abuse/Monkey.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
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

/// What a player who looks for the big maps, the fortress, the flagships, the alliance or the rankings
/// would tap: the ways in (buttons of the foot bar and of the star map, the bookmarks, of which the
/// first is the fortress, and the pirate that crosses the map, with the choice of a flagship, the
/// wizard's ship cells, the plus, most and OK of its count, and the next buttons that send a fleet
/// against it), the buttons of a dialog, and the ways back out of the screens in between.
/// Among a crowd of buildings, cells, mails and decorations a tap at random seldom finds them, and a
/// deep screen such as the mailbox would keep the monkey for hundreds of actions, so now and then it
/// aims for one. Then it looks a moment at what opens, as a panel that slides in, and often goes on
/// with one of the ways that it opened, as a player follows a chain of dialogs to its end.
constexpr std::string_view signposts[] = {
    "res/ui/galaxy_icon_actived.png",
    "res/ui/fleets_icon_actived.png",
    "res/ui/crew_icon_actived.png",
    "res/ui/operation_view_alliance.png",
    "res/ui/rank_icon_actived.png",
    "res/ui/switch_mode_btn_territory.png",
    "res/ui/showbookmark_btn.png",
    "res/ui/bookmarks_row.png",
    "res/ship/pirate_ship.png",
    "res/ui/p_search_btn.png",
    "res/ui/p_attack_btn.png",
    "res/ui/ship_bg.png",
    "res/ui/golden_ok.png",
    "res/ui/plus_button.png",
    "res/ui/yellow_button.png",
    "res/ui/chat_view_send.png",
    "res/ui/next_button.png",
    "res/ui/star_view_panel_status_btn.png",
    "res/ui/pressed_star_view_panel_troops_btn.png",
    "res/ui/back_button.png",
    "res/ui/small_close.png",
    "res/ui/alliance_view_close.png",
    "res/ui/setting_view_back.png",
    "res/ui/resource_building_close.png",
    "res/ui/bookmark_close.png",
    "res/ui/troops_list_close.png",
    "res/ui/outpost_troops_close.png",
};
constexpr int signpostShare = 6;
/// Of four taps right after aiming, how many go on with what it opened.
constexpr int followThroughShare = 3;
/// Longer than a panel takes to slide in.
constexpr Millis lookAtWhatOpens = 500;

bool isSignpost(const SeenObject& object) {
    return std::ranges::find(signposts, object.content) != std::end(signposts);
}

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
        if (aimedLast)
            player.wait(lookAtWhatOpens);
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

std::string Monkey::placeOf(const SeenObject& way) {
    const Point centre = way.shown.centre();
    return way.content + "@" + std::to_string(std::lround(centre.x)) + "," +
           std::to_string(std::lround(centre.y));
}

Point Monkey::aimAt(const std::vector<const SeenObject*>& choices,
                    const std::vector<const SeenObject*>& ways) {
    aimedLast = true;
    waysBefore.clear();
    for (const SeenObject* way : ways)
        waysBefore.push_back(placeOf(*way));
    // The dozen ship cells of the wizard count as one choice beside its one send button.
    std::vector<std::string_view> kinds;
    for (const SeenObject* choice : choices)
        if (std::ranges::find(kinds, choice->content) == kinds.end())
            kinds.push_back(choice->content);
    const std::string_view kind = kinds[random.between(0, static_cast<int>(kinds.size()) - 1)];
    std::vector<const SeenObject*> copies;
    for (const SeenObject* choice : choices)
        if (choice->content == kind)
            copies.push_back(choice);
    return copies[random.between(0, static_cast<int>(copies.size()) - 1)]->shown.centre();
}

Point Monkey::onSomething() {
    StageContents seen = player.look();
    // What lies under the topmost screen-sized picture cannot be reached.
    const auto backdrop = std::find_if(seen.images.rbegin(), seen.images.rend(), isModalBackdrop);
    const std::size_t above = backdrop == seen.images.rend() ? 0 : backdrop->order;
    std::vector<SeenObject> targets(backdrop.base(), seen.images.end());
    for (const SeenObject& text : seen.texts)
        if (text.order > above)
            targets.push_back(text);
    targets.insert(targets.end(), seen.fields.begin(), seen.fields.end());
    if (targets.empty())
        return anywhere();

    std::vector<const SeenObject*> ways;
    for (const SeenObject& target : targets)
        if (isSignpost(target))
            ways.push_back(&target);
    // Right after aiming, the eye goes to what that tap opened; once that has closed again, to what
    // showed beneath it, as the wizard under the count of its ships.
    if (std::exchange(aimedLast, false)) {
        std::vector<std::string> appeared;
        for (const SeenObject* way : ways)
            if (std::string place = placeOf(*way); std::ranges::find(waysBefore, place) == waysBefore.end())
                appeared.push_back(std::move(place));
        if (!appeared.empty())
            opened.push_back(std::move(appeared));
        std::vector<const SeenObject*> followUps;
        while (!opened.empty() && followUps.empty()) {
            for (const SeenObject* way : ways)
                if (std::ranges::find(opened.back(), placeOf(*way)) != opened.back().end())
                    followUps.push_back(way);
            if (followUps.empty())
                opened.pop_back();
        }
        if (!followUps.empty() && random.between(1, 4) <= followThroughShare)
            return aimAt(followUps, ways);
    } else {
        opened.clear();
    }
    if (!ways.empty() && random.between(1, signpostShare) == 1)
        return aimAt(ways, ways);
    // A dozen copies of one picture, as on a base of animated buildings, count as one choice.
    std::vector<std::string_view> kinds;
    for (const SeenObject& target : targets)
        if (std::ranges::find(kinds, target.content) == kinds.end())
            kinds.push_back(target.content);
    const std::string_view kind = kinds[random.between(0, static_cast<int>(kinds.size()) - 1)];
    std::vector<const SeenObject*> copies;
    for (const SeenObject& target : targets)
        if (target.content == kind)
            copies.push_back(&target);
    return copies[random.between(0, static_cast<int>(copies.size()) - 1)]->shown.centre();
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
