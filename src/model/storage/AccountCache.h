#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/state/Id.h"
#include "model/storage/FileUtil.h"

namespace vantrel {

class Game;

struct LocalGalaxyBookmark {
    struct Coords {
        int g = 0;
        int s = 0;

        bool operator==(const Coords&) const = default;
    };

    std::string dscp;
    Coords coords;
};

struct FleetBookmark {
    struct Ships {
        int id = 0;
        std::int64_t number = 0;
    };

    std::string dscp;
    std::vector<Ships> fleet;
};

struct ChatBlockEntry {
    Id id = 0;
    std::string name;
};

/// Which kinds of marker the territory map shows.
struct TerritoryMark {
    bool fleets = true;
    bool resource = true;
    bool pirate = true;
    bool warfare = true;
};

/// What a player sets up on this device and the server does not keep, in one file with a record for
/// each server and player. Every operation reads the file and addresses the current account. The file
/// has a spare, which takes its place when it is damaged or gone.
class AccountCache {
public:
    using Coords = LocalGalaxyBookmark::Coords;

    static constexpr std::string_view cacheFilePath = "account_cache.json";

    explicit AccountCache(Game& game) : game(game) {}

    std::vector<LocalGalaxyBookmark> getGalaxyBookmark() const;
    static bool checkGalaxyBookmarkExist(const std::vector<LocalGalaxyBookmark>& list, Coords coords);
    SaveResult addGalaxyBookmark(std::string_view name, std::optional<Coords> coords);
    SaveResult deleteGalaxyBookmark(std::optional<Coords> coords);

    std::vector<FleetBookmark> getFleetBookmark() const;
    static bool checkFleetBookmarkExist(const std::vector<FleetBookmark>& list, std::string_view name);
    SaveResult addFleetBookmark(std::string_view name, const std::vector<FleetBookmark::Ships>& fleet);
    SaveResult deleteFleetBookmark(std::string_view name);

    std::vector<ChatBlockEntry> getChatBlockList() const;
    static bool checkChatBlockPlayerExist(const std::vector<ChatBlockEntry>& list, Id id);
    SaveResult addChatBlockList(std::optional<Id> id, std::string_view name);
    SaveResult deleteChatBlockList(std::optional<Id> id);

    /// 0 is the global channel, negative numbers are those of the languages.
    std::optional<int> getLastChatChannelID() const;
    SaveResult setLastChatChannelID(int id);

    bool getTutorialHintStatus() const;
    SaveResult setTutorialHintStatus(bool on);
    bool getMinimapSectorStatus() const;
    SaveResult setMinimapSectorStatus(bool on);

    TerritoryMark getTerritoryMark() const;
    SaveResult setTerritoryMark(const TerritoryMark& marks);
    /// How the territory map is coloured; "diplomacy" unless another was stored.
    std::string getTerritorySchema() const;
    SaveResult setTerritorySchema(std::string_view schema);

    int getDailyLoginTimes() const;
    SaveResult addOneMoreLoginTime();
    bool isUserPaidItemToday() const;
    SaveResult recordUserPaidItemToday();

private:
    Json read(std::string_view key) const;
    SaveResult write(std::string_view key, Json value);
    SaveResult writeField(std::string_view key, std::string_view field, Json value);
    Json today() const;
    SaveResult writeToday(int loginTimes, bool isPaidItemToday);

    Game& game;
};

} // namespace vantrel
