#include <algorithm>
#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Bench.h"
#include "BigMaps.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/screens/IStarView.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"
#include "util/Json.h"

namespace vantrel::bench {
namespace {

constexpr int manyFleets = 10'000, fewFleets = 100;
/// Right of the side panels, where no item takes the finger.
constexpr Point grip{560, 300};
/// A finger's way across one galaxy step of the map and back, in a few moves.
constexpr double galaxyStep = 360 / 1.7;
constexpr int movesAcross = 4;
/// Every fleet is in the same leg for the whole run, so that each opening draws the same paths.
constexpr Seconds longFlight = 30 * 24 * 3600;

constexpr Seconds hour = 3600;
/// How many systems on either side of home the fleets beyond the first hundred keep away from; the
/// window and the drag reach less than two.
constexpr int awayFromHome = 12;

/// When a fleet set out, reached its target and is home again.
struct Times {
    Seconds start, arrival, back;
};

/// Where the fleets of an answer fly: the first hundred around home, and the rest far from it or there too.
enum class Spread { awayFromHome, allAtHome };

/// The vision answer of `fleets` movements of every kind and side, on courses of one to three legs. The
/// first hundred fly around home, in the map's window or near it; the others between systems all over
/// the universe but for the stretch around home, so that the window shows as much with ten thousand as
/// with a hundred, and what the rest cost is the work done for fleets out of view; or, at home, among
/// the same systems as the first hundred, all in the window at once.
std::string visionAnswer(int fleets, Seconds now, SystemCoord home, SystemCoord universe, Spread spread) {
    const auto inUniverse = [&](SystemCoord at) {
        at.galaxy = std::clamp(at.galaxy, 1, universe.galaxy);
        at.system = std::clamp(at.system, 1, universe.system);
        if ((at.galaxy + at.system) % 2 != 0)
            at.system += at.system == universe.system ? -1 : 1;
        return at;
    };
    const auto system = [&](int i, int point) {
        if (i < fewFleets || spread == Spread::allAtHome)
            return inUniverse({home.galaxy - 3 + (i + 2 * point) % 7, home.system - 2 + (i / 7 + point) % 5});
        const int seed = i * 7 + point * 13;
        SystemCoord at{1 + seed % universe.galaxy, 1 + (seed * 31) % universe.system};
        if (std::abs(at.system - home.system) <= awayFromHome)
            at.system += at.system < home.system ? -2 * awayFromHome : 2 * awayFromHome;
        return inUniverse(at);
    };
    Json general = Json::object(), detail = Json::array();
    for (int i = 0; i < fleets; ++i) {
        const int id = 600'000 + i, mess = i % 5 == 4 ? 2 : i % 3 == 2 ? 1 : 0;
        // Each in the middle of its leg: out, back, or staying at its target.
        const Times leg = mess == 0 ? Times{now - hour, now + longFlight, now + 2 * longFlight}
                          : mess == 1
                              ? Times{now - longFlight - 2 * hour, now - 2 * hour, now + longFlight - hour}
                              : Times{now - 2 * hour, now - hour, now + 2 * longFlight};
        Json path = Json::array();
        for (int point = 0; point <= 1 + i % 3; ++point) {
            const SystemCoord at = system(i, point);
            path.push(Json::array().push(at.galaxy).push(at.system));
        }
        Json entry;
        entry.set("fleet_id", id)
            .set("player", "Pilot " + std::to_string(i))
            .set("alliance", i % 4 == 0 ? "Starwardens" : "Ash Concord")
            .set("fleet_mission", i % 2 ? 1 : 3)
            .set("fleet_mess", mess)
            .set("start_ts", leg.start)
            .set("arrive_ts", leg.arrival)
            .set("back_ts", leg.back)
            .set("path", std::move(path))
            .set("start_planet", i % 8)
            .set("end_planet", i % 3 == 0 ? 0 : 1 + i % 7)
            .set("dangerous", i % 3 == 1)
            .set("owner_relation", i % 4);
        general.set(std::to_string(id), std::move(entry));
        detail.push(Json().set("fleet_id", id).set("troops", Json().set("204", 10 + i % 90).set("207", 2)));
    }
    return Json()
        .set("status", "ok")
        .set("result", Json().set("visionInfo", Json().set("general", general).set("detail", detail)))
        .dump();
}

/// The leader of the frontier on the star map, whose vision answers list as many fleets as `fill` said.
struct SeenFleets {
    SeenFleets() {
        DriverOptions options{.scenario = "frontier", .device = largeScreen()};
        options.prepare = [answer = answer](Platform& platform) {
            platform.http.setFilter([answer](const HttpRequest& request, HttpResponse& response) {
                if (*answer && request.url.ends_with("module=4096"))
                    response.body = **answer;
            });
        };
        player = std::make_unique<Driver>(std::move(options));
        openStarMap(*player);
    }

