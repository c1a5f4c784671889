/*
 * Draws two steps that the fleet wizard may pass through: the offer of a flagship, and the choice
 * between a planet and its moon as the target. Each hangs its own group on the wizard's layer, and
 * its buttons remove that group before they go on. The flagship's id travels as the argument of
 * fillContent, while the chosen body is written to missionInfo.type for nextStep to find. The
 * second step goes straight to nextStep when there is nothing to choose.
 */
#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/fleet/FleetView.h"
#include "view/kit/Dialog.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

using namespace UnitID;
using DisplayUtil::addFittedText;

constexpr ButtonStyle offerClose{"res/ui/starview_top_close.png", {71, 32}};
constexpr Point flagshipAt{400, 205};
constexpr Size flagshipSize{300, 300};
// The picture swings between y 197 and y 205, so it rises above flagshipAt but does not sink below
// it.
constexpr double hoverHeight = 8;
constexpr Millis hoverTime = 2200;
constexpr Rect namePlate{150, 326, 500, 34};
constexpr TextStyle nameStyle = type::medium(20, COLOR_LIGHT_CYAN);
constexpr Point bonusAt{400, 380};
constexpr TextStyle bonusStyle = type::light(17, COLOR_YELLOW);
constexpr double captionWidth = 440;
constexpr Point skipAt{300, 432}, selectAt{500, 432};

constexpr double chooserTextWidth = 400;
constexpr DialogStyle chooserStyle{.size = {470, 320}, .titleY = 120, .titleWidth = chooserTextWidth};
constexpr Point coordsAt{400, 172};
constexpr TextStyle coordsStyle = type::medium(20, COLOR_YELLOW);
constexpr ButtonStyle bodyButton{
    .size = {150, 150}, .label = type::medium(18, COLOR_LIGHT_CYAN), .labelOffset = {0, 48}};

struct Body {
    int type;
    const char* picture;
    const char* label;
    Point at;
};

constexpr Body bodies[] = {{PLANET_TYPE, "res/ui/planet_target_btn.png", "Planet", {303, 284}},
                           {MOON_TYPE, "res/ui/moon_target_btn.png", "Moon", {497, 284}}};

} // namespace

void FleetView::showFlagshipOption() {
    adjustBar.destroy();
    const Panel offer = kit.loadUnchangeablePart(layer, {.title = lang.phase_choose_flagship,
                                                         .background = "res/ui/galaxy_bg.png",
                                                         .topBar = "res/ui/fleet_title_bg.png",
                                                         .bottom = {}});
    // The new button takes its place from the panel's own close button, so that one is destroyed
    // only after its position has been read. This one ends the whole wizard, not just the offer.
    kit.button(offer.layer, offerClose, offer.closeButton.layer().position(), [this] { destroy(); });
    offer.closeButton.destroy();
    drawFlagship(offer.layer);

    // Makes the handler for either button. The page's group is captured by value, because offer is
    // gone by the time a button is pressed. Skipping passes 0 as the flagship's id.
    const auto goOnWith = [this, page = offer.layer](Id flagship) {
        return [this, page, flagship] {
            page.remove();
            fillContent(flagship);
        };
    };
    kit.button(offer.layer, button::step, skipAt, lang.word_skip, goOnWith(0));
    kit.button(offer.layer, button::golden, selectAt, lang.word_select,
               goOnWith(playerData.flagships.available.front().id));
}

// Takes the first available flagship, as the select button does, so the list must hold at least
// one before the offer is shown. Without a picture for its type, the name plate and the bonus
// still appear.
void FleetView::drawFlagship(const Group& offer) {
    const FlagshipRecord& flagship = playerData.flagships.available.front();
    if (const std::string picture = FLAGSHIP_IMGS(flagship.type_id); !picture.empty()) {
        const auto hoverTo = [](double y) {
            return Tween{.time = hoverTime, .easing = Easing::inOutSine, .y = y};
        };
        DisplayUtil::swing(offer.addImage(picture, flagshipAt, flagshipSize),
                           hoverTo(flagshipAt.y - hoverHeight), hoverTo(flagshipAt.y));
    }
    offer.addImage("res/ui/fs_bar.png", namePlate);
    addFittedText(offer, flagship.name, namePlate.centre(), nameStyle, captionWidth);
    addFittedText(offer, lang.phase_fleetsize + " +" + std::to_string(playerData.planetInfo.fs_fleetsize),
                  bonusAt, bonusStyle, captionWidth);
}

void FleetView::showMoonOption() {
    const int id = missionInfo.mission;
    // On these paths missionInfo.type keeps the value it already had.
    if (!targetHasMoon || id == mission::RECYCLE || id == mission::ALLIANCE_DEPLOY)
        return nextStep();

    adjustBar.destroy();
    const Group chooser = addDialog(kit, layer, chooserStyle, lang.phrase_choose_fleet_target);
    addFittedText(chooser, coordsText(missionInfo.galaxy, missionInfo.system, missionInfo.planet), coordsAt,
                  coordsStyle, chooserTextWidth);

    const PlanetInfo& here = playerData.planetInfo;
    // True when the fleet would fly to the coordinates it starts from. The button for the body it
    // stands on is then disabled: from a planet only Moon can be pressed, and from a moon only
    // Planet.
    const bool shuttles = (id == mission::TRANSPORT || id == mission::DEPLOY) &&
                          missionInfo.galaxy == here.galaxy && missionInfo.system == here.system &&
                          missionInfo.planet == here.planet;
    for (const Body& body : bodies) {
        const auto choose = [this, chooser, type = body.type] {
            missionInfo.type = type;
            chooser.remove();
            nextStep();
        };
        kit.pictureButton(chooser, body.picture, bodyButton, body.at, choose)
            .setLabel(body.label)
            .setEnabled(!shuttles || here.planet_type != body.type);
    }
}

} // namespace vantrel
