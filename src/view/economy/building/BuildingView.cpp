/*
 * Builds the panel of one building in two layers and keeps it up to date. `setBuilding` only
 * stores what to show; `show` then builds the frame and, inside it, the group that `refresh`
 * empties and fills again. `showChangeablePart` reads the record afresh on each redraw and decides
 * which sections fit together. Time labels are the exception, since their text is replaced in
 * place between redraws. Heights are written for the phone and go through `place` before drawing.
 */
#include "view/economy/building/BuildingView.h"

#include "model/data/Lang.h"
#include "model/data/Units.h"
#include "model/screens/IInfoView.h"
#include "model/state/PlayerData.h"
#include "platform/Unicode.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/economy/building/BuildingFigures.h"
#include "view/economy/building/BuildingLayout.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

using namespace buildingLayout;
using namespace UnitID;

// The body reaches from 62 to 470, and `place` spreads the rows about its centre.
constexpr double bodyCentreY = 266, bodyHeight = 408;

constexpr Rect portraitArea{24, 76, 236, 380};
/// The picture and the level stand higher where controls lie beneath them.
constexpr double pictureY = 236, controlsLift = 56;
constexpr double levelY = 364;
constexpr Size levelPlate{187, 32};
constexpr TextStyle levelStyle = type::medium(19, COLOR_LIGHT_CYAN);
constexpr double levelWidth = 160;

constexpr double descriptionY = 82, descriptionHeight = 42;
constexpr TextStyle descriptionStyle = type::body(15, {176, 214, 232});
/// Where no figures follow it.
constexpr double roomyDescriptionHeight = 90, roomyDescriptionSize = 19;
// Taken off the right end of a storage's row for the boost button: 488 becomes 440.
constexpr double boostRoom = 48;
/// The headquarters' figure takes two lines.
constexpr double secondLineRoom = 16;

Size pictureSize(int buildingId) {
    const int side = buildingId == SHIPYARD                                  ? 160
                     : buildingId == WARP_GATE || buildingId == DETECT_RADAR ? 180
                                                                             : 200;
    return {side, side};
}

bool isStorage(int buildingId) {
    // Relies on the storage ids being consecutive, from metal to deuterium.
    return buildingId >= METAL_STORAGE && buildingId <= DEUTERIUM_STORAGE;
}

// Only the lab and the shipyard work on orders of their own. This is apart from `isQueued`, which
// tells whether the building itself is in the build queue.
std::optional<QueuedOrder> orderInProgress(const PlayerData& playerData, int buildingId) {
    if (buildingId == RESEARCH_LAB)
        return playerData.itemInResearchBuildQueue();
    return buildingId == SHIPYARD ? playerData.itemInFleetBuildQueue() : std::nullopt;
}

} // namespace

void BuildingView::setBuilding(const std::string& name, int buildingId, int posIndex,
                               const std::string& picture) {
    buildingName = name;
    buildingID_ = buildingId;
    buildingPosIndex = posIndex;
    buildingImgSrc = picture;
}

void BuildingView::show() {
    // Removing the old layer first keeps a second call from stacking two panels.
    layer.remove();
    showUnchangeablePart();
    changeableLayer = layer.addGroup();
    showChangeablePart();
}

void BuildingView::showMe(int buildingId) {
    // An id that is not found gives the empty `FoundItem`, and the panel still opens. The slot is
    // 0, as the panel was not opened from the base.
    const FoundItem found = game.units.g_find_item_info(buildingId).value_or(FoundItem{});
    setBuilding(found.name, buildingId, 0, found.imageSrc);
    show();
}

void BuildingView::refresh() {
    // An answer may arrive after the panel was closed, when there is nothing to redraw.
    if (!isShown())
        return;
    changeableLayer.clear();
    showChangeablePart();
}

void BuildingView::updateTimeLabel(Seconds left) {
    leftTimeText.setText(stringUtil.formatTime(left));
}

void BuildingView::updateItemTimeLabel(Seconds left, int buildingId) {
    // The order of another building may be ticking while this panel is open, and its time must not
    // land in this label.
    if (buildingId == buildingID_)
        itemLeftTimeText.setText(stringUtil.formatTime(left));
}

