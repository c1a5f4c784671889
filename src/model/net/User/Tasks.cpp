/*
 * Confirms tasks and news with the server, and reads task, news and event blocks into PlayerData.
 * Each block parser calls refused before it stores anything, so a refusal shows its message and
 * leaves the earlier data standing. News answers come back through loadNewsResponse to
 * parseNewsInfo, while the answer to a task confirmation goes to loadBuildingResponse.
 */
#include <algorithm>
#include <cmath>

#include "model/Game.h"
#include "model/data/Units.h"
#include "model/net/User.h"
#include "model/net/User/Fields.h"
#include "model/screens/ITaskView.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {

namespace {

TaskTodo taskTodo(const Json& json) {
    return {json["status"].intOr(TaskTodo::open), json["desc"].textOr()};
}

TaskInfo taskInfo(const Json& json) {
    TaskInfo task{.todos = mapOf(json["todos"], taskTodo)};
    take(json["id"], task.id);
    take(json["next_id"], task.next_id);
    take(json["title"], task.title);
    take(json["desc"], task.desc);
    take(json["conclusion"], task.conclusion);
    take(json["task_status"], task.task_status);
    take(json["rewards"], task.rewards);
    return task;
}

DailyTaskInfo dailyTaskInfo(int id, const Json& json) {
    DailyTaskInfo task;
    take(json["finished"], task.finished);
    task.confirmed = isNonZero(json["confirmed"]);
    take(json["todo"].at(id), task.todo);
    take(json.at(id), task.progress);
    take(json["rewards"], task.rewards);
    return task;
}

GameEvent gameEvent(const Json& json, Seconds now) {
    GameEvent event;
    if (const Json& id = json["id"]; id.present()) {
        const auto number = id.number();
        // Only a whole number from 0 up is taken as an id: 12 is kept, while 12.5 and -1 give
        // nullopt. An absent id never gets here and leaves the member at its initial value.
        event.id = number && *number >= 0 && *number == std::floor(*number) ? id.integer() : std::nullopt;
    }
    take(json["title"], event.title);
    take(json["desc"], event.desc);
    take(json["logo_src"], event.logo_src);
    event.start_time = std::max<Seconds>(json["start_time"].integerOr(0), 0);
    event.end_time = std::max<Seconds>(json["end_time"].integerOr(0), 0);
    // Negative once the end has passed. A missing end counts as 0, so at a `now` of 1000 it gives
    // -1000.
    event.left_time = event.end_time - now;
    return event;
}

} // namespace

void User::taskConfirm(int taskId) {
    const bool isDailyMission = !game.units.DAILY_MISSION_NAMES(taskId).empty();
    // Set before the request goes out: 0 for a daily mission, which is an id that has a name in
    // DAILY_MISSION_NAMES, and 1 for any other task.
    lastAction = isDailyMission ? 0 : 1;
    game.music.playSound(SoundName::missionCompleteSound);
    post("game.php?page=buildings&mode=task", {{"cmd", "confirm"}, {"taskid", taskId}},
         &User::loadBuildingResponse);
}

void User::parseTaskInfo(const Json& block) {
    if (block.empty() || refused(block))
        return;
    PlayerData& data = game.playerData;
    // An empty table means that there is no current task and clears the stored one. A result that
    // is no table leaves it alone.
    if (const Json& task = block["result"]; task.isTable())
        data.current_task_info = task.empty() ? std::nullopt : std::optional(taskInfo(task));
    if (const Json& missions = block["daily_tasks"]; missions.isTable()) {
        // The new table replaces the old one whole, so missions it no longer lists disappear.
        data.daily_task_info.clear();
        forEachNumbered(
            missions, [&](int id, const Json& json) { data.daily_task_info[id] = dailyTaskInfo(id, json); });
    }
    game.screens.taskView->show(0);
}

void User::newsConfirm(Id newsId) {
    post("game.php?page=news", {{"cmd", "confirm"}, {"newsid", newsId}}, &User::loadNewsResponse);
}

void User::loadNewsResponse(const Json& answer) {
    if (accept(answer) && isOk(answer))
        parseNewsInfo(answer);
}

void User::parseNewsInfo(const Json& block) {
    if (!block.isTable() || refused(block))
        return;
    const Json& news = block["result"];
    // The last value tells whether there is any news: an empty result is stored with id 0 and
    // false.
    game.playerData.current_news_info = {news["id"].integerOr(0), news["title"].textOr(),
                                         news["text"].textOr(), !news.empty()};
}

void User::parseEventInfo(const Json& block) {
    // A refusal is tested first: the events shown so far stay until a block brings others.
    if (refused(block))
        return;
    auto& events = game.playerData.gameEvents;
    // Cleared before the result is looked at, so a block that is not refused but has no array
    // leaves no events.
    events.clear();
    if (!block["result"].isArray())
        return;
    for (const Json& event : block["result"].values())
        events.push_back(gameEvent(event, game.platform.clock.now()));
    // Least time left first, which puts events already over at the front: -50, 20, 300. Ties keep
    // the server's order.
    std::ranges::stable_sort(events, {}, &GameEvent::left_time);
}

} // namespace vantrel
