/*
 * Checks the calls of User that post to the server against one table, which gives for each row the
 * endpoint, the form fields and whether the waiting cursor goes on. The table is run three times:
 * with an empty page as the answer, with an error, and with answers of the wrong shape. A last
 * test covers calls that must send nothing. The rows of a run share one game, so what a call
 * leaves behind in User is there for the next row. The fixture supplies the session and the two
 * views that some calls read an id from.
 */
#include <functional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IFleetRouteView.h"
#include "model/screens/IRepairShipView.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "support/TestGame.h"

namespace vantrel {
namespace {

// Tells whether the call itself turns the waiting flag on. It is compared right after sending,
// before an answer can turn the flag off again.
enum Cursor { background, waiting };

// The rows fill this by position, so a new member or another order here changes the meaning of the
// whole table.
struct Sender {
    std::function<void(User&)> send;
    // Holds what follows "page=", further parameters included, so these are checked as part of the
    // address and not as form fields.
    std::string endpoint;
    /// As they are on the wire, in any order, without the session's two.
    std::string fields;
    Cursor cursor;
};

// Splits a form at "&" so that two forms can be compared whatever their order. A multiset keeps
// repeats: "a=1&a=1" yields two entries and doesn't equal "a=1". The values stay encoded, so a row
// has to write "a b" as "a+b".
std::multiset<std::string> fieldsOf(const std::string& form) {
    std::multiset<std::string> fields;
    std::istringstream stream(form);
    for (std::string field; std::getline(stream, field, '&');) {
        // An empty form starts with "&", which gives an empty piece to drop. The signature is left
        // out because it changes with the address and the fields, and the table would have to
        // repeat the computation.
        if (!field.empty() && !field.starts_with("verifyKey="))
            fields.insert(field);
    }
    return fields;
}

/// Holds everything that a wizard can have gathered, so that each step shows what it leaves out.
MissionRequest fullMission() {
    // The metal doesn't fit into 32 bits and must arrive as 5000000000. A ship with the count 0 is
    // still sent, as ship204=0. Deuterium isn't set here, and step 3 sends it as 0.
    return {.mission = 2,
            .acsID = 9,
            .galaxy = 1,
            .system = 20,
            .planet = 7,
            .type = 3,
            .last_refresh_time = 55,
            .flagship = 4,
            .ships = {{202, 5}, {204, 0}},
            .speed = 10,
            .token = "t",
            .metal = 5'000'000'000,
            .crystal = 2,
            .staytime = 12};
}

// The part that three of the mission calls have in common. The teleport sends just this, step 1
// adds the speed, and step 3 adds the speed, the token, the resources and the stay.
const std::string missionForm =
    "mission=2&acsID=9&galaxy=1&system=20&planet=7&type=3&last_refresh_time=55&flagship=4&ship202=5&ship204="
    "0";

using enum UsingItemContext;

// clang-format off
#define CALL(...) [](User& user) { user.__VA_ARGS__; }
// The order of the rows matters: instantBuilding2 stands here twice with the same argument and
// sends "insert" after upgradeBuilding but "destroy" after degradeBuilding, so it repeats what the
// call before it chose. The numbers 77, 61 and 62 appear in no call; they come from the fixture's
// instant_id, its repair row and its current ACS id. Mail pages count from 1 in the call and from
// 0 on the wire, so 1, 2, 3 are sent as 0, 1, 2.
const Sender senders[] = {
    {CALL(getBuildings()), "buildings", "", background},
    {CALL(enterPlanet(8)), "buildings&mode=&cp=8", "", background},
    {CALL(abandonPlanet(8)), "abandonPlanet", "id=8", waiting},
    {CALL(movePlanet(8)), "movePlanet", "id=8", waiting},
    {CALL(movePlanet(8, {1, 2, 3})), "items&mod=2&type=100000", "id=8&target_galaxy=1&target_system=2&target_planet=3", waiting},
    {CALL(upgradeBuilding(4)), "buildings", "cmd=insert&building=4&index=0", background},
    {CALL(instantBuilding2(4)), "buildings", "cmd=insert&building=4&instant=1", background},
    {CALL(degradeBuilding(4)), "buildings", "cmd=destroy&building=4", background},
    {CALL(instantBuilding2(4)), "buildings", "cmd=destroy&building=4&instant=1", background},
    {CALL(cancelBuild(4, 6)), "buildings", "cmd=cancel&building=4&index=6", background},
    {CALL(instantBuilding()), "buildings", "cmd=instant&building=77", background},
    {CALL(instantBuilding(15)), "buildings", "cmd=instant&building=77&time=15", background},
    {CALL(buildFleet(202, 5)), "buildings&mode=fleet", "fmenge[202]=5", background},
    {CALL(destroyDefense(502, 2)), "buildings&mode=defense", "action=destroy&fmenge[502]=2", waiting},
    {CALL(cancelShipPlan()), "buildings&mode=fleet", "action=delete", background},
    {CALL(instantBuildFleet(5)), "buildings&mode=fleet", "action=instant&element=77&time=5", background},
    {CALL(instantBuildDefense()), "buildings&mode=defense", "action=instant&element=77", background},
    {CALL(upgradeResearch(113)), "buildings&mode=research", "cmd=insert&tech=113", background},
    {CALL(cancelResearch(113)), "buildings&mode=research", "cmd=cancel&tech=113", background},
    {CALL(instantResearch(60)), "buildings&mode=research", "cmd=instant&tech=77&time=60", background},
    {CALL(instantResearch2(113)), "buildings&mode=research", "cmd=insert&instant=1&tech=113", background},
    {CALL(taskConfirm(3)), "buildings&mode=task", "cmd=confirm&taskid=3", background},
    {CALL(newsConfirm(2)), "news", "cmd=confirm&newsid=2", background},
    {CALL(changeRadarStatus(0)), "switchRadar", "status=0", waiting},
    {CALL(getDamageShips()), "repair&action=getInfo", "group=1", waiting},
    {CALL(repairShip(6)), "repair&action=repair", "id=6", waiting},

    {CALL(getStoreItem()), "buildings&module=512", "", waiting},
    {CALL(buyItem(3000001)), "items&mod=4", "num=1&type=3000001", waiting},
    {CALL(buyItemOutStore(30, 2)), "items&mod=4", "num=2&type=30", waiting},
    {CALL(useItemInStore(30, 2)), "items&mod=2", "num=2&type=30", waiting},
    {CALL(openLuckBox(1)), "items&mod=2", "num=1&type=3000803", waiting},
    {CALL(openLuckBox(2)), "items&mod=2", "num=1&type=3000802", waiting},
    {CALL(useItemOutStore(30, 2, ADD_RES, true, 4)), "items", "type=30&num=2&mod=5", waiting},
    {CALL(useItemOutStore(30, 1, INSTANT_RESEARCH, false)), "items", "type=30&num=1&mod=2&target=1", waiting},
    {CALL(useItemOutStore(30, 1, INSTANT_BUILDING_CONSTRUCT, false, 4)), "items", "type=30&num=1&mod=2&target=2&build_id=4", waiting},
    {CALL(useItemOutStore(30, 1, INSTANT_SHIPS_CONSTRUCT, false)), "items", "type=30&num=1&mod=2&target=3", waiting},
    {CALL(useItemOutStore(30, 1, INSTANT_DEFENSES_CONSTRUCT, false)), "items", "type=30&num=1&mod=2&target=3", waiting},
    {CALL(useItemOutStore(30, 1, INSTANT_REPAIR, false)), "items", "type=30&num=1&mod=2&target=4&queue=61", waiting},
    {CALL(useItemOutStore(30, 1, EXP_ITEM, false, 8)), "items", "type=30&num=1&mod=2&crew_id=8", waiting},
    {CALL(useItemOutStore(30, 1, ACS_SLOT, false)), "items", "type=30&num=1&mod=2&acsID=62", waiting},
    {CALL(saveFlagshipData({3, {7, 0}, 7})), "flagship&cmd=save", "id=3&slot1=7&slot2=0&captain=7", waiting},
    {CALL(saveFlagshipData({3, {0}})), "flagship&cmd=save", "id=3&slot1=0", waiting},
    {CALL(AssembleFlagship(301)), "flagship&cmd=assemble", "type=301", waiting},
    {CALL(DeployFlagship(301)), "flagship&cmd=deploy", "type=301", waiting},
    {CALL(UpgradeFlagship(3)), "flagship&cmd=upgrade", "id=3", waiting},
    {CALL(RecruitCrew(621)), "crew&cmd=recruit", "type_id=621", waiting},
    {CALL(UpgradeCrew(7)), "crew&cmd=upgrade", "crew_id=7", waiting},

    {CALL(do_fleetMission_step1(fullMission())), "my_fleet1", missionForm + "&speed=10", waiting},
    {CALL(do_fleetMission_step3(fullMission())), "fleet3", missionForm + "&speed=10&token=t&fleet_group=0&metal=5000000000&crystal=2&deuterium=0&staytime=12", background},
    {CALL(do_teleportMisson(fullMission())), "my_fleet1", missionForm, background},
    {CALL(do_fleetMission_step1({.mission = 1, .gather = true})), "my_fleet1", "mission=1&gather=1&galaxy=0&system=0&planet=0&type=1&flagship=0", waiting},
    {CALL(sendSandBoxFleet({.mission = 1, .galaxy = 299, .system = 299, .planet = 8, .targlv = 3})), "sandbox&cmd=battle", "mission=1&galaxy=299&system=299&planet=8&type=1&flagship=0&targlv=3", background},
    {CALL(callFleetBack(5)), "fleet&action=sendfleetback", "fleetID=5", waiting},
    {CALL(sendDeployFleetBack(5)), "fleet&action=sendfleetback", "fleetID=5", waiting},
    {CALL(getFleetRouteInfo()), "buildings&module=12", "", background},
    {CALL(getDetectFleetList()), "fleet&action=detected", "", waiting},
    {CALL(getAcsInvitations()), "fleet&action=getacs", "", waiting},
    {CALL(createACS(5)), "fleet&action=getakspage", "fleetID=5", waiting},
    {CALL(getAcsInfoAsCreator(5)), "fleet&action=getakspage", "fleetID=5", waiting},
    {CALL(getAcsInfoAsNormalPlayer(5)), "fleet&action=getakspage", "fleetID=5", waiting},
    {CALL(acsInvite(5, "Ann")), "fleet&action=getakspage", "fleetID=5&username=Ann", waiting},
    {CALL(changeAllianceDeployStatus(false)), "switchAllyDepot", "status=0", waiting},

    {CALL(getGalaxy()), "galaxy&mode=1&galaxy=1&system=1", "", background},
    {CALL(do_sensorScan(1, 2, 3)), "phalanx&galaxy=1&system=2&planet=3", "", background},
    {CALL(getSolarSystems(4, 5)), "galaxy&mode=2&galaxy=4&system=5", "", background},
    {CALL(getPirate(3)), "galaxy&mode=9&level=3", "", background},
    {CALL(getTerritories(1, 2, 3, 4)), "galaxy&mode=8", "galaxyLeft=1&galaxyRight=2&systemLeft=3&systemRight=4", background},
    {CALL(abandonSystem(4, 5)), "abandonSystem&galaxy=4&system=5", "", waiting},
    {CALL(getVisionInfo()), "buildings&module=4096", "", background},
    {CALL(newGalaxyBookmark({"a b", 4, 5})), "bookmark", "cmd=1&name=a+b&galaxy=4&system=5&planet=0&type=1", waiting},
    {CALL(deleteGalaxyBookmark(6)), "bookmark", "cmd=0&id=6", waiting},
    {CALL(getFortressData()), "galaxy&mode=4&galaxy=50&system=50", "", waiting},
    {CALL(refreshFortressData(SystemCoord{7, 8})), "galaxy&mode=4&galaxy=7&system=8", "", background},
    {CALL(getFortressManageData()), "galaxy&mode=5&galaxy=50&system=50", "", waiting},
    {CALL(assignTitle({8, 103})), "alliance&mode=admin&edit=title", "uid=8&tid=103", waiting},
    {CALL(searchPlayerNameInAlliance("")), "search&type=playername", "searchtext=", waiting},

    {CALL(updateAllyInfo()), "alliance", "", waiting},
    {CALL(createAlly("n", "t", "s")), "alliance&mode=make&action=send", "aname=n&atag=t&aslogan=s", waiting},
    {CALL(searchAlly()), "alliance&mode=search", "searchtext=", background},
    {CALL(sendAllyApply(4)), "alliance&mode=apply", "allyid=4&action=send", waiting},
    {CALL(cancelAllyApply()), "alliance&bcancel=1", "", waiting},
    {CALL(quitAlly()), "alliance&mode=exit&action=send", "", waiting},
    {CALL(dismissAlly()), "alliance&mode=admin&edit=exit", "", waiting},
    {CALL(handleAllyRequest(true, 8)), "alliance&mode=admin&edit=requests", "action=yes&id=8", waiting},
    {CALL(handleAllyRequest(false, 8)), "alliance&mode=admin&edit=requests", "action=no&id=8", waiting},
    {CALL(kickPlayer(8)), "alliance&mode=admin&edit=members", "action=kick&id=8", background},
    {CALL(promoteMemeber(8)), "alliance&mode=admin&edit=members&action=edit", "id=8&newrang=1", waiting},
    {CALL(demoteMemeber(8)), "alliance&mode=admin&edit=members&action=edit", "id=8&newrang=0", waiting},
    {CALL(transferAlliance(8)), "alliance&mode=admin&edit=transfer", "newleader=8", waiting},
    {CALL(upgradeAllianceName("n")), "alliance&mode=admin&edit=chname", "newname=n", waiting},
    {CALL(upgradeSlogan("s")), "alliance&mode=admin&edit=ally&t=1", "text=s", waiting},
    {CALL(upgradeAllyText("s")), "alliance&mode=admin&edit=ally&t=2", "text=s", waiting},
    {CALL(sendAllyMail("s", "t")), "alliance&mode=circular&action=send", "subject=s&text=t", waiting},
    {CALL(upgradeAllianceResearch(140)), "alliance&mode=research", "cmd=insert&tech=140", background},
    {CALL(cancelAllianceResearch(140)), "alliance&mode=research", "cmd=cancel&tech=140", background},
    {CALL(claimAllianceDailyRes()), "alliance&mode=claimDailyRes", "", waiting},
    {CALL(getBriefBattleLog(2)), "alliance&mode=battleLog", "group=2", waiting},
    {CALL(getSharedBattleLog()), "alliance&mode=intelligence", "group=1", waiting},
    {CALL(deleteSharedMail(3)), "alliance&mode=admin&edit=intelligence", "mid=3", waiting},
    {CALL(shareMailToAlly(3)), "alliance&mode=share", "mid=3", waiting},
    {CALL(getAllianceMsgBoard()), "alliance&mode=messageBoard&", "group=1", waiting},
    {CALL(sendAllianceBoardMsg("s", "t")), "messages&mode=send&type=300", "subject=s&text=t", waiting},
    {CALL(editAllianceBoardMsg(3, "s", "t")), "alliance&mode=messageBoard&action=2", "mid=3&subject=s&text=t", waiting},
    {CALL(deleteBoardMsg(3)), "alliance&mode=messageBoard&action=1", "mid=3", waiting},
    {CALL(getAllianceAllRelations()), "alliance&mode=relation", "", waiting},
    {CALL(searchAllianceWithRelation()), "alliance&mode=searchAlliance", "name=", waiting},
    {CALL(acceptAlliancePeace(4)), "alliance&mode=admin&edit=relation&status=4", "ally_id=4", waiting},
    {CALL(denyAlliancePeace(4)), "alliance&mode=admin&edit=relation&status=0", "ally_id=4", waiting},
    {CALL(deleteAmityAlliance(4)), "alliance&mode=admin&edit=relation&status=0", "ally_id=4", waiting},
    {CALL(deleteEnemyAlliance(4)), "alliance&mode=admin&edit=relation&status=0", "ally_id=4", waiting},
    {CALL(cancelRequestPeaceInSearchList(4)), "alliance&mode=admin&edit=relation&status=0", "ally_id=4", waiting},
    {CALL(unMarkWarInSearchList(4)), "alliance&mode=admin&edit=relation&status=0", "ally_id=4", waiting},
    {CALL(requestPeaceInSearchList(4)), "alliance&mode=admin&edit=relation&status=2", "ally_id=4", waiting},
    {CALL(markWarInSearchList(4)), "alliance&mode=admin&edit=relation&status=1", "ally_id=4", waiting},
    {CALL(getRanks(2, 8)), "statistics", "who=2&type=8", waiting},
    {CALL(getAchievement(8)), "match", "uid=8", waiting},
    {CALL(exitTournament()), "quitMatch", "", waiting},
    {CALL(changePreTournamentState(1)), "joinMatch", "match=1", waiting},

    {CALL(sendMail(8, "s", "t")), "messages&mode=send", "subject=s&text=t&id=8", waiting},
    {CALL(sendMail(8, std::nullopt, "t")), "messages&mode=send", "text=t&id=8", waiting},
    {CALL(fetchMoreMail(101, 1, 2, 3)), "messages&mode=getMessages2", "messcat=101&syspage=0&userpage=1&markedpage=2", waiting},
    {CALL(markAllMailRead(1)), "messages&mode=markAllMailRead", "messcat=1", waiting},
    {CALL(delMail()), "messages&mode=DelMessages2", "messcat=101", waiting},
    {CALL(delMailById(3)), "messages&mode=DelMessages2", "mail_id=3", waiting},
    {CALL(setMailStatus(3)), "messages&mode=setMessageState", "mail_id=3&status=0", background},
    {CALL(markMail(3, 1, "ab")), "messages&mode=markMessage", "mail_id=3&status=1&rid=ab", background},
    {CALL(loadBattleRoundsData("report.php?id=12")), "/report.php?id=12", "mode=1", waiting},
    {CALL(sendNormalTransRequest("t")), "translate", "text=t", background},
    {CALL(sendTransRequest(ChatKind::alliance, 3, 900, "t")), "translate", "ch=2&idx=3&text=t", background},
    {CALL(getChatMsg(9, ChatKind::world, -2)), "/chat/?chat_type=brisol&lastID=9&channelID=-2", "", background},
    {CALL(getChatMsg(9, ChatKind::alliance, 4)), "/chat/?chat_type=brisol_ally&channelID=4&lastID=9", "", background},
    {CALL(sendChatMsg(ChatKind::world, 9, 0, "t")), "/chat/?chat_type=brisol&channelID=0", "text=t&lastID=9", waiting},
    {CALL(sendChatMsg(ChatKind::alliance, 9, 4, "t")), "/chat/?chat_type=brisol_ally&channelID=4", "text=t&lastID=9", waiting},
    {CALL(updatePlanetName("Eden")), "editName", "planet_name=Eden", waiting},
    {CALL(updatePlayerName("Ann")), "editPlayerName", "player_name=Ann", waiting},
    {CALL(updatePlayerLang("de")), "setLang", "lang=de", waiting},
    {CALL(registerAccount("p w", "a@b")), "registerPlayerName", "pwd=p+w&email=a%40b&device_id=d1&device_name=UnknownDevice", waiting},
};
#undef CALL
// clang-format on

/// The table names an endpoint by its page, or after a "/" in full.
std::string urlOf(const Sender& sender) {
    // The base address ends in a slash, so the leading one is cut off: "/report.php?id=12" becomes
    // the base plus "report.php?id=12", while "news" becomes the base plus "game.php?page=news".
    const std::string& endpoint = sender.endpoint;
    return TestGame::gameUrl + (endpoint.starts_with("/") ? endpoint.substr(1) : "game.php?page=" + endpoint);
}

// Registration sends the device along. The fixed id appears in its row as device_id=d1, and the
// empty model has to come out as UnknownDevice.
Device namelessDevice() {
    Device device = Device::profile(DeviceShape::phone);
    device.id = "d1";
    device.model.clear();
    return device;
}

struct Senders : testing::Test, TestGame {
    // Stands for the repair list with a row picked. INSTANT_REPAIR takes its queue number from
    // here; a test can reset the row to act as if none were chosen.
    struct : IRepairShipView {
        std::optional<int> row = 61;
        std::optional<Id> optID() const override { return row; }
    } repairs;
    // Gives the ACS id that the row for ACS_SLOT expects, as that call is passed none.
    struct : IFleetRouteView {
        std::optional<Id> currentACSID() const override { return 62; }
    } routes;

