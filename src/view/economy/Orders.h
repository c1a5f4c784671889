#pragma once

#include <string>
#include <string_view>

#include "platform/Timers.h"
#include "view/kit/Button.h"

namespace vantrel {

class Game;
struct Lang;
struct QueuedOrder;
struct UnitRecord;

/// How the building panel and the production lists both show an order, and act on it.
namespace orders {

/// The dark ground of costs and warnings, since red is hard to read on the rows' blue.
inline constexpr std::string_view recess = "res/ui/require_resource_panel_bg.png";
/// Lighter than `COLOR_RED`, so that whole words read on the panel.
inline constexpr Color warningRed{255, 92, 84};
inline constexpr std::string_view timerIcon = "res/ui/timer_icon.png";
inline constexpr ButtonStyle cancelButton{
    .picture = "res/ui/red_cancel.png", .size = {40, 40}, .soundType = SoundName::cancelSound};

/// The time that the unit's queued order takes from start to end.
Seconds totalTime(const UnitRecord& unit);
/// The units still to build or the level being researched, and whether the order has to wait.
std::string describe(const Lang& lang, const UnitRecord& unit, const QueuedOrder& order);

/// Asks the price of finishing at once; the answer makes the offer.
void askInstantPrice(Game& game, int id);
/// Opens the picker of the items that shorten that building's or unit's order.
void offerSpeedUp(Game& game, int id);
/// On the player's yes, shows the waiting cursor and runs `send`.
void confirm(Game& game, const std::string& question, Action send);
/// Asks first.
void cancelResearch(Game& game, int techId);

} // namespace orders
} // namespace vantrel
