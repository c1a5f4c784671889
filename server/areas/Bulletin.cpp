/*
 * Builds the news and event answers; newsRead is the only progress kept, and news ids run from 1
 * without gaps, so newsRead + 1 is the next item's id.
 */
#include "areas/Bulletin.h"

namespace vantrel::server {
namespace {

constexpr int newsCount = 2;

/// Events only announce; they move along with the calendar, so that some are always on.
struct Event {
    int id;
    int daysRunning;
    int daysLeft;
};

// Event 1 began 4 days before today's midnight and ends 2 days after it, whatever day it is.
constexpr Event events[] = {{1, 4, 2}, {2, 1, 6}, {3, 9, 13}};

} // namespace

Json newsBlock(const Call& call) {
    const int id = call.player.newsRead + 1;
    // Once newsRead reaches 2, the answer is a bare success without a result.
    if (id > newsCount)
        return success();
    const std::string key = "news." + std::to_string(id);
    return success(Object{{"id", id}, {"title", call.text(key)}, {"text", call.text(key + ".body")}});
}

Json eventBlock(const Call& call) {
    const Time midnight = call.player.dayStart();
    List list;
    for (const Event& event : events) {
        const std::string number = std::to_string(event.id);
        list.add(Object{{"id", event.id},
                        {"title", call.text("event." + number)},
                        {"desc", call.text("event." + number + ".body")},
                        {"logo_src", call.baseUrl + "pictures/event_" + number + ".jpg"},
                        {"start_time", midnight - event.daysRunning * day},
                        {"end_time", midnight + event.daysLeft * day}});
    }
    return success(list);
}

Json confirmNews(Call& call) {
    // Counts only the item now on show, so a repeated newsid changes nothing.
    if (call.fields.number("newsid") == call.player.newsRead + 1)
        ++call.player.newsRead;
    return newsBlock(call);
}

} // namespace vantrel::server
