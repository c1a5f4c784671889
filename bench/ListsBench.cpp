/*
 * Checks that long lists stay cheap: it opens, scrolls and holds lists of ten thousand rows and
 * sets each against the same list with a hundred. Every screen is a game of its own, whose
 * constructor plays up to the place it needs. After that `fill` swaps the rows and `open` makes
 * the view draw them, so `fill` has to come first. The templates at the end drive any such screen
 * through these two calls and keep both games alive for the whole run.
 */
#include <functional>
#include <map>
#include <memory>

#include "Bench.h"
#include "drive/Driver.h"
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/IStarView.h"
#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/MessageBoard.h"

namespace vantrel::bench {
namespace {

constexpr int longList = 10'000, shortList = 100;
/// Over the list on each of the screens.
constexpr Point overList{470, 260};
/// Over the star map's bookmark panel.
constexpr Point overPanel{572, 280};
constexpr Millis splashTime = 3500, settleTime = 500;

/// A game at one of the screens with a long list: `fill` puts that many rows where the screen reads
/// them, and `open` draws the list from them, as the answer that brings them does.
struct ListScreen : Driver {
    // Leaves the game past its splash, so that the derived constructors can tap and read the
    // player's data at once.
    explicit ListScreen(std::string scenario)
        : Driver({.scenario = std::move(scenario), .device = largeScreen()}) {
        wait(splashTime);
    }
    virtual ~ListScreen() = default;

    virtual void fill(int rows) = 0;
    virtual void open() = 0;

    /// Draws the list anew, with its first frame.
    void openFrame() {
        open();
        nextFrame(platform());
    }

    /// A wheel step down the list, and the next one back up, each with its frame.
    void scrollStep() {
        // Even steps go down and odd ones up, so the wheel never gets more than one step ahead,
        // however long the run.
        platform().stage.wheel(scrollAt, (steps++ % 2) == 0 ? -1 : 1);
        nextFrame(platform());
    }

    int steps = 0;
    Point scrollAt = overList;
};

struct Members : ListScreen {
    Members() : ListScreen("frontier") {
        game().screens.allianceView->show();
        wait(settleTime);
        tapText(game().lang.word_members);
        wait(settleTime);
        // A copy, since `fill` replaces the list that it comes from. It is taken once the members
        // page has had time to settle.
        model = game().playerData.alliance_members;
    }

    void fill(int rows) override {
        std::vector<AllianceMember> members;
        for (int i = 0; i < rows; ++i) {
            // Goes round the model's records: with 3 of them, row 7 copies record 1. The model
            // must not be empty, unless no rows are asked for.
            members.push_back(model[static_cast<std::size_t>(i) % model.size()]);
            members.back().id = 5000 + i;
            members.back().name = "Pilot " + std::to_string(i);
        }
        game().playerData.alliance_members = std::move(members);
    }
    void open() override { game().screens.allianceView->refresh(); }

    std::vector<AllianceMember> model;
};

// Its rows lie in `page` instead of the player's data, and `open` hands them to the message board
// directly.
struct Board : ListScreen {
    Board() : ListScreen("frontier") {
        game().screens.allianceView->show();
        wait(settleTime);
        tapText(game().lang.word_alliance_notes);
        wait(settleTime);
    }

    void fill(int rows) override {
        page.entries = {};
        for (int i = 0; i < rows; ++i)
            page.entries.push_back({.id = 700 + i,
                                    .bsl_id = 12,
                                    .name = "Vega",
                                    .subject = "Orders " + std::to_string(i),
                                    .text = "Hold the line",
                                    .time = "2026-12-01 10:00"});
    }
    void open() override {
        // The cast to a reference throws if another view stands behind the interface, where a
        // pointer cast would give null.
        dynamic_cast<AllianceView&>(*game().screens.allianceView.operator->())
            .find<MessageBoard>()
            ->showMsgBoardList(page);
    }

    AlliancePage<BoardNote> page;
};

struct Inventory : ListScreen {
    Inventory() : ListScreen("veteran") {
        game().screens.storeView->show();
        // Finds the tab by its label once, so that `open` can tap it without searching the texts
        // inside the measured time. If several texts match, the last one counts.
        for (const SeenObject& text : look().texts)
            if (text.content == game().lang.word_inventory)
                tab = text.shown.centre();
    }

    void fill(int rows) override {
        std::vector<StoreItem> held;
        for (int i = 0; i < rows; ++i)
            held.push_back(
                {.id = 3100000 + i, .type = 2, .name = "Crate " + std::to_string(i), .dscp = "Metal"});
        game().playerData.holdItem = std::move(held);
    }
    void open() override {
        game().screens.storeView->show();
        tap(tab);
    }

    Point tab;
};

struct ServerBookmarks : ListScreen {
    ServerBookmarks() : ListScreen("frontier") {
        tapImage("res/ui/galaxy_icon_actived.png");
        wait(settleTime);
        tapImage("res/ui/showbookmark_btn.png");
        // The panel lies elsewhere than the other lists, so the wheel has to turn over it.
        scrollAt = overPanel;
    }

