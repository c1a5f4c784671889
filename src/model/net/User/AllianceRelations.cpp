/*
 * Lists the alliance's relations, searches for other alliances and changes the relation to one of
 * them. Each change is a status code sent to one endpoint, through changeListedRelation for the
 * relation list or changeSearchedRelation for the search results. After an accepted answer the
 * view is given the state that the caller expected, as the answer itself is not read for it, so
 * code and outcome must fit together in each call.
 */
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/net/User/AllianceParsers.h"
#include "model/net/User/Fields.h"
#include "model/screens/IAllianceView.h"
#include "model/screens/IToolsView.h"

namespace vantrel {

namespace {

// What the server is asked to do with a relation.
constexpr int endRelation = 0;
// These numbers go into the request as they stand, so they must not be renumbered.
constexpr int markEnemy = 1;
constexpr int requestPeace = 2;
constexpr int acceptPeace = 4;

// For acceptPeace this gives the alliance endpoint followed by &mode=admin&edit=relation&status=4.
// The alliance concerned travels separately as ally_id.
std::string relationEndpoint(int code) {
    return allianceEndpoint("&mode=admin&edit=relation&status=" + std::to_string(code));
}

} // namespace

void User::getAllianceAllRelations() {
    postWaiting(allianceEndpoint("&mode=relation"), {}, &User::loadAllianceAllRelations);
}

void User::loadAllianceAllRelations(const Json& answer) {
    if (accept(answer))
        game.screens.allianceView->showRelationLayer(allianceRelations(answer["result"]));
}

void User::searchAllianceWithRelation(const std::string& name) {
    postWaiting(allianceEndpoint("&mode=searchAlliance"), {{"name", name}},
                &User::loadSearchAllianceWithRelation);
}

void User::loadSearchAllianceWithRelation(const Json& answer) {
    // Here the result itself is the list, not a table with a list inside.
    if (accept(answer))
        game.screens.allianceView->showSearchListview(listOf(answer["result"], relationAlliance));
}

void User::changeListedRelation(Id allianceId, int code, RelationState outcome, const std::string& toast) {
    // The answer comes after the caller's strings may be gone, so toast is captured by value.
    postWaiting(relationEndpoint(code), {{"ally_id", allianceId}}, [=, this](const Json& answer) {
        if (!accept(answer))
            return;
        game.screens.allianceView->refreshRelationTabData(allianceId, outcome);
        game.screens.toolsView->showToastMsg(toast);
    });
}

void User::acceptAlliancePeace(Id allianceId) {
    changeListedRelation(allianceId, acceptPeace, RelationState::allied, game.lang.phrase_align_succeed);
}

void User::denyAlliancePeace(Id allianceId) {
    // Denying, deleting, cancelling and unmarking all send endRelation; only the message and the
    // view method differ.
    changeListedRelation(allianceId, endRelation, RelationState::none, game.lang.phrase_align_deny);
}

void User::deleteAmityAlliance(Id allianceId) {
    changeListedRelation(allianceId, endRelation, RelationState::none, game.lang.phrase_amity_delete);
}

void User::deleteEnemyAlliance(Id allianceId) {
    changeListedRelation(allianceId, endRelation, RelationState::none, game.lang.phrase_enemy_delete);
}

void User::changeSearchedRelation(Id allianceId, int code, RelationState outcome, const std::string& toast) {
    postWaiting(relationEndpoint(code), {{"ally_id", allianceId}}, [=, this](const Json& answer) {
        if (!accept(answer))
            return;
        // Unlike refreshRelationTabData, this call passes no alliance id, so the view must know
        // which row the request came from.
        game.screens.allianceView->refreshSearchRowAfterRequest(outcome);
        game.screens.toolsView->showToastMsg(toast);
    });
}

void User::requestPeaceInSearchList(Id allianceId) {
    changeSearchedRelation(allianceId, requestPeace, RelationState::requested, game.lang.phrase_align_sent);
}

void User::cancelRequestPeaceInSearchList(Id allianceId) {
    changeSearchedRelation(allianceId, endRelation, RelationState::none,
                           game.lang.phrase_align_request_cancel);
}

void User::markWarInSearchList(Id allianceId) {
    changeSearchedRelation(allianceId, markEnemy, RelationState::enemy, game.lang.phrase_enemy_marked);
}

void User::unMarkWarInSearchList(Id allianceId) {
    // The literal becomes a temporary string that lasts only for this call; the copy in the lambda
    // keeps it for the answer.
    changeSearchedRelation(allianceId, endRelation, RelationState::none, "Enemy Unmarked");
}

} // namespace vantrel
