/*
 * Offers the paid and item-based operations on one of the player's planets: abandoning it, moving
 * it to a random place, or moving it to chosen coordinates. planetOperationBtnCallback lists them
 * in a popup. The first two go through confirmPaid, which names the price; the third goes through
 * chooseCoordinates and then sureToMovePlanetSpecified. The request to the user object is made in
 * the last callback of each path, so leaving any dialog before that changes nothing.
 */
#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/net/User.h"
#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "view/base/PlanetView.h"
#include "view/kit/Dialog.h"
#include "view/kit/Missions.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

constexpr DialogStyle popupStyle{.size = {438, 294}, .titleY = 130, .titleWidth = 250, .closeX = 565};
constexpr ButtonStyle entryButton{
    "res/ui/settingview_help.png", {300, 48}, type::medium(18, COLOR_LIGHT_CYAN)};
constexpr Point entriesCentre{400, 262};
constexpr double entryGap = 64;

} // namespace

void PlanetView::planetOperationBtnCallback(const OwnPlanet& planet) {
    const Id id = planet.id;
    std::vector<std::pair<std::string, Action>> entries;
    // The main planet gets no entry for abandoning. The ids are compared only when my_main_planet
    // holds a value.
    if (!playerData.my_main_planet || playerData.my_main_planet->id != id) {
        entries.emplace_back(lang.word_abandon_planet, [this, id] {
            confirmPaid(playerData.abandonPlanetCostDM, lang.sentence_abandon_planet_cost,
                        lang.sentence_planet_gone, [this, id] { user.abandonPlanet(id); });
        });
    }
    entries.emplace_back(fillIn(lang.phrase_move_planet_way, lang.word_move_planet, lang.word_random),
                         [this, id] {
                             confirmPaid(playerData.transRandomPlanetCostDM, lang.sentence_move_planet_cost,
                                         lang.sentence_planet_preserved, [this, id] { user.movePlanet(id); });
                         });
    entries.emplace_back(fillIn(lang.phrase_move_planet_way, lang.word_move_planet, lang.word_specified),
                         [this, planet] { chooseCoordinates(planet); });

    const Group popup = addDialog(kit, layer, popupStyle, lang.word_planet_operation);
    // Centres the column of buttons on entriesCentre: three entries stand at y 198, 262 and 326,
    // two at 230 and 294.
    Point at = entriesCentre - Point{0, entryGap * static_cast<double>(entries.size() - 1) / 2};
    for (const auto& [label, action] : entries) {
        // The action is copied into the button because entries ends with this call. The popup goes
        // first, so that it does not stay around under the dialog that the action opens.
        kit.button(popup, entryButton, at, label, [popup, action = action] {
            popup.remove();
            action();
        });
        at.y += entryGap;
    }
}

void PlanetView::confirmPaid(std::optional<std::int64_t> cost, const std::string& lead,
                             const std::string& outcome, Action action) {
    // This tests whether there is a price, not its size: a cost of 0 still leads to the question.
    // Without a price the action is dropped.
    if (!cost)
        return kit.noticeView.show(lang.word_sorry, lang.sentence_service_not_open);
    const std::string price =
        kit.joinedWords(lead, fillIn(lang.phrase_darkmatter_amount, *cost)) + lang.word_full_stop;
    const std::string outcomes = kit.joinedWords(price, outcome + lang.word_full_stop);
    kit.noticeView.show(lang.word_notice, kit.joinedWords(outcomes, lang.sentence_input_confirm),
                        NoticeStyle::STYLE_TEXT_CONFIRM, std::move(action));
}

void PlanetView::chooseCoordinates(const OwnPlanet& planet) {
    const double shifters = planetShiftersHeld(playerData);

    // Without a whole shifter there is nothing to choose, so the player is asked about going to
    // the store instead. Agreeing closes the planet list before the store opens.
    if (shifters < 1) {
        return kit.noticeView.show(
            lang.word_sorry, fillIn(lang.sentence_item_needed_named, lang.unit(UnitID::PLANET_SHIFTER).name),
            NoticeStyle::STYLE_YESNO, [this] {
                closeButtonCallback();
                game.screens.storeView->show();
            });
    }
    // The planet is held by value, because the coordinates arrive long after this call and its
    // reference have ended.
    const auto onTarget = [this, planet](const MovePlanetTarget& target) {
        sureToMovePlanetSpecified(planet, target);
    };
    kit.noticeView.show(
        {.title = lang.word_notice,
         .text = kit.joinedWords(
                     fillIn(lang.sentence_left_times_to_move_planet_specified_coords, numberText(shifters)),
                     lang.sentence_planet_preserved) +
                 lang.word_full_stop + " ",
         .style = NoticeStyle::STYLE_MOVE_SPECIFIED_PLANET,
         .content = PlanetMove{planet, onTarget}});
}

// Shows the old and the new coordinates side by side for a last check. The callback keeps copies
// of the id and the target, which it needs after this call returns.
void PlanetView::sureToMovePlanetSpecified(const OwnPlanet& planet, const MovePlanetTarget& target) {
    kit.noticeView.ask(lang.sentence_sure_to_new_coords + "\n" +
                           coordsText(planet.galaxy, planet.system, planet.planet) + " ==> " +
                           coordsText(target.targetGalaxy, target.targetSystem, target.targetPlanet),
                       [this, id = planet.id, target] { user.movePlanet(id, target); });
}

} // namespace vantrel