    void fill(int rows) override {
        std::vector<ServerBookmark> marks;
        // The ids are unique, while the other numbers repeat: row 7 has g 3, s 107 and type 3.
        for (int i = 0; i < rows; ++i)
            marks.push_back({.id = 80000 + i,
                             .name = "Mark " + std::to_string(i),
                             .g = 1 + i % 5,
                             .s = 100 + i % 50,
                             .type = i % 4});
        game().playerData.bookmarkInfo = std::move(marks);
    }
    void open() override { game().screens.starView->refreshAfterEditGalaxyBookmark(); }
};

struct FlagshipCards : ListScreen {
    // The base is built first, so the splash is over when the model is copied.
    FlagshipCards() : ListScreen("frontier"), model(game().playerData.flagships.factory) {
        game().screens.flagshipView->show();
    }

    void fill(int rows) override {
        std::vector<FlagshipRecord> ships;
        for (int i = 0; i < rows; ++i) {
            ships.push_back(model[static_cast<std::size_t>(i) % model.size()]);
            ships.back().name = "Ship " + std::to_string(i);
        }
        game().playerData.flagships.factory = std::move(ships);
    }
    void open() override { game().screens.flagshipView->show(); }

    std::vector<FlagshipRecord> model;
};

struct Crews : ListScreen {
    // Copies the first crew, so the scenario has to bring at least one.
    Crews() : ListScreen("frontier"), model(game().playerData.crewFactory.begin()->second) {
        game().screens.crewView->show();
    }

    void fill(int rows) override {
        std::map<int, CrewRecord> crews;
        for (int i = 0; i < rows; ++i) {
            // Puts a copy of the model into the map and refers to that copy, so the lines below
            // change the map's own record.
            CrewRecord& crew = crews[5000 + i] = model;
            crew.type_id = 5000 + i;
            crew.own = i;
        }
        game().playerData.crewFactory = std::move(crews);
    }
    void open() override { game().screens.crewView->show(); }

    CrewRecord model;
};

template <class Screen>
void OpenAtTenThousandInHundreds(benchmark::State& state) {
    Screen many, few;
    // The rows are put in before the timing, so it covers just the opening and its frame. A
    // hundred times the rows may cost five times as much; a cost in step with the rows would give
    // about 100.
    many.fill(longList);
    few.fill(shortList);
    compare(
        state, [&] { many.openFrame(); }, [&] { few.openFrame(); }, 5);
}

template <class Screen>
void ScrollAtTenThousandInHundreds(benchmark::State& state) {
    Screen many, few;
    many.fill(longList);
    few.fill(shortList);
    // Both lists are drawn beforehand, so that their opening stays out of the time for scrolling.
    many.openFrame();
    few.openFrame();
    compare(
        state, [&] { many.scrollStep(); }, [&] { few.scrollStep(); }, 2);
}

/// What ten thousand rows hold of the heap, from the records to the list drawn from them, beyond a
/// hundred.
template <class Screen>
void HeldAtTenThousandOverHundred(benchmark::State& state) {
    Screen many, few;
    const auto openWith = [](Screen& screen, int rows) {
        // Refers to the screen, which outlives the comparison, and copies the row count.
        return [&screen, rows] {
            screen.fill(rows);
            screen.openFrame();
        };
    };
    // A limit of 20 MiB over 9,900 further rows allows about 2,100 bytes for each.
    compareHeld(
        state, openWith(many, longList), openWith(few, shortList),
        [&] {
            // Emptying the data alone would not redraw the view, so the empty list is opened as
            // well.
            openWith(many, 0)();
            openWith(few, 0)();
        },
        20);
}

BENCHMARK(OpenAtTenThousandInHundreds<Members>)->Iterations(20);
BENCHMARK(ScrollAtTenThousandInHundreds<Members>)->Iterations(200);
BENCHMARK(HeldAtTenThousandOverHundred<Members>)->Iterations(3);
BENCHMARK(OpenAtTenThousandInHundreds<Board>)->Iterations(20);
BENCHMARK(ScrollAtTenThousandInHundreds<Board>)->Iterations(200);
BENCHMARK(HeldAtTenThousandOverHundred<Board>)->Iterations(3);
BENCHMARK(OpenAtTenThousandInHundreds<Inventory>)->Iterations(20);
BENCHMARK(ScrollAtTenThousandInHundreds<Inventory>)->Iterations(200);
BENCHMARK(HeldAtTenThousandOverHundred<Inventory>)->Iterations(3);
BENCHMARK(OpenAtTenThousandInHundreds<ServerBookmarks>)->Iterations(20);
BENCHMARK(ScrollAtTenThousandInHundreds<ServerBookmarks>)->Iterations(200);
BENCHMARK(HeldAtTenThousandOverHundred<ServerBookmarks>)->Iterations(3);
BENCHMARK(OpenAtTenThousandInHundreds<FlagshipCards>)->Iterations(20);
BENCHMARK(ScrollAtTenThousandInHundreds<FlagshipCards>)->Iterations(200);
BENCHMARK(HeldAtTenThousandOverHundred<FlagshipCards>)->Iterations(3);
BENCHMARK(OpenAtTenThousandInHundreds<Crews>)->Iterations(20);
BENCHMARK(ScrollAtTenThousandInHundreds<Crews>)->Iterations(200);
BENCHMARK(HeldAtTenThousandOverHundred<Crews>)->Iterations(3);

} // namespace
} // namespace vantrel::bench
