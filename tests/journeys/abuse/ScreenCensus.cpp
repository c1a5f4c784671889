/*
 * Asks a fixed table of places, after each action, which of them are open, and keeps a tally for
 * each under the same index. `count()` marks a place as seen in the running game, `endGame()`
 * turns these marks into numbers of games, and `print()` and `gamesAt()` read the result. A game
 * therefore counts only after `endGame()`.
 */
#include "journeys/abuse/ScreenCensus.h"

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <utility>

#include "model/Game.h"
#include "model/net/User.h"
#include "model/screens/IAchievementView.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/IFortressView.h"
#include "model/screens/IRankView.h"
#include "model/screens/IResearchView.h"
#include "model/screens/ISandBoxView.h"
#include "model/screens/ISideEnemyVisionView.h"
#include "model/screens/IStarView.h"
#include "model/screens/ITerritoryView.h"

namespace vantrel {

// The array's size is fixed in the header and also sizes the tallies. An entry removed here
// without lowering it would leave a null `isOpen` at the end, which `count()` would call.
const std::array<ScreenCensus::Place, 14> ScreenCensus::places{{
    {"(logged in)", [](Game& game) { return game.user.log_status == 1; }},
    {"star map", [](Game& game) { return game.screens.starView->isShowing(); }},
    {"side panels of flights",
     [](Game& game) {
         // Two panels share this place, so an action with both open counts once.
         return game.screens.sideFleetRouteView->isShowing() || game.screens.sideEnemyVisionView->isShowing();
     }},
    {"a fleet in sight, its detail",
     [](Game& game) {
         return game.screens.starView->isVisionInfoShown() || game.screens.territoryView->isVisionInfoShown();
     }},
    {"sandbox replay", [](Game& game) { return game.screens.sandBoxView->isShowing(); }},
    {"flagships", [](Game& game) { return game.screens.flagshipView->isShowing(); }},
    {"crews", [](Game& game) { return game.screens.crewView->isShowing(); }},
    {"territory map", [](Game& game) { return game.screens.territoryView->isShowing(); }},
    {"fortress war and titles", [](Game& game) { return game.screens.fortressView->isShowing(); }},
    {"alliance", [](Game& game) { return game.screens.allianceView->isShown(); }},
    {"alliance research", [](Game& game) { return game.screens.researchView->isShowing(); }},
    {"alliance depot", [](Game& game) { return game.screens.allianceDepotView->isShowing(); }},
    {"rankings", [](Game& game) { return game.screens.rankView->isShowing(); }},
    {"tournament records", [](Game& game) { return game.screens.achievementView->isShowing(); }},
}};

void ScreenCensus::count(Game& game) {
    ++actions;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Places can be open together, so one action may count for several, and the shares need
        // not add up to 100.
        if (places[i].isOpen(game)) {
            ++tallies[i].actions;
            tallies[i].inThisGame = true;
        }
    }
}

void ScreenCensus::endGame() {
    ++games;
    // Adds 1 for a mark and clears it for the next game, so a screen open during 30 actions of a
    // game counts as one game.
    for (Tally& tally : tallies)
        tally.games += std::exchange(tally.inThisGame, false);
}

void ScreenCensus::print(std::ostream& out, std::string_view title) const {
    out << title << ": " << actions << " actions in " << games << " games\n";
    for (std::size_t i = 0; i < places.size(); ++i) {
        // 25 of 200 actions give 12.50; a census without actions gives 0 and does not divide by
        // zero.
        const double share = actions ? 100.0 * tallies[i].actions / actions : 0;
        char line[160];
        // A `string_view` need not end in a null character, so its length goes along as the
        // precision.
        std::snprintf(line, sizeof line, "  %-30.*s %6.2f%% of actions, %4d of %d games\n",
                      static_cast<int>(places[i].name.size()), places[i].name.data(), share, tallies[i].games,
                      games);
        out << line;
    }
    out.flush();
}

int ScreenCensus::gamesAt(std::string_view place) const {
    const auto found = std::ranges::find(places, place, &Place::name);
    // Throwing keeps a misspelt name from reading as a screen that was never reached.
    if (found == places.end())
        throw std::out_of_range("no such place in the census");
    return tallies[static_cast<std::size_t>(found - places.begin())].games;
}

} // namespace vantrel
