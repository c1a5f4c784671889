/*
 * Turns a slot into a target and a target into a drawn group. The constructor copies the server's
 * record if a planet position has one, and otherwise fills in a record of its own, so that
 * drawing, dialog and missions can read the same fields for an empty position, a planet or an NPC.
 * addSlot then stacks body, ornaments and name, and passes the pictures to the tutorial hints,
 * which need their final bounds.
 */
#include "view/galaxy/Slots.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "view/galaxy/MapFrame.h"
#include "view/kit/Kit.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

namespace mission = UnitID::mission;

constexpr int lastPlanetPosition = 250;

/// An ornament of a slot. Its place and side are in sides of the slot's picture.
struct Ornament {
    std::string_view picture;
    Point at;
    double side;
};

constexpr Ornament shield{"res/ui/protect_shield.png", {}, 1.02};
constexpr Ornament debris{"res/ui/derbis.png", {0.47, 0.17}, 0.38};
constexpr double planetShare = 0.8;
// In a slot with side 159 the moon is about 46 wide, and its middle lies 73 to the left of and 32
// below the planet's middle.
constexpr Ornament moon{"res/ui/planet_moon.png", {-0.46, 0.2}, 0.29};
constexpr Ornament honourFlag{"res/ui/honor_flag_icon.png", {0.34, -0.2}, 0.22};
constexpr Ornament strongerFlag{"res/ui/honor_flag_icon_red.png", honourFlag.at, honourFlag.side};

constexpr TextStyle nameStyle = type::medium(15);
constexpr double nameWidth = 150;
/// In sides: the name lies on the globe's lower edge, clear of the map's bottom row.
constexpr double nameDrop = 0.42;
constexpr Size plateMargin{22, 22};
constexpr Color plateColor{4, 10, 20, 230}, plateEdge = COLOR_CYAN.withAlpha(110);
constexpr Size markSize{26, 26};
constexpr Millis nebulaTurnTime = 10'000;

// The flag counts for rivals only. The player's own planets, those of the alliance and empty
// positions are switched on 0 and come out white, as does a flag without a case.
Color nameColor(const Target& target) {
    if (!target.slot.isForPlanet())
        return COLOR_ORANGE;
    switch (target.isRival() ? target.record.target_flag : 0) {
    case 1: return {176, 176, 176};
    case 3: return signalGreen;
    case 4: return COLOR_YELLOW;
    case 5: return COLOR_ORANGE;
    case 6: return signalRed;
    default: return COLOR_WHITE;
    }
}

void addName(const Group& group, const Target& target) {
    const GalaxyPlanet& record = target.record;
    // An empty position has its name across the middle of the picture, an occupied one lower down.
    const Group tag =
        group.addGroup({0, target.istaken == Occupant::nobody ? 0 : target.slot.side * nameDrop});
    const Text name =
        DisplayUtil::addFittedText(tag, record.name, {}, nameStyle.colored(nameColor(target)), nameWidth);
    // The plate takes its width from the fitted name, so it can only be added after the name and
    // must then be moved behind it.
    const Size plateSize{name.width() + plateMargin.width, plateMargin.height};
    const Shape plate = tag.addRoundedRect({}, plateSize, plateSize.height / 2, plateColor);
    plate.setStroke(target.isOwn ? COLOR_LIGHT_CYAN : plateEdge, 1);
    plate.toBack();

    // Puts a mark's inner edge on the plate's end: a name 100 wide gives a plate of 122 and a mark
    // centred at 74, which begins at 61.
    const double markX = (plateSize.width + markSize.width) / 2;
    if (record.honor < 0)
        tag.addImage("res/ui/bandit.png", {markX, 0}, markSize);
    if (record.ally_relation == Target::atPeace && target.isRival())
        tag.addImage("res/ui/peace_icon.png", {-markX, 0}, markSize);
    else if (record.ally_relation == Target::atWar)
        tag.addImage("res/ui/war_icon.png", {-markX, 0}, markSize);
}

