/*
 * Plays against a whole server through Client, from signatures, logins and the saved state to
 * orders, fleets, a complete tutorial and the page texts. Client asks for pages within its session
 * and reads JSON answers, and its clock is moved with wait, so twelve hours of play need no real
 * waiting. Tests of the saved state change the file under client.folder, call restart and log in
 * again before they ask for a page.
 */
#include <fstream>

#include <gtest/gtest.h>

#include "server/Client.h"
#include "support/FileSizeLimit.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

TEST(ServerAccess, OnlyTheExactSignatureAndACurrentClientPass) {
    Client client;
    // md5("http://host/vtl_sl.phpkey"), worked out apart from the server's own code.
    EXPECT_EQ(client.send({true, "http://host", "/vtl_sl.php",
                           "&verifyKey=7215a1c1097aff3ce7a257d5687518eb"})["lists"][0]["url"],
              "http://host/s1/");

    const Request good = client.signedRequest("game.php?page=buildings");
    EXPECT_EQ(client.send(good)["status"], "ok");
    // An extra x in the origin, the target or the body alone must break the signature. Position 5
    // needs at least five characters in each part.
    for (const auto part : {&Request::origin, &Request::target, &Request::body}) {
        Request altered = good;
        (altered.*part).insert(5, "x");
        EXPECT_EQ(client.send(altered)["status"], "error");
    }
    Request old = good;
    old.clientVersion = "122";
    EXPECT_EQ(client.send(old)["err_code"], 121);
}

TEST(ServerAccess, SignUpReplacesThePasswordWhichIsNeverStored) {
    Client client;
    EXPECT_EQ(client.logIn(client.guest["user"], "")["err_code"], 115);
    EXPECT_EQ(client.logIn("nobody", "x")["err_code"], 114);
    EXPECT_EQ(client.logIn("banned", "x")["status"], "banned_user");

    ASSERT_EQ(client.page("registerPlayerName&email=Ann%40example%2Eorg&pwd=open+sesame")["status"], "ok");
    ASSERT_EQ(client.page("editPlayerName&player_name=Ann")["status"], "ok");
    EXPECT_EQ(client.page("editPlayerName&player_name=lyra")["err_code"], 107);
    EXPECT_EQ(client.logIn("Ann", client.guest["pass"])["err_code"], 115);
    EXPECT_EQ(client.post("index.php?page=check&username=ann@example.org&password=" +
                          md5("open sesame"))["username"],
              "Ann");

    // Parsing proves that the file is whole JSON. Neither the hash the client sends nor the
    // session id may appear in it as it stands.
    const std::string saved = Answer::parse(std::ifstream(client.folder.path() + "/state.json")).dump();
    EXPECT_EQ(saved.find(md5("open sesame")), std::string::npos);
    EXPECT_EQ(saved.find(client.guest["ssid"].get<std::string>()), std::string::npos);
}

TEST(ServerAccess, ASessionEndsWithTheNextLoginAndWithLogout) {
    Client client;
    // Signed before the second login, so it carries the first session's id, which that login makes
    // void.
    const Request ofFirstSession = client.signedRequest("game.php?page=buildings");
    client.logInAgain();
    EXPECT_EQ(client.send(ofFirstSession)["err_code"], 111);
    EXPECT_EQ(client.page("logout")["status"], "ok");
    EXPECT_EQ(client.page("buildings")["err_code"], 111);
    client.session = "bsl_id=1001&sess_id=";
    EXPECT_EQ(client.page("buildings")["err_code"], 111);
}

TEST(ServerAccess, UnknownOperationsAndFilesAreErrors) {
    Client client(Scenario::veteran);
    for (const char* query :
         {"nothing", "statistics", "alliance&mode=nothing", "buildings&mode=x", "galaxy&mode=2"})
        EXPECT_EQ(client.page(query)["status"], "error") << query;
    EXPECT_EQ(client.get("/s1/pictures/speedup_quantum.png").status, 200);
    // A path that climbs out with two dots, a style sheet and a report.php query with no session
    // all look like missing files.
    for (const char* target :
         {"/s1/pictures/../../res/icon.png", "/s1/pictures/page.css", "/s1/report.php?id=103"})
        EXPECT_EQ(client.get(target).status, 404) << target;
}

