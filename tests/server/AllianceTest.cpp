/*
 * Sends alliance requests to the server as a client would and compares its JSON answers.
 * AllianceClient wraps the requests, and two fixtures add the scenarios: a newcomer without an
 * alliance, and a veteran who leads one of four members. The requests of a test build on one
 * another in one game, so their order matters. Time passes through wait(), which lets research
 * end, fleets arrive and residents act.
 */
#include <algorithm>
#include <array>
#include <fstream>

#include <gtest/gtest.h>

#include "server/Client.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

constexpr int starwardens = 7;

// Holds no test state beyond that of Client and is no gtest fixture itself, so that both scenarios
// can share it. The helpers from result() to members() send a new request on every call; to
// compare fields of one moment, keep one answer and read them from it.
struct AllianceClient : Client {
    using Client::Client;

    // The query is appended to the page's name and therefore starts with an ampersand.
    Answer alliance(const std::string& query = "") { return page("alliance" + query); }
    /// The result of an alliance request that must succeed.
    Answer result(const std::string& query = "") {
        const Answer answer = alliance(query);
        // An EXPECT, since gtest's ASSERT works only in functions that return void. The test goes
        // on, and the query in the message tells which request failed.
        EXPECT_EQ(answer["status"], "ok") << query << ' ' << answer;
        // A successful answer may lack a result. value() then gives null, whereas [] on a const
        // object requires the key to exist.
        return answer.value("result", Answer());
    }
    Answer info() { return result()["info"]; }
    Answer record() { return info()["ally_info"]; }
    Answer members() { return info()["Memberlist"]; }
    // Gives back the whole answer, because err_code and err_msg stand beside the status and not in
    // a result.
    Answer refused(const std::string& query) {
        const Answer answer = alliance(query);
        EXPECT_EQ(answer["status"], "error") << query << ' ' << answer;
        return answer;
    }
    Answer home() { return planet(); }
    int id() const { return guest["bsl_id"]; }
};

/// A newcomer, who has no alliance yet.
struct ServerAllianceNewcomer : testing::Test, AllianceClient {};

/// The veteran, who leads the Starwardens with Lyra as senator, Volkov and Xinghe.
struct ServerAllianceLeader : testing::Test, AllianceClient {
    ServerAllianceLeader() : AllianceClient(Scenario::veteran) {}
};

// Finds the first entry whose field has the value and returns a copy, or null if there is none.
// The copy matters because callers pass parts of temporary answers. The entries are const here, so
// each one looked at must have the field.
Answer named(const Answer& list, const std::string& field, const Answer& value) {
    const auto found = std::ranges::find_if(list, [&](const Answer& entry) { return entry[field] == value; });
    return found == list.end() ? Answer() : *found;
}

// Follows a newcomer through the states of the alliance page: ally_not_created, apply_wait while
// an application is open, ally_not_created again after the cancel, and ally_shows once the
// alliance is founded.
TEST_F(ServerAllianceNewcomer, SearchesAppliesCancelsAndFoundsAnAlliance) {
    const Answer none = result();
    // Having no alliance is not an error: the status is ok, and the code tells the state.
    EXPECT_EQ(none["code"], "ally_not_created");
    EXPECT_EQ(none["cost"], 500);

    const Answer all = result("&mode=search&searchtext=")["info"]["results"];
    ASSERT_GE(all.size(), 8u);
    for (std::size_t i = 1; i < all.size(); ++i)
        EXPECT_GE(all[i - 1]["points"], all[i]["points"]) << "ranked by points";
    EXPECT_EQ(all[0]["rank"], 1);
    const Answer stars = result("&mode=search&searchtext=STAR")["info"]["results"];
    ASSERT_EQ(stars.size(), 2u) << "Starwardens and Starfall, in any letter case";
    EXPECT_EQ(named(stars, "id", starwardens)["slogan"], "Hold the line, light the way.");
    EXPECT_EQ(refused("&mode=search&searchtext=zzz")["err_code"], 70);

    const Answer applied = result("&mode=apply&action=send&allyid=7");
    EXPECT_EQ(applied["code"], "ally_apply_send");
    EXPECT_EQ(applied["info"]["ally_info"]["name"], "Starwardens");
    EXPECT_EQ(result()["code"], "apply_wait");
    EXPECT_EQ(refused("&mode=apply&action=send&allyid=10")["status"], "error") << "one application at a time";
    EXPECT_EQ(result("&bcancel=1")["code"], "apply_cancel");
    EXPECT_EQ(result()["code"], "ally_not_created");

    // No wait() comes between the two looks at the stock, so the difference is the cost alone, the
    // 500 announced at the start.
    const Stock before{home()["metal"], home()["crystal"], home()["deuterium"]};
    EXPECT_EQ(result("&mode=make&action=send&aname=Nova%20Guard&atag=Nova%20Guard&aslogan=")["code"],
              "ally_created");
    EXPECT_EQ(home()["metal"], before.metal - 500);
    EXPECT_EQ(home()["deuterium"], before.deuterium - 500);
    const Answer shown = result();
    ASSERT_EQ(shown["code"], "ally_shows");
    // The rank comes as a text; JSON does not count "1" and 1 as equal, so the quotes belong to
    // what is checked.
    EXPECT_EQ(shown["info"]["iamowner"], "1");
    EXPECT_EQ(shown["info"]["ally_info"]["name"], "Nova Guard");
    EXPECT_EQ(shown["info"]["ally_info"]["tag"], "Nova Guard");
    EXPECT_EQ(shown["info"]["ally_info"]["slogan"], "");
    // The outer braces make a list of one object. Comparing it whole also catches a missing or an
    // additional field, and the points, again, are a text.
    EXPECT_EQ(shown["info"]["Memberlist"], (Answer{{{"galaxy", 1},
                                                    {"system", 12},
                                                    {"planet", 3},
                                                    {"id", id()},
                                                    {"username", guest["user"]},
                                                    {"last_online", 0},
                                                    {"role", "owner"},
                                                    {"points", "2000"}}}));
    EXPECT_EQ(refused("&mode=make&action=send&aname=Another")["status"], "error") << "already in one";

    // Residents without an alliance apply to the new one within minutes.
    wait(3 * minute);
    EXPECT_EQ(info()["Requests"].size(), 1u);
    EXPECT_EQ(page("buildings")["result"]["buildInfo"]["result"]["join_alliance_request"], 1);
}

