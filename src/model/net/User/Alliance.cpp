/*
 * Sends the player's alliance requests and carries the answers into PlayerData. Ordinary requests
 * come back to loadAllianceResponse, which hands the result to handleAllianceInfo;
 * parseAllianceInfo feeds the same handler from a block, without notifying the view. There the
 * answer's code becomes an AllianceStatus, which sets the isNoAlliance and isWaitingApply flags
 * and decides which parts of the result are read. sendAllyApply relies on those flags. Claiming
 * the daily resources has its own answer method, which changes the planet's stocks and allianceRes
 * directly.
 */
#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/net/User/AllianceParsers.h"
#include "model/net/User/Fields.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IAutoFitKeyboard.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"

namespace vantrel {

namespace {

// Used for alliance_cost when the answer names no cost. The deduction after a founding does not
// use it.
constexpr double usualFoundingCost = 999;

struct Outcome {
    std::string_view code;
    AllianceStatus status;
};

// Codes are matched by their exact text. Several lead to ALLY_MANAGE, so that an accepted
// applicant or a changed slogan is handled like the member's own page.
constexpr Outcome outcomes[] = {
    {"ally_not_created", AllianceStatus::ALLY_NOT_CREATED},
    {"apply_wait", AllianceStatus::APPLY_WAIT},
    {"apply_cancel", AllianceStatus::APPLY_CANCEL},
    {"ally_created", AllianceStatus::ALLY_CREATED},
    {"ally_shows", AllianceStatus::ALLY_MANAGE},
    {"ally_accept", AllianceStatus::ALLY_MANAGE},
    {"ally_reject", AllianceStatus::ALLY_MANAGE},
    {"ally_members", AllianceStatus::ALLY_MANAGE},
    {"ally_slogan_changed", AllianceStatus::ALLY_MANAGE},
    {"change_name_succ", AllianceStatus::ALLY_MANAGE},
    {"ally_dismissed", AllianceStatus::ALLY_DISMISSED},
    {"ally_search_result", AllianceStatus::ALLY_SEARCH_RESULT},
    {"ally_apply_send", AllianceStatus::ALLY_APPLY_SEND},
    {"ally_quit", AllianceStatus::ALLY_QUIT},
    {"ally_mail_sent", AllianceStatus::ALLY_MAIL_SENT},
    {"ally_apply_full", AllianceStatus::ALLY_APPLY_FULL},
};

AllianceStatus outcomeOf(const Json& result) {
    // A code outside the table gives UNKNOWN, which handleAllianceInfo does not store, so the
    // former alliance_status stays. For example, ally_reject gives ALLY_MANAGE.
    const auto outcome = std::ranges::find(outcomes, result["code"].textOr(), &Outcome::code);
    return outcome == std::end(outcomes) ? AllianceStatus::UNKNOWN : outcome->status;
}

// The answer to a freshly sent application counts as applying too, so isWaitingApply is set at
// once and not only with the next apply_wait.
bool isApplying(AllianceStatus status) {
    return status == AllianceStatus::APPLY_WAIT || status == AllianceStatus::ALLY_APPLY_SEND;
}

AllianceRole ownRole(std::string_view code) {
    // Here the role comes as a number in text form; the member list uses words instead, see
    // allianceMember. Any other code gives a plain member.
    return code == "1" ? AllianceRole::owner : code == "2" ? AllianceRole::senator : AllianceRole::member;
}

void takeMembership(const Json& info, ServerState& state) {
    // An answer without iamowner keeps the role known so far.
    if (const Json& role = info["iamowner"]; !role.isNull())
        state.alliance_iamowner = ownRole(role.textOr());
    state.alliance_members = allianceMembers(info["Memberlist"]);
    // One member with a last_online is enough to turn this on. An answer that lacks the list does
    // not decide it, so the flag keeps its value.
    if (info["Memberlist"].present()) {
        state.enableAllianceIntelligence =
            std::ranges::any_of(state.alliance_members,
                                [](const AllianceMember& member) { return member.last_online.has_value(); });
    }
    state.alliance_requests = listOf(info["Requests"], allianceRequest);
    // Cleared first, so that an answer without resInfo leaves no figures from an earlier one.
    // claimAllianceResResponse checks for this empty state.
    state.allianceRes.reset();
    if (const Json& storage = info["ally_info"]["resInfo"]; !storage.empty())
        state.allianceRes = allianceRes(storage);
}

// Negative amounts are taken off the stocks; the founding cost is passed that way.
void addToStocks(PlanetInfo& planet, const ResourceCost& amounts) {
    planet.metal += amounts.metal;
    planet.crystal += amounts.crystal;
    planet.deuterium += amounts.deuterium;
}

} // namespace

void User::postAlliance(const std::string& query, RequestParams fields) {
    postWaiting(allianceEndpoint(query), std::move(fields), &User::loadAllianceResponse);
}

void User::updateAllyInfo() {
    postAlliance("");
}

void User::createAlly(const std::string& name, const std::string& tag, const std::string& slogan) {
    // Whatever stops the founding, the page must get its fields back, also without a notice.
    postWaiting(
        allianceEndpoint("&mode=make&action=send"), {{"aname", name}, {"atag", tag}, {"aslogan", slogan}},
        [this](const Json& answer) {
            // The shared handler goes first; on success it closes and reopens the alliance screen.
            // The check after it also catches an answer that is OK but carries a code other than
            // ally_created.
            loadAllianceResponse(answer);
            if (!isOk(answer) || outcomeOf(answer["result"]) != AllianceStatus::ALLY_CREATED)
                game.screens.allianceView->creationFailed();
        },
        [this] { game.screens.allianceView->creationFailed(); });
}

void User::searchAlly(const std::string& text) {
    post(allianceEndpoint("&mode=search"), {{"searchtext", text}}, &User::loadAllianceResponse);
}

void User::sendAllyApply(Id allianceId) {
    // Both flags come from the last handled alliance answer, so these refusals cost no request.
    // Membership is tested first and hides a waiting application.
    if (!game.playerData.isNoAlliance)
        showSorry(game.lang.sentence_already_in_alliance);
    else if (game.playerData.isWaitingApply)
        showSorry(game.lang.sentence_already_apply);
    else
        postAlliance("&mode=apply", {{"allyid", allianceId}, {"action", "send"}});
}

void User::cancelAllyApply() {
    postAlliance("&bcancel=1");
}

void User::quitAlly() {
    postAlliance("&mode=exit&action=send");
}

void User::dismissAlly() {
    postAlliance("&mode=admin&edit=exit");
}

void User::handleAllyRequest(bool accept, Id applicantId) {
    postAlliance("&mode=admin&edit=requests", {{"action", accept ? "yes" : "no"}, {"id", applicantId}});
}

void User::kickPlayer(Id memberId) {
    post(allianceEndpoint("&mode=admin&edit=members"), {{"action", "kick"}, {"id", memberId}},
         &User::loadAllianceResponse);
}

void User::promoteMemeber(Id memberId) {
    // Promotion and demotion are the same edit and differ only in newrang: 1 here, 0 in
    // demoteMemeber.
    postAlliance("&mode=admin&edit=members&action=edit", {{"id", memberId}, {"newrang", 1}});
}

void User::demoteMemeber(Id memberId) {
    postAlliance("&mode=admin&edit=members&action=edit", {{"id", memberId}, {"newrang", 0}});
}

void User::transferAlliance(Id memberId) {
    postAlliance("&mode=admin&edit=transfer", {{"newleader", memberId}});
}

void User::upgradeAllianceName(const std::string& name) {
    postAlliance("&mode=admin&edit=chname", {{"newname", name}});
}

void User::upgradeSlogan(const std::string& text) {
    // The parameter t selects the text to replace: 1 for the slogan, 2 for the text sent by
    // upgradeAllyText.
    postAlliance("&mode=admin&edit=ally&t=1", {{"text", text}});
}

void User::upgradeAllyText(const std::string& text) {
    postAlliance("&mode=admin&edit=ally&t=2", {{"text", text}});
}

void User::upgradeAllianceResearch(int techId) {
    // Starting and cancelling share one endpoint and differ only in cmd: insert here, cancel in
    // cancelAllianceResearch.
    post(allianceEndpoint("&mode=research"), {{"cmd", "insert"}, {"tech", techId}},
         &User::loadAllianceResponse);
}

void User::cancelAllianceResearch(int techId) {
    post(allianceEndpoint("&mode=research"), {{"cmd", "cancel"}, {"tech", techId}},
         &User::loadAllianceResponse);
}

void User::sendAllyMail(const std::optional<std::string>& subject, const std::string& text) {
    postDraft(allianceEndpoint("&mode=circular&action=send"), {{"subject", orNull(subject)}, {"text", text}},
              &User::sendAllyMailResponse);
}

void User::sendAllyMailResponse(const Json& answer) {
    // The compose window closes only on an OK answer, so a refused mail stays on screen. The code
    // ally_mail_sent then keeps the alliance pages as they are.
    if (isOk(answer))
        game.screens.mailView->closeComposeMail();
    loadAllianceResponse(answer);
}

void User::loadAllianceResponse(const Json& answer) {
    // Input ends whatever the answer says, hence before the checks that may return.
    game.screens.autoFitKeyboard->endInput();
    if (!accept(answer) || !isOk(answer))
        return;
    handleAllianceInfo(answer["result"]);
    // For a full alliance handleAllianceInfo has shown a message and read no pages, so the view is
    // not notified.
    if (outcomeOf(answer["result"]) != AllianceStatus::ALLY_APPLY_FULL)
        game.playerData.notifiyAllianceView();
}

// Does not end keyboard input or notify the view, so a caller that needs the view redrawn must see
// to that itself.
void User::parseAllianceInfo(const Json& block) {
    if (!refused(block))
        handleAllianceInfo(block["result"]);
}

void User::handleAllianceInfo(const Json& result) {
    // An empty result has to stop here: without a code it would count as UNKNOWN and set
    // isNoAlliance for a player who may well have an alliance.
    if (result.empty())
        return;
    PlayerData& data = game.playerData;
    const AllianceStatus outcome = outcomeOf(result);
    // Only these two outcomes count as membership. Even ALLY_CREATED sets isNoAlliance, until a
    // later answer such as ally_shows clears it.
    data.isNoAlliance = outcome != AllianceStatus::ALLY_MANAGE && outcome != AllianceStatus::ALLY_MAIL_SENT;
    data.isWaitingApply = isApplying(outcome);
    parseTaskInfo(result["taskInfo"]);
    data.alliance_cost = result["cost"].numberOr(usualFoundingCost);

    if (outcome == AllianceStatus::ALLY_CREATED) {
        // Opening the screen again asks for the new alliance's page.
        game.screens.allianceView->destroy();
        game.screens.allianceView->show();
        // Only a cost named by the server is deducted, so the fallback is 0 and not
        // usualFoundingCost. Each of the three resources loses the full amount: a cost of 500
        // takes 500 metal, 500 crystal and 500 deuterium.
        if (const double cost = result["cost"].numberOr(0); data.isOnMainPlanet())
            addToStocks(data.planetInfo, {-cost, -cost, -cost});
        return;
    }
    // Must be stored before takeAlliancePages runs, because that method reads the status from
    // PlayerData.
    if (outcome != AllianceStatus::UNKNOWN)
        data.alliance_status = outcome;
    if (outcome == AllianceStatus::ALLY_DISMISSED || outcome == AllianceStatus::ALLY_QUIT) {
        // What was waiting in the alliance left behind: the next alliance's home must not mark its
        // applications, diplomacy requests or log until the next poll counts them again. Joint-attack
        // invitations are the player's own and stay.
        data.joinAllianceRequest = 0;
        data.alignAllianceRequest = 0;
        data.allyNewLog = 0;
    }
    if (result["code"].textOr() == "change_name_succ")
        takeDarkMatter(result["darkmatter"]);
    if (outcome == AllianceStatus::ALLY_APPLY_FULL)
        showSorry(game.lang.sentence_alliance_full);
    else if (outcome != AllianceStatus::ALLY_MAIL_SENT)
        takeAlliancePages(result["info"]);
}

void User::takeAlliancePages(const Json& info) {
    PlayerData& data = game.playerData;
    // The stored status decides, not the code of this answer, so after an UNKNOWN code the pages
    // are read under the former status.
    const AllianceStatus status = data.alliance_status;
    // The record is held only for a member or an applicant; a search, a dismissal or quitting
    // drops it. If a member's or applicant's answer lacks ally_info, the former record stays.
    if (status != AllianceStatus::ALLY_MANAGE && !isApplying(status))
        data.alliance_info.reset();
    else if (!info["ally_info"].empty())
        data.alliance_info = allianceRecord(info["ally_info"]);

    if (status == AllianceStatus::ALLY_MANAGE && info.isTable()) {
        takeMembership(info, data);
        parseAllianceTech(info["ally_info"]["researchInfo"]);
    } else if (status == AllianceStatus::ALLY_SEARCH_RESULT) {
        data.alliance_list = listOf(info["results"], allianceListEntry);
    }
}

std::string User::ownAllianceName() const {
    // While an application waits, the record is the alliance applied to.
    const AllianceRecord* alliance = game.playerData.ownAlliance();
    return alliance && !alliance->name.empty() ? alliance->name : std::string(noName);
}

void User::claimAllianceDailyRes() {
    postWaiting(allianceEndpoint("&mode=claimDailyRes"), {}, &User::claimAllianceResResponse);
}

void User::claimAllianceResResponse(const Json& answer) {
    PlayerData& data = game.playerData;
    if (!accept(answer) || !isOk(answer) || !data.isOnMainPlanet())
        return;
    const Json& result = answer["result"];
    // The stocks change only if claimed is a table.
    if (ResourceCost claimed; take(result["claimed"], claimed))
        addToStocks(data.planetInfo, claimed);
    // Updated before showResourceView, so that the view can draw the new values. A value missing
    // from the answer keeps its old state, and without allianceRes there is nothing to update.
    if (data.allianceRes) {
        take(result["enable_claim"], data.allianceRes->enable_claim);
        take(result["claim_lefttime"], data.allianceRes->claim_lefttime);
    }
    game.screens.allianceView->showResourceView();
    showSuccess("Claim resources into main planet.");
}

} // namespace vantrel
