/*
 * Schedules a notification for the end of each running order and keeps the app's badge count.
 * `init` has to come first: until it sets `notifications`, registering and scheduling do nothing.
 * `setNotification` reads the queues from the player data, and `unsetNotification` undoes its
 * work.
 */
#include "model/services/Notification.h"

#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

constexpr int badge_num = 1;

// A push brings its own count, while a local event lowers the present one. Either way one is taken
// off and the result stays at 0 or above: a push with badge 3 leaves 2, and one with 0 leaves 0.
void updateBadge(Notifier& notifier, const NotificationEvent& event) {
    if (event.type == NotificationEvent::Type::push)
        notifier.badge = std::max(event.badge, 1) - 1;
    else if (event.type == NotificationEvent::Type::local)
        notifier.badge = std::max(notifier.badge, 1) - 1;
}

} // namespace

void Notification::init() {
    if (game.platform.device.isSimulator)
        return;
    notifications = &game.platform.notifier;
    // Captures the notifier rather than `this`, so the handler does not depend on this object's
    // lifetime.
    notifications->onEvent = [&notifier = *notifications](const auto& event) {
        updateBadge(notifier, event);
    };
}

void Notification::registerForPush() {
    if (notifications)
        notifications->registeredForPush = true;
}

void Notification::setNotification() {
    const PlayerData& data = game.playerData;
    for (int id : data.itemInBuildQueue()) {
        // Announces the level that the order leads to: from level 5, a teardown gives 4 and a
        // build gives 6.
        if (const BuildingRecord* building = data.getBuildInfo(id))
            announceLevel(building->left_time, id, building->level + (building->destroy ? -1 : 1));
    }
    if (const auto order = data.itemInResearchBuildQueue()) {
        if (const UnitRecord* research = data.getItemInfo(order->element))
            announceLevel(research->left_time, order->element, research->level + 1);
    }
    if (const auto order = data.itemInFleetBuildQueue()) {
        const std::string& name = game.lang.unit(order->element).name;
        if (const UnitRecord* unit = data.getItemInfo(order->element); unit && !name.empty())
            create(unit->left_time,
                   fillIn(game.lang.phrase_amount_finished, std::to_string(order->amount), name));
    }
}

void Notification::unsetNotification() {
    // Goes through the platform, so the badge is cleared even where `notifications` is null.
    game.platform.notifier.badge = 0;
    if (notifications)
        notifications->cancelAll();
}

void Notification::announceLevel(Seconds delay, int unitId, int level) {
    if (const std::string& name = game.lang.unit(unitId).name; !name.empty())
        create(delay, fillIn(game.lang.phrase_level_finished, std::to_string(level), name));
}

void Notification::create(Seconds delay, const std::string& text) {
    if (notifications && delay > 0)
        notifications->schedule({delay, text, badge_num});
}

} // namespace vantrel