// Walks through the refusals and then shows that the limits themselves are allowed. The slogan of
// the last request is 99 letters, a line break, which is one byte once decoded, and 100 letters:
// exactly 200 bytes.
TEST_F(ServerAllianceNewcomer, RefusesBadNamesSlogansAndApplications) {
    struct Case {
        const char* query;
        int code;
    };
    // The code tells the reason: 77 for a name of blanks, 78 for a bad length or forbidden
    // characters, 79 for a name taken in whatever letter case, 80 for an id that no alliance has.
    // "Nova" with a bad slogan gets 1, so its four letters are enough for a name.
    const Case cases[] = {
        {"&mode=make&action=send&aname=%20%20&aslogan=", 77},
        {"&mode=make&action=send&aname=Ab&aslogan=", 78},
        {"&mode=make&action=send&aname=abcdefghijklmnopqrstu&aslogan=", 78}, // 21 bytes
        {"&mode=make&action=send&aname=%E6%98%9F%E6%98%9F%E6%98%9F%E6%98%9F%E6%98%9F%E6%98%9F%E6%98%9F",
         78}, // seven characters of three bytes each
        {"&mode=make&action=send&aname=%3Cb%3Ebold", 78},
        {"&mode=make&action=send&aname=Nova%00Guard", 78},
        {"&mode=make&action=send&aname=%01%02%03%04", 78},
        {"&mode=make&action=send&aname=%E2%80%AEdrauG", 78},  // turns the text right to left
        {"&mode=make&action=send&aname=Nova%C2%85Guard", 78}, // the next line of the C1 controls
        {"&mode=make&action=send&aname=Nova&aslogan=Join%E2%80%AEsu", 1},
        {"&mode=make&action=send&aname=starwardens", 79},
        {"&mode=apply&action=send&allyid=8", 82},
        {"&mode=apply&action=send&allyid=99", 80},
        {"&mode=exit&action=send", 1},
        {"&mode=claimDailyRes", 1},
    };
    // The cases share one player, so a request that slipped through would also change the answers
    // to those after it.
    for (const Case& one : cases)
        EXPECT_EQ(refused(one.query)["err_code"], one.code) << one.query;
    EXPECT_EQ(refused("&mode=make&action=send&aname=Longwinded&aslogan=" + std::string(201, 'x'))["err_msg"],
              "A slogan may be at most 200 bytes long.");
    // Applying to a full alliance is answered with ok and a code of its own, so result() is right
    // here, not refused().
    EXPECT_EQ(result("&mode=apply&action=send&allyid=9")["code"], "ally_apply_full");
    EXPECT_EQ(result()["code"], "ally_not_created") << "a full alliance keeps no application";

    // Exactly 20 bytes and 200 bytes of slogan pass, and a slogan may break lines.
    EXPECT_EQ(result("&mode=make&action=send&aname=abcdefghijklmnopqrst&aslogan=" + std::string(99, 'x') +
                     "%0A" + std::string(100, 'x'))["code"],
              "ally_created");
}

