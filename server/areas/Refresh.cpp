/*
 * Gathers the state of the current planet and its player into one answer, made of blocks that
 * other areas build. Orders and the plain refresh both end in planetRefresh, so the client gets
 * the whole screen again after a change. answerOrder takes the order's lookup and its action as
 * function pointers, which lets areas such as research and the shipyard share the handling of
 * quotes and refusals. The blocks are built after the action has run and so show its effects.
 */
#include "areas/Refresh.h"

#include <algorithm>

#include "areas/Alliance.h"
#include "areas/Bookmarks.h"
#include "areas/Buildings.h"
#include "areas/Bulletin.h"
#include "areas/Flagships.h"
#include "areas/Fleets.h"
#include "areas/Items.h"
#include "areas/Mailbox.h"
#include "areas/Orders.h"
#include "areas/Repair.h"
#include "areas/Research.h"
#include "areas/Shipyard.h"
#include "areas/StarMap.h"
#include "areas/Tasks.h"
#include "areas/Vision.h"
#include "rules/Alliances.h"

namespace vantrel::server {
namespace {

Object blocks(Call& call) {
    Object all{
        {"taskInfo", taskBlock(call)},
        {"repairInfo", repairQueue(call)},
        {"repairSign", flag(hasWaitingWrecks(call))},
        {"acs", 1},
        {"buildInfo", buildingBlock(call)},
        {"shipInfo", shipyardBlock(call)},
        {"fleetInfo", fleetBlock(call)},
        {"researchInfo", researchBlock(call)},
        {"newsInfo", newsBlock(call)},
        {"mailInfo", listMail(call)},
        {"allianceInfo", allianceBlock(call)},
        {"eventInfo", eventBlock(call)},
        {"itemInfo", itemBlock(call)},
        {"descInfo", craftFactsBlock()},
        {"flagshipList", flagshipBlock(call)},
        {"crewList", crewBlock(call)},
        {"planetsInfo", planetSlotBlock(call)},
    };
    if (call.player.bigMap) {
        all.set("bookmarkInfo", bookmarkBlock(call))
            .set("visionInfo", visionBlock(call))
            .set("territoryInfo", territoryBlock(call));
    }
    return all;
}

} // namespace

Json planetRefresh(Call& call) {
    return success(blocks(call));
}

Json answerOrder(Call& call, const char* block, Order& (*running)(Call&), void (*act)(Call&)) {
    // A quote returns before `act` runs, and outside the try, so a refusal from `running` goes on
    // to the caller.
    if (call.fields.has("dm"))
        return quote(block, running(call));
    try {
        act(call);
    } catch (const Refusal& refusal) {
        // The refusal takes over just its own block; the others are built afresh from the state
        // that `act` left behind.
        return success(blocks(call).set(block, refusal.answer(call.texts, call.player.account.language)));
    }
    return planetRefresh(call);
}

Json refresh(Call& call) {
    require(!call.fields.has("module") && call.fields.text("mode").empty(), Error::other, "unknown");
    if (call.fields.has("cp")) {
        require(findId(call.player.planets, call.fields.number("cp")), Error::badPlanetOperation);
        // Set before the blocks are built, since they read the current planet; an id that is not
        // among the player's planets has been refused by now.
        call.player.currentPlanetId = call.fields.number("cp");
    }
    return planetRefresh(call);
}

void addAlerts(const Call& call, Object& answer) {
    const Player& player = call.player;
    const AllianceStore& store = player.alliance;
    // Counts the battles newer than the last look at the log; one at exactly `logSeenAt` counts as
    // seen.
    const auto newLog = std::ranges::count_if(
        store.battles, [&store](const Skirmish& battle) { return battle.time > store.logSeenAt; });
    answer.set("beingAttack", flag(!detectedRaids(player).empty()))
        .set("acs_invitation", player.invitations.size())
        .set("allies_apply_num", std::ranges::count(store.relations, Bond::asking, &Relation::bond))
        .set("join_alliance_request", alliance::manages(player) ? store.applicants.size() : 0)
        .set("ally_new_log", newLog);
}

} // namespace vantrel::server