    // The device goes to the base, which is built before the members and this body. The two views
    // exist by the time they are attached.
    Senders() : TestGame(namelessDevice()) {
        game.screens.repairShipView.attach(repairs);
        game.screens.fleetRouteView.attach(routes);
        // The id and the session become bsl_id=42 and sess_id=s1 in each form. The instant_id is
        // what the instant calls name as their building, element or tech.
        game.user.id = 42;
        game.user.sess_id = "s1";
        game.user.instant_id = 77;
    }
};

TEST_F(Senders, PostTheirFieldsAndTheSessionToTheirEndpoints) {
    for (const Sender& sender : senders) {
        SCOPED_TRACE(sender.endpoint + " " + sender.fields);
        requests.clear();
        sender.send(game.user);
        // This must come before the platform settles: the answer lifts the cursor, and afterwards
        // the two kinds of row would look alike.
        EXPECT_EQ(tools.isWaiting, sender.cursor == waiting);
        platform.settle();

        // Exactly one request is expected. The assertion ends the test otherwise, since the lines
        // below read the first entry.
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].url, urlOf(sender));
        // In a row without fields the joined text begins with "&"; the empty piece is dropped, so
        // such rows need no special case.
        EXPECT_EQ(fieldsOf(requests[0].body), fieldsOf(sender.fields + "&bsl_id=42&sess_id=s1"));
        EXPECT_FALSE(tools.isWaiting) << "an empty page must lift the cursor";
    }
}

