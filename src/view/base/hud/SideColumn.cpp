#include "view/base/hud/SideColumn.h"

#include "model/state/PlayerData.h"
#include "platform/Animation.h"
#include "util/SystemInfo.h"
#include "view/base/hud/OperationView.h"

namespace vantrel {
namespace {

using enum SideButton;

constexpr Size iconSize{50, 50};

struct Slot {
    SideButton kind;
    std::string_view picture;
    double y;
    double yOnLongScreen;
    SoundName sound = SoundName::clickSound;
};

constexpr Slot sideBtnPoses[] = {
    {mission, "res/ui/alert_icon2.png", 68, 68, SoundName::missionOpenSound},
    {news, "res/ui/news_icon.png", 120, 120, SoundName::newsSound},
    {event, "res/ui/event_icon.png", 172, 172},
    {daily, "res/ui/todo_icon.png", 224, 224, SoundName::missionOpenSound},
    {luck, "res/ui/gift_icon.png", 276, 286},
    {rate, "res/ui/gift_icon.png", 328, 338},
};
constexpr double columnX = 748;

constexpr Point countAt{17, -16};
constexpr Size countSize{24, 24};
constexpr TextStyle countStyle = type::bold(13);
constexpr double countWidth = 17;

/// An icon's edge moves by a single point, so steps look the same as a glide, which would keep an idle
/// base drawing every frame. A step is one frame of the slow beat, which is what a timer of that period
/// keeps to, and the icons rest at either end for two: a step of its own length would fall on one beat
/// or on two as it drifts against them, and the pulse would falter.
constexpr double pulseScales[] = {1, 0.98, 0.98, 1, 1.02, 1.02};
constexpr Millis pulseStepTime = slowBeat;
constexpr Millis newsDismissalTime = 10'000;

} // namespace

void SideColumn::refresh() {
    const SystemInfo& screen = kit.game.systemInfo;
    const bool onMainPlanet = kit.game.playerData.isOnMainPlanet();
    for (const Slot& slot : sideBtnPoses) {
        Button& icon = icons[slot.kind];
        if (!onMainPlanet || !isDue(slot.kind)) {
            icon.destroy();
        } else if (!icon) {
            const Point at{columnX - screen.offsetX,
                           screen.isiPhoneXLikeScreen ? slot.yOnLongScreen : slot.y};
            icon = kit.button(layer, ButtonStyle{slot.picture, iconSize}.sounding(slot.sound), at,
                              [this, kind = slot.kind] { hud.clickSideButton(kind); });
            if (slot.kind != rate)
                icon.setNoActiveImg();
            if (slot.kind == event)
                addEventCount(icon.layer());
        }
    }
    if (!onMainPlanet)
        pulse.cancel();
    else if (!pulse.isRunning())
        pulse = layer.everyOnBeat(pulseStepTime, [this] { stepPulse(); });
}

void SideColumn::stepPulse() {
    pulseStep = (pulseStep + 1) % std::size(pulseScales);
    for (const auto& [kind, icon] : icons)
        icon.layer().setScale(pulseScales[pulseStep]);
}

bool SideColumn::isDue(SideButton kind) const {
    const PlayerData& player = kit.game.playerData;
    const NewsInfo& item = player.current_news_info;
    const LuckBoxInfo& boxes = player.boxInfo;
    switch (kind) {
    case mission:
        return player.current_task_info && player.current_task_info->next_id != TaskInfo::tutorialOver;
    case news: return item.unread && !(dismissal.isRunning() && item.id == dismissedNews);
    case event: return !player.gameEvents.empty();
    case luck:
        return player.flagship_mode && player.luck_flag &&
               std::int64_t{boxes.silver_avail_count} + boxes.gold_avail_count > 0;
    case rate: return player.rate4us;
    default: return kind == daily;
    }
}

void SideColumn::addEventCount(const Group& icon) const {
    icon.addImage("res/ui/red_sign.png", countAt, countSize);
    DisplayUtil::addFittedText(icon, std::to_string(kit.game.playerData.gameEvents.size()), countAt,
                               countStyle, countWidth);
}

void SideColumn::dismissNews(Id newsId) {
    dismissedNews = newsId;
    dismissal = layer.after(newsDismissalTime, [this] { refresh(); });
    refresh();
}

std::optional<Rect> SideColumn::iconArea(SideButton kind) const {
    const auto icon = icons.find(kind);
    if (icon == icons.end() || !icon->second)
        return {};
    // Not its bounds, which its pulse changes.
    const Group& layer = icon->second.layer();
    return Rect::around(layer.parent().localToContent(layer.position()), iconSize);
}

} // namespace vantrel
