/*
 * Draws a modal window with three tabs about the current planet: energy and mine output, buffs,
 * and active items. Opening it creates the layer or reuses the present one, then replaces
 * everything on it. The tab view asks for a page by index, and the page is filled from the player
 * data on its first visit only. Apart from running countdowns, the figures therefore stay as they
 * were drawn until show is called again. A tab without entries offers a way to the store instead.
 */
#include "view/base/hud/PlanetOverview.h"

#include <cmath>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IInfoView.h"
#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "util/Json.h"
#include "util/LangType.h"
#include "util/MathUtil.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "util/Utf8.h"
#include "view/base/hud/HudParts.h"
#include "view/kit/Captions.h"
#include "view/kit/ItemPicture.h"
#include "view/kit/Kit.h"

namespace vantrel {

// Describes one row of the buildings tab. It stands outside the unnamed namespace because the
// header declares it for the signatures of drawBuilding and drawOutput.
struct ResourceBuilding {
    int id;
    std::string_view picture;
    // Picks the caption of the energy figure, and in getSolarSatalliteEnergyNum decides whether
    // the figure is subtracted or added.
    bool makesEnergy = false;
    /// Mines only.
    std::string_view resourceIcon;
    Size resourceIconSize{20, 20};
};

namespace {

// The order here is the order of the rows. getSolarSatalliteEnergyNum walks the same table, so
// adding or removing an entry changes the satellites' figure too. The radar has no resource icon
// and so shows nothing but its energy use.
constexpr ResourceBuilding resourceBuildings[] = {
    {UnitID::SOLAR_PLANT, "res/building/solar_plant.png", true},
    {UnitID::FUSION_REACTOR, "res/building/fusion_reactor.png", true},
    {UnitID::SOLAR_SATELLITE, "res/ship/solar_satellite.png", true},
    {UnitID::CRYSTAL_MINE, "res/building/crystal_mine.png", false, "res/ui/cry_resource_icon.png"},
    {UnitID::METAL_MINE, "res/building/metal_mine.png", false, "res/ui/metal_resource_icon.png"},
    {UnitID::DEUTERIUM_MINE,
     "res/building/deuterium_mine.png",
     false,
     "res/ui/deu_resource_icon.png",
     {16, 23}},
    {UnitID::DETECT_RADAR, "res/building/radar.png"},
};

// Counted from 1, as the tab view does, and in the order of the captions given to it in show.
enum Tab { buildingsTab = 1, buffsTab, itemsTab };

constexpr Size windowSize{593, 456};
constexpr Size tabSize{178, 38};
/// From the top of the window's body.
constexpr double tabsDrop = 27, listDrop = 51;
constexpr double listWidth = 535, listBottomMargin = 10;

// The centre of the picture. At 74 wide it reaches from 11 to 85, which leaves 13 before the text
// at 98.
constexpr Point pictureAt{48, hud::rowSize.height / 2};
constexpr ItemPictureStyle itemStyle{.side = 74, .soundType = SoundName::infoSound};
constexpr Size pictureSize{itemStyle.side, itemStyle.side};

constexpr double textX = 98, nameY = 26, detailY = 60;
// Both layouts end at 498: 98 + 400 for a full line, and 336 + 162 for the right column of a mine.
// The left column ends at 324, 12 short of the right one.
constexpr double textWidth = 400;
/// A mine's row has two columns.
constexpr double outputX = 336, leftColumnWidth = 226, outputWidth = 162;
constexpr TextStyle nameStyle = type::medium(18, COLOR_WHITE, anchor::left);
constexpr TextStyle labelStyle = type::light(15, COLOR_LIGHT_BLUE, anchor::left);
constexpr TextStyle figureStyle = type::medium(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle storyStyle = type::body(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr double energyLabelWidth = 130;
constexpr Size energyIconSize{22, 22};
/// An icon stands in the middle of this much room before its figure.
constexpr double iconRoom = 28;
constexpr double countDownRise = 10;

constexpr Size storyBox{350, 45};
// The box hangs from its top left corner, while detailY is the middle of a line, so it starts 20
// higher and runs from 40 to 85.
constexpr double storyBoxY = detailY - 20;
constexpr std::size_t longestStory = 240;

constexpr Point emptyTextOffset{0, -36}, storeButtonOffset{0, 36};
constexpr TextStyle emptyStyle = type::medium(30, COLOR_LIGHT_BLUE);
constexpr double emptyTextWidth = 480;
constexpr ButtonStyle storeButton = button::amber.sounding(SoundName::infoSound);

// Drops the sign, so use and output both come out positive. The caption, or the minus in
// getSolarSatalliteEnergyNum, tells them apart.
double wholeEnergy(const BuildingRecord& building) {
    return static_cast<double>(MathUtil::getNumIntPart(std::abs(building.info_energy.current)));
}

std::string wholePart(double value) {
    return std::to_string(MathUtil::getNumIntPart(value));
}

/// One line where that is enough, else as much as two lines hold.
void addStory(const Group& row, std::string_view story) {
    story = utf8::truncated(story, longestStory);
    const Text line = row.addText(story, {textX, detailY}, storyStyle);
    // The height is checked too, because a story with a line break can be narrow enough and still
    // take two lines. Half the box is 22.5.
    if (line.width() <= textWidth && line.height() <= storyBox.height / 2)
        return;
    line.remove();
    // Otherwise the dots added below would follow a full stop and make four.
    if (story.ends_with('.'))
        story.remove_suffix(1);

    const TextStyle boxStyle = storyStyle.anchored(anchor::topLeft).wrapped(storyBox.width, storyBox.height);
    const Text box = row.addText(std::string(story) + "...", {textX, storyBoxY}, boxStyle);
    // The dots are part of the text that is measured. Each pass keeps at most 19/20 of the length,
    // for example 200, 190, 180, 171. The division rounds down, so even a length of 1 becomes 0
    // and the loop ends.
    while (box.neededHeight() > storyBox.height && !story.empty()) {
        story = utf8::truncated(story, story.size() * 19 / 20);
        box.setText(std::string(story) + "...");
    }
}

std::string usesLeft(const Lang& lang, std::int64_t times) {
    return labelled(lang, lang.phrase_remain_times, std::to_string(times));
}

// An item without left_time is called permanent, and one without available_times gets no line
// about uses.
std::string describe(const Game& game, const StoreItem& item) {
    const Lang& lang = game.lang;
    const std::string time =
        item.left_time ? game.stringUtil.formatTime(*item.left_time) : lang.word_permanent;
    return item.dscp + "\n\n " + labelled(lang, lang.phrase_remain_time, time) +
           (item.available_times ? "\n " + usesLeft(lang, *item.available_times) : "");
}

} // namespace

bool thisBuildingExist(const PlayerData& player, int id) {
    // Satellites are counted as units, so their presence is a matter of how many are available. A
    // missing record counts as none.
    if (id != UnitID::SOLAR_SATELLITE)
        return player.isBuildingExist(id);
    const UnitRecord* satellites = player.getItemInfo(id);
    return satellites && satellites->available > 0;
}

double getSolarSatalliteEnergyNum(const PlayerData& player) {
    // Starts from the planet's energy balance, takes off what the plants make and adds back what
    // the listed buildings use. With a balance of 120, a solar plant making 300 and mines using
    // 300 together, 120 - 300 + 300 leaves 120 for the satellites. Records whose pos_index is not
    // above zero are left out.
    double energy = player.planetInfo.energy;
    for (const ResourceBuilding& row : resourceBuildings) {
        if (const BuildingRecord* building = player.getBuildInfo(row.id); building && building->pos_index > 0)
            energy += row.makesEnergy ? -wholeEnergy(*building) : std::abs(building->info_energy.current);
    }
    return energy;
}

void PlanetOverview::show(const Group& parent) {
    const Lang& lang = kit.game.lang;
    if (!overViewLayer)
        overViewLayer = kit.modalLayer(parent);
    // Only the content is replaced. Keeping the layer is what preserves the dialog's place among
    // the others.
    content.remove();
    content = overViewLayer.addGroup();

    // The window gives up offsetY at the top and at the bottom: an offset of 10 makes it 436 high.
    const Size size{windowSize.width, windowSize.height - 2 * kit.game.systemInfo.offsetY};
    const auto [body, closeAt] =
        hud::drawWindow(content, size, lang.phrase_product_overview, kit.sizeFor(22, 18));
    kit.button(content, button::smallClose, closeAt, [this] { close(); });

    const Rect list{contentCentre.x - listWidth / 2, body.y + listDrop, listWidth,
                    body.height - listDrop - listBottomMargin};
    // Drawn once behind all three tabs, so the pages bring only their rows.
    content.addImage("res/ui/resource_overview_list_bg.png", list);
    kit.tabView(content,
                TabView::row({lang.word_buildings, lang.word_buffs, lang.word_active_items},
                             {contentCentre.x, body.y + tabsDrop}, tabSize),
                [this, list](int index, const Group& page) {
                    // A page that has been filled is kept when the player comes back to it. The
                    // empty notice counts as content as well, so it is not drawn twice.
                    if (page.childCount() == 0)
                        fillTab(index, page, list);
                });
}

void PlanetOverview::fillTab(int index, const Group& page, Rect area) {
    const PlayerData& player = kit.game.playerData;
    const ScrollView list = page.addScrollView(area, hud::listOptions);
    const auto addRow = [&list] {
        const Group row = hud::addRowGroup(list.addRow(hud::rowPitch), listWidth);
        // The background goes in first, so that whatever the caller adds to the row lies above it.
        row.addImage("res/ui/overview_row_bg.png", {}, hud::rowSize, anchor::topLeft);
        return row;
    };

    if (index == buildingsTab) {
        for (const ResourceBuilding& building : resourceBuildings)
            drawBuilding(addRow(), building);
    } else if (index == buffsTab && !player.buffInfo.empty()) {
        for (const BuffEntry& buff : player.buffInfo)
            drawBuff(addRow(), buff);
    } else if (index == itemsTab && player.activeItem && !player.activeItem->empty()) {
        for (const StoreItem& item : *player.activeItem)
            drawItem(addRow(), item, list);
    } else {
        // Reached for buffs when there are none, and for items when the list is either absent or
        // empty. The buildings tab has all its rows in any case, since a missing building says so
        // in its own row.
        drawEmptyNotice(page, area.centre());
    }
}

void PlanetOverview::drawBuilding(const Group& row, const ResourceBuilding& building) const {
    const Lang& lang = kit.game.lang;
    const PlayerData& player = kit.game.playerData;
    const std::string& name = lang.unit(building.id).name;
    const bool isSatellite = building.id == UnitID::SOLAR_SATELLITE;

    // The satellite's picture stands without a frame.
    if (!isSatellite)
        row.addImage("res/ui/item_frame.png", pictureAt, pictureSize);
    row.addImage(building.picture, pictureAt, pictureSize);
    DisplayUtil::addFittedText(row, name, {textX, nameY}, nameStyle, leftColumnWidth);

    // The return is needed: drawOutput and the energy figure below dereference getBuildInfo with
    // no check of their own, and so rely on an existing building having a record.
    if (!thisBuildingExist(player, building.id)) {
        const std::string absent = lang.sentence_no_building_this_planet_1of2 + ' ' + name + ' ' +
                                   lang.sentence_no_building_this_planet_2of2;
        DisplayUtil::addFittedText(row, absent, {textX, detailY}, figureStyle.colored(hud::softRed),
                                   textWidth);
        return;
    }
    // The satellites' figure is worked out, the others are read from their records. Only the
    // chosen branch runs, so no building record is needed for satellites.
    drawEnergy(
        row, building.makesEnergy ? lang.phrase_energy_produce : withColon(lang, lang.word_comsume),
        isSatellite ? getSolarSatalliteEnergyNum(player) : wholeEnergy(*player.getBuildInfo(building.id)));
    if (!building.resourceIcon.empty())
        drawOutput(row, building);
}

void PlanetOverview::drawEnergy(const Group& row, std::string_view label, double energy) const {
    // The icon and the figure follow the real width of the caption, which differs between
    // languages. A caption of the full 130 ends at 228, so the figure starts at 256 and has 80
    // left before the right column at 336.
    const double x =
        textX +
        DisplayUtil::addFittedText(row, label, {textX, detailY}, labelStyle, energyLabelWidth).width();
    row.addImage("res/ui/energy_icon.png", {x + iconRoom / 2, detailY}, energyIconSize);
    DisplayUtil::addFittedText(row, numberText(energy) + " / h", {x + iconRoom, detailY}, figureStyle,
                               outputX - x - iconRoom);
}

void PlanetOverview::drawOutput(const Group& row, const ResourceBuilding& mine) const {
    // A mine without production info shows the values of a default ProdInfo. The building must
    // have a record, which drawBuilding has checked by then.
    const ProdInfo output = kit.game.playerData.getBuildInfo(mine.id)->prod_info.value_or(ProdInfo());
    // Half the icon's own width is added so that icons of different widths share a left edge at
    // outputX.
    row.addImage(mine.resourceIcon, {outputX + mine.resourceIconSize.width / 2, nameY},
                 mine.resourceIconSize);
    DisplayUtil::addFittedText(row, wholePart(output.prod) + " / h", {outputX + iconRoom, nameY}, figureStyle,
                               outputWidth - iconRoom);
    DisplayUtil::addFittedText(row, kit.game.lang.phrase_prod_rate + wholePart(output.percent) + '%',
                               {outputX, detailY}, labelStyle, outputWidth);
}

void PlanetOverview::drawBuff(const Group& row, const BuffEntry& buff) const {
    addItemPicture(kit.game, row, buff.icon_src, pictureAt, itemStyle);
    // Without a rate the upper line stays empty, and the story keeps its place.
    if (buff.rate) {
        DisplayUtil::addFittedText(row, "Effect: " + numberText(*buff.rate) + " %", {textX, nameY}, nameStyle,
                                   textWidth);
    }
    addStory(row, buff.dscp);
}

void PlanetOverview::drawItem(const Group& row, const StoreItem& item, const ScrollView& list) const {
    Game& game = kit.game;
    // The page is put together when the row is drawn and copied into the handler, so a later click
    // does not depend on the item still being in the list. The remaining time in its text is that
    // of the drawing.
    const InfoItemPayload page{item.name, itemPicture(game, item.icon_src), describe(game, item)};
    const auto openPage = [&game, page] { game.screens.infoView->showItem(page); };
    addItemButton(kit, row, item.icon_src, pictureAt, itemStyle, openPage).setDraggableLayer(list);

    DisplayUtil::addFittedText(row, item.name, {textX, nameY}, nameStyle, textWidth);
    // Time goes before uses: an item with both shows the countdown here and both on its page. With
    // neither, the row has just the name.
    if (item.left_time) {
        kit.countDowns.show(row, *item.left_time, {textX, detailY - countDownRise},
                            CountDownStyle::OVERVIEW_ITEM_REMAIN_TIME, {.maxWidth = textWidth});
    } else if (item.available_times) {
        DisplayUtil::addFittedText(row, usesLeft(game.lang, *item.available_times), {textX, detailY},
                                   figureStyle.colored(COLOR_LIGHT_BLUE), textWidth);
    }
}

void PlanetOverview::drawEmptyNotice(const Group& page, Point centre) {
    const Lang& lang = kit.game.lang;
    DisplayUtil::addFittedText(page, lang.sentence_no_item_in_tab, centre + emptyTextOffset, emptyStyle,
                               emptyTextWidth);
    // German gets a smaller caption on this button, 14 instead of 18.
    kit.button(page, storeButton.labelled(type::medium(kit.languageIs(LangType::deDE) ? 14 : 18)),
               centre + storeButtonOffset, lang.word_store, [this] {
                   close();
                   kit.game.screens.storeView->getStoreItem();
               });
}

} // namespace vantrel
