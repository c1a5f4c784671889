/*
 * Fills a new player with the state of the chosen scenario and writes the opening chat of a new
 * realm. equip picks one of the equip functions, and the two grown scenarios share equipGrown,
 * settleHome, settleOutposts and fillDock. The order of steps matters: the home planet comes first
 * because moon, wrecks and fleets refer to it, and the alliance comes before the mailbox because
 * letters are sorted by standing. Past battles are fought for their mails only and leave the
 * player's planets alone.
 */
#include "rules/Scenarios.h"

#include "rules/Alliances.h"
#include "rules/Catalogue.h"
#include "rules/Combat.h"
#include "rules/Flagships.h"
#include "rules/Frontier.h"
#include "rules/Missions.h"
#include "rules/Post.h"
#include "rules/Tutorial.h"
#include "rules/Units.h"
#include "rules/Universe.h"
#include "wire/Texts.h"

namespace vantrel::server {
namespace {

using namespace unit;

// The number of texts "chat.1", "chat.2" and so on; letterKinds counts the letters likewise.
// Indexes wrap at these numbers, so a text added beyond them is not picked.
constexpr int chatPhrases = 12;
constexpr int letterKinds = 4;
constexpr int emperorId = 110;

// The code below dereferences what holdingAt finds at neighbour, enemy and pirates, so these
// places must be inhabited.
constexpr Coords neighbour = {1, 12, 1};
constexpr Coords ally = {1, 12, 4};
constexpr Coords enemy = {1, 12, 6};
constexpr Coords nebula = {1, 12, nebulaPosition};
constexpr Coords pirates = {1, 12, piratePosition};
constexpr Coords firstColony = {1, 13, 5};
constexpr Coords secondColony = {2, 40, 2};

// The star map's neighbours of the frontier player, whose home is `frontier::home`.
constexpr Coords frontierColony = {57, 197, 1};
constexpr Coords frontierFarColony = {61, 251, 2};
constexpr Coords frontierAlly = {56, 196, 1};
constexpr Coords frontierEnemy = {56, 196, 4};
constexpr Coords frontierPirates = {56, 196, 8};
constexpr Coords frontierRaider = {55, 197, 2};

struct Placed {
    int building;
    Count level;
    Count slot;
};

// Slots are not checked against each other, so a list has to give each building its own.
void build(Planet& planet, std::initializer_list<Placed> base) {
    for (const Placed& placed : base) {
        planet.levels[placed.building] = placed.level;
        planet.slots[placed.building] = placed.slot;
    }
}

void equipNewcomer(Player& player) {
    player.name = "Cadet" + std::to_string(player.id);
    player.darkMatter = 200;
    Planet& home = foundPlanet(player, homeCoords, false);
    home.name = "Haven";
    home.stock = {3000, 2000, 800};
    build(home, {{headquarters, 1, 6}});
    post(player, MailType::notice, "welcome");
}

void settleHome(Player& player, const Coords& at) {
    Planet& home = foundPlanet(player, at, false);
    home.name = "Aurelia";
    home.stock = {2'450'000, 1'380'000, 640'000};
    build(home, {{crystalMine, 18, 1},
                 {detectRadar, 9, 2},
                 {fusionReactor, 8, 3},
                 {deuteriumStorage, 6, 4},
                 {metalMine, 20, 5},
                 {lab, 11, 6},
                 {shipyard, 10, 7},
                 {crystalStorage, 7, 8},
                 {missileSilo, 4, 9},
                 {robotics, 10, 10},
                 {solarPlant, 19, 11},
                 {metalStorage, 8, 12},
                 {deuteriumMine, 15, 13},
                 {allianceDepot, 3, 14}});
    home.units = {{smallCargo, 120},  {largeCargo, 64},  {lightFighter, 850}, {heavyFighter, 320},
                  {cruiser, 180},     {battleship, 96},  {colonyShip, 2},     {recycler, 40},
                  {spyProbe, 75},     {bomber, 36},      {satellite, 24},     {destroyer, 28},
                  {deathStar, 1},     {dreadnought, 54}, {guardian, 12},      {rocketLauncher, 600},
                  {lightLaser, 380},  {heavyLaser, 90},  {gaussCannon, 30},   {ionCannon, 44},
                  {plasmaTurret, 12}, {smallShield, 1},  {interceptor, 22},   {missile, 12}};
    // The cost is that of level 8, one above the level 7 built here; the two have to change
    // together.
    home.construction = {
        {crystalStorage, 1, 3 * hour, 110 * minute, findId(buildings(), crystalStorage)->cost(8)}};
}

void settleOutposts(Player& player, const Coords& colony, const Coords& farColony) {
    // Needs the home planet to exist already, as the moon takes its coordinates. launchFleets
    // later looks this moon up as the goal of a raid.
    Planet& moon = foundPlanet(player, player.home().at, true);
    moon.name = "Selene";
    moon.stock = {90'000, 85'000, 70'000};
    moon.units = {{smallCargo, 20}, {cruiser, 30}, {battleship, 12}, {spyProbe, 10}, {lightLaser, 40}};
    build(moon, {{robotics, 4, 2}, {moonBase, 4, 3}, {arrayRadar, 3, 4}, {shipyard, 3, 5}, {warpGate, 1, 6}});

    // A base has fewer slots than there are buildings, so this one has those that the home planet lacks.
    Planet& forge = foundPlanet(player, colony, false);
    forge.name = "Forge";
    forge.stock = {410'000, 220'000, 95'000};
    forge.units = {{largeCargo, 12}, {lightFighter, 60}, {rocketLauncher, 80}};
    build(forge, {{crystalMine, 12, 1},
                  {nanites, 2, 3},
                  {metalMine, 14, 5},
                  {headquarters, 10, 6},
                  {shipyard, 6, 7},
                  {allianceBase, 2, 9},
                  {robotics, 10, 10},
                  {solarPlant, 13, 11},
                  {metalStorage, 5, 12},
                  {lab, 5, 13}});
    // In each order the fourth value is the second times the third, 60 times a minute and 40 times
    // 20 = 800, and the cost is likewise multiplied by the number of pieces.
    forge.shipyard = {{cruiser, 60, minute, 60 * minute, craft(cruiser).cost * 60},
                      {lightLaser, 40, 20, 800, craft(lightLaser).cost * 40}};

    Planet& farMoon = foundPlanet(player, colony, true);
    farMoon.name = "Anvil";
    farMoon.stock = {60'000, 60'000, 40'000};
    build(farMoon, {{robotics, 2, 2}, {moonBase, 2, 3}, {shipyard, 1, 5}, {warpGate, 1, 6}});

    Planet& far = foundPlanet(player, farColony, false);
    far.name = "Farpoint";
    far.stock = {400, 150, 0};
    build(far, {{crystalMine, 6, 1}, {metalMine, 9, 5}, {solarPlant, 4, 11}});
}

void fillDock(Player& player) {
    constexpr int damaged[] = {battleship, cruiser, lightFighter, heavyFighter,
                               largeCargo, bomber,  destroyer};
    player.repairSlots = 2;
    // Fourteen wrecks go through the seven kinds twice. The counts are scattered between 4 and 26:
    // for i = 4, 28 % 23 + 4 = 9. They expire three hours apart, from 5 to 44 hours ahead, all
    // within the two days that a fresh wreck lasts.
    for (int i = 0; i < 14; ++i)
        player.wrecks.push_back({player.newId(), player.home().id, damaged[i % std::size(damaged)],
                                 4 + i * 7 % 23, player.now + (5 + 3 * i) * hour});
}

// Puts a fleet from the home planet straight into the middle of a leg: `left` is what remains of
// it, `flight` the length of a whole flight. The stay keeps its default unless the caller sets it
// on the returned fleet.
Fleet& launch(Player& player, Mission mission, Coords target, Counts ships, Leg leg, Time left, Time flight) {
    return player.fleets.emplace_back(Fleet{.id = player.newId(),
                                            .mission = mission,
                                            .homeId = player.home().id,
                                            .target = target,
                                            .ships = std::move(ships),
                                            .leg = leg,
                                            .legEnd = player.now + left,
                                            .flight = flight});
}

void launchFleets(Player& player) {
    const auto launch = [&player](Mission mission, Coords target, Counts ships, Leg leg, Time left) {
        server::launch(player, mission, target, std::move(ships), leg, left, 2 * hour);
    };
    launch(Mission::attack, enemy, {{lightFighter, 400}, {cruiser, 120}, {battleship, 80}, {destroyer, 30}},
           Leg::outbound, 95 * minute);
    launch(Mission::transport, secondColony, {{largeCargo, 16}}, Leg::returning, 70 * minute);
    launch(Mission::allianceDeploy, ally, {{heavyFighter, 50}, {cruiser, 20}}, Leg::staying, 3 * hour);

    // The second raid dereferences the moon over the home planet, so settleOutposts has to run
    // first.
    player.raids = {{enemy, player.home().id, warfleet(8), player.now + 150 * minute},
                    {enemy, ownBodyAt(player, homeCoords, true)->id, warfleet(4), player.now + 4 * hour}};
    player.invitations = {{player.newId(), 103, enemy, false}, {player.newId(), 106, neighbour, true}};
}

// Sets up a battle between the given ships and whoever holds the place, which must not be empty.
// The fight only decides whether there is loot; no losses, debris or cool-down reach the player.
Battle pastBattle(Player& player, const Coords& at, Counts ships) {
    const Holding holding = *holdingAt(player, at, false);
    Battle battle{{player.id, player.name, player.home().at, std::move(ships), player.research},
                  holding.side};
    if (fight(battle).attackerWon())
        battle.loot = holding.stock * 0.5;
    return battle;
}

/// Balanced to be won only after many rounds, with kinds falling on both sides along the way.
Battle greatBattle(Player& player) {
    Battle battle = pastBattle(player, enemy,
                               {{largeCargo, 20},
                                {lightFighter, 420},
                                {heavyFighter, 220},
                                {cruiser, 130},
                                {battleship, 84},
                                {bomber, 40},
                                {destroyer, 36},
                                {dreadnought, 50},
                                {guardian, 14},
                                {deathStar, 1}});
    // Added on top of the enemy's garrison, after pastBattle has settled the loot, which therefore
    // does not depend on these units or the flagships.
    add(battle.defender.units, {{smallShield, 1}, {largeShield, 1}, {plasmaTurret, 28}, {destroyer, 44}});
    battle.attacker.flagship = battle.defender.flagship = true;
    return battle;
}

// One number picks both writer and letter, each wrapping on its own: n = 5 gives the sixth
// resident and "letter.2". The text is in the writer's language, not the player's.
void postPastLetter(Player& player, const Texts& texts, int n) {
    const Resident& writer = residents()[n % residents().size()];
    const std::string key = "letter." + std::to_string(n % letterKinds + 1);
    Mail& mail = postLetter(player, writer.id, writer.name, texts.get(writer.language, key),
                            texts.get(writer.language, key + ".body"));
    // Depends on the player's alliance, so it must be set up before the mailbox is filled.
    if (standingOf(player, writer) == Standing::own)
        mail.type = MailType::alliance;
}

void postPastReport(Player& player, int n) {
    const Coords lair = {1, 14 + n, pollutedPosition};
    switch (n % 6) {
    // The player's fleet is one step stronger than the outlaws of the lair.
    case 0: postBattleReport(player, pastBattle(player, lair, warfleet(outlawLevel(lair) + 1))); break;
    case 1:
        // Comes up at n = 1, 7, 13 and so on. Each time the depth rises by one and wraps after
        // fullSpyDepth, while planet and moon alternate: n = 1 shows the moon at depth 0, n = 7
        // the planet at depth 1.
        postSpyReport(player, *holdingAt(player, neighbour, n % 12 == 1), n / 6 % (fullSpyDepth + 1));
        break;
    case 2: postCargoNote(player, "delivered", firstColony, Stock{12'000, 8000, 2500} * n); break;
    case 3: postCargoNote(player, "explored", nebula, Stock{3000, 2000, 1000} * n); break;
    case 4: postCargoNote(player, "recycled", neighbour, Stock{5200, 2100, 0} * n); break;
    default: post(player, MailType::notice, "repelled", {firstColony.text()});
    }
}

/// The newest mail arrived just now, each older one 47 minutes before the next.
void spreadOverThePast(Player& player) {
    Time age = std::ssize(player.mail) * 47 * minute;
    // Mails lie in the order of posting with the same time stamp, so shrinking ages make the times
    // rise towards the back.
    for (Mail& mail : player.mail) {
        mail.time -= age;
        age -= 47 * minute;
    }
}

void fillMailbox(Player& player, const Texts& texts) {
    post(player, MailType::notice, "welcome");
    // Posts 48 reports and 24 letters. With the welcome and the six mails further down that makes
    // 79, which fits well into the box of 200.
    for (int n = 0; n < 48; ++n) {
        postPastReport(player, n);
        // back() is the mail just posted, so the mark has to be set before the next one goes in.
        player.mail.back().marked = n % 4 == 0;
        if (n % 2 == 0) {
            postPastLetter(player, texts, n / 2);
            player.mail.back().marked = n % 10 == 0;
        }
    }
    // Has to run before the posts below, which are meant to stay unread.
    for (Mail& mail : player.mail)
        mail.unread = false;

    postBattleReport(player, pastBattle(player, enemy, warfleet(7)));
    Battle raid = pastBattle(player, pirates, {{lightFighter, 8}, {heavyFighter, 2}});
    raid.drops = {{item::mediumSpeedUp, 2}, {item::silverKey, 1}, {item::blueprint, 3}};
    postBattleReport(player, raid);
    postPastLetter(player, texts, 5);
    postPastLetter(player, texts, 2);
    postSpyReport(player, *holdingAt(player, enemy, false), fullSpyDepth);
    postBattleReport(player, greatBattle(player));

    // Comes last, since a mail posted after it would keep the present time.
    spreadOverThePast(player);
}

void equipGrown(Player& player) {
    player.darkMatter = 8400;
    player.task = tutorialOver;
    player.hasFlagship = true;
    player.research = {{espionage, 8},    {computers, 10},      {weapons, 11},   {shielding, 10},
                       {armour, 11},      {energy, 9},          {hyperspace, 6}, {combustionDrive, 10},
                       {impulseDrive, 7}, {hyperspaceDrive, 6}, {lasers, 12},    {ions, 6},
                       {plasma, 6},       {expeditions, 7},     {nuclear, 2},    {fleetRepair, 3}};
    player.items = {{item::smallSpeedUp, 24}, {item::mediumSpeedUp, 6},  {item::quantumSpeedUp, 2},
                    {item::metal, 15},        {item::crystal, 8},        {item::bulkDeuterium, 1},
                    {item::fields, 1},        {item::shifter, 2},        {item::gateCharge, 1},
                    {item::cargo, 3},         {item::protector, 2},      {item::supplies, 4},
                    {item::jointSlot, 2},     {item::technocrat, 1},     {item::crewTraining, 5},
                    {item::goldenKey, 1},     {item::silverKey, 3},      {item::blueprintPack, 1},
                    {item::pilotShard, 7},    {item::guardianLicense, 3}};
    for (const int id : {item::navigator, item::engineer, item::commander, item::geologist, item::fuel,
                         item::fleetSlots, item::spying})
        activate(player, id);
    // Uses the same keys as recordDeed, so further deeds add to these tallies.
    player.deedsToday = {{deed::of(Mission::attack), 10}, {deed::of(Mission::explore), 4}};
}

// Research and name come first because pastBattle copies both into the reports. The home follows,
// then all that hangs on it.
void equipVeteran(Player& player, const Texts& texts) {
    player.name = "Vega" + std::to_string(player.id);
    equipGrown(player);
    settleHome(player, homeCoords);
    settleOutposts(player, firstColony, secondColony);
    alliance::leadStarwardens(player);
    fillDock(player);
    launchFleets(player);
    equipFlagships(player);
    fillMailbox(player, texts);
}

/// Unlike the veteran's, these fleets and the raid all arrive within minutes.
void launchFrontierFleets(Player& player) {
    launch(player, Mission::attack, frontierPirates, {{lightFighter, 300}, {cruiser, 90}, {battleship, 40}},
           Leg::outbound, 4 * minute, 5 * minute);
    launch(player, Mission::transport, frontierColony, {{largeCargo, 16}}, Leg::returning, 3 * minute,
           4 * minute);
    // Ten minutes are left of a stay of fifteen; finishLeg then adds the two minutes of the flight
    // home.
    launch(player, Mission::allianceDeploy, frontierAlly, {{heavyFighter, 50}, {cruiser, 20}}, Leg::staying,
           10 * minute, 2 * minute)
        .stay = 15 * minute;
    // It arrives on the beat of the world's other fleets (`frontier::beat`).
    player.raids = {{frontierRaider, player.home().id, warfleet(4), player.now + 13 * minute}};
    player.invitations = {{player.newId(), 106, frontierEnemy, false}};
}

void fillFrontierMailbox(Player& player, const Texts& texts) {
    post(player, MailType::notice, "welcome");
    postBattleReport(player, pastBattle(player, {56, 196, 6}, warfleet(3)));
    // Four letters, so each of the letterKinds appears once.
    for (int n = 0; n < 4; ++n)
        postPastLetter(player, texts, n);
    postSpyReport(player, *holdingAt(player, frontierEnemy, false), fullSpyDepth);
    for (Mail& mail : player.mail)
        mail.unread = false;
    postPastLetter(player, texts, 2);
    spreadOverThePast(player);
}

/// Leader of the alliance, on the star map, with its wars and fleets under way.
void equipFrontier(Player& player, const Texts& texts) {
    player.name = "Nova" + std::to_string(player.id);
    // Set before any planet is founded, because foundPlanet names bodies by the map in use.
    player.bigMap = true;
    player.worldStart = player.now;
    player.pirateLevel = 3;
    equipGrown(player);
    // Replaces the amount that equipGrown has just set, so it has to follow that call.
    player.darkMatter = 12'000;
    settleHome(player, frontier::home);
    settleOutposts(player, frontierColony, frontierFarColony);
    alliance::leadStarwardens(player);
    fillDock(player);
    launchFrontierFleets(player);
    equipFlagships(player);
    fillFrontierMailbox(player, texts);
    const std::string& language = player.account.language;
    player.bookmarks = {
        {player.newId(), texts.get(language, "place.fortress"), frontier::fortress, 0},
        {player.newId(), texts.get(language, "place.nebula"), {54, 196, frontier::nebulaPosition}, 2},
        {player.newId(), texts.get(language, "place.fort"), {55, 197, 0}, 3}};
}

} // namespace

void equip(Player& player, Scenario scenario, const Texts& texts) {
    if (scenario == Scenario::veteran)
        equipVeteran(player, texts);
    else if (scenario == Scenario::frontier)
        equipFrontier(player, texts);
    else
        equipNewcomer(player);
    // Each branch above has founded a home by now.
    player.currentPlanetId = player.home().id;
}

Realm newRealm(const Texts& texts) {
    Realm realm;
    // Ids count up from 1 with the length of the chat. Channel 0 is used for everybody, an
    // alliance's id for its own channel, and negative numbers for the languages.
    const auto say = [&](int channel, const Resident& speaker, std::string_view language, int phrase) {
        realm.chat.push_back({static_cast<int>(realm.chat.size()) + 1, channel, speaker.id, speaker.name,
                              texts.get(language, "chat." + std::to_string(phrase % chatPhrases + 1)),
                              speaker.id == emperorId});
    };
    const auto everybody = residents();
    for (int n = 0; n < 2 * chatPhrases; ++n) {
        // Steps of 5 through twelve residents meet each of them once before any repeats, so in 24
        // rounds everybody speaks twice.
        const Resident& speaker = everybody[n * 5 % everybody.size()];
        // The second half shifts the phrases by 5, so that speakers do not repeat themselves: the
        // one who says "chat.2" at n = 1 says "chat.7" at n = 13.
        say(0, speaker, speaker.language, n + n / chatPhrases * 5);
        if (speaker.allianceId == ownAlliance().id)
            say(ownAlliance().id, speaker, speaker.language, n + n / chatPhrases + 3);
        // Only the first half fills the language channels, which gives each of them every phrase
        // exactly once, in order.
        for (int index = 0; n < chatPhrases && index < std::ssize(languages); ++index)
            say(-1 - index, speaker, languages[index], n);
        // A speaker made up on the spot, with an id that no resident has, four rounds before the
        // end.
        if (n == 2 * chatPhrases - 4)
            say(0, {0, "root", 0, 0, 0, "en"}, "en", 0);
    }
    // The newest line stands on every player's base, so it is in the language that most can read.
    say(0, everybody.front(), "en", 2);
    return realm;
}

} // namespace vantrel::server
