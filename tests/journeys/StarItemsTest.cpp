#include <algorithm>
#include <set>

#include "journeys/CellSteps.h"
#include "journeys/FleetSteps.h"
#include "model/data/UnitID.h"
#include "model/screens/IOperationBar.h"
#include "model/screens/IStarView.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

using namespace UnitID;
using namespace UnitID::mission;

/// The leader of an alliance at the star map of the frontier world.
class StarItems : public testing::Test, public Journey {
protected:
    StarItems() : Journey("frontier") { openStarMap(*this); }

    /// Takes the wizard from the panel's button to the dispatch, with these ships.
    std::optional<FleetRoute> send(const GSP& at, const std::string& button, const UnitCounts& ships) {
        std::set<Id> before;
        for (const FleetRoute& route : playerData().routes)
            before.insert(route.id);
        openItem(*this, at);
        // A fleet that has just arrived nearby has the map draw its systems anew, which closes the detail;
        // or the crossing pirate flew over the place as it was tapped, and took the tap.
        for (int retry = 0; retry < 3 && !sees(button); ++retry) {
            closeDetail(*this);
            wait(1000);
            openItem(*this, at);
        }
        press(button);
        if (sees(lang().word_skip))
            press(lang().word_skip);
        chooseShips(*this, ships);
        press(lang().phrase_next_step);
        // A planet with a moon asks which of the two.
        if (seesImage("res/ui/planet_target_btn.png"))
            pressImage("res/ui/planet_target_btn.png");
        if (button == lang().word_transport) {
            tapCargo(*this, METAL);
            setBar(*this, 1000);
        }
        press(lang().word_send);
        for (const FleetRoute& route : playerData().routes)
            if (!before.contains(route.id))
                return route;
        ADD_FAILURE() << "nothing left for " << button << " and " << describe();
        return std::nullopt;
    }

    std::string describe() { return shows("").message(); }
};

TEST_F(StarItems, EveryKindOfObjectOpensItsPanel) {
    const Lang& text = lang();
    struct Case {
        GSP at;
        std::string shown;
    };
    for (const Case& c : {Case{place::home, text.word_enter},
                          {place::lyra, text.word_transport},
                          {place::pip, text.word_attack},
                          {place::draven, text.word_recycle},
                          {place::free, text.sentence_available_colonize},
                          {place::pirates, text.word_level},
                          {place::mine, "Lv. 4 " + text.phrase_alliance_mine},
                          {place::ownOutpost, text.word_abandon_territory},
                          {place::contested, text.phrase_contested_territory},
                          {place::abandoning, "abandoning..."},
                          {place::atPeace, text.word_peace + " " + text.phrase_left_time},
                          {place::fort, text.word_acs},
                          {place::unheld, text.word_occupy},
                          {place::nebula, text.phrase_drop_chance},
                          {place::fortress, text.phrase_conqueror_alliance}}) {
        openItem(*this, c.at);
        EXPECT_TRUE(showsPart(c.shown)) << c.at.galaxy << ":" << c.at.system << ":" << c.at.planet;
        closeDetail(*this);
    }
}

/// On every device an object dragged beside each of the map's keys and bars opens its detail clear of
/// them all: a planet with a full column of orders, and an outpost with its guard block over the card.
TEST(StarItemPlace, StandsClearOfTheFixedKeysOnEveryDevice) {
    constexpr Millis fillTime = 1200, panelTime = 600;
    for (const DeviceShape shape : {DeviceShape::phone, DeviceShape::longPhone, DeviceShape::tablet}) {
        Journey player(DriverOptions{.scenario = "frontier", .device = Device::profile(shape)});
        openStarMap(player);
        const Rect screen = player.game().systemInfo.actualArea();
        const Point targets[] = {
            {screen.right() - 110, screen.y + 190},        {screen.right() - 170, screen.y + 70},
            {screen.right() - 130, screen.bottom() - 110}, {screen.x + 130, screen.bottom() - 110},
            {screen.centre().x, screen.bottom() - 90},     {screen.x + 90, screen.y + 70}};
        for (const GSP& at : {place::draven, place::unheld}) {
            for (const Point target : targets) {
                closeDetail(player);
                const Point shift = target - itemPoint(player, at);
                player.drag(screen.centre(), screen.centre() + shift);
                player.wait(fillTime);
                player.tap(itemPoint(player, at));
                player.wait(panelTime);
                EXPECT_TRUE(detailClearOfFixedKeys(player))
                    << static_cast<int>(shape) << " " << at.galaxy << ":" << at.system << ":" << at.planet
                    << " at " << target.x << "," << target.y;
            }
        }
    }
}

struct Sending {
    GSP at;
    std::string Lang::*button;
    UnitCounts ships;
    int mission;
};

const UnitCounts fighters{{LIGHT_FIGHTER, 20}};

/// The player's fleet slots allow four at a time, so each test sends no more.
class StarMissions : public StarItems {
protected:
    void sendEach(const std::vector<Sending>& sendings) {
        for (const Sending& c : sendings) {
            const std::string button = lang().*c.button;
            const std::optional<FleetRoute> route = send(c.at, button, c.ships);
            if (!route)
                continue;
            EXPECT_EQ(route->mission, c.mission) << button;
            EXPECT_EQ(route->end_pos, std::to_string(c.at.galaxy) + ":" + std::to_string(c.at.system) + ":" +
                                          std::to_string(c.at.planet))
                << button;
        }
    }
};

