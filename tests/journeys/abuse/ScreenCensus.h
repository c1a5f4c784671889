#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string_view>

namespace vantrel {

class Game;

/// Which screens of the big maps and their neighbours are open, as each screen itself says, counted
/// after every action of a long run; at its end, the share of actions and of games that reached each.
/// A screen that no game reaches shows where random play cannot go. The first line, the share of
/// actions while logged in, tells how much of the run was play at all.
class ScreenCensus {
public:
    struct Place {
        std::string_view name;
        bool (*isOpen)(Game& game);
    };
    static const std::array<Place, 14> places;

    /// After an action.
    void count(Game& game);
    void endGame();
    /// One line for each place, after a title line.
    void print(std::ostream& out, std::string_view title) const;
    /// How many of the ended games found that place open; an unknown name is a mistake of the caller.
    int gamesAt(std::string_view place) const;

private:
    struct Tally {
        std::int64_t actions = 0;
        int games = 0;
        bool inThisGame = false;
    };
    std::array<Tally, places.size()> tallies{};
    std::int64_t actions = 0;
    int games = 0;
};

} // namespace vantrel
