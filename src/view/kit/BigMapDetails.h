#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "model/data/Colors.h"
#include "model/state/FleetRecords.h"
#include "model/state/StarMapRecords.h"
#include "platform/Scene.h"
#include "view/kit/Styles.h"

/// What the details of the star map's outposts and of the territory map's cells show alike. Where the
/// two maps show a thing differently, the difference is a look handed in.
namespace vantrel {

class Kit;
class PlayerData;
struct Lang;

/// "Lv. 3 " and the name: the title of a territory, a mine or an outpost; without a name, the label
/// under a mine on the star map.
std::string levelTitle(int level, std::string_view name);
/// A territory's title: contested or not.
std::string territoryTitle(const Lang& lang, const SystemControl& territory);

/// The word for a resource by its id; empty for one that has none.
std::string resourceName(const Lang& lang, int resourceId);

/// The colour of an alliance's name by how it stands to the player's: its own cyan, a peace partner
/// light blue, an enemy `enemy`, any other `other`.
Color relationColor(int relation, Color enemy, Color other = COLOR_WHITE);

/// The exploration tips in the standard panel over `parent`: one page of text that scrolls within
/// `area`, in content points.
void showExploreTips(Kit& kit, const Group& parent, const Rect& area);

/// Whether the name of the alliance that holds a place may offer the way into it: the player has no
/// alliance and no application waiting, the place is held, and not by the game's own first alliance,
/// which takes no applications from here.
bool offersJoin(const PlayerData& playerData, std::string_view allianceName, Id holder);
/// Asks whether to apply to the alliance and applies if so; an alliance without an id cannot be asked.
void askToJoin(Kit& kit, const std::string& allianceName, Id allianceId);

/// The block of an outpost's own fleets.
inline constexpr Size guardBlockSize{236, 50};
/// How a map draws it.
struct GuardLook {
    /// For the texts other than the count.
    TextStyle style;
    /// The count's colour by the standing of the outpost's holder, while the time to the renewal counts
    /// down or after it has passed.
    Color (*countColor)(int relation, bool counting);
};
/// Fills `block` with the outpost's own fleets and, until they are renewed, the time left, written
/// again every second while it shows; once the time has passed, the block is drawn again without it.
/// `relation` is the holder's standing, the player's own when the player holds it. The clock keeps
/// `look`, which is one of the maps' constants.
void showGuards(Kit& kit, const Group& block, const SystemControl& outpost, int relation,
                const GuardLook& look);

/// The fleets seen by vision that stay at a place, the latest to arrive first.
std::vector<VisionEntry> stayingAt(const std::vector<VisionEntry>& seen, SystemCoord system, int position);

/// How a map lays out its list of the fleets staying at an outpost.
struct StayingLook {
    double titleHeight;
    double troopHeight;
    /// Of a unit's name.
    double nameWidth;
    TextStyle playerStyle;
    TextStyle troopStyle;
};
/// How a map frames that list, from the frame's centre: its scale, where the title stands and where
/// the rows scroll.
struct StayingListLook {
    double scale;
    double titleY;
    Rect list;
    StayingLook rows;
};
/// The frame of the list at full size.
inline constexpr Size stayingListSize{300, 420};
/// The fleets staying at an outpost, on dark glass in `parent`, the frame centred at `place` after
/// sliding in from `slide` points to its left: a title row and a row per kind of unit for each fleet,
/// in the order given. The first fleet's title bears the battle mark; any row of a fleet opens its
/// detail. Gives the frame, which swallows the touches on it.
Group showStayingList(Kit& kit, const Group& parent, Point place, double slide, const StayingListLook& look,
                      const std::vector<VisionEntry>& staying,
                      const std::function<void(const VisionEntry&)>& open);

} // namespace vantrel
