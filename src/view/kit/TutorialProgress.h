#pragma once

namespace vantrel {

class PlayerData;
struct BuildingRecord;

/// What the tutorial's current task still asks of the planet's economy. The base, the building panel
/// and the production lists all lead the player to the same orders.
class TutorialProgress {
public:
    static constexpr int useItemTask = 6;
    static constexpr int renameTask = 9;
    static constexpr int fighterTask = 11;
    static constexpr int expeditionTask = 13;

    explicit TutorialProgress(const PlayerData& playerData) : playerData(playerData) {}

    /// 0 outside the tutorial.
    int task() const;
    /// That task is the current one, and its reward cannot be taken yet.
    bool isOpen(int taskId) const;

    bool wantsUpgrade(const BuildingRecord& building) const;
    /// A ship or defence that is asked for, and queued nowhere.
    bool wantsOrder(int unitId) const;
    /// A research that is asked for and can be next, and is not under way.
    bool wantsResearch(int techId) const;
    /// The rocket launcher, or the light fighter once it can be flown; else 0.
    int wantedUnit() const;
    /// Neither researched nor under way.
    bool lacksResearch(int techId) const;
    /// One of the fighter's two researches is missing, and neither is under way.
    bool wantsFighterResearch() const;

private:
    bool isResearching(int techId) const;
    bool canFlyFighters() const;

    const PlayerData& playerData;
};

} // namespace vantrel
