/*
 * Maps numeric ids, and in `g_getPrefixImgPath` the names that the server sends, to picture paths
 * under `res/`. The functions keep no state and do not look whether the file exists; an id without
 * a picture gives an empty path.
 */
#include "model/data/Units.h"
#include "util/Guards.h"

namespace vantrel {

std::string TitleIcons(int title) {
    switch (title) {
    case 101: return "res/store_item/emperor.png";
    case 103: return "res/store_item/minister.png";
    case 105: return "res/store_item/navigator.png";
    case 108: return "res/store_item/scientist.png";
    case 109: return "res/store_item/pioneer.png";
    case 201: return "res/store_item/public_enemy.png";
    case 202: return "res/store_item/bully.png";
    case 203: return "res/store_item/jinx.png";
    case 204: return "res/store_item/savage.png";
    default: return "";
    }
}

std::string FLAGSHIP_IMGS(int type) {
    // Type 301 gives `flagship_1.png` and 309 gives `flagship_9.png`; 300 and 310 give an empty
    // path.
    return type >= 301 && type <= 309 ? "res/ship/flagship_" + std::to_string(type - 300) + ".png" : "";
}

std::string g_getItemImgSrc(int rewardId) {
    switch (rewardId) {
    case UnitID::METAL: return "res/ui/metal_icon.png";
    case UnitID::CRY: return "res/ui/crystal_icon.png";
    case UnitID::DEU: return "res/ui/deuterium_icon.png";
    case UnitID::DARK_MATTER: return "res/ui/darkmatter_icon.png";
    case UnitID::BLUEPRINT_301: return "res/store_item/bp_301.png";
    case UnitID::SHARD_621_ID: return "res/officer/621.png";
    default: return "";
    }
}

std::string g_missionIconSrc(int mission) {
    using namespace UnitID::mission;
    switch (mission) {
    case ATTACK:
    case ACS: return "res/ui/star_view_panel_attack_btn.png";
    case TRANSPORT: return "res/ui/star_view_panel_trans_btn.png";
    case DEPLOY:
    case ALLIANCE_DEPLOY: return "res/ui/star_view_panel_deploy_btn.png";
    case SPY: return "res/ui/star_view_panel_spy_btn.png";
    case COLONIZE: return "res/ui/star_view_panel_colony_btn.png";
    case EXPLORE: return "res/ui/explore_icon.png";
    case RECYCLE: return "res/ui/star_view_panel_recycle_btn.png";
    case IPM: return "res/ui/star_view_panel_ipm_btn.png";
    case BUILD: return "res/ui/star_view_panel_fort_btn.png";
    // `TELEPORT` ends up here, as it has no picture.
    default: return "";
    }
}

PrefixImgPath g_getPrefixImgPath(std::string_view name) {
    using enum PrefixImgPath::Kind;
    const auto kind = name.starts_with("sd_") ? shard : name.starts_with("pk_") ? pack : item;
    // Both prefixes are three characters long, which `substr(3)` relies on. `sd_621.png` becomes
    // `res/officer/621.png`, `pk_a.png` becomes `res/store_item/a.png`, and a name without a
    // prefix is kept whole.
    const std::string file(kind == item ? name : name.substr(3));
    // Tested after the prefix is cut, since the rest is what goes into the path. A refused name
    // still reports its kind.
    if (!isPlainFileName(file))
        return {kind, ""};
    return {kind, (kind == shard ? "res/officer/" : "res/store_item/") + file};
}

} // namespace vantrel
