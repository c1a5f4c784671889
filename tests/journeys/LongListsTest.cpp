#include <functional>

#include "journeys/AllianceSteps.h"
#include "model/net/User.h"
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
                    {.id = 9000 + i, .name = applicantOf(i), .coords = "[4:196:3]", .points = "120"});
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

} // namespace
} // namespace vantrel