TEST_F(Senders, ShowAnErrorAndReportNoSuccess) {
    // The condition skips two rows, markMail and the search for a player's name. The alliance
    // searches have "search" further on in their endpoint, so they are still checked.
    for (const Sender& sender : senders) {
        // These two answers are not checked for an error.
        if (sender.endpoint.ends_with("markMessage") || sender.endpoint.starts_with("search"))
            continue;
        SCOPED_TRACE(sender.endpoint + " " + sender.fields);
        // Notices and requests are emptied for each row, so that what the row before left behind
        // can't satisfy the checks.
        notices.shown.clear();
        requests.clear();
        exchange([&] { sender.send(game.user); }, R"({"status":"error","err_code":"9999","err_msg":"No."})");

        ASSERT_FALSE(notices.shown.empty());
        // The text shown has to be the message from the answer itself.
        EXPECT_EQ(notices.shown[0].text, "No.");
        // A second request would mean that the call went on, for instance by reloading, as if it
        // had succeeded. A toast would likewise announce a success.
        EXPECT_EQ(requests.size(), 1u);
        EXPECT_TRUE(tools.toasts.empty());
        EXPECT_FALSE(tools.isWaiting);
    }
}

TEST_F(Senders, KeepTheStateWhenAnAnswerHasTheWrongShape) {
    // These values are set so that damage shows: a handler that took over an unfit answer would
    // reset the amount or empty one of the lists.
    game.playerData.planetInfo.darkmatter = 120;
    game.playerData.holdItem = {{.id = 30}};
    game.playerData.buildings = {{.type_id = 21, .level = 1}};
    // The shapes go from no object at all, through an object without a result, to results that are
    // an empty list, a text and a list of mixed values. A status of "ok" alone must not make a
    // handler accept them.
    for (const char* answer :
         {"7", "[]", R"({"status":"ok"})", R"({"status":"ok","result":[]})",
          R"({"status":"ok","result":"x"})", R"({"status":"ok","result":[1,[],null]})"}) {
        for (const Sender& sender : senders) {
            SCOPED_TRACE(sender.endpoint + " answered " + answer);
            exchange([&] { sender.send(game.user); }, answer);
            // The state is shared by all rows and answers, so the first damage ends the test.
            // Going on would blame later rows for it, while the trace names the row and the answer
            // at fault.
            ASSERT_EQ(game.playerData.planetInfo.darkmatter, 120);
            ASSERT_EQ(game.playerData.holdItem.size(), 1u);
            ASSERT_EQ(game.playerData.buildings.size(), 1u);
            ASSERT_FALSE(tools.isWaiting);
        }
    }
}

