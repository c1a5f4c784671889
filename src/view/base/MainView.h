#pragma once

#include <map>
#include <optional>
#include <string>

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
    std::optional<BuildingTarget> targetBuilding;
    /// Where the tutorial's arrow stood when the map last made room for it, measured as the slots are.
    std::optional<Point> arrowPlace;
};

} // namespace vantrel
