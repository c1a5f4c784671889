/*
 * Queues events on the platform's `analytics` list, tagged "attribution" or "social" by service.
 * Each `init` reads its keys from the platform config and then sets the flag that the event
 * methods test.
 */
#include "model/services/Analytics.h"

#include "model/Game.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/Json.h"

namespace vantrel {

void AppsFlyer::init() {
    game.devUtil.LOG("AppsFlyer Init");
    dev_key = game.platform.config.get("VANTREL_ATTRIBUTION_KEY");
    ios_app_id = game.platform.config.get("VANTREL_IOS_APP_ID");
    isStarted = true;
}

void AppsFlyer::traceEvent(std::string name, int value) {
    if (isStarted)
        game.platform.analytics.push_back({"attribution", std::move(name), {{"p", std::to_string(value)}}});
}

void Facebook::init() {
    game.devUtil.LOG("Facebook Init");
    app_id = game.platform.config.get("VANTREL_SOCIAL_APP_ID");
    isActive = true;
    game.devUtil.LOG("Facebook Init finished.");
}

void Facebook::logEvent(std::string name, std::optional<double> value, EventParams params) {
    if (!isActive)
        return;
    // Goes in front of the caller's parameters. A value of 0 is still sent, since only an empty
    // optional skips this.
    if (value)
        params.insert(params.begin(), {"value", numberText(*value)});
    game.platform.analytics.push_back({"social", std::move(name), std::move(params)});
}

} // namespace vantrel