// The applicant is taken in more than one and at most two minutes after applying. In the
// newcomer's game Lyra owns the alliance and Volkov is senator; in the veteran's game they rank
// lower.
TEST_F(ServerAllianceNewcomer, AnOpenAllianceTakesTheApplicantInAFewMinutes) {
    ASSERT_EQ(result("&mode=apply&action=send&allyid=7")["code"], "ally_apply_send");
    wait(60);
    EXPECT_EQ(result()["code"], "apply_wait");
    wait(60);
    const Answer joined = result();
    ASSERT_EQ(joined["code"], "ally_shows");
    EXPECT_EQ(joined["info"]["iamowner"], "0");
    EXPECT_EQ(joined["info"]["ally_info"]["owner"], "Lyra");
    EXPECT_EQ(joined["info"]["Requests"], Answer::array()) << "a plain member sees no applications";
    const Answer list = joined["info"]["Memberlist"];
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list.back()["id"], id()) << "members keep the order in which they joined";
    EXPECT_EQ(named(list, "username", "Volkov")["role"], "senator");
    EXPECT_EQ(newestMail()["subject"], "Welcome to Starwardens");

    // A plain member may quit, and is refused whatever the owner and senators do.
    struct Case {
        const char* query;
        int code;
    };
    // The pages for dismissing, members, handing over and applications refuse a plain member with
    // a code of their own, 74, 72, 75 and 73; the remaining ones share 101. None of the requests
    // may take effect, or the quitting below would start from another state.
    const Case cases[] = {
        {"&mode=admin&edit=exit", 74},
        {"&mode=admin&edit=members&action=kick&id=107", 72},
        {"&mode=admin&edit=members&action=edit&id=107&newrang=1", 72},
        {"&mode=admin&edit=transfer&newleader=107", 75},
        {"&mode=admin&edit=requests&action=yes&id=112", 73},
        {"&mode=admin&edit=relation&status=1&ally_id=12", 101},
        {"&mode=admin&edit=ally&t=1&text=mine", 101},
        {"&mode=admin&edit=chname&newname=Mine", 101},
        {"&mode=research&cmd=insert&tech=140", 101},
    };
    for (const Case& one : cases)
        EXPECT_EQ(refused(one.query)["err_code"], one.code) << one.query;
    EXPECT_EQ(result("&mode=exit&action=send")["code"], "ally_quit");
    EXPECT_EQ(result()["code"], "ally_not_created");
}

