/*
 * Builds the two bars at the top of the display and keeps their texts current. `build` creates one
 * layer with the pictures, their touch handling and empty labels; `refresh` then writes the
 * stocks, the planet's name and the time into those labels. The officer row and the title icon
 * have calls of their own, which remove what they drew before and add nothing until `build` has
 * made the layer. Taps are handed on to the `OperationView`.
 */
#include "view/base/hud/TitleBars.h"

#include <algorithm>

#include "model/data/Units.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/base/hud/OperationView.h"

namespace vantrel {
namespace {

constexpr Point titleBarAt{400, 16}, titleBar2At{400, 52};

struct ValuePlace {
    int resource;
    Point at;
};

constexpr ValuePlace value_pos[] = {{UnitID::METAL, {216, 16}},
                                    {UnitID::DEU, {317, 16}},
                                    {UnitID::CRY, {414, 16}},
                                    {UnitID::ENERGY, {514, 16}},
                                    {UnitID::DARK_MATTER, {601, 16}}};
constexpr TextStyle valueStyle = type::medium(15, COLOR_LIGHT_CYAN);
constexpr double valueWidth = 50;
constexpr int valueDigits = 3;
constexpr double capWithoutStorage = 1'000'000;

constexpr Point planetNameAt{400, 50};
constexpr TextStyle planetNameStyle = type::medium(16, COLOR_LIGHT_CYAN);
constexpr double planetNameWidth = 160;
/// The stretch of the second bar that opens the planet's details.
constexpr double nameLeft = 310, nameRight = 476;

constexpr Point clockAt{148, 50};
constexpr TextStyle clockStyle = type::light(12, {168, 243, 250}, anchor::left);

struct Officer {
    std::string_view picture;
    // The flag that tells whether this officer is hired, read through the pointer, so another
    // officer needs only another row in the table.
    bool ServerState::*isHired;
    Point at;
};

constexpr Officer officers[] = {
    {"res/store_item/engineer.png", &ServerState::hasEngOfficer, {512, 49}},
    {"res/store_item/commander.png", &ServerState::hasCmdOfficer, {542, 49}},
    {"res/store_item/geologist.png", &ServerState::hasGeoOfficer, {572, 49}},
    {"res/store_item/technocrat.png", &ServerState::hasTechOfficer, {602, 49}},
    {"res/store_item/admiral.png", &ServerState::hasAdmOfficer, {632, 49}},
};
constexpr ButtonStyle officerButton{.size = {30, 30}};

constexpr Point titleIconAt{100, 30};
constexpr ButtonStyle titleButton{.size = {60, 60}};

std::string clockFace(const CalendarTime& now) {
    using std::to_string;
    // The numbers are not padded: four minutes and seven seconds past nine reads 9:4:7.
    return to_string(now.year) + '-' + to_string(now.month) + '-' + to_string(now.day) + ' ' +
           to_string(now.hour) + ':' + to_string(now.minute) + ':' + to_string(now.second);
}

/// Keeps every touch from the map, and tells where one that began on the bar was lifted.
void onRelease(const Node& bar, std::function<void(Point)> action) {
    // Only a touch that took the focus here as it began can run the action, so a finger that lands
    // elsewhere and is lifted over the bar does nothing.
    bar.onTouch([bar, action = std::move(action)](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began)
            bar.takeFocus(touch);
        else if (touch.phase == TouchPhase::ended && bar.hasFocus(touch))
            action(touch.point);
        return true;
    });
}

} // namespace

// Energy and dark matter get a fixed cap of a million, and may be negative. For the others the
// storage is found by distance: it lies as far from METAL_STORAGE as the resource lies from METAL,
// so both runs of ids must keep the same order. A negative stock of these counts as 0.
ResValue getResValue(const PlanetInfo& planet, int id) {
    if (id == UnitID::ENERGY || id == UnitID::DARK_MATTER)
        return {planet[id], capWithoutStorage};
    return {std::max(planet[id], 0.0), planet[id - UnitID::METAL + UnitID::METAL_STORAGE]};
}

void TitleBars::build(const Group& parent) {
    layer = parent.addGroup({0, kit.game.systemInfo.offsetY});
    onRelease(layer.addImage("res/ui/title_bar_1.png", titleBarAt), [this](Point) {
        kit.game.music.playSound(SoundName::infoSound);
        hud.showPlanetOverview();
    });
    onRelease(layer.addImage("res/ui/title_bar_2.png", titleBar2At), [this](Point at) {
        // The limits themselves are outside: a lift at x 310 does nothing, one at 311 opens the
        // details.
        if (at.x <= nameLeft || at.x >= nameRight)
            return;
        kit.game.music.playSound(SoundName::infoSound);
        hud.showPlanetInfo();
    });

    // Keyed by resource id, so that `refreshResources` can look up each stock from the map alone.
    for (const auto& [resource, at] : value_pos)
        res_labels[resource] = layer.addText("", at, valueStyle);
    planet_name_label = layer.addText("", planetNameAt, planetNameStyle);
    clockText = layer.addText("", clockAt, clockStyle);
}

void TitleBars::refresh() {
    const Clock& clock = kit.game.platform.clock;
    DisplayUtil::setFittedText(planet_name_label, kit.game.playerData.planetInfo.name, planetNameStyle,
                               planetNameWidth);
    refreshResources();
    clockText.setText(clockFace(clock.local(clock.now())));
}

void TitleBars::refreshResources() {
    for (const auto& [resource, label] : res_labels) {
        const ResValue stock = getResValue(kit.game.playerData.planetInfo, resource);
        DisplayUtil::setFittedText(label, StringUtil::shortenNumber(stock.value, valueDigits), valueStyle,
                                   valueWidth);
        // Set on every pass, so that a red label turns back once the stock is in range. A stock
        // equal to its cap is already red: 1000 of 1000 is, 999 is not.
        label.setColor(stock.isWarning() ? COLOR_RED : valueStyle.color);
    }
}

void TitleBars::drawOfficerBar() {
    if (!layer)
        return;
    // The whole row is made anew, because a button is only ever turned grey here, never back.
    officer_bar.remove();
    officer_bar = layer.addGroup();
    for (const Officer& officer : officers) {
        const Button button = kit.pictureButton(officer_bar, officer.picture, officerButton, officer.at,
                                                [this] { hud.clickOfficerBar(); });
        button.setNoActiveImg();
        if (!(kit.game.playerData.*officer.isHired))
            button.setGrayMode();
    }
}

void TitleBars::drawTitleIcon() {
    // Goes before the checks, so that the old icon also disappears when no active item is left.
    titleBtn.destroy();
    const auto& activeItem = kit.game.playerData.activeItem;
    if (!layer || !activeItem)
        return;
    for (const StoreItem& item : *activeItem) {
        // The first item with a picture wins. Those without one are passed over, and if none has
        // one, no icon is shown.
        if (const std::string picture = TitleIcons(item.id); !picture.empty()) {
            // The id is copied into the handler, as `item` refers into a list that may have
            // changed by the time of the tap.
            titleBtn = kit.pictureButton(layer, picture, titleButton, titleIconAt,
                                         [this, id = item.id] { hud.showTitleInfo(id); });
            return;
        }
    }
}

Rect TitleBars::planetNameArea() const {
    // `TutorialArrows` aims at this box and places its arrow anew when the box changes.
    return planet_name_label.bounds();
}

} // namespace vantrel