Point BuildingView::place(Point onPhone) const {
    // 1 when `offsetY` is 0, and larger when it is negative. At -51 it is 1 + 102 / 408 = 1.25: a
    // row at 150 moves up to 121, one at 366 down to 391, and the body's edges move out by 51.
    // Only the point moves; sizes and offsets added afterwards stay as they are.
    const double spread = 1 - 2 * systemInfo.offsetY / bodyHeight;
    return {onPhone.x, bodyCentreY + (onPhone.y - bodyCentreY) * spread};
}

bool BuildingView::isQueued() const {
    // Position 0 is the head of the queue and counts as queued; a negative one means absent.
    return playerData.posInBuildQueue(buildingID_) >= 0;
}

void BuildingView::showUnchangeablePart() {
    const std::string title = toUpper(buildingName);
    Action infoButtonCallback;
    // Without a record the callback stays empty.
    if (playerData.getBuildInfo(buildingID_))
        infoButtonCallback = [this] { game.screens.infoView->showUnit(buildingID_); };
    layer = kit.loadUnchangeablePart(parent, {.title = title,
                                              .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                              .onCornerButton = [this] { closeButtonCallback(); },
                                              .onInfoButton = infoButtonCallback,
                                              .bottom = "res/ui/resource_building_bottom.png"})
                .layer;
}

void BuildingView::showChangeablePart() {
    const BuildingRecord* building = playerData.getBuildInfo(buildingID_);
    // The frame stays open with an empty body.
    if (!building)
        return;
    drawPortrait(*building);
    const auto figure = presentFigure(game, *building);
    const auto order = orderInProgress(playerData, buildingID_);
    // The short text ends at 82 + 42 = 124, above the figure's line, which covers 128 to 172. The
    // roomy one reaches 172, so whatever else comes to use that line must be part of this
    // condition.
    drawDescription(!figure && !order && !hasNote(*building));
    if (figure)
        drawPresentFigure(*figure);
    // An order takes the whole place of the upgrade section, including the costs and the upgrade
    // button.
    if (order)
        drawOrder(*order);
    else
        drawUpgradeSection(*building);
    drawFunctionControls(*building);
}

void BuildingView::drawPresentFigure(const FigureRow& figure) {
    Rect area = Rect::around(place({columnX, figureY}), figureSize);
    // The row grows from 44 to 60 for the second line of `fleetMoves`.
    if (buildingID_ == HEADQUARTER)
        area.height += secondLineRoom;
    if (isStorage(buildingID_)) {
        area.width -= boostRoom;
        drawStorageBoost({columnRight - button::boost.size.width / 2, area.centre().y});
    }
    // A figure that brings its own backing, as a limit or a warning does, must not get a second
    // one.
    if (figure.backing.empty())
        changeableLayer.addImage(figureBacking, area);
    drawFigure(changeableLayer, figure, area);
}

void BuildingView::drawPortrait(const BuildingRecord& building) {
    const double lift = hasFunctionControls() ? controlsLift : 0;
    changeableLayer.addImage("res/ui/building_portrait_bg.png", systemInfo.stretched(portraitArea));
    if (!buildingImgSrc.empty())
        changeableLayer.addImage(buildingImgSrc, place({portraitX, pictureY - lift}),
                                 pictureSize(buildingID_));

    const Point levelAt = place({portraitX, levelY - lift});
    changeableLayer.addImage("res/ui/desc_bg.png", levelAt, levelPlate);
    DisplayUtil::addFittedText(changeableLayer,
                               labelled(lang, lang.word_level, std::to_string(building.level)), levelAt,
                               levelStyle, levelWidth);
}

void BuildingView::drawDescription(bool roomy) {
    const Rect area{textLeft, place({0, descriptionY}).y, textWidth,
                    roomy ? roomyDescriptionHeight : descriptionHeight};
    DisplayUtil::addParagraph(changeableLayer, lang.unit(buildingID_).dscp, area,
                              roomy ? descriptionStyle.sized(roomyDescriptionSize) : descriptionStyle);
}

void BuildingView::closeButtonCallback() {
    // The layer goes first: if the popped entry opens this panel again, the new layer must not be
    // the one removed.
    layer.remove();
    playerData.popFromViewStack();
}

void BuildingView::markWayBack() {
    // Records the id shown now, so call it before `buildingID_` changes.
    playerData.addIntoViewStack({.kind = ViewStackEntry::Kind::buildingView, .buildingId = buildingID_});
}

} // namespace vantrel