TEST(ServerState, SurvivesARestartAndADamagedFileIsKept) {
    Client client(Scenario::veteran);
    // %FF is a byte that UTF-8 does not allow, while JSON text must be UTF-8, so saving and
    // loading the state have to cope with such a name.
    ASSERT_EQ(client.page("editName&planet_name=%22A%FF%22")["status"], "ok");
    client.page("buildings&mode=fleet&fmenge[204]=50");
    client.wait(30);
    const Answer before = client.page("buildings");
    client.restart();
    client.logInAgain();
    EXPECT_EQ(client.page("buildings"), before);

    const std::string path = client.folder.path() + "/state.json";
    // Both the state and its spare are cut short, so nothing is left to load and the account is
    // unknown afterwards. The differing sizes show which file was put aside under which name.
    std::filesystem::resize_file(path, 1000);
    std::filesystem::resize_file(path + ".spare", 500);
    client.restart();
    EXPECT_EQ(client.logInAgain()["err_code"], 114);
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged"), 1000);
    EXPECT_EQ(std::filesystem::file_size(path + ".damaged-2"), 500);
}

TEST(ServerState, AFileMayLackNewerFieldsButNotAnAccountsOwn) {
    Client client(Scenario::veteran);
    const std::string path = client.folder.path() + "/state.json";
    const auto restartWithout = [&](const std::string& record, const char* field) {
        Answer state = Answer::parse(std::ifstream(path));
        // A count of 1 proves that the file had the field; otherwise the test would pass without
        // testing anything.
        ASSERT_EQ(state[Answer::json_pointer(record)].erase(field), 1u);
        // The unnamed stream is closed at the end of this statement, so the file is complete
        // before the restart reads it.
        std::ofstream(path) << state;
        client.restart();
    };
    restartWithout("/s1/players/0", "repairSlots");
    restartWithout("/s1/players/0/planets/0", "radarOn");
    restartWithout("/s1/players/0/mail/0", "marked");
    restartWithout("/s1", "chat");
    EXPECT_FALSE(std::filesystem::exists(path + ".damaged"));
    EXPECT_EQ(client.logInAgain()["status"], "ok");

    // The account's salt and then the player list go missing from state.json, while the .spare
    // file is left alone, and the login must still work.
    restartWithout("/s1/players/0/account", "salt");
    EXPECT_EQ(client.logInAgain()["status"], "ok");
    restartWithout("/s1", "players");
    EXPECT_EQ(client.logInAgain()["status"], "ok");
}

TEST(ServerState, ASignUpThatCannotBeSavedIsUndone) {
    Client client;
    const Answer refused = [&] {
        // The limit lasts until the lambda returns, so just this request meets the full disk and
        // the later login can write again.
        const FileSizeLimit limit(100, FileSizeLimit::Then::diskIsFull);
        return client.page("registerPlayerName&email=ann%40example%2Eorg&pwd=sesame");
    }();
    EXPECT_EQ(refused["status"], "error");
    EXPECT_EQ(client.logInAgain()["status"], "ok");
}

TEST(ServerOrders, CostTakeTimeAndAreRefunded) {
    Client client;
    const Answer mine = client.block("buildInfo")["BuildInfoList"]["1"];
    // The checks compare metal to the unit, so no time may pass between these requests.
    const int stock = client.planet()["metal"];
    client.page("buildings&cmd=insert&building=1&index=5");
    EXPECT_EQ(client.planet()["metal"], stock - mine["costRessources"]["901"].get<int>());
    EXPECT_EQ(client.page("buildings&cmd=insert&building=4&index=5")["result"]["buildInfo"]["err_code"], 10);
    client.page("buildings&cmd=cancel&building=1");
    EXPECT_EQ(client.planet()["metal"], stock);

    client.page("buildings&cmd=insert&building=1&index=5");
    // One second short of elementTime the level is still 0, and the last second completes it.
    client.wait(mine["elementTime"].get<Time>() - 1);
    EXPECT_EQ(client.level(1), 0);
    client.wait(1);
    EXPECT_EQ(client.level(1), 1);
}

