#include <algorithm>
#include <functional>
#include <map>

#include "journeys/AllianceSteps.h"
#include "model/net/User.h"
#include "model/screens/ICrewView.h"
#include "model/screens/IFlagshipView.h"
#include "model/screens/IStarView.h"
#include "model/screens/IStoreView.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/MessageBoard.h"

namespace vantrel {
namespace {

constexpr int fewRows = 40, manyRows = 3000;
/// Over the list on each of the screens.
constexpr Point overList{470, 260};
/// Over the star map's bookmark panel, on a phone.
constexpr Point panelList{572, 280};
/// From the recruit button to the middle of the strip of free crews beside it.
constexpr double stripFromRecruit = 200;
/// From a crew's shards up to its portrait, and the frame around the chosen one.
constexpr double portraitAboveShards = -84;
constexpr std::string_view focusFrame = "res/ui/officer_frame.png";

std::string numbered(std::string_view name, int index) {
    return std::string(name) + " " + std::to_string(index + 1);
}

/// Opens a list with a few rows and then with many, named as `nameOf` says: the stage holds as many
/// nodes either way, and the wheel takes the list to its last row.
void expectOnlyRowsNearTheWindow(Journey& player, const std::function<void(int rows)>& open,
                                 const std::function<std::string(int index)>& nameOf, Point over = overList) {
    open(fewRows);
    const std::size_t fewNodes = player.platform().stage.nodeCount();
    ASSERT_TRUE(player.shows(nameOf(0)));
    open(manyRows);
    EXPECT_EQ(player.platform().stage.nodeCount(), fewNodes);

    // A step scrolls less than ten rows of any of these lists: this goes past the end.
    player.wheel(over, -manyRows * 10.0);
    EXPECT_TRUE(player.shows(nameOf(manyRows - 1)));
    EXPECT_FALSE(player.sees(nameOf(0)));
    player.wheel(over, manyRows * 10.0);
    EXPECT_TRUE(player.shows(nameOf(0)));
}

TEST(LongLists, TheAllianceMembersAndApplicationsDrawOnlyTheRowsInView) {
    AllianceJourney leader("frontier");
    leader.openAlliance();
    leader.press(leader.lang().word_members);
    const std::vector<AllianceMember> members = leader.playerData().alliance_members;
    ASSERT_FALSE(members.empty());
    const auto nameOf = [](int index) { return numbered("Pilot", index); };
    // Every role in turn, so that each kind of row and its buttons is among those drawn.
    expectOnlyRowsNearTheWindow(
        leader,
        [&](int rows) {
            std::vector<AllianceMember>& list = leader.playerData().alliance_members;
            list.clear();
            for (int i = 0; i < rows; ++i) {
                list.push_back(members[static_cast<std::size_t>(i) % members.size()]);
                list.back().id = 5000 + i;
                list.back().name = nameOf(i);
            }
            leader.view().refresh();
        },
        nameOf);

    leader.press(leader.lang().word_applications);
    const auto applicantOf = [](int index) { return numbered("Applicant", index); };
    expectOnlyRowsNearTheWindow(
        leader,
        [&](int rows) {
            std::vector<AllianceRequest>& list = leader.playerData().alliance_requests;
            list.clear();
            for (int i = 0; i < rows; ++i)
                list.push_back(
                    {.id = 9000 + i, .name = applicantOf(i), .coords = "[56:196:3]", .points = "120"});
            leader.view().refresh();
        },
        applicantOf);
}

TEST(LongLists, TheMessageBoardDrawsOnlyTheNotesInView) {
    AllianceJourney leader("frontier");
    leader.openAlliance();
    leader.press(leader.lang().word_alliance_notes);
    const auto subjectOf = [&](int index) {
        return leader.lang().word_subject + ": " + numbered("Orders", index);
    };
    expectOnlyRowsNearTheWindow(
        leader,
        [&](int rows) {
            AlliancePage<BoardNote> page;
            for (int i = 0; i < rows; ++i)
                page.entries.push_back({.id = 700 + i,
                                        .bsl_id = i % 2 == 0 ? leader.game().user.id : 12,
                                        .name = "Vega",
                                        .subject = numbered("Orders", i),
                                        .text = "Hold the line",
                                        .time = "2026-12-01 10:00"});
            leader.screen().find<MessageBoard>()->showMsgBoardList(page);
        },
        subjectOf);
}

TEST(LongLists, TheStoresInventoryDrawsOnlyTheItemsInView) {
    Journey player("veteran");
    const auto nameOf = [](int index) { return numbered("Crate", index); };
    expectOnlyRowsNearTheWindow(
        player,
        [&](int rows) {
            std::vector<StoreItem>& held = player.playerData().holdItem;
            held.clear();
            for (int i = 0; i < rows; ++i)
                held.push_back(
                    {.id = 3100000 + i, .type = 2, .name = nameOf(i), .dscp = "Metal", .num = 1 + i});
            player.game().screens.storeView->show();
            player.press(player.lang().word_inventory);
        },
        nameOf);
}

TEST(LongLists, TheBookmarkPanelDrawsOnlyTheMarksInView) {
    Journey player("frontier");
    player.pressImage("res/ui/galaxy_icon_actived.png");
    player.pressImage("res/ui/showbookmark_btn.png");
    const auto nameOf = [](int index) { return numbered("Mark", index); };
    // Deletable or not, so that both kinds of row are among those drawn.
    expectOnlyRowsNearTheWindow(
        player,
        [&](int rows) {
            std::vector<ServerBookmark>& marks = player.playerData().bookmarkInfo;
            marks.clear();
            for (int i = 0; i < rows; ++i)
                marks.push_back(
                    {.id = 80000 + i, .name = nameOf(i), .g = 1 + i % 5, .s = 100 + i % 50, .type = i % 4});
            player.game().screens.starView->refreshAfterEditGalaxyBookmark();
        },
        nameOf, panelList);
}

TEST(LongLists, TheFlagshipCardsAndTheCrewsDrawOnlyThoseInView) {
    Journey player("frontier");
    const std::vector<FlagshipRecord> ships = player.playerData().flagships.factory;
    ASSERT_FALSE(ships.empty());
    player.press(player.lang().word_flagship);
    const auto shipOf = [](int index) { return numbered("Ship", index); };
    // Assembled or not, docked or not: every kind of card.
    expectOnlyRowsNearTheWindow(
        player,
        [&](int rows) {
            std::vector<FlagshipRecord>& factory = player.playerData().flagships.factory;
            factory.clear();
            for (int i = 0; i < rows; ++i) {
                factory.push_back(ships[static_cast<std::size_t>(i) % ships.size()]);
                factory.back().name = shipOf(i);
            }
            player.game().screens.flagshipView->show();
        },
        shipOf);
    player.pressImage("res/ui/resource_building_close.png");

    const CrewRecord crew = player.playerData().crewFactory.begin()->second;
    player.press(player.lang().word_crews);
    // A crew is told apart from the next by its shards.
    const auto shardsOf = [](int index) { return "SD: " + std::to_string(index) + "/9999"; };
    expectOnlyRowsNearTheWindow(
        player,
        [&](int rows) {
            std::map<int, CrewRecord>& crews = player.playerData().crewFactory;
            crews.clear();
            for (int i = 0; i < rows; ++i) {
                CrewRecord& added = crews[5000 + i] = crew;
                added.type_id = 5000 + i;
                added.own = i;
                added.need = 9999;
            }
            player.game().screens.crewView->refresh();
        },
        shardsOf);
    // The chosen crew's frame comes back with its cell.
    {
        const StageContents seen = player.look();
        const auto shards = std::ranges::find(seen.texts, shardsOf(0), &SeenObject::content);
        ASSERT_NE(shards, seen.texts.end());
        player.tap(shards->shown.centre() + Point{0, portraitAboveShards});
    }
    player.pressImage("res/ui/outpost_troops_close.png");
    ASSERT_TRUE(player.seesImage(focusFrame));
    player.wheel(overList, -manyRows * 10.0);
    EXPECT_FALSE(player.seesImage(focusFrame));
    player.wheel(overList, manyRows * 10.0);
    EXPECT_TRUE(player.seesImage(focusFrame));
    player.pressImage("res/ui/resource_building_close.png");

    // The free crews on a flagship's manage page, each told apart by its level.
    player.playerData().flagships.factory = ships;
    player.press(player.lang().word_flagship);
    player.pressInRow("Vanguard", player.lang().word_manage);
    const auto levelOf = [](int index) { return "Lv." + std::to_string(index + 1); };
    const StageContents seen = player.look();
    const auto recruit = std::ranges::find(seen.texts, player.lang().word_recruit, &SeenObject::content);
    ASSERT_NE(recruit, seen.texts.end());
    expectOnlyRowsNearTheWindow(
        player,
        [&](int rows) {
            std::map<int, CrewRecord>& crews = player.playerData().crewFactory;
            crews.clear();
            for (int i = 0; i < rows; ++i) {
                CrewRecord& added = crews[5000 + i] = crew;
                added.type_id = 5000 + i;
                added.crew_id = 90000 + i;
                added.flagship = 0;
                added.level = i + 1;
            }
            player.game().screens.flagshipView->refresh();
        },
        levelOf, recruit->shown.centre() + Point{stripFromRecruit, 0});
}

} // namespace
} // namespace vantrel