TEST_F(ServerAllianceLeader, HomeShowsTheAllianceItsMembersAndStorage) {
    const Answer shown = info();
    const Answer alliance = shown["ally_info"];
    EXPECT_EQ(alliance["name"], "Starwardens");
    EXPECT_EQ(alliance["tag"], "SW");
    EXPECT_EQ(alliance["slogan"], "Hold the line, light the way.");
    EXPECT_EQ(alliance["level"], 4);
    EXPECT_EQ(alliance["is_max_level"], false);
    EXPECT_EQ(alliance["upgrade_need"], 16'000);
    EXPECT_EQ(alliance["members"], shown["Memberlist"].size()) << "the count is of the members listed";
    EXPECT_EQ(alliance["max_member"], 30);

    // Name and rank go into one text each, so that a single comparison covers the order, the ranks
    // and the number of members.
    std::vector<std::string> roles;
    for (const Answer& member : shown["Memberlist"])
        roles.push_back(member["username"].get<std::string>() + " " + member["role"].get<std::string>());
    const std::string me = guest["user"];
    EXPECT_EQ(roles,
              (std::vector<std::string>{me + " owner", "Lyra senator", "Volkov member", "Xinghe member"}));
    EXPECT_EQ(alliance["owner"], me);
    EXPECT_EQ(shown["iamowner"], "1");
    EXPECT_EQ(named(shown["Memberlist"], "username", "Xinghe")["last_online"], 5);
    EXPECT_EQ(named(shown["Memberlist"], "username", "Lyra")["galaxy"], 1);
    EXPECT_EQ(named(shown["Memberlist"], "username", "Lyra")["planet"], 4)
        << "her home in the player's system";
    EXPECT_EQ(shown["Requests"].size(), 2u);

    const Answer storage = alliance["resInfo"];
    EXPECT_EQ(storage["metal"], 96'000);
    EXPECT_EQ(storage["metal_max"], 500'000) << "logistics at level 3";
    // 1200 * 1.5 * 4 is 7200, the amount that one hour adds in the storage test.
    EXPECT_EQ(storage["metal_perhour"], 1200 * 1.5 * 4);
    // The share is a quarter of the stock, 24,000 here, and it can be claimed at once: the flag is
    // 1 and the time left is 0.
    EXPECT_EQ(storage["claim_metal"], 96'000 / 4);
    EXPECT_EQ(storage["enable_claim"], 1);
    EXPECT_EQ(storage["claim_lefttime"], 0);
    // An ASSERT, as the entries 0 and 2 are read next.
    ASSERT_EQ(storage["log"].size(), 3u);
    EXPECT_NE(storage["log"][0].get<std::string>().find("Lyra deposited 20000 metal"), std::string::npos)
        << "newest first";
    EXPECT_NE(storage["log"][2].get<std::string>().find("Crystal Harvesting reached level 2."),
              std::string::npos);

    const Answer research = alliance["researchInfo"]["result"];
    EXPECT_EQ(research["ResearchList"].size(), 15u);
    EXPECT_EQ(research["Queue"].size(), 1u);

    // The buildings page repeats what awaits the leader: the 2 applications listed above, 1
    // alliance asking to be an ally, and 2 battles not yet looked at in the log.
    const Answer alerts = page("buildings")["result"]["buildInfo"]["result"];
    EXPECT_EQ(alerts["join_alliance_request"], 2);
    EXPECT_EQ(alerts["allies_apply_num"], 1);
    EXPECT_EQ(alerts["ally_new_log"], 2);
}

// Takes one storage through an hour's income, a claim, the wait for the next claim and, in the
// end, its capacity.
TEST_F(ServerAllianceLeader, TheStorageFillsByTheHourAndIsClaimedOnceADay) {
    const Answer storage = record()["resInfo"];
    wait(hour);
    EXPECT_EQ(record()["resInfo"]["metal"],
              storage["metal"].get<double>() + storage["metal_perhour"].get<double>());
    // Read right before the claim, so that the hour of the planet's own production is not mistaken
    // for part of the share.
    const double metal = home()["metal"];
    const Answer claimed = result("&mode=claimDailyRes");
    // The stock of 96,000 has grown by 7200, and a quarter of 103,200 is 25,800. The same amount
    // must arrive on the planet, as checked below.
    EXPECT_EQ(claimed["claimed"]["901"], (96'000 + 7200) / 4);
    EXPECT_EQ(claimed["enable_claim"], 0);
    EXPECT_GT(claimed["claim_lefttime"], 0);
    EXPECT_LE(claimed["claim_lefttime"], day);
    EXPECT_EQ(home()["metal"], metal + (96'000 + 7200) / 4) << "into the main planet";
    EXPECT_EQ(record()["resInfo"]["claim_metal"], 0);
    EXPECT_EQ(refused("&mode=claimDailyRes")["err_msg"], "You have already claimed your share today.");
    // Waiting exactly as long as the answer said must be enough to claim again.
    wait(claimed["claim_lefttime"]);
    EXPECT_EQ(record()["resInfo"]["enable_claim"], 1);

    // Credit comes with every member's hour, however often the player looks.
    const int credit = record()["credit"];
    // Sixty looks, a minute apart, make one hour. The 80 credits of an hour are less than two per
    // look, so rounding at each look would show in the sum.
    for (int n = 0; n < 60; ++n) {
        wait(minute);
        post("chat/?chat_type=brisol&channelID=0&lastID=0");
    }
    EXPECT_EQ(record()["credit"], credit + 4 * 20);

    // It never fills beyond its capacity.
    wait(4 * day);
    logInAgain();
    // At 7200 an hour, four days would bring 691,200, well above the 500,000 that fit.
    const Answer full = record()["resInfo"];
    EXPECT_EQ(full["metal"], full["metal_max"]);
}

TEST_F(ServerAllianceLeader, TheOwnerAnswersApplicationsAndManagesRanks) {
    EXPECT_EQ(result("&mode=admin&edit=requests&action=yes&id=112")["code"], "ally_accept");
    EXPECT_EQ(result("&mode=admin&edit=requests&action=no&id=102")["code"], "ally_reject");
    // The rejected application is gone, so it can no longer be accepted.
    EXPECT_EQ(refused("&mode=admin&edit=requests&action=yes&id=102")["status"], "error");
    // With nobody waiting the page gives an empty list, not null.
    EXPECT_EQ(info()["Requests"], Answer::array());
    EXPECT_EQ(members().back()["username"], "Nomad");

    // The new rank is 1 for a senator and 0 for a plain member.
    EXPECT_EQ(result("&mode=admin&edit=members&action=edit&id=106&newrang=1")["code"], "ally_shows");
    EXPECT_EQ(named(members(), "id", 106)["role"], "senator");
    result("&mode=admin&edit=members&action=edit&id=106&newrang=0");
    EXPECT_EQ(named(members(), "id", 106)["role"], "member");
    EXPECT_EQ(result("&mode=admin&edit=members&action=kick&id=112")["code"], "ally_shows");
    EXPECT_TRUE(named(members(), "id", 112).is_null());
    EXPECT_EQ(refused("&mode=admin&edit=members&action=kick&id=" + std::to_string(id()))["status"], "error");
    // An owner cannot simply quit. The same request succeeds at the end of this test, after the
    // alliance has been handed over.
    EXPECT_EQ(refused("&mode=exit&action=send")["err_code"], 81);

    // Handing over leaves the player a senator, who may expel members but not the new owner.
    const Answer handed = result("&mode=admin&edit=transfer&newleader=103");
    EXPECT_EQ(handed["code"], "ally_shows");
    // The third value of this field: "0" is a plain member, "1" the owner and "2" a senator.
    EXPECT_EQ(handed["info"]["iamowner"], "2");
    EXPECT_EQ(handed["info"]["ally_info"]["owner"], "Lyra");
    EXPECT_EQ(refused("&mode=admin&edit=members&action=kick&id=103")["err_code"], 72);
    EXPECT_EQ(refused("&mode=admin&edit=exit")["err_code"], 74);
    // Nomad came and was expelled again, so the list is back at four; without player 107 it has
    // three.
    EXPECT_EQ(result("&mode=admin&edit=members&action=kick&id=107")["info"]["Memberlist"].size(), 3u);
    EXPECT_EQ(result("&mode=exit&action=send")["code"], "ally_quit");
}

TEST_F(ServerAllianceLeader, RenamesAndEditsTheSloganAndTheInternalText) {
    const Answer renamed = result("&mode=admin&edit=chname&newname=Star%20Wardens");
    EXPECT_EQ(renamed["code"], "change_name_succ");
    // The answer gives the dark matter left after paying 100 for the new name.
    EXPECT_EQ(renamed["darkmatter"], 8400 - 100);
    EXPECT_EQ(renamed["info"]["ally_info"]["name"], "Star Wardens");
    // Renaming leaves the tag alone.
    EXPECT_EQ(renamed["info"]["ally_info"]["tag"], "SW");
    EXPECT_EQ(refused("&mode=admin&edit=chname&newname=Crimson%20tide")["err_code"], 79);
    EXPECT_EQ(refused("&mode=admin&edit=chname&newname=ab")["err_code"], 78);
    // A zero byte, an override of the writing direction, a tab and a space of no width, still in
    // percent form. The %00 is decoded by the server, so it does not end the C string here.
    for (const char* name : {"Star%00Wardens", "%E2%80%AEsnedraW", "Star%09Wardens", "Star%E2%80%8BWardens"})
        EXPECT_EQ(refused(std::string("&mode=admin&edit=chname&newname=") + name)["err_code"], 78) << name;

    // With t=1 the text becomes the slogan, with t=2 the internal text. The limit is the one for
    // founding: 200 bytes pass and 201 do not.
    EXPECT_EQ(result("&mode=admin&edit=ally&t=1&text=" + std::string(200, 's'))["code"],
              "ally_slogan_changed");
    EXPECT_EQ(refused("&mode=admin&edit=ally&t=1&text=" + std::string(201, 's'))["status"], "error");
    EXPECT_EQ(refused("&mode=admin&edit=ally&t=2&text=Meet%E2%80%AE")["err_code"], 1);
    result("&mode=admin&edit=ally&t=2&text=Meet%20at%2020%3A00");
    // The refused slogan of 201 bytes has left the earlier one in place.
    EXPECT_EQ(record()["slogan"], std::string(200, 's'));
    EXPECT_EQ(record()["ally_text"], "Meet at 20:00");
    result("&mode=admin&edit=ally&t=1&text=");
    EXPECT_EQ(record()["slogan"], "") << "a slogan may be emptied";
}

// The parameter group is the number of the page. The log holds 14 battles, 10 on the first page
// and 4 on the second.
TEST_F(ServerAllianceLeader, PagesTheBattleLogAndSharesReports) {
    const Answer first = result("&mode=battleLog");
    EXPECT_EQ(first["total_page"], 2);
    EXPECT_EQ(first["per_page"], 10);
    EXPECT_EQ(first["current_page"], 1);
    EXPECT_EQ(first["list"].size(), 10u);
    // The newest: Zarya of the Crimson Tide attacked Volkov at his home.
    EXPECT_EQ(first["list"][0]["attacker_name"], "Zarya");
    EXPECT_EQ(first["list"][0]["defender_name"], "Volkov");
    EXPECT_EQ(first["list"][0]["ally_role"], 0);
    EXPECT_EQ(result("&mode=battleLog&group=2")["list"].size(), 4u);
    EXPECT_EQ(result("&mode=battleLog&group=9")["current_page"], 2) << "a page past the end is the last";
    // Opening the log has marked its entries as seen; before, the leader's alert stood at 2.
    EXPECT_EQ(page("buildings")["result"]["buildInfo"]["result"]["ally_new_log"], 0) << "seen";

    const Answer seeded = result("&mode=intelligence");
    ASSERT_EQ(seeded["list"].size(), 3u);
    EXPECT_EQ(seeded["list"][0]["name"], "Xinghe");
    EXPECT_EQ(seeded["list"][1]["type"], 0);
    EXPECT_TRUE(seeded["list"][1]["spy_data"].contains("resource"));

    // The newest mail is the great battle, which stays listed after the mail itself is deleted.
    const Answer mail = newestMail();
    ASSERT_EQ(mail["type"], 4);
    // The request succeeds without a result, which result() hands on as null. The next line shares
    // the same mail again: that is no error either, but it must not add a second entry.
    ASSERT_EQ(result("&mode=share&mid=" + mail["id"].dump()), nullptr);
    result("&mode=share&mid=" + mail["id"].dump());
    ASSERT_EQ(page("messages&mode=DelMessages2&mail_id=" + mail["id"].dump())["status"], "ok");
    // The 3 seeded reports and the shared one, which comes first as the newest.
    const Answer shared = result("&mode=intelligence")["list"];
    ASSERT_EQ(shared.size(), 4u) << "shared once";
    const Answer entry = shared[0];
    EXPECT_EQ(entry["type"], 1) << "not the mail's own type";
    EXPECT_EQ(entry["bsl_id"], id());
    EXPECT_EQ(entry["planet"], 6);
    // The detail is JSON packed in a text field, so it has to be parsed a second time.
    const Answer detail = Answer::parse(entry["mail_detail"].get<std::string>());
    EXPECT_EQ(detail["attacker"]["name"], guest["user"]);
    const std::string url = detail["url"];
    // The link carries the id of the shared entry, not of the mail, which is deleted by now. With
    // shared=1 the report opens all the same, both as data and as a page.
    EXPECT_EQ(url, "report.php?id=" + entry["id"].dump() + "&shared=1");
    const Answer rounds = post(url + "&mode=1");
    EXPECT_EQ(rounds["status"], "ok");
    EXPECT_GT(rounds["result"]["Raport"]["round_num"], 1);
    EXPECT_EQ(get("/s1/" + url + "&" + session).status, 200);

    // Removal also goes by the id of the entry, and a second removal finds nothing.
    result("&mode=admin&edit=intelligence&mid=" + entry["id"].dump());
    EXPECT_EQ(result("&mode=intelligence")["list"].size(), 3u);
    EXPECT_EQ(alliance("&mode=admin&edit=intelligence&mid=" + entry["id"].dump())["status"], "error");
}

TEST_F(ServerAllianceLeader, TitlesAndLettersOfPlayersShowAsWritten) {
    // Control characters, marks and overrides of the writing direction, an invisible space, a byte order
    // mark.
    const std::string hidden[] = {"%00",       "%07",       "%1B",       "%7F",      "%C2%9B",
                                  "%E2%80%AE", "%E2%81%A6", "%E2%80%8B", "%EF%BB%BF"};
    const auto sent = [this](const std::string& query) { return page(query)["status"] == "ok"; };
    // Sends the same words in four ways and tells which were accepted, in this order: a letter to
    // a player, a note on the board, a circular, a line of chat. The chat takes no subject.
    const auto writes = [&](const std::string& subject, const std::string& text) {
        return std::array{sent("messages&mode=send&id=103&subject=" + subject + "&text=" + text),
                          sent("messages&mode=send&type=300&subject=" + subject + "&text=" + text),
                          sent("alliance&mode=circular&subject=" + subject + "&text=" + text),
                          post("chat/?chat_type=brisol&channelID=0&lastID=0&text=" + text)["status"] == "ok"};
    };
    // A bad subject therefore stops the first three and lets the chat through, while a bad text
    // stops all four. Within the text the character stands between letters, where trimming the
    // ends could not remove it.
    for (const std::string& bad : hidden) {
        EXPECT_FALSE(sent("editName&planet_name=Eden" + bad)) << bad;
        EXPECT_EQ(writes("Plan" + bad, "Go"), (std::array{false, false, false, true})) << bad;
        EXPECT_EQ(writes("Plan", "G" + bad + "o"), (std::array{false, false, false, false})) << bad;
    }
    EXPECT_EQ(page("messages&mode=send&id=103&subject=Plan%E2%80%AE&text=Go")["err_msg"],
              "The text holds control or invisible characters.");
    // A letter breaks its lines; a title does not.
    EXPECT_EQ(writes("Plan", "Go%0D%0Anow%09or%0Anever"), (std::array{true, true, true, true}));
    EXPECT_EQ(writes("Plan%0AB", "Go"), (std::array{false, false, false, true}));
    // What is refused is hidden characters, not foreign ones: Chinese and accented letters pass in
    // a planet's name.
    EXPECT_TRUE(sent("editName&planet_name=%E6%98%9F%20Eden%20%C3%A9"));
}

TEST_F(ServerAllianceLeader, NotesAreWrittenEditedAndDeletedOverPages) {
    const Answer board = result("&mode=messageBoard&");
    EXPECT_EQ(board["total_page"], 1);
    ASSERT_EQ(board["list"].size(), 8u);
    EXPECT_EQ(board["list"][0]["subject"], "Crimson Tide spotted")
        << "residents' notes in the reader's language";
    EXPECT_EQ(board["list"][0]["name"], "Volkov");

    // Three more notes make 11, one more than a page holds. The newest comes first, so "Plan 2"
    // leads the list.
    for (int n = 0; n < 3; ++n)
        ASSERT_EQ(
            page("messages&mode=send&type=300&subject=Plan%20" + std::to_string(n) + "&text=Go")["status"],
            "ok");
    const Answer two = result("&mode=messageBoard&group=1");
    EXPECT_EQ(two["total_page"], 2);
    const Answer own = two["list"][0];
    EXPECT_EQ(own["subject"], "Plan 2");
    EXPECT_EQ(own["bsl_id"], id());
    EXPECT_EQ(own["name"], guest["user"]);

    // With action=2 a note is edited, with action=1 deleted.
    result("&mode=messageBoard&action=2&mid=" + own["id"].dump() + "&subject=Plan%20B&text=Wait");
    EXPECT_EQ(result("&mode=messageBoard")["list"][0]["text"], "Wait");
    // The first three places are taken by the player's own notes, so this is the newest one of a
    // resident.
    const Answer resident = two["list"][3];
    EXPECT_EQ(refused("&mode=messageBoard&action=2&mid=" + resident["id"].dump() + "&text=x")["err_msg"],
              "Only its writer can edit a note.");
    EXPECT_EQ(refused("&mode=messageBoard&action=2&mid=" + own["id"].dump() + "&text=")["status"], "error");
    // The owner deletes anybody's notes; the last one of the second page takes the page with it.
    const Answer last = result("&mode=messageBoard&group=2")["list"][0];
    result("&mode=messageBoard&action=1&mid=" + last["id"].dump());
    // Ten notes are left and fit on one page. Asking for the second page is then no error but
    // gives the last page there is.
    EXPECT_EQ(result("&mode=messageBoard&group=2")["total_page"], 1);
    EXPECT_EQ(result("&mode=messageBoard&group=2")["current_page"], 1);

    wait(6 * minute);
    const Answer newest = result("&mode=messageBoard")["list"][0];
    EXPECT_NE(newest["bsl_id"], id()) << "a resident wrote";
    EXPECT_FALSE(newest["subject"].get<std::string>().empty());
}

// In the requests, status 4 accepts an alliance that asked, 2 asks for one, 1 marks an enemy and 0
// removes the mark. The state in the search results is numbered differently: 0 for no relation, 1
// for an enemy, 2 for an ally and 3 while the other side has not answered.
TEST_F(ServerAllianceLeader, AcceptsAnAllyMarksAnEnemyAndAsksForAnAlliance) {
    const Answer relations = result("&mode=relation");
    EXPECT_EQ(relations["ally"][0]["name"], "Silent Orbit");
    EXPECT_EQ(relations["enemy"][0]["name"], "Crimson Tide");
    EXPECT_EQ(relations["ally_request"][0]["name"], "Free Traders");
    EXPECT_EQ(relations["max_ally_num"], 3);
    EXPECT_EQ(relations["max_enemy_num"], 5);

    result("&mode=admin&edit=relation&status=4&ally_id=10");
    EXPECT_EQ(result("&mode=relation")["ally"].size(), 2u);
    EXPECT_EQ(result("&mode=relation")["ally_request"], Answer::array());
    // The request was used up by accepting it, so there is nothing left to accept.
    EXPECT_EQ(refused("&mode=admin&edit=relation&status=4&ally_id=10")["status"], "error");

    EXPECT_EQ(alliance("&mode=searchAlliance&name=")["result"].size(), 9u) << "all but the player's own";
    // This search gives its list directly as the result, without the info and results levels of
    // the newcomer's search.
    const Answer dawn = alliance("&mode=searchAlliance&name=dawn")["result"];
    ASSERT_EQ(dawn.size(), 1u);
    EXPECT_EQ(dawn[0]["state"], 0);
    EXPECT_EQ(dawn[0]["ceo"], "Seraphine");
    result("&mode=admin&edit=relation&status=1&ally_id=12");
    EXPECT_EQ(alliance("&mode=searchAlliance&name=dawn")["result"][0]["state"], 1);
    EXPECT_EQ(result("&mode=relation")["enemy"][1]["name"], "Dawn Pact");
    // The relations exclude each other: while the mark stands, the same alliance cannot be asked
    // to become an ally.
    EXPECT_EQ(refused("&mode=admin&edit=relation&status=2&ally_id=12")["err_msg"],
              "Remove the enemy mark first.");
    result("&mode=admin&edit=relation&status=0&ally_id=12");
    EXPECT_EQ(result("&mode=relation")["enemy"].size(), 1u);

    // Void Lancers agree to an alliance within minutes; the Crimson Tide never does.
    result("&mode=admin&edit=relation&status=2&ally_id=13");
    EXPECT_EQ(alliance("&mode=searchAlliance&name=void")["result"][0]["state"], 3);
    wait(3 * minute);
    // This is the third ally, after Silent Orbit and Free Traders, and so reaches the limit of 3.
    // The next request is refused for that reason.
    EXPECT_EQ(alliance("&mode=searchAlliance&name=void")["result"][0]["state"], 2);
    EXPECT_EQ(refused("&mode=admin&edit=relation&status=2&ally_id=11")["err_msg"],
              "Your alliance has as many allies as it may.");
    // The player's own alliance cannot be marked as an enemy and is answered like an unknown one.
    EXPECT_EQ(refused("&mode=admin&edit=relation&status=1&ally_id=7")["err_code"], 80);
}

// Research runs as a queue: the first entry is worked on and the next begins when it ends. The
// test orders a second one, lets the first run out, and then cancels the one that has moved up.
TEST_F(ServerAllianceLeader, ResearchLeavesTheQueueInTheAnswerThatEndsIt) {
    const Answer start = record();
    const Answer queue = start["researchInfo"]["result"]["Queue"];
    ASSERT_EQ(queue.size(), 1u);
    EXPECT_EQ(queue[0]["element"], 137);
    EXPECT_EQ(queue[0]["level"], 2);

    // ResearchList is an object keyed by the number of the technology written as text, whereas the
    // queue holds that number as element.
    const Answer logistics = start["researchInfo"]["result"]["ResearchList"]["140"];
    EXPECT_EQ(logistics["level"], 3);
    EXPECT_EQ(logistics["enable"], true);
    const double metal = start["resInfo"]["metal"];
    const Answer ordered = result("&mode=research&cmd=insert&tech=141");
    EXPECT_EQ(ordered["code"], "ally_shows");
    // Read from the answer to the order itself, which must already show the longer queue and the
    // reduced stock.
    const Answer research = ordered["info"]["ally_info"]["researchInfo"]["result"];
    ASSERT_EQ(research["Queue"].size(), 2u);
    EXPECT_EQ(research["Queue"][1]["element"], 141);
    EXPECT_LT(ordered["info"]["ally_info"]["resInfo"]["metal"], metal) << "paid from the storage";

    // A technology that is already in the queue cannot be ordered a second time.
    EXPECT_EQ(refused("&mode=research&cmd=insert&tech=141")["err_code"], 32);
    EXPECT_EQ(refused("&mode=research&cmd=insert&tech=148")["err_msg"], "The requirements are not met.");
    const Answer speed = research["ResearchList"]["139"];
    // Here own is the level reached and count the level needed. Both are 1, so the requirement is
    // met, although 137 is still being researched towards level 2.
    EXPECT_EQ(speed["requireList"], (Answer{{{"id", 137}, {"own", 1}, {"count", 1}}}));
    EXPECT_EQ(speed["enable"], true) << "crystal vault is at level 1";

    // The first ends after an hour and a half, in the very answer at that moment, and the next one starts.
    wait(90 * minute);
    const Answer ended = record()["researchInfo"]["result"];
    EXPECT_EQ(ended["ResearchList"]["137"]["level"], 2);
    ASSERT_EQ(ended["Queue"].size(), 1u);
    EXPECT_EQ(ended["Queue"][0]["element"], 141);
    // The whole time is still to run, so the second began at the very moment the first ended and
    // lost nothing to the request coming later.
    EXPECT_EQ(ended["Queue"][0]["resttime"], ended["ResearchList"]["141"]["elementTime"]);

    // Taken right before the cancel, with no time passing, so a higher stock can only be the
    // refund.
    const double before = record()["resInfo"]["metal"];
    const Answer cancelled = result("&mode=research&cmd=cancel&tech=141");
    EXPECT_EQ(cancelled["info"]["ally_info"]["researchInfo"]["result"]["Queue"], Answer::array());
    EXPECT_GT(cancelled["info"]["ally_info"]["resInfo"]["metal"], before) << "refunded";
    EXPECT_EQ(refused("&mode=research&cmd=cancel&tech=141")["status"], "error");
}

// The state of a fleet is 0 on its way to the depot, 2 when it is there and 1 on its way back.
TEST_F(ServerAllianceLeader, MembersFleetsComeToTheDepotAndAreSentBack) {
    const Answer depot = page("fleet&action=getacs")["result"];
    const Answer deployed = depot["defend"];
    const Answer volkov = named(deployed, "fromUser", "Volkov");
    ASSERT_FALSE(volkov.is_null()) << deployed;
    EXPECT_EQ(volkov["state"], 0);
    EXPECT_EQ(volkov["reachtime"], 90);
    EXPECT_EQ(volkov["targetName"], "Aurelia");
    EXPECT_EQ(volkov["endPlanet"], 3);
    EXPECT_EQ(volkov["FleetList"]["206"], 40);
    EXPECT_EQ(named(deployed, "fromUser", "Xinghe")["state"], 2);
    EXPECT_EQ(depot["attack"].size(), 2u);

    wait(90);
    // Looked up by id and not by sender, since Volkov might send another fleet in the meantime.
    EXPECT_EQ(named(page("fleet&action=getacs")["result"]["defend"], "id", volkov["id"])["state"], 2);
    ASSERT_EQ(page("fleet&action=sendfleetback&fleetID=" + volkov["id"].dump())["status"], "ok");
    EXPECT_EQ(named(page("fleet&action=getacs")["result"]["defend"], "id", volkov["id"])["state"], 1);
    // A fleet already going home cannot be sent back once more.
    EXPECT_EQ(page("fleet&action=sendfleetback&fleetID=" + volkov["id"].dump())["status"], "error");
    wait(3 * minute);
    // Three minutes are enough for the way back, and then the fleet drops out of the list.
    EXPECT_TRUE(named(page("fleet&action=getacs")["result"]["defend"], "id", volkov["id"]).is_null());

    // With the depot closed, nobody new comes.
    const auto guests = [this] {
        // The player's own fleets may appear in the same list, so only those from others are
        // counted.
        const Answer own = guest["user"];
        return std::ranges::count_if(page("fleet&action=getacs")["result"]["defend"],
                                     [&own](const Answer& fleet) { return fleet["fromUser"] != own; });
    };
    page("switchAllyDepot&status=0");
    wait(30 * minute);
    // Half an hour is long enough for the guests present at the closing to leave as well, so the
    // count goes down to zero.
    EXPECT_EQ(guests(), 0);
    page("switchAllyDepot&status=1");
    wait(6 * minute);
    EXPECT_GE(guests(), 1);
}

// The restart has to keep both the new name and the note, and the player logs in anew afterwards.
// Dismissal then ends everything that hangs on the alliance: the page is back at ally_not_created,
// and the board answers with an error.
TEST_F(ServerAllianceLeader, TheAllianceSurvivesARestartAndEndsWithItsDismissal) {
    result("&mode=admin&edit=chname&newname=Lasting");
    page("messages&mode=send&type=300&subject=Kept&text=Kept");
    restart();
    logInAgain();
    EXPECT_EQ(record()["name"], "Lasting");
    EXPECT_EQ(result("&mode=messageBoard")["list"][0]["subject"], "Kept");
    EXPECT_EQ(result("&mode=admin&edit=exit")["code"], "ally_dismissed");
    EXPECT_EQ(result()["code"], "ally_not_created");
    EXPECT_EQ(alliance("&mode=messageBoard")["status"], "error");
}

// Loads a saved game whose players lack the alliance entry. The player must be the leader of the
// Starwardens again, with its four members, and not be left without an alliance.
TEST_F(ServerAllianceLeader, AFileThatKnewOnlyOfMembershipKeepsTheLeaderInTheAlliance) {
    // The new name proves where the alliance comes from: were the saved record still used, the
    // name after the restart would be "Forgotten" and not the original one.
    result("&mode=admin&edit=chname&newname=Forgotten");
    const std::string path = folder.path() + "/state.json";
    Answer saved = Answer::parse(std::ifstream(path));
    // Taken by reference, because the entry has to vanish from the saved state itself and not from
    // copies of the players.
    for (Answer& player : saved["s1"]["players"])
        player.erase("alliance");
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before the server starts again.
    std::ofstream(path) << saved.dump();
    restart();
    logInAgain();
    const Answer shown = info();
    EXPECT_EQ(shown["iamowner"], "1");
    EXPECT_EQ(shown["ally_info"]["name"], "Starwardens");
    EXPECT_EQ(shown["Memberlist"].size(), 4u);
}

} // namespace
} // namespace vantrel::server
