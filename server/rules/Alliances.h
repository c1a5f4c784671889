#pragma once

#include <optional>
#include <span>

#include "rules/Combat.h"
#include "rules/Units.h"
#include "rules/Universe.h"

// The alliances as the player meets them: the directory that a search reads, and the player's own alliance
// with its members, storage, research and board, whose residents act on the server's clock.

namespace vantrel::server {

namespace unit {
enum : int {
    metalVault = 136,
    crystalVault = 137,
    deuteriumVault = 138,
    fleetSpeed = 139,
    allianceStore = 140,
    metalCollection = 141,
    crystalCollection = 142,
    deuteriumCollection = 143,
    fortressCapacity = 144,
    fortressHitPoints = 145,
    fortressTerritory = 146,
    jointAttackSlots = 147,
    allianceWeapons = 148,
    allianceArmour = 149,
    allianceShields = 150,
};
} // namespace unit

namespace alliance {

/// What founding an alliance costs of each of metal, crystal and deuterium.
inline constexpr Count foundingCost = 500;
inline constexpr std::size_t longestName = 20;
inline constexpr std::size_t shortestName = 3;
inline constexpr std::size_t longestSlogan = 200;
inline constexpr std::size_t longestText = 2000;
inline constexpr Count renamePrice = 100;
inline constexpr int highestLevel = 10;
inline constexpr int mostAllies = 3;
inline constexpr int mostEnemies = 5;
/// Of the alliances that players found, whose ids stay clear of the residents' alliances.
inline constexpr int firstFoundedId = 100'000;
inline constexpr int starwardens = 7;

/// Technologies run one after the other; the queue holds at most this many.
inline constexpr std::size_t researchQueueLength = 3;

/// An alliance as a search lists it.
struct Listing {
    int id = 0;
    std::string name;
    std::string tag;
    std::string owner;
    int members = 0;
    int maxMembers = 0;
    Count points = 0;
    int rank = 0; ///< 1 for the alliance with the most points.
    bool open = false;
    /// The player's own alliance has the slogan that its owner wrote; the others that of the text
    /// "alliance.slogan.<id>".
    std::optional<std::string> slogan;
};

/// Every alliance of the player's universe, the player's own as it stands, by rank.
std::vector<Listing> directory(const Player& player);
std::optional<Listing> listing(const Player& player, int id);
/// Alliances whose name holds the text in any letter case; every one for an empty text.
std::vector<Listing> search(const Player& player, std::string_view text);

int maxMembers(int level);
/// The credit that takes the alliance from this level to the next.
Count upgradeNeed(int level);

/// 0 for somebody who is not in the player's alliance.
const Member* memberWithId(const Player& player, int id);
std::string memberName(const Player& player, int id);
Count pointsOf(const Player& player, int memberId);
/// Where a member lives: the player's home, a resident's first planet.
Coords homeOf(const Player& player, int memberId);
Rank ownRank(const Player& player);
bool manages(const Player& player); ///< The owner or a senator.

/// Makes the player the owner of a new alliance, with nobody else in it yet.
void found(Player& player, std::string name, std::string slogan);
/// Makes the player a plain member of an alliance of the directory.
void join(Player& player, int allianceId);
/// The player's alliance as the veteran and the frontier player lead it, members, history and all.
void leadStarwardens(Player& player);
/// Takes the player out of the alliance, which the player's universe forgets.
void leave(Player& player);
/// Hands the alliance to another member, the player staying on as a senator.
void transfer(Player& player, int memberId);

std::span<const Upgrade> technologies();
Time researchTime(const Upgrade& technology, Count level);
/// The technology's requirements, met or not, by the alliance's levels.
bool meets(const AllianceStore& store, const Upgrade& technology);

Stock capacity(const AllianceStore& store);
/// What the storage gains an hour.
Stock production(const AllianceStore& store);
/// The player's share of the storage, which the claim takes into the main planet.
Stock dailyShare(const Player& player);
bool canClaim(const Player& player);
/// Until the player may claim again; 0 while the claim is open.
Time untilNextClaim(const Player& player);
void writeLedger(Player& player, std::string topic, std::vector<std::string> values = {});

/// Enters one of the player's battles into the alliance's log.
void recordBattle(Player& player, const Battle& battle, const Outcome& outcome);

/// How the player's alliance stands with another; null for none.
const Relation* relationWith(const Player& player, int allianceId);

/// The next moment at which something happens in the alliance; 0 for none.
Time nextEvent(const Player& player);
/// Fills the storage, gathers credit and researches over that many seconds.
void work(Player& player, Time seconds);
/// Lets the residents and other alliances do what fell due by the player's present.
void settle(Player& player);

} // namespace alliance

} // namespace vantrel::server