    /// The answer is written once for each count, so that what it holds is not counted with the map.
    void fill(int fleets, Spread spread = Spread::awayFromHome) {
        std::string& text = answers[{fleets, spread}];
        if (text.empty()) {
            const PlanetInfo& planet = player->game().playerData.planetInfo;
            text = visionAnswer(fleets, player->platform().clock.now(), {planet.galaxy, planet.system},
                                {planet.galaxy_max, planet.system_max}, spread);
        }
        *answer = &text;
    }

    /// Opens the map anew: the map built, its answers taken, and its first frame.
    void openFrame() {
        IStarView& map = *player->game().screens.starView;
        map.close();
        map.show();
        player->platform().settle();
        nextFrame(player->platform());
    }

    /// One move of a drag to the neighbouring galaxy and back, released at either end, where the map
    /// draws its window anew and the paths follow it.
    void dragStep() {
        Stage& stage = player->platform().stage;
        const int move = steps++ % (2 * movesAcross);
        const bool back = move >= movesAcross;
        const double share = static_cast<double>(move % movesAcross + 1) / movesAcross;
        const Point from = grip + Point{back ? -galaxyStep : 0, 0};
        if (move % movesAcross == 0)
            stage.touch(TouchPhase::began, 0, from);
        const Point at = from + Point{(back ? galaxyStep : -galaxyStep) * share, 0};
        stage.touch(TouchPhase::moved, 0, at);
        if (share == 1) {
            stage.touch(TouchPhase::ended, 0, at);
            player->platform().settle();
        }
        nextFrame(player->platform());
    }

    std::map<std::pair<int, Spread>, std::string> answers;
    /// The one that the filter gives the game.
    std::shared_ptr<const std::string*> answer = std::make_shared<const std::string*>();
    std::unique_ptr<Driver> player;
    int steps = 0;
};

void StarMapOpensAtTenThousandFleetsInHundreds(benchmark::State& state) {
    SeenFleets many, few;
    many.fill(manyFleets);
    few.fill(fewFleets);
    compare(
        state, [&] { many.openFrame(); }, [&] { few.openFrame(); }, 5);
}

void StarMapDragsAtTenThousandFleetsInHundreds(benchmark::State& state) {
    SeenFleets many, few;
    many.fill(manyFleets);
    few.fill(fewFleets);
    many.openFrame();
    few.openFrame();
    compare(
        state, [&] { many.dragStep(); }, [&] { few.dragStep(); }, 2);
}

/// Opens the map anew on an answer of that many fleets.
Action openWith(SeenFleets& map, int fleets, Spread spread = Spread::awayFromHome) {
    return [&map, fleets, spread] {
        map.fill(fleets, spread);
        map.openFrame();
    };
}

/// What ten thousand fleets in sight hold of the heap, from the records to the paths drawn from them,
/// beyond a hundred.
void StarMapHoldsAtTenThousandFleetsOverHundred(benchmark::State& state) {
    SeenFleets many, few;
    compareHeld(
        state, openWith(many, manyFleets), openWith(few, fewFleets),
        [&] {
            openWith(many, 0)();
            openWith(few, 0)();
        },
        20);
}

/// The same with all ten thousand at home, in the window at once: every one of them is drawn, so what
/// they hold grows with the fleets, not with the window, by a few nodes and their records for each.
void StarMapHoldsAtTenThousandFleetsInViewOverHundred(benchmark::State& state) {
    SeenFleets many, few;
    compareHeld(
        state, openWith(many, manyFleets, Spread::allAtHome), openWith(few, fewFleets, Spread::allAtHome),
        [&] {
            openWith(many, 0)();
            openWith(few, 0)();
        },
        50);
}

BENCHMARK(StarMapOpensAtTenThousandFleetsInHundreds)->Iterations(20);
BENCHMARK(StarMapDragsAtTenThousandFleetsInHundreds)->Iterations(200);
BENCHMARK(StarMapHoldsAtTenThousandFleetsOverHundred)->Iterations(3);
BENCHMARK(StarMapHoldsAtTenThousandFleetsInViewOverHundred)->Iterations(3);

} // namespace
} // namespace vantrel::bench
