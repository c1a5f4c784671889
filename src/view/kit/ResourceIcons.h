#pragma once

#include <string_view>

#include "model/data/UnitID.h"
#include "platform/Geometry.h"

namespace vantrel {

struct ResourceIcon {
    int id;
    std::string_view picture;
    Size size;
};

namespace resourceIcon {

inline constexpr ResourceIcon metal{UnitID::METAL, "res/ui/metal_resource_icon.png", {27, 18}};
inline constexpr ResourceIcon deuterium{UnitID::DEU, "res/ui/deu_resource_icon.png", {16, 23}};
inline constexpr ResourceIcon crystal{UnitID::CRY, "res/ui/cry_resource_icon.png", {26, 23}};
inline constexpr ResourceIcon energy{UnitID::ENERGY, "res/ui/energy_icon.png", {24, 24}};

/// In the order in which costs are listed.
inline constexpr ResourceIcon ofCosts[] = {metal, deuterium, crystal};

/// The square pictures, in the order of the resources' ids, which loot, mines and storages share.
inline constexpr std::string_view square[] = {"res/ui/metal_icon.png", "res/ui/crystal_icon.png",
                                              "res/ui/deuterium_icon.png"};

} // namespace resourceIcon
} // namespace vantrel
