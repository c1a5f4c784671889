#pragma once

#include <string>

#include "model/screens/IBuildingView.h"
#include "view/kit/Screen.h"

namespace vantrel {

struct BuildingRecord;
struct FigureRow;
struct QueuedOrder;

/// The panel of one building. On the left stand its picture, its level and the controls of its own
/// function; on the right its figures, and either its next level or the order it is working on.
/// Every figure is the server's, and every action a request whose answer redraws the panel.
class BuildingView final : public Screen, public IBuildingView {
public:
    explicit BuildingView(Kit& kit) : Screen(kit) {}

    void setBuilding(const std::string& name, int buildingId, int posIndex,
                     const std::string& picture) override;
    void show() override;
    void showMe(int buildingId) override;
    bool isShown() const override { return layer.exists(); }
    int buildingID() const override { return buildingID_; }
    void refresh() override;
    void updateTimeLabel(Seconds left) override;
    void updateItemTimeLabel(Seconds left, int buildingId) override;
    void showAllianceDeployStatus(bool allowed) override;
    void reset() override { buildingID_ = 0; }

private:
    /// A place of the phone's layout, with the rows drawn further apart on a tablet.
    Point place(Point onPhone) const;
    bool isQueued() const;
    void showUnchangeablePart();
    void showChangeablePart();
    void drawPresentFigure(const FigureRow& figure);
    void drawPortrait(const BuildingRecord& building);
    void drawDescription(bool roomy);
    void closeButtonCallback();
    /// Makes the next screen that closes bring this panel back.
    void markWayBack();

    // UpgradeSection.cpp
    void drawUpgradeSection(const BuildingRecord& building);
    /// Whether a warning, a count-down or a switch takes the line of the figures.
    bool hasNote(const BuildingRecord& building) const;
    void drawNote(const BuildingRecord& building);
    void drawCosts(const BuildingRecord& building);
    bool drawRequirement(const BuildingRecord& building);
    void drawUpgradeButtons(const BuildingRecord& building);
    void drawOrder(const QueuedOrder& order);
    Text drawTime(const std::string& caption, Seconds time, Point at);
    void drawProgress(int id, Seconds left, Seconds total, Action cancel);
    void openRequirement(int id);
    void upgradeButtonCallback(int currentLevel);
    void cancelButtonCallback();
    void degradeButtonCallback();

    // BuildingFunctions.cpp
    bool hasFunctionControls() const;
    void drawFunctionControls(const BuildingRecord& building);
    void drawFunctionButton(const ButtonStyle& style, Point at, std::string_view label, bool enabled);
    void drawShipyardControls(bool working);
    void drawRadarControls(const BuildingRecord& radar);
    void drawStorageBoost(Point at);
    void drawGateCoolDown(const BuildingRecord& gate, Point at);
    void drawDeploySwitch(Point at);
    void showBuildingFunction();
    void detectRadarSwtichCallback();
    void allianceDeploySwtichCallback();

    std::string buildingName;
    int buildingID_ = 0;
    /// Its slot on the base; 0 when the panel was opened from elsewhere.
    int buildingPosIndex = 0;
    std::string buildingImgSrc;

    Group layer;
    Group changeableLayer;
    /// The building's own function: research, build or teleport.
    Button functionButton_;
    Text leftTimeText;
    Text itemLeftTimeText;
    Button allianceDeploySwitchBtn;
};

} // namespace vantrel
