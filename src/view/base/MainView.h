#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "model/data/Buildings.h"
#include "model/screens/IMainView.h"
#include "view/base/Map.h"
#include "view/base/WorkAnimations.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct BuildingRecord;

/// The base screen: the current planet or moon from above, its buildings at work, and the way from
/// each building or free slot to its own screen. BaseBuildings.cpp draws what stands on the map.
class MainView final : public Screen, public IMainView {
public:
    explicit MainView(Kit& kit);

    void show() override;
    void showBuildings() override;
    void updateTimeLabel(Seconds left, int buildingId) override;
    void reset() override { targetBuilding.reset(); }

private:
    /// What a tap needs to know of a building, or with id 0 of a free slot.
    struct BuildingTarget {
        int buildingID = 0;
        int buildingPosIndex = 0;
        std::string buildingImgSrc;
    };

    /// The widgets of a building under construction.
    struct BuildingStuff {
        Seconds total_time = 0;
        Text time_text;
        /// Sized with the time's text, which the count-down makes longer and shorter.
        Image plate;
        ProgressWidget progressView;

        /// Shows the time, with its plate and bar as wide as it.
        void fitTo(const std::string& time) const;
    };

    /// All that the buildings on the map show and the planet refresh may change: while it stays the
    /// same, the refresh leaves them, with their animations, as they are.
    struct BuildingsLook {
        struct Standing {
            int id = 0;
            int posIndex = 0;
            int level = 0;
            bool queued = false;
            Seconds totalTime = 0;
            bool working = false;
            bool pointedAt = false;
            std::string name;
            bool operator==(const Standing&) const = default;
        };
        bool onMoon = false;
        bool cannons = false;
        std::vector<Standing> standing;
        /// Of the free slots, in order.
        std::vector<bool> padsPointedAt;
        bool operator==(const BuildingsLook&) const = default;
    };
    /// The buildings that stand on a slot, each once, in the order they are drawn.
    std::vector<std::pair<const Buildings::Detail*, const BuildingRecord*>> standingBuildings() const;
    BuildingsLook lookOfBuildings() const;
    /// Draws the buildings again only if what they show has changed.
    void refreshBuildings();

    bool isOnMoon() const;
    void enterBuilding(const BuildingTarget& target);

    void drawBuilding(const Buildings::Detail& detail, const BuildingRecord& building, Point slot);
    void drawConstruction(const Group& labels, const BuildingRecord& building);
    void drawNamePlate(const Group& labels, const BuildingRecord& building);
    void showWork(const BuildingRecord& building, Point at);
    void drawPlatform(int posIndex, Point slot, bool preferred);
    /// `place` is where the map makes room for the arrow.
    void pointAt(Point place, const Node& target, Size body);
    void makeTappable(const Group& picture, BuildingTarget target);
    bool isRadarRunning(const BuildingRecord& radar) const;

    Map map;
    WorkAnimations animations;
    Group mapLayer;
    Group buildingsLayer;
    std::map<int, BuildingStuff> buildingStuffTable;
    std::optional<BuildingsLook> shownLook;
    std::optional<BuildingTarget> targetBuilding;
    /// Where the tutorial's arrow stood when the map last made room for it, measured as the slots are.
    std::optional<Point> arrowPlace;
};

} // namespace vantrel
