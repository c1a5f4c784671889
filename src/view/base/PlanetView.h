#pragma once

#include "model/screens/IPlanetView.h"
#include "model/state/PlanetRecords.h"
#include "view/kit/Screen.h"

namespace vantrel {

/// The player's planets, each with its moon in a second column that slides into view. From here the
/// player enters one, sends a fleet to it, or moves or abandons it. It is also the warp gate's picker.
class PlanetView final : public Screen, public IPlanetView {
public:
    static constexpr int IS_PLAYER_PLANET = 1;
    static constexpr int IS_A_MOON = 3;

    explicit PlanetView(Kit& kit) : Screen(kit) {}

    void show(bool fromWarpGate = false) override;
    bool isShowing() const override { return layer.exists(); }
    void refresh() override;
    void closeButtonCallback() override { layer.remove(); }
    void destroy() override;

private:
    void drawList(Rect area);
    void drawPlanetPart(const Group& part, const OwnPlanet& planet, const OwnPlanet* moon);
    void drawMoonPart(const Group& part, const OwnPlanet& planet, const OwnPlanet* moon);
    /// Places count from 0 at the right.
    Button rowButton(const Group& part, int place, const std::string& label, Action action);
    void drawTravelButtons(const Group& part, const OwnPlanet& target, int transportPlace);
    void showColumn(bool moons, Millis time);
    bool isCurrent(const OwnPlanet& planet) const;

    void sendFleet(int mission, const OwnPlanet& target);
    void enterButtonCallback(const OwnPlanet& target);

    // PlanetOperations.cpp
    void planetOperationBtnCallback(const OwnPlanet& planet);
    void confirmPaid(std::optional<std::int64_t> cost, const std::string& lead, const std::string& outcome,
                     Action action);
    void chooseCoordinates(const OwnPlanet& planet);
    void sureToMovePlanetSpecified(const OwnPlanet& planet, const MovePlanetTarget& target);

    Group layer;
    ScrollView planetListview;
    /// The planet parts of all rows, with the moon parts a screen's width to their right.
    Group columns;
    Button moonSwitchBtn;
    /// Holds the list open over planet refreshes, until the player sets out from it.
    bool keepAlive = false;
    bool isLaunchFromWarpGate = false;
    bool showingMoon = false;
};

} // namespace vantrel
