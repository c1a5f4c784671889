/*
 * Keeps small settings and lists for each account in one JSON file, nested by server name, player
 * id and key. Everything goes through read() and write(), which pick the record by the current
 * server and user, so both must be set before any call. A list is read whole, changed and written
 * back whole; a refused change returns a message from the language table and leaves the file
 * untouched. Nothing is held in memory here, so each call reads the file table anew.
 */
#include "model/storage/AccountCache.h"

#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"

namespace vantrel {

namespace {

// These keys are part of the stored format: after a rename, what was saved under the old name is
// no longer found.
constexpr std::string_view GALAXYBOOKMARK = "galaxyBookmark";
constexpr std::string_view FLEETBOOKMARK = "fleetBookmark";
constexpr std::string_view CHATBLOCKLIST = "chatBlockList";
constexpr std::string_view DAILYRECORD = "dailyRecord";
constexpr std::string_view LAST_CHAT_CHANNEL_ID = "lastChatChannelID";
constexpr std::string_view TUTORIAL_HINT_STATUS = "tutorialHintStatus";
constexpr std::string_view MINIMAP_SECTOR_STATUS = "minimapSectorStatus";
constexpr std::string_view TERRITORY_MARK = "territoryMark";
constexpr std::string_view TERRITORY_SCHEMA = "territorySchema";

/// A stored switch is off only when it is 0.
bool isOn(const Json& status) {
    // A switch that was never stored therefore counts as on.
    return status.number() != 0.0;
}

int stored(bool on) {
    // Written as a number because isOn() compares with the number 0.
    return on ? 1 : 0;
}

// The field names here and in the two overloads below must match those that the get methods read
// back.
Json toJson(const LocalGalaxyBookmark& mark) {
    const Json coords = Json().set("g", mark.coords.g).set("s", mark.coords.s);
    return Json().set("dscp", mark.dscp).set("coords", coords);
}

Json toJson(const FleetBookmark& mark) {
    Json fleet = Json::array();
    for (const auto& [id, number] : mark.fleet)
        fleet.push(Json().set("id", id).set("number", number));
    return Json().set("dscp", mark.dscp).set("fleet", fleet);
}

Json toJson(const ChatBlockEntry& entry) {
    return Json().set("id", entry.id).set("name", entry.name);
}

// Picks the overload for the record type, so a new kind of list needs its own toJson() for one
// record.
template <class Record>
Json toJson(const std::vector<Record>& records) {
    Json list = Json::array();
    for (const Record& record : records)
        list.push(toJson(record));
    return list;
}

} // namespace

Json AccountCache::read(std::string_view key) const {
    const Json file = game.fileUtil.getKeptTable(cacheFilePath);
    return file[game.playerData.current_server_name][std::to_string(game.user.id)][key];
}

SaveResult AccountCache::write(std::string_view key, Json value) {
    const std::string& serverName = game.playerData.current_server_name;
    const std::string playerId = std::to_string(game.user.id);
    Json file = game.fileUtil.getKeptTable(cacheFilePath);
    Json server = file[serverName];
    Json record = server[playerId];
    // Puts the value into the player's record, the record into the server's and that into the
    // file, so other keys, players and servers keep what they had. A channel id for player 42 ends
    // up under the server's name, then "42", then "lastChatChannelID".
    file.set(serverName, server.set(playerId, record.set(key, std::move(value))));
    return game.fileUtil.saveKeptTable(file, cacheFilePath);
}

SaveResult AccountCache::writeField(std::string_view key, std::string_view field, Json value) {
    // Starts from the stored object, so its other fields survive the change of one.
    return write(key, read(key).set(field, std::move(value)));
}

std::vector<LocalGalaxyBookmark> AccountCache::getGalaxyBookmark() const {
    std::vector<LocalGalaxyBookmark> list;
    const Json marks = read(GALAXYBOOKMARK);
    for (const Json& mark : marks.values()) {
        const auto g = mark["coords"]["g"].toInt();
        const auto s = mark["coords"]["s"].toInt();
        // A mark without both numbers is skipped, while a coordinate of 0 counts as present. Since
        // adding and deleting save the list returned here, a skipped mark is gone from the file
        // after the next such change.
        if (g && s)
            list.push_back({mark["dscp"].textOr(), {*g, *s}});
    }
    return list;
}

bool AccountCache::checkGalaxyBookmarkExist(const std::vector<LocalGalaxyBookmark>& list, Coords coords) {
    return std::ranges::count(list, coords, &LocalGalaxyBookmark::coords) > 0;
}

SaveResult AccountCache::addGalaxyBookmark(std::string_view name, std::optional<Coords> coords) {
    if (!coords)
        return {game.lang.phrase_invalid_coords};
    auto list = getGalaxyBookmark();
    // Coordinates identify a bookmark; two may share a name.
    if (checkGalaxyBookmarkExist(list, *coords))
        return {game.lang.sentence_galaxy_bookmark_exist};
    list.push_back({std::string(name), *coords});
    return write(GALAXYBOOKMARK, toJson(list));
}

SaveResult AccountCache::deleteGalaxyBookmark(std::optional<Coords> coords) {
    if (!coords)
        return {game.lang.phrase_invalid_coords};
    auto list = getGalaxyBookmark();
    // Nothing erased means that there was no such bookmark, and the file is not written.
    if (std::erase_if(list, [&](const auto& mark) { return mark.coords == *coords; }) == 0)
        return {game.lang.phrase_this_bookmark_doesnot_exist};
    return write(GALAXYBOOKMARK, toJson(list));
}

std::vector<FleetBookmark> AccountCache::getFleetBookmark() const {
    std::vector<FleetBookmark> list;
    const Json marks = read(FLEETBOOKMARK);
    for (const Json& mark : marks.values()) {
        if (!mark.isObject())
            continue;
        // Appended before its ships are read, because the loop fills the last element of the list.
        list.push_back({mark["dscp"].textOr()});
        for (const Json& ships : mark["fleet"].values()) {
            // Ships without an id are dropped; a missing number becomes 0.
            if (const auto id = ships["id"].toInt())
                list.back().fleet.push_back({*id, ships["number"].integerOr(0)});
        }
    }
    return list;
}

bool AccountCache::checkFleetBookmarkExist(const std::vector<FleetBookmark>& list, std::string_view name) {
    // Fleet bookmarks are told apart by name, compared exactly, so upper and lower case differ.
    return std::ranges::count(list, name, &FleetBookmark::dscp) > 0;
}

SaveResult AccountCache::addFleetBookmark(std::string_view name,
                                          const std::vector<FleetBookmark::Ships>& fleet) {
    // Refused before the file is read, so an empty selection never takes up a name.
    if (fleet.empty())
        return {game.lang.phrase_invalid_fleet};
    auto list = getFleetBookmark();
    if (checkFleetBookmarkExist(list, name))
        return {game.lang.sentence_fleet_name_exist};
    list.push_back({std::string(name), fleet});
    return write(FLEETBOOKMARK, toJson(list));
}

SaveResult AccountCache::deleteFleetBookmark(std::string_view name) {
    if (name.empty())
        return {game.lang.phrase_invalid_bookmark};
    auto list = getFleetBookmark();
    if (std::erase_if(list, [name](const auto& mark) { return mark.dscp == name; }) == 0)
        return {game.lang.phrase_this_bookmark_doesnot_exist};
    return write(FLEETBOOKMARK, toJson(list));
}

std::vector<ChatBlockEntry> AccountCache::getChatBlockList() const {
    std::vector<ChatBlockEntry> list;
    const Json entries = read(CHATBLOCKLIST);
    for (const Json& entry : entries.values()) {
        // An entry needs an id, which is what blocking goes by; the name may be missing.
        if (const auto id = entry["id"].integer())
            list.push_back({*id, entry["name"].textOr()});
    }
    return list;
}

bool AccountCache::checkChatBlockPlayerExist(const std::vector<ChatBlockEntry>& list, Id id) {
    return std::ranges::count(list, id, &ChatBlockEntry::id) > 0;
}

SaveResult AccountCache::addChatBlockList(std::optional<Id> id, std::string_view name) {
    if (!id)
        return {game.lang.phrase_invalid_player_id};
    auto list = getChatBlockList();
    // The id decides: a player who is already listed is refused even under a new name, and the
    // stored name stays.
    if (checkChatBlockPlayerExist(list, *id))
        return {game.lang.sentence_blocked_already};
    list.push_back({*id, std::string(name)});
    return write(CHATBLOCKLIST, toJson(list));
}

SaveResult AccountCache::deleteChatBlockList(std::optional<Id> id) {
    auto list = getChatBlockList();
    // A missing id equals no entry, so it erases nothing and gets the same message as an id that
    // is not on the list.
    if (std::erase_if(list, [id](const auto& entry) { return entry.id == id; }) == 0)
        return {game.lang.phrase_invalid_player_id};
    return write(CHATBLOCKLIST, toJson(list));
}

std::optional<int> AccountCache::getLastChatChannelID() const {
    // Empty until a channel has been stored, which lets the caller tell that from a real id.
    return read(LAST_CHAT_CHANNEL_ID)["id"].toInt();
}

SaveResult AccountCache::setLastChatChannelID(int id) {
    return writeField(LAST_CHAT_CHANNEL_ID, "id", id);
}

bool AccountCache::getTutorialHintStatus() const {
    return isOn(read(TUTORIAL_HINT_STATUS)["status"]);
}

SaveResult AccountCache::setTutorialHintStatus(bool on) {
    return writeField(TUTORIAL_HINT_STATUS, "status", stored(on));
}

bool AccountCache::getMinimapSectorStatus() const {
    return isOn(read(MINIMAP_SECTOR_STATUS)["status"]);
}

SaveResult AccountCache::setMinimapSectorStatus(bool on) {
    return writeField(MINIMAP_SECTOR_STATUS, "status", stored(on));
}

TerritoryMark AccountCache::getTerritoryMark() const {
    const Json marks = read(TERRITORY_MARK);
    // The values are matched by position, so their order has to follow the fields of
    // TerritoryMark. Each mark that was never stored reads as on.
    return {isOn(marks["fleets"]), isOn(marks["resource"]), isOn(marks["pirate"]), isOn(marks["warfare"])};
}

SaveResult AccountCache::setTerritoryMark(const TerritoryMark& marks) {
    // All four marks are written together, so this starts from an empty record instead of changing
    // single fields.
    Json record;
    record.set("fleets", stored(marks.fleets)).set("resource", stored(marks.resource));
    record.set("pirate", stored(marks.pirate)).set("warfare", stored(marks.warfare));
    return write(TERRITORY_MARK, record);
}

std::string AccountCache::getTerritorySchema() const {
    // The fallback applies until a schema has been stored.
    return read(TERRITORY_SCHEMA)["schema"].textOr("diplomacy");
}

SaveResult AccountCache::setTerritorySchema(std::string_view schema) {
    return writeField(TERRITORY_SCHEMA, "schema", schema);
}

Json AccountCache::today() const {
    // The day's text is the key, so once it changes nothing is found under it: login times read as
    // 0 and the purchase as not made, with no reset needed.
    return read(DAILYRECORD)[game.stringUtil.getESTString()];
}

/// Earlier days are dropped.
SaveResult AccountCache::writeToday(int loginTimes, bool isPaidItemToday) {
    // The day's record is built anew, so a caller must pass on the value that it does not change.
    // After two logins without a purchase, another login stores 3 and false, a purchase then
    // stores 3 and true, and the first login of the next day stores 1 and false.
    const Json day = Json().set("loginTimes", loginTimes).set("isPaidItemToday", isPaidItemToday);
    return write(DAILYRECORD, Json().set(game.stringUtil.getESTString(), day));
}

int AccountCache::getDailyLoginTimes() const {
    return today()["loginTimes"].intOr(0);
}

SaveResult AccountCache::addOneMoreLoginTime() {
    return writeToday(getDailyLoginTimes() + 1, isUserPaidItemToday());
}

bool AccountCache::isUserPaidItemToday() const {
    // Only a stored true counts, unlike the switches above, which are on when absent.
    return today()["isPaidItemToday"].isTrue();
}

SaveResult AccountCache::recordUserPaidItemToday() {
    // Repeating this on the same day changes nothing, as the login count is carried over and the
    // mark is already true.
    return writeToday(getDailyLoginTimes(), true);
}

} // namespace vantrel
