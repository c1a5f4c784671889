/*
 * Checks flagship and crew commands by sending them as page requests and then reading the result
 * from a fresh refresh. Each fixture test gets its own server, so changes don't leak between
 * tests. Within a test the order counts, because earlier commands spend blueprints or move crews
 * that later lines rely on.
 */
#include <gtest/gtest.h>

#include "server/Client.h"

namespace vantrel::server {
namespace {

using Answer = Client::Answer;

constexpr int trainingManual = 3000306;

/// The veteran's flagships: Bastion (303) docked at home with two crews, Sentinel (302) away with the
/// first attack, Vanguard (301) assembled but not deployed, and six types still to assemble.
struct ServerFlagships : testing::Test, Client {
    ServerFlagships() : Client(Scenario::veteran) {}

    // Returns the whole block, not its inner result, because fs_fleet_size sits beside result.
    Answer flagships() { return page("buildings")["result"]["flagshipList"]; }
    // Gives null for an unlisted type; a field read from that null is null too and equals no
    // number.
    Answer ofType(int type) {
        const Answer list = flagships();
        for (const Answer& ship : list["result"]["factory"]) {
            if (ship["type_id"] == type)
                return ship;
        }
        return nullptr;
    }
    Answer crew(int type) { return block("crewList")["factory"][std::to_string(type)]; }
    // Yields "ok" when the answer has no err_msg, so one comparison covers success and refusal.
    std::string flagshipCmd(const std::string& cmd, const std::string& fields) {
        return page("flagship&cmd=" + cmd + "&" + fields).value("err_msg", "ok");
    }
};

TEST_F(ServerFlagships, TheVeteranHasEveryTypeAndOnlyTheIdleOneAtHomeMayLead) {
    const Answer list = flagships();
    ASSERT_EQ(list["result"]["factory"].size(), 9u);
    // Must stop the test on failure, since reading element 0 of an empty const array is undefined.
    ASSERT_EQ(list["result"]["available"].size(), 1u);
    const Answer bastion = list["result"]["available"][0];
    EXPECT_EQ(bastion["type_id"], 303);
    EXPECT_EQ(bastion["open_slot"], 5);
    EXPECT_EQ(bastion["crew"].size(), 10u);
    EXPECT_EQ(bastion["crew"]["1"], crew(621)["crew_id"]);
    EXPECT_EQ(bastion["prop"]["10"]["current"], "8");
    // Its own 300 and its crews' 60 and 40.
    EXPECT_EQ(list["fs_fleet_size"], 400);
    EXPECT_EQ(planet()["fs_fleetsize"], 400);

    EXPECT_EQ(ofType(302)["status"], 1);
    EXPECT_EQ(ofType(301)["planet_id"], 0);
    // contains is also false on null, so the planet_id check above is what proves type 301 is
    // listed.
    EXPECT_FALSE(ofType(301).contains("maxLevel"));
    EXPECT_EQ(ofType(304)["buyable"], 1);
    EXPECT_EQ(ofType(306)["buyable"], 0);
    EXPECT_EQ(ofType(306)["id"], 0);

    EXPECT_EQ(crew(624)["flagship"], ofType(302)["id"]);
    EXPECT_EQ(crew(622)["isAssigned"], 0);
    // A crew not yet recruited is still listed by name, with crew_id 0.
    EXPECT_EQ(crew(626)["crew_id"], 0);
    EXPECT_EQ(crew(626)["name"], "Zephyr");
}

TEST_F(ServerFlagships, AssembleDeployAndUpgradeSpendBlueprintsOrAreRefused) {
    EXPECT_EQ(flagshipCmd("assemble", "type=306"), "Not enough blueprints.");
    EXPECT_EQ(flagshipCmd("assemble", "type=304"), "ok");
    EXPECT_EQ(ofType(304)["level"], 1);
    // Read after assembling, so 4 is what remains once the blueprints are spent.
    EXPECT_EQ(ofType(304)["own"], 4);
    EXPECT_EQ(flagshipCmd("assemble", "type=304"), "This flagship is already assembled.");

    EXPECT_EQ(flagshipCmd("deploy", "type=302"), "This flagship is away with a fleet.");
    EXPECT_EQ(flagshipCmd("deploy", "type=301"), "ok");
    // Bastion was the only one available; deploying 301 makes two.
    EXPECT_EQ(flagships()["result"]["available"].size(), 2u);

    const int vanguard = ofType(301)["id"];
    EXPECT_EQ(flagshipCmd("upgrade", "id=" + std::to_string(vanguard)), "ok");
    EXPECT_EQ(ofType(301)["level"], 2);
    // The first upgrade used up the blueprints, so the same request is now refused.
    EXPECT_EQ(flagshipCmd("upgrade", "id=" + std::to_string(vanguard)), "Not enough blueprints.");

    const int bastion = ofType(303)["id"];
    EXPECT_EQ(flagshipCmd("upgrade", "id=" + std::to_string(bastion)), "ok");
    // One level up opens one more slot, from 5 to 6.
    EXPECT_EQ(ofType(303)["open_slot"], 6);
}

// The rows run in order on one server. The first three are refused: crew 624 serves on flagship
// 302, one crew is placed twice, and slot 6 lies beyond the 5 open ones. The last puts 622 in slot
// 1, empties slot 2 with 0 and moves 621 to slot 3.
TEST_F(ServerFlagships, ASaveKeepsEachCrewOnOneFlagship) {
    const std::string bastion = "id=" + ofType(303)["id"].dump();
    const std::string falcon = crew(621)["crew_id"].dump(), hammer = crew(622)["crew_id"].dump();
    const std::string cog = crew(624)["crew_id"].dump();
    const struct {
        std::string slots;
        const char* answer;
    } cases[] = {
        {"&slot1=" + falcon + "&slot3=" + cog, "A crew you placed serves on another flagship."},
        {"&slot1=" + falcon + "&slot2=" + falcon, "That is not possible right now."},
        {"&slot6=" + hammer, "That is not possible right now."},
        {"&slot1=" + hammer + "&slot2=0&slot3=" + falcon, "ok"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(flagshipCmd("save", bastion + c.slots), c.answer) << c.slots;
    EXPECT_EQ(crew(622)["isAssigned"], 1);
    // Flagship 0 means unassigned: the accepted save left 623 without a place.
    EXPECT_EQ(crew(623)["flagship"], 0);
    // The crew in slot 1 is reported as captain.
    EXPECT_EQ(ofType(303)["captain"].dump(), hammer);
}

TEST_F(ServerFlagships, CrewsAreRecruitedPromotedAndTrained) {
    EXPECT_EQ(page("crew&cmd=recruit&type_id=627").value("err_msg", "ok"), "Not enough crew shards.");
    EXPECT_EQ(page("crew&cmd=recruit&type_id=626")["status"], "ok");
    EXPECT_EQ(crew(626)["level"], 1);
    EXPECT_EQ(crew(626)["own"], 2);
    // Recruiting a crew already owned raises its rank instead of adding a second one.
    EXPECT_EQ(page("crew&cmd=recruit&type_id=622")["result"]["factory"]["622"]["rank"], 2);

    const std::string hammer = crew(622)["crew_id"].dump();
    const Answer trained =
        page("items&mod=2&num=2&type=" + std::to_string(trainingManual) + "&crew_id=" + hammer);
    EXPECT_EQ(trained["result"]["extraInfo"]["crewInfo"]["result"]["factory"]["622"]["level"], 7);
    // 0 is the crew_id of an unrecruited crew, so no training target exists.
    EXPECT_EQ(page("items&mod=2&num=1&type=" + std::to_string(trainingManual) + "&crew_id=0")["err_msg"],
              "Recruit this crew first.");
}

// Uses its own Client because the fixture always starts the veteran scenario.
TEST(ServerFlagshipsOnTheStarMap, TheFrontierPlayerHasTheSameFlagshipsAndCrews) {
    Client client(Scenario::frontier);
    const Answer refresh = client.page("buildings")["result"];
    EXPECT_EQ(refresh["flagshipList"]["result"]["factory"].size(), 9u);
    EXPECT_EQ(refresh["flagshipList"]["result"]["available"].size(), 1u);
    EXPECT_EQ(refresh["crewList"]["result"]["factory"].size(), 8u);
}

} // namespace
} // namespace vantrel::server
