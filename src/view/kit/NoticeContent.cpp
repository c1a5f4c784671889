/*
 * Draws what the notice styles put between the message and the buttons, and handles the input made
 * there. NoticeView::drawContent picks one of the draw methods after the frame and the buttons are
 * in place, which drawCoordinates needs because it switches the OK button on and off. The confirm
 * field and the chosen coordinates stay in members, from where doCallbackThenExit reads them when
 * OK is tapped. Positions count from the middle of the frame.
 */
#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/state/PlayerData.h"
#include "platform/Device.h"
#include "platform/Unicode.h"
#include "util/LangType.h"
#include "util/StringUtil.h"
#include "view/kit/Kit.h"
#include "view/kit/ResourceIcons.h"

namespace vantrel {
namespace {

struct CostCell {
    ResourceIcon icon;
    Point at;
};

/// Without a resource's id, it stands for the duration.
constexpr ResourceIcon timer{0, "res/ui/timer_icon.png", {28, 28}};

// Three resources in a row, with the time on a second line under the first.
constexpr CostCell costCells[] = {
    {{UnitID::METAL, "res/ui/metal_icon.png", {33, 28}}, {-172, 0}},
    {{UnitID::DEU, "res/ui/deuterium_icon.png", {33, 28}}, {-42, 0}},
    {{UnitID::CRY, "res/ui/crystal_icon.png", {33, 28}}, {88, 0}},
    {timer, {-172, 40}},
};
constexpr Point costOffset{21, 0};
constexpr TextStyle costStyle = type::medium(18, COLOR_WHITE, anchor::left);

constexpr CostCell repairCells[] = {
    {resourceIcon::metal, {-172, -15}},
    {resourceIcon::deuterium, {-172, 20}},
    {resourceIcon::crystal, {15, -15}},
    {timer, {15, 20}},
};
constexpr Point repairOffset{23, 0};
constexpr TextStyle repairStyle = type::body(18, COLOR_LIGHT_CYAN, anchor::left);
constexpr double repairWidth = 150;

// Two columns of three, filled row by row. Prices beyond the sixth are not shown.
constexpr Point pricePlaces[] = {{-100, -45}, {100, -45}, {-100, 15}, {100, 15}, {-100, 75}, {100, 75}};
constexpr ButtonStyle priceButton{
    "res/ui/list_single_name_bg.png", {160, 30}, type::body(16, COLOR_LIGHT_CYAN)};

constexpr Rect confirmArea = Rect::around({0, 25.75}, {250, 54});
constexpr TextStyle confirmStyle = type::body(18, {255, 0, 0});
constexpr double confirmLift = -90;
constexpr Point forbiddenAt{145, 24};
constexpr Millis forbiddenFade = 2000;

constexpr double coordinateHeadingY = -15, coordinateBoxY = 25, coordinateHeadingWidth = 144;
// The two defaults serve while PlayerData gives no maximum above 0; the bound for positions is
// fixed.
constexpr int defaultGalaxies = 16, defaultSystems = 400, positions = 7;

} // namespace

void NoticeView::drawCosts(const RichCostTable& table) {
    for (const CostCell& cell : costCells) {
        const double amount = table.cost[cell.icon.id];
        // Red marks only a real shortage: a cost of 500 is red with 499 in stock and white with
        // 500. The timer, with id 0, is left out of the comparison.
        const bool lacking = cell.icon.id != 0 && kit.game.playerData.planetInfo[cell.icon.id] < amount;
        panel.addImage(cell.icon.picture, cell.at, cell.icon.size);
        panel.addText(cell.icon.id != 0 ? StringUtil::shortenNumber(amount)
                                        : kit.game.stringUtil.formatTime(table.time),
                      cell.at + costOffset, lacking ? costStyle.colored(COLOR_RED) : costStyle);
    }
}

void NoticeView::drawRepairCosts(const RichCostTable& table) {
    for (const CostCell& cell : repairCells) {
        panel.addImage(cell.icon.picture, cell.at, cell.icon.size);
        // The fitting keeps the columns apart: text in the left one starts at -172 + 23 = -149 and
        // may reach 1, where the 28 wide timer picture centred on 15 begins.
        DisplayUtil::addFittedText(panel,
                                   cell.icon.id != 0 ? numberText(table.cost[cell.icon.id])
                                                     : kit.game.stringUtil.formatTime(table.time),
                                   cell.at + repairOffset, repairStyle, repairWidth);
    }
}

void NoticeView::drawPrices(const SpeedUpPriceTable& prices) {
    Game& game = kit.game;
    const Point* place = std::begin(pricePlaces);
    for (const auto& [minutes, price] : prices) {
        if (place == std::end(pricePlaces))
            break;
        // The table counts in minutes, so 30 becomes 1800 seconds; 0 stands for finishing at once.
        const std::string time =
            minutes == 0 ? game.lang.word_instant : game.stringUtil.formatTime(Seconds{minutes} * 60);
        // Minutes and price are captured by value, because closing empties the notice that holds
        // the table.
        kit.button(panel, priceButton, *place++, time + " (" + std::to_string(price) + " DM)",
                   [this, &game, minutes = minutes, price = price] {
                       // Closed first, so that a notice opened by the steps below would not be
                       // shut again.
                       close();
                       if (game.playerData.checkDarkMatter(price))
                           game.playerData.instantBuildAnything(minutes);
                   });
    }
}

// The field is kept in a member because isConfirmed reads its text and close ends its input.
void NoticeView::drawConfirmField() {
    confirmTextInput =
        kit.textField(panel, confirmArea, {.style = confirmStyle, .hasBackground = true}, confirmLift);
    // The one field that belongs above the notice.
    confirmTextInput.setVisible(true);
}

bool NoticeView::isConfirmed() const {
    // Case doesn't matter, but the rest must match exactly: "CONFIRM" passes, while a trailing
    // blank fails.
    if (toLower(confirmTextInput.text()) == "confirm")
        return true;
    // A wrong word only flashes this picture; the caller then returns and leaves the notice open
    // for another try.
    DisplayUtil::fadeAway(panel.addImage("res/ui/forbidden.png", forbiddenAt), forbiddenFade);
    return false;
}

void NoticeView::drawCoordinates(const OwnPlanet& planet) {
    const Lang& lang = kit.game.lang;
    const PlanetInfo& universe = kit.game.playerData.planetInfo;
    const TextStyle heading = type::bold(kit.languageIs(LangType::ruRU) ? 16 : 19, COLOR_LIGHT_CYAN);
    const ButtonStyle boxStyle = button::number.labelled(type::light(kit.sizeFor(19, 16), COLOR_LIGHT_CYAN));
    // Set before the columns are built, since their boxes take their first numbers from it.
    target = {planet.galaxy, planet.system, planet.planet};

    // Builds one heading with its number box. The member pointer says which part of the target the
    // box edits, so the three columns share this code.
    const auto addColumn = [&](double x, const std::string& title, int MovePlanetTarget::*value, int bound) {
        DisplayUtil::addFittedText(panel, title, {x, coordinateHeadingY}, heading, coordinateHeadingWidth);
        const Button box =
            kit.button(panel, boxStyle, {x, coordinateBoxY}, std::to_string(target.*value), {});
        // Captures by value, as it is called from the calculator long after this method has
        // returned.
        const auto setInput = [this, box, value, bound](std::int64_t number) {
            // The number may come in when the box is gone. Going on would then reach the std::get
            // in enableOkWhenMoved, which throws if the notice no longer holds a planet move.
            if (!box)
                return;
            // Clamped while still 64 bits wide, so that a huge entry can't wrap in the cast. With
            // a bound of 7, 0 becomes 1 and 9 becomes 7.
            target.*value = static_cast<int>(std::clamp<std::int64_t>(number, 1, bound));
            box.setLabel(std::to_string(target.*value));
            enableOkWhenMoved();
        };
        box.onRelease([this, setInput] { kit.calculator.show(setInput); });
    };
    addColumn(-150, lang.phrase_target_galaxy, &MovePlanetTarget::targetGalaxy,
              universe.galaxy_max > 0 ? universe.galaxy_max : defaultGalaxies);
    addColumn(0, lang.phrase_target_system, &MovePlanetTarget::targetSystem,
              universe.system_max > 0 ? universe.system_max : defaultSystems);
    addColumn(150, lang.phrase_target_planet, &MovePlanetTarget::targetPlanet, positions);
    // The target still equals the origin here, so OK starts out disabled.
    enableOkWhenMoved();
}

// Only for a notice whose content is a PlanetMove. One differing coordinate is enough; typing the
// old ones back disables OK again.
void NoticeView::enableOkWhenMoved() {
    const OwnPlanet& origin = std::get<PlanetMove>(notice.content).planetOriginInfo;
    btn_yes.setEnabled(target.targetGalaxy != origin.galaxy || target.targetSystem != origin.system ||
                       target.targetPlanet != origin.planet);
}

} // namespace vantrel