void addHints(Kit& kit, const Group& group, const Target& target, const Image& body, const Image& field) {
    using enum HintKey;
    // The picture of a planet is a little larger than the planet.
    const Rect picture = body.bounds();
    const ArrowTarget planet{
        .box = Rect::around(picture.centre(), {picture.width * planetShare, picture.height * planetShare})};
    // One arrow serves two missions here: it stands for spying while the tutorial wants that, and
    // for attacking otherwise.
    if (target.slot.id == GalaxyNpc::pollutedField)
        pointAtMission(kit, group, TUTORIAL_12_PIRATE_HINT, planet,
                       tutorialWants(kit.game.playerData, mission::SPY) ? mission::SPY : mission::ATTACK);
    if (target.istaken == Occupant::nebula)
        pointAtMission(kit, group, TUTORIAL_13_SECRETAREA_HINT, planet, mission::EXPLORE);
    // The image is empty when the planet has no debris, and then there is nothing to point at.
    if (field)
        pointAtMission(kit, group, TUTORIAL_18_DERBIS_PLANET_HINT,
                       {.box = field.bounds(), .side = Side::right}, mission::RECYCLE);
}

} // namespace

Target::Target(const Game& game, SystemCoord system, const Slot& slot) : slot(slot), system(system) {
    const PlayerData& data = game.playerData;
    // A planet position without a record falls through to the made-up one below, just as the NPC
    // slots and the nebula do.
    if (const GalaxyPlanet* planet = slot.isForPlanet() ? data.getPlanetInfo(slot.id) : nullptr) {
        istaken = Occupant::player;
        record = *planet;
        // A record may come without an id, and then it does not count as the player's own.
        isOwn = record.id && data.isMyPlanet(*record.id);
        return;
    }

    // The nebula, the pirates and the polluted area take the three positions after the planets'.
    const int planet_max = std::clamp(data.planetInfo.planet_max, 0, lastPlanetPosition);
    record.id = slot.id;
    record.istaken = false;
    // Higher ids come first: with planet_max 7, id 255 gets position 8, 254 gets 9 and 253 gets
    // 10. A planet's slot id is its position already.
    record.pos = slot.isForPlanet() ? slot.id : planet_max + 1 + Slot::nebula - slot.id;
    record.position = std::to_string(system.galaxy) + ":" + std::to_string(system.system) + ":" +
                      std::to_string(record.pos);
    if (slot.isForPlanet()) {
        record.name = game.lang.phrase_no_owner;
    } else if (slot.id == Slot::nebula) {
        istaken = Occupant::nebula;
    } else {
        istaken = Occupant::npc;
        record.name =
            slot.id == GalaxyNpc::pirates ? game.lang.phrase_galaxy_pirate : game.lang.word_polluted;
        // Without NPC data the target keeps its plain name, and no cool-down is filled in.
        if (const GalaxyNpc* npc = data.getNPCInfo(slot.id)) {
            record.attack_left_time = npc->attack_left_time;
            if (npc->npc_level)
                record.name += " Lv." + std::to_string(*npc->npc_level);
        }
    }
}

std::string_view Target::picture() const {
    return istaken == Occupant::nobody ? "res/ui/planet_unhabited2.png" : slot.picture;
}

// Later pictures lie on earlier ones, so the order of the calls is the stacking order. The caller
// moves the group to its slot.
Group addSlot(Kit& kit, const Group& strip, const Target& target) {
    const Group group = strip.addGroup();
    const double side = target.slot.side;
    const auto add = [&](const Ornament& ornament) {
        return group.addImage(ornament.picture, ornament.at * side,
                              Size{ornament.side * side, ornament.side * side});
    };

    const Image body = add({target.picture(), {}, 1});
    const GalaxyPlanet& record = target.record;
    if (record.isNoob)
        add(shield);
    const Image field = record.derbis ? add(debris) : Image();
    if (record.has_moon)
        add(moon);
    if (record.honor_flag && target.isRival())
        add(record.is_stronger_group ? strongerFlag : honourFlag);
    // The nebula's record has no name, so it gets no plate. It turns instead.
    if (target.istaken == Occupant::nebula)
        DisplayUtil::spin(body, nebulaTurnTime);
    else
        addName(group, target);
    addHints(kit, group, target, body, field);
    return group;
}

} // namespace vantrel