TEST_F(StarMissions, FromPlanetsFlyThroughTheWizardToTheirTargets) {
    sendEach({{place::draven, &Lang::word_attack, fighters, ATTACK},
              {place::pip, &Lang::word_spy, {{SPY_PROBE, 1}}, SPY},
              {place::lyra, &Lang::word_transport, {{LARGE_CARGO, 2}}, TRANSPORT},
              {place::draven, &Lang::word_recycle, {{RECYCLER_SHIP, 2}}, RECYCLE}});
}

TEST_F(StarMissions, FromBasesAndOutpostsFlyThroughTheWizardToTheirTargets) {
    sendEach({{place::pirates, &Lang::word_attack, fighters, ATTACK},
              {place::unheld, &Lang::word_occupy, fighters, ATTACK},
              {place::ownOutpost, &Lang::word_deploy, fighters, ALLIANCE_DEPLOY},
              {place::fort, &Lang::word_attack, fighters, ATTACK}});
}

TEST_F(StarMissions, ToTheNebulaAndTheFortressFlyThroughTheWizard) {
    sendEach({{place::nebula, &Lang::word_explore, fighters, EXPLORE},
              {place::fortress, &Lang::word_attack, fighters, ATTACK},
              {place::fortress, &Lang::word_spy, {{SPY_PROBE, 1}}, SPY}});
}

TEST_F(StarItems, EveryLabelsShadowLiesJustUnderIt) {
    // Map labels are drawn twice, the dark copy a point lower and to the right; a copy left behind
    // where the label first stood reads as a doubled word ("Lv. 55").
    // Only what lies over the map's backdrop: the base's bar under the map may say the same.
    const StageContents seen = look();
    const auto backdrop =
        std::ranges::find(seen.images, std::string("res/ui/starview_bg.png"), &SeenObject::content);
    ASSERT_NE(backdrop, seen.images.end());
    std::vector<SeenObject> texts;
    std::ranges::copy_if(seen.texts, std::back_inserter(texts),
                         [&](const SeenObject& text) { return text.order > backdrop->order; });
    std::size_t pairs = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const Rect &a = texts[i].bounds, &b = texts[j].bounds;
            if (texts[i].content != texts[j].content || std::abs(a.y - b.y) > 2 ||
                std::abs(a.x - b.x) > a.width)
                continue;
            ++pairs;
            EXPECT_LT(std::abs(a.x - b.x), 2) << texts[i].content;
        }
    EXPECT_GT(pairs, 5u);
}

TEST_F(StarItems, TheCurrentPlanetLeadsBackToTheBase) {
    openItem(*this, place::home);
    press(lang().word_enter);
    EXPECT_EQ(game().screens.operationBar->scene(), SceneName::PLANET_SCENE);
    EXPECT_FALSE(game().screens.starView->isShowing());
}

TEST_F(StarItems, AKeptPlaceIsUsedAfterARestartAndThenDeleted) {
    const std::string name = lang().word_territory + " X9";
    openItem(*this, place::fort);
    pressImage("res/ui/item_ops_bookmark_btn.png");
    press(lang().word_edit);
    type(" X9");
    press("OK");
    pressImage("res/ui/red_label_btn.png");
    press("OK");
    const auto kept = [&]() -> const ServerBookmark* {
        for (const ServerBookmark& mark : playerData().bookmarkInfo)
            if (mark.name == name)
                return &mark;
        return nullptr;
    };
    ASSERT_TRUE(kept());
    EXPECT_EQ((GSP{kept()->g, kept()->s, kept()->p}), place::fort);
    EXPECT_EQ(kept()->type, 3);

    relaunch();
    openStarMap(*this);
    pressImage("res/ui/showbookmark_btn.png");
    press(name);
    wait(1200);
    EXPECT_EQ(game().screens.starView->centre(), (SystemCoord{place::fort.galaxy, place::fort.system}));

    pressImage("res/ui/showbookmark_btn.png");
    const StageContents seen = look();
    const auto row = std::ranges::find(seen.texts, name, &SeenObject::content);
    ASSERT_NE(row, seen.texts.end());
    // The delete button of the row that holds the name.
    std::optional<Point> nearest;
    for (const SeenObject& image : seen.images) {
        const Point at = image.bounds.centre();
        if (image.content == "res/ui/mail_view_delete.png" &&
            (!nearest ||
             std::abs(at.y - row->bounds.centre().y) < std::abs(nearest->y - row->bounds.centre().y)))
            nearest = at;
    }
    ASSERT_TRUE(nearest) << describe();
    tap(*nearest);
    wait(500);
    press(lang().word_ok);
    EXPECT_FALSE(kept());
    EXPECT_FALSE(sees(name));
}

TEST_F(StarItems, TheFortressAsksForItsWarAndLaterForItsManagement) {
    std::vector<std::string> asked;
    platform().http.setFilter(
        [&](const HttpRequest& request, HttpResponse&) { asked.push_back(request.url); });
    const auto sent = [&](std::string_view mode) {
        return std::ranges::any_of(asked, [&](const std::string& url) {
            return url.find("page=galaxy&" + std::string(mode) + "&galaxy=58&system=200") != url.npos;
        });
    };
    openItem(*this, place::fortress);
    press(lang().word_status);
    EXPECT_TRUE(sent("mode=4"));

    // The player's alliance wins the first war, and so holds the fortress in the peace after it.
    wait(26 * 60 * 1000);
    openItem(*this, place::fortress);
    press(lang().word_manage);
    EXPECT_TRUE(sent("mode=5"));
}

TEST_F(StarItems, AnAbandonedOutpostOpensAgainFromFreshData) {
    openItem(*this, place::ownOutpost);
    press(lang().word_abandon_territory);
    press(lang().word_ok);
    wait(1500);
    EXPECT_TRUE(showsPart("abandoning..."));
    EXPECT_FALSE(sees(lang().word_abandon_territory));
}

} // namespace
} // namespace vantrel
