/*
 * Holds the fixed tables from which the base is laid out: where the slots lie, and which picture
 * belongs to which building, once for a planet and once for a moon. Positions and pictures are
 * separate: a planet has 14 slots but 18 kinds of building, so a row's place in a picture table is
 * no slot number.
 */
#pragma once

#include <array>
#include <string_view>

#include "model/data/UnitID.h"
#include "platform/Geometry.h"

/// The layout of the base screen, in points of the base map.
namespace vantrel::Buildings {

// The ending must be appended to a string made from imageSrc: "res/building/shipyard" becomes
// "res/building/shipyard.png" or "res/building/shipyard2.png".
struct Detail {
    int id;
    /// Without the ending: ".png", or "2.png" for its second picture.
    std::string_view imageSrc;
};

/// The server's slot numbers count from 1.
inline constexpr std::array<Point, 14> buildingsPos{{{448, 375},
                                                     {-169, -19},
                                                     {437, -92},
                                                     {740, -135},
                                                     {25, 119},
                                                     {245, 23},
                                                     {524, 67},
                                                     {927, 73},
                                                     {-235, 254},
                                                     {-2, 303},
                                                     {692, 254},
                                                     {980, 259},
                                                     {688, 457},
                                                     {980, 469}}};
// Counted from 1 as well: slot 1 is index 0, {850, 470}, and slot 6 is index 5, {845, 310}.
inline constexpr std::array<Point, 6> buildingsPosOnMoon{
    {{850, 470}, {1045, 400}, {645, 300}, {785, 470}, {395, 430}, {845, 310}}};

// Neighbouring boxes overlap, which is why the drawing order matters. The planet's slots at {437,
// -92} and {245, 23} are 192 by 115 apart, both less than 220.
inline constexpr double buidingWidth = 220;
inline constexpr double buildingHeight = 220;

/// In drawing order.
inline constexpr Detail buildingsDetail[] = {
    {UnitID::CRYSTAL_MINE, "res/building/crystal_mine"},
    {UnitID::DEUTERIUM_MINE, "res/building/deuterium_mine"},
    {UnitID::METAL_MINE, "res/building/metal_mine"},
    {UnitID::SHIPYARD, "res/building/shipyard"},
    {UnitID::FUSION_REACTOR, "res/building/fusion_reactor"},
    {UnitID::METAL_STORAGE, "res/building/metal_storage"},
    {UnitID::SOLAR_PLANT, "res/building/solar_plant"},
    {UnitID::ROBOTICS_FACTORY, "res/building/robotics_factory"},
    {UnitID::NANITE_FACTORY, "res/building/nanite_factory"},
    {UnitID::DEUTERIUM_STORAGE, "res/building/deuterium_storage"},
    {UnitID::CRYSTAL_STORAGE, "res/building/crystal_storage"},
    {UnitID::ALLIANCE_BASE, "res/building/alliance_base"},
    {UnitID::ALLIANCE_DEPOT, "res/building/alliance_base"},
    {UnitID::RESEARCH_LAB, "res/building/research_lab"},
    {UnitID::DETECT_RADAR, "res/building/radar"},
    {UnitID::MISSILE_SILO, "res/building/missile_silo"},
    {UnitID::HEADQUARTER, "res/building/moon_base"},
    {UnitID::DEFENSE_CENTER, "res/building/missile_silo"},
};

// Some pictures serve several buildings, here and in the table above: the radar is that of
// DETECT_RADAR and ARRAY_RADAR. Tell buildings apart by id, not by picture, and expect a changed
// picture to show on each of them.
inline constexpr Detail buildingsDetailOnMoon[] = {
    {UnitID::CRYSTAL_MINE, "res/building/crystal_mine"},
    {UnitID::SHIPYARD, "res/building/shipyard"},
    {UnitID::ROBOTICS_FACTORY, "res/building/robotics_factory"},
    {UnitID::MOON_BASE, "res/building/moon_base"},
    {UnitID::ARRAY_RADAR, "res/building/radar"},
    {UnitID::WARP_GATE, "res/building/warp_gate"},
};

/// The plate behind a building's name.
inline constexpr std::string_view descImgSrc = "res/ui/desc_bg.png";
inline constexpr double descImgHeight = 29;

} // namespace vantrel::Buildings