TEST(ServerOrders, DarkMatterAndItemsHurryThem) {
    Client client(Scenario::veteran);
    const int fighters = client.units(204);
    const Time each = client.block("shipInfo")["FleetList"]["204"]["elementTime"];
    client.page("buildings&mode=fleet&fmenge[204]=500");
    client.page("items&mod=2&type=3000101&num=1&target=3");
    // The item takes five minutes off the order, and the ships that fit in them are delivered at
    // once. The division drops a started ship: at 70 seconds each, 300 / 70 gives 4.
    EXPECT_EQ(client.units(204), fighters + 5 * minute / each);

    const int darkMatter = client.planet()["darkmatter"];
    // With dm=get the request names the price and buys nothing; the same request without it pays
    // and finishes the order.
    const int price = client.page(
        "buildings&mode=fleet&action=instant&dm=get&element=204")["result"]["shipInfo"]["dm"]["0"];
    client.page("buildings&mode=fleet&action=instant&element=204");
    EXPECT_EQ(client.units(204), fighters + 500);
    // No order is left to shorten, so the item is refused, and the balance has lost just the price
    // paid above.
    EXPECT_EQ(client.page("items&mod=5&type=3000101&target=3")["status"], "error");
    EXPECT_EQ(client.planet()["darkmatter"], darkMatter - price);

    client.page("buildings&cp=" + client.block("buildInfo")["Planets"][4]["id"].dump());
    // The refusal states in require_dm what the same order costs with instant=1.
    Answer refused = client.page("buildings&cmd=insert&building=1")["result"]["buildInfo"];
    EXPECT_EQ(refused["err_code"], 7);
    client.page("buildings&cmd=insert&building=1&instant=1");
    EXPECT_EQ(client.level(1), 10);
    EXPECT_EQ(client.planet()["darkmatter"], darkMatter - price - refused["require_dm"].get<int>());
}

TEST(ServerFleets, AnAttackIsFoughtReportedAndComesHome) {
    Client client(Scenario::veteran);
    EXPECT_EQ(client.fly(1, 2, "ship206=1")["err_code"], 215);
    EXPECT_EQ(client.fly(1, 4, "ship206=1")["err_code"], 213);
    EXPECT_EQ(client.fly(1, 9, "ship206=181")["err_code"], 208);

    Answer fleet = client.fly(1, 9, "ship206=30")["result"];
    EXPECT_EQ(client.units(206), 150);
    // The wait covers the way out and back, and the full 180 mean that no ship was lost.
    client.wait(fleet["backtime"]);
    EXPECT_EQ(client.units(206), 180);

    Answer report = Answer::parse(client.newestMail()["text"].get<std::string>());
    EXPECT_EQ(report["result"], "a");
    Answer rounds = client.post(report["url"])["result"]["Raport"]["rounds"];
    EXPECT_EQ(rounds.front()["attacker"][0]["ships"]["206"][0], 30);
    EXPECT_TRUE(rounds.back()["defender"][0]["ships"].empty());
    EXPECT_EQ(client.get("/s1/" + report["url"].get<std::string>() + "&" + client.session).status, 200);
}

TEST(ServerFleets, OneLongAbsenceEndsLikeManyShortOnes) {
    Client away(Scenario::veteran);
    Client present(Scenario::veteran);
    away.wait(12 * hour);
    for (int i = 0; i < 12; ++i) {
        present.wait(hour);
        // The answer is unused; asking makes the server bring the state up to date every hour,
        // where away does it all in its first request after twelve. Mails must match exactly, so
        // no outcome may depend on when somebody looks, while deuterium may differ by 1.
        present.planet();
    }
    EXPECT_TRUE(away.fleets().empty());
    EXPECT_EQ(away.block("mailInfo"), present.block("mailInfo"));
    EXPECT_NEAR(away.planet()["deuterium"].get<double>(), present.planet()["deuterium"].get<double>(), 1);
}

