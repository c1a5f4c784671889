#pragma once

#include "state/State.h"
#include "wire/Json.h"
#include "wire/Request.h"

namespace vantrel::server {

class Texts;

/// The client has a text of its own for all of these but `other` and those that offer an item.
enum class Error {
    other = 1,
    noDarkMatter = 5,
    noResources = 7,
    notOnMoon = 8,
    protectorCoolDown = 9,
    badSlot = 10,
    buildingQueueFull = 11,
    fieldsFull = 12,
    buildingAtMax = 13,
    noLab = 31,
    researchQueueFull = 32,
    researchAtMax = 33,
    noShipyard = 36,
    shipQueueFull = 37,
    labBusy = 38,
    badItem = 53,
    badQuantity = 59,
    needsCommander = 62,
    needsPlanner = 63,
    needsGoldenKey = 66,
    needsSilverKey = 67,
    noAllianceFound = 70,
    cannotManageMembers = 72,
    cannotHandleApplications = 73,
    cannotDismiss = 74,
    cannotTransfer = 75,
    allianceNameRequired = 77,
    badAllianceName = 78,
    allianceExists = 79,
    badAllianceId = 80,
    founderCannotLeave = 81,
    applicationsClosed = 82,
    forbidden = 101,
    emptyPlanetName = 105,
    nameTaken = 107,
    badName = 108,
    alreadyRegistered = 109,
    badPassword = 110,
    sessionEnded = 111,
    badEmail = 112,
    emailTaken = 113,
    noAccount = 114,
    wrongPassword = 115,
    noSuchPlayer = 120,
    outdatedClient = 121,
    badLanguage = 123,
    notInTournament = 124,
    badPlanetOperation = 125,
    badMission = 200,
    missionExpired = 201,
    badStay = 202,
    ownPlanet = 203,
    badTarget = 204,
    noCargo = 205,
    fleetSlotsFull = 206,
    badShips = 208,
    needsExpeditions = 210,
    peacefulTarget = 213,
    targetTooWeak = 215,
    notAnAlly = 218,
    noFuel = 219,
    noRoomForFuel = 220,
    targetCoolingDown = 221,
    gateCoolingDown = 224,
    noTargetGate = 225,
    badGate = 227,
    noArrayRadar = 228,
    outOfRadarRange = 229,
    noFuelToScan = 230,
    offerResources = 555,
};

/// Thrown, before anything has been changed, to turn a request down.
struct Refusal {
    Error code;
    /// The message is the text "error.<reason>", else "error.<code>", else a general one.
    std::string reason = {};
    /// With `noResources`: the order that dark matter could still pay for, and its price.
    int unit = 0;
    Count darkMatter = 0;

    Object answer(const Texts& texts, std::string_view language) const;
};

void require(bool condition, Error code, const char* reason = "");
/// Refuses a text that would not show as it was written: see `isPlainText`.
void requirePlainText(std::string_view text, bool lines = false);

/// One request of a player who is logged in, with all that an operation needs to answer it.
struct Call {
    const Fields& fields;
    const Texts& texts;
    Realm& realm;
    Player& player;
    std::string baseUrl;

    Planet& planet() const { return *findId(player.planets, player.currentPlanetId); }
    /// The position in the fields `<prefix>galaxy`, `<prefix>system` and `<prefix>planet`.
    Coords coords(const std::string& prefix = "") const;
    /// A text in the player's language.
    std::string text(const std::string& key, const std::vector<std::string>& values = {}) const;
};

Object success();
Object success(Json result);

/// Amounts keyed by resource id.
Object byResourceId(const Stock& stock);
/// The members `galaxy`, `system` and `planet`.
Object place(const Coords& at);
/// The members `startGalaxy` to `endPlanet`.
Object flightPath(const Coords& start, const Coords& end);
/// A moment as the lists of mail, notes and logs show it.
std::string timeText(Time time);

/// The protocol's number for a planet or a moon.
int bodyType(bool moon);

void spendDarkMatter(Player& player, Count price);

} // namespace vantrel::server
