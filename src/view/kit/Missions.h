#pragma once

#include <initializer_list>

#include "platform/Scene.h"
#include "view/kit/HintView.h"

/// What every screen that starts a mission asks of the current planet, and of the tutorial.
namespace vantrel {

class Kit;
class PlayerData;
struct AcsInvitation;
struct MovePlanetTarget;

/// A finished one. Without it no fleet leaves.
bool hasShipyard(const PlayerData& playerData);
bool hasShip(const PlayerData& playerData, int shipId);
/// 0 for one that the server has not listed.
int researchLevel(const PlayerData& playerData, int techId);
bool mayExplore(const PlayerData& playerData);
/// Every second level of the expedition research allows one more planet. Moons do not count.
bool mayColonize(const PlayerData& playerData);
/// Each moves a planet to a place of the player's choice.
double planetShiftersHeld(const PlayerData& playerData);

/// Where a mission goes.
struct MissionPlace {
    int galaxy = 0;
    int system = 0;
    int position = 0;
};

/// Hands the place to the fleet wizard for that mission; with `start`, the wizard checks the planet's
/// fleet first.
void handOver(Kit& kit, const MissionPlace& place, int mission, int type, bool hasMoon, bool start);

/// What a mission may need of the current planet before the wizard opens.
enum class MissionNeed { shipyard, probe, recycler, colonyShip, expedition };
/// Tells the player, in a notice, the first of them that is missing, and says whether none was.
bool checkNeeds(Kit& kit, std::initializer_list<MissionNeed> needs);

/// Asks whether to move the current planet to `to`, saying how many relocations the player holds,
/// and calls `onYes` if so. Without one, offers to buy it instead.
void offerPlanetMove(Kit& kit, const MovePlanetTarget& to, Action onYes);

/// Opens the fleet wizard on the joint attack of an invitation, or says that a shipyard is needed
/// first. Whatever screen the invitation was tapped in stays open under the wizard.
void joinAttack(Kit& kit, const AcsInvitation& invitation);

/// The tutorial's open task asks for a fleet on that mission, and none is under way.
bool tutorialWants(const PlayerData& playerData, int mission);
/// Points an arrow at the target if the tutorial wants that mission, and takes it away if not.
void pointAtMission(Kit& kit, const Group& parent, HintKey key, const ArrowTarget& target, int mission);

} // namespace vantrel
