#pragma once

#include <string_view>

#include "model/state/GalaxyRecords.h"
#include "platform/Scene.h"

namespace vantrel {

class Game;
class Kit;

/// One of the ten fixed places on the strip of a solar system.
struct Slot {
    static constexpr int nebula = 255;

    /// A planet's position, the id of a `GalaxyNpc`, or `nebula`.
    int id;
    std::string_view picture;
    Point at;
    double side;

    constexpr bool isForPlanet() const { return id <= 200; }
};

inline constexpr Slot g_planets[] = {
    {1, "res/ui/solar_system/planet_1b.png", {166, 134}, 159},
    {2, "res/ui/solar_system/planet_2.png", {105, 312}, 159},
    {3, "res/ui/solar_system/planet_3.png", {448, 132}, 120},
    {4, "res/ui/solar_system/planet_4.png", {542, 311}, 129},
    {5, "res/ui/solar_system/planet_5.png", {782, 356}, 159},
    {6, "res/ui/solar_system/planet_6.png", {917, 230}, 120},
    {7, "res/ui/solar_system/planet_7.png", {1062, 113}, 150},
    {GalaxyNpc::pollutedField, "res/ui/solar_system/npc1.png", {309, 303}, 139},
    {GalaxyNpc::pirates, "res/ui/solar_system/pirate.png", {678, 135}, 159},
    {Slot::nebula, "res/ui/solar_system/secret_area2.png", {1123, 330}, 178},
};

enum class Occupant { nobody, player, nebula, npc };

/// What stands in a slot at one moment: the server's record of a planet, or else one made up.
struct Target {
    static constexpr int atWar = 1, atPeace = 2;

    Target(const Game& game, SystemCoord system, const Slot& slot);

    Slot slot;
    SystemCoord system;
    Occupant istaken = Occupant::nobody;
    GalaxyPlanet record;
    bool isOwn = false;

    /// A player's planet that is neither the player's own nor in their alliance.
    bool isRival() const { return istaken == Occupant::player && !isOwn && record.in_ally != true; }
    std::string_view picture() const;
};

/// Draws the target with its name and marks, around the origin of a new group.
Group addSlot(Kit& kit, const Group& strip, const Target& target);

} // namespace vantrel