/// Plays as the arrows lead, waiting for each order and fleet, and never for resources.
struct ServerTutorial : testing::Test, Client {
    // A failed ASSERT leaves this method but not its caller, so the steps go on. The time comes as
    // an argument and is therefore read before the order is placed.
    void order(const std::string& query, const char* name, Time seconds) {
        ASSERT_EQ(page(query)["result"][name]["status"], "ok") << query;
        wait(seconds);
    }
    void build(int id) {
        const std::string key = std::to_string(id);
        order("buildings&cmd=insert&building=" + key, "buildInfo",
              block("buildInfo")["BuildInfoList"][key]["elementTime"]);
    }
    void research(int id) {
        const std::string key = std::to_string(id);
        order("buildings&mode=research&cmd=insert&tech=" + key, "researchInfo",
              block("researchInfo")["ResearchList"][key]["elementTime"]);
    }
    void make(int id) {
        const std::string key = std::to_string(id);
        order("buildings&mode=fleet&fmenge[" + key + "]=1", "shipInfo",
              block("shipInfo")["FleetList"][key]["elementTime"]);
    }
    void journey(int mission, int position, const std::string& rest) {
        Answer sent = fly(mission, position, rest);
        ASSERT_EQ(sent["status"], "ok") << sent;
        wait(sent["result"]["backtime"]);
    }
    Answer confirm(int task) {
        return page("buildings&mode=task&cmd=confirm&taskid=" + std::to_string(task));
    }
};

TEST_F(ServerTutorial, CanBeFinishedInMinutes) {
    // The step at index i belongs to task i + 1. The comma runs the orders from left to right,
    // each waiting for the one before.
    const std::function<void()> steps[] = {
        [] {},
        [&] { build(2), build(1); },
        [&] { build(1); },
        [&] { build(4), build(4); },
        [&] { build(3); },
        [&] { page("items&mod=2&type=3000001&num=1"); },
        [&] { build(14), build(14), build(21), make(401); },
        [&] { build(2), build(4); },
        [&] { page("editName&planet_name=Eden"); },
        [] {},
        [&] { build(31), build(31), research(113), research(115), make(204); },
        [&] { journey(6, 10, "ship210=1"); },
        [&] { build(31), research(124), journey(15, 8, "ship202=1"); },
        [&] { research(124), journey(7, 5, "ship208=1"); },
        [&] { journey(3, 5, "ship202=1&metal=100"); },
        [&] { journey(4, 5, "ship202=1"); },
        [&] { journey(1, 10, "ship204=13&ship206=2"); },
        [&] { journey(8, 3, "ship209=1&type=2"); },
    };
    const Time start = now;
    for (int task = 1; const auto& step : steps) {
        // Before its step a task must not be confirmable, which shows that the step fulfils it.
        // Tasks 1 and 10 have empty steps and can be confirmed straight away, so they are left
        // out.
        if (task != 1 && task != 10) {
            EXPECT_EQ(confirm(task)["status"], "error") << "task " << task;
        }
        step();
        ASSERT_EQ(confirm(task)["status"], "ok") << "task " << task;
        ++task;
    }
    EXPECT_EQ(block("taskInfo")["next_id"], 255);
    journey(1, 9, "ship204=10&ship206=2");
    EXPECT_EQ(Answer::parse(newestMail()["text"].get<std::string>())["result"], "a");
    EXPECT_LT(now - start, 12 * minute);
}

TEST(ServerTexts, APageComesInTheLanguageAskedFor) {
    Client client;
    // zh-CN and zh-TW lead to different scripts, pl is not offered and gives way to fr, and an
    // empty header brings English.
    for (const auto& [header, word] : {std::pair{"ru", "Форум"},
                                       {"zh-CN,en;q=0.8", "论坛"},
                                       {"zh-TW", "論壇"},
                                       {"pl-PL, fr;q=0.7, en;q=0.3", "commandants"},
                                       {"", "Commanders"}})
        EXPECT_NE(client.get("/forum/index.php", header).body.find(word), std::string::npos) << header;
    // The language in the file name beats the header.
    EXPECT_NE(client.get("/s1/faq_de.html", "ru").body.find("Handbuch"), std::string::npos);
}

TEST(ServerTexts, EveryLanguageHasEveryText) {
    const auto table = [](std::string_view code) {
        return Answer::parse(std::ifstream(VANTREL_SERVER_ASSETS "/texts/" + std::string(code) + ".json"));
    };
    // The items() view refers into the object it is called on, so the table needs a name that
    // outlives the loop.
    const Answer english = table("en");
    for (const std::string_view code : languages) {
        const Answer translated = table(code);
        for (const auto& [key, text] : english.items())
            EXPECT_TRUE(translated.contains(key)) << code << " " << key;
    }
}

} // namespace

} // namespace vantrel::server