TEST_F(Senders, SendNothingThatMakesNoSense) {
    // With no repair picked there is no queue to name, so the item isn't used.
    repairs.row.reset();
    game.user.useItemOutStore(30, 1, INSTANT_REPAIR, false);
    game.user.changeRadarStatus(2);
    // Neither an upgrade nor a degrade came before in this game, so there is no command to repeat.
    // The same call does send something in the table.
    game.user.instantBuilding2(4);
    // A report's address must not lead to another host, out of the folder or to a different page
    // of the game; the table shows one that is accepted.
    game.user.loadBattleRoundsData("http://elsewhere.test/report");
    game.user.loadBattleRoundsData("../admin.php");
    game.user.loadBattleRoundsData("game.php?page=items&mode=buy&id=5");
    game.playerData.isWaitingApply = true;
    game.user.sendAllyApply(4);
    // The application is still marked as waiting, so the second notice shows that membership is
    // checked before it.
    game.playerData.isNoAlliance = false;
    game.user.sendAllyApply(4);

    // Checked before settling as well: without a request no answer would come to lift a cursor
    // that was turned on.
    EXPECT_FALSE(tools.isWaiting);
    platform.settle();
    EXPECT_TRUE(requests.empty());
    // The two applications explain themselves; the six calls before them are refused silently.
    ASSERT_EQ(notices.shown.size(), 2u);
    EXPECT_EQ(notices.shown[0].text, game.lang.sentence_already_apply);
    EXPECT_EQ(notices.shown[1].text, game.lang.sentence_already_in_alliance);
}

} // namespace
} // namespace vantrel
