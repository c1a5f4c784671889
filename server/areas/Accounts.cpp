/*
 * Settles who a visitor is and keeps the account data behind that. admit takes visitors without a
 * session: it either just checks a login or logs in, making a new guest when no name is given.
 * Later requests carry the id and token that openSession handed out, and playerOfSession turns
 * them back into a player; logOut, signUp, renamePlayer and setLanguage work on the player found
 * that way. Changes go straight into the realm, so these methods make their checks first.
 */
#include "areas/Accounts.h"

#include <algorithm>
#include <cctype>

#include "rules/Timeline.h"
#include "rules/Universe.h"
#include "wire/Crypto.h"
#include "wire/Texts.h"

namespace vantrel::server {
namespace {

constexpr int firstPlayerId = 1001;
constexpr Time sessionIdleLimit = day;
constexpr Time banLeft = 2 * day + 5 * hour;
constexpr Count renamePrice = 20;

/// Accounts that exist only to show how a login can fail. They take any password and hold nothing.
constexpr std::string_view showcases[] = {"banned", "full", "outdated"};
constexpr std::string_view showcaseDomain = "@example.com";

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

/// The showcase account that a name or an address stands for, or "".
std::string showcaseOf(const std::string& login) {
    const auto* found = findIf(showcases, [login = lowered(login)](std::string_view name) {
        return login == name || login == std::string(name).append(showcaseDomain);
    });
    return std::string(found ? *found : "");
}

// Without the test for an empty login, one would match a guest, whose address is still empty.
// Addresses are compared as stored, because signUp lowers them first.
Player* findAccount(Realm& realm, const std::string& login) {
    return findIf(realm.players, [login = lowered(login)](const Player& player) {
        return !login.empty() && (lowered(player.name) == login || player.account.email == login);
    });
}

// Names and addresses share one pool, because a login may be either. A player's own name counts as
// taken too, so a change of case alone is refused.
bool isTaken(Realm& realm, const std::string& login) {
    return findAccount(realm, login) || !showcaseOf(login).empty() || lowered(login) == "root" ||
           findIf(residents(),
                  [&login](const Resident& resident) { return lowered(resident.name) == lowered(login); });
}

void setPassword(Account& account, const std::string& password) {
    account.salt = randomToken();
    account.passwordHash = hashPassword(password, account.salt);
}

Player& authenticate(const Visitor& visitor) {
    Player* player = findAccount(visitor.realm, visitor.fields.text("username"));
    require(player, Error::noAccount);
    const Account& account = player->account;
    require(sameSecret(hashPassword(visitor.fields.text("password"), account.salt), account.passwordHash),
            Error::wrongPassword);
    return *player;
}

Player& newGuest(const Visitor& visitor, const std::string& password) {
    std::vector<Player>& players = visitor.realm.players;
    Player guest;
    // Ids go on from the last player's, with 1001 for the first, so the list must stay in
    // ascending order of id for them to be unique.
    guest.id = players.empty() ? firstPlayerId : players.back().id + 1;
    guest.now = visitor.now;
    guest.dice = visitor.seededDice ? scramble(guest.id) : std::hash<std::string>()(randomToken());
    guest.account.language = isLanguage(visitor.fields.text("lang")) ? visitor.fields.text("lang") : "en";
    setPassword(guest.account, password);
    equip(guest, visitor.scenario, visitor.texts);
    while (isTaken(visitor.realm, guest.name))
        guest.name += 'x';
    return players.emplace_back(std::move(guest));
}

/// Replaces any session that the player has open.
Object openSession(Player& player, Time now) {
    player.account.session = randomToken();
    // Without this, a player who comes back after more than a day would log in and have the very
    // next request refused as idle.
    player.account.lastSeen = now;
    // The client takes the first planet that it is shown for the home planet.
    player.currentPlanetId = player.home().id;
    return success()
        .set("bsl_id", player.id)
        .set("ssid", player.account.session)
        .set("user", player.name)
        .set("lang", player.account.language);
}

Json logIn(const Visitor& visitor) {
    const std::string name = visitor.fields.text("username");
    const std::string showcase = showcaseOf(name);
    // Thrown as a refusal, unlike the other showcases, so that Server::answer adds the store
    // links.
    require(showcase != "outdated", Error::outdatedClient);
    if (showcase == "banned")
        return Object{{"status", "banned_user"}, {"ban_reason", "Piracy"}, {"ban_left_time", banLeft}};
    if (showcase == "full" || visitor.realmIsFull)
        return Object{{"status", "server_full"}};
    if (!name.empty())
        return openSession(authenticate(visitor), visitor.now);
    // Only the salted hash is kept, so this answer is the one time the client can learn the
    // password.
    const std::string password = randomToken();
    return openSession(newGuest(visitor, password), visitor.now).set("pass", password);
}

} // namespace

Json admit(const Visitor& visitor) {
    const std::string page = visitor.fields.text("page");
    if (page == "gamelogin")
        return logIn(visitor);
    require(page == "check", Error::other, "unknown");
    // A check opens no session. It gives back the stored name, so a login by address is answered
    // with the player's name.
    const std::string showcase = showcaseOf(visitor.fields.text("username"));
    return success().set("username", showcase.empty() ? authenticate(visitor).name : showcase);
}

Player* playerOfSession(Realm& realm, const Fields& fields, Time now) {
    Player* player = findId(realm.players, fields.number("bsl_id"));
    // An empty session means logged out; without that test a request with an empty sess_id would
    // match it. A gap of exactly a day is still accepted.
    if (!player || player->account.session.empty() ||
        !sameSecret(player->account.session, fields.text("sess_id")) ||
        now - player->account.lastSeen > sessionIdleLimit)
        return nullptr;
    player->account.lastSeen = now;
    advance(*player, now);
    return player;
}

Json logOut(Call& call) {
    call.player.account.session.clear();
    return success();
}

Json signUp(Call& call) {
    Account& account = call.player.account;
    const std::string email = lowered(call.fields.text("email"));
    const std::string password = call.fields.text("pwd");
    const std::size_t at = email.find('@');
    require(account.email.empty(), Error::alreadyRegistered);
    require(
        at != 0 && at != std::string::npos && email.find('.', at) != std::string::npos && email.size() <= 40,
        Error::badEmail);
    // Measured on the password as sent here, because the digest stored below has the same length
    // for all.
    require(password.size() >= 6 && password.size() <= 40, Error::badPassword);
    require(!isTaken(call.realm, email), Error::emailTaken);
    account.email = email;
    // From now on the client sends the digest of what the player typed.
    setPassword(account, md5(password));
    return success(Object{{"register_mode", 0}});
}

Json renamePlayer(Call& call) {
    Player& player = call.player;
    const std::string name = call.fields.text("player_name");
    const bool plain = std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isalnum(c); });
    require(plain && name.size() >= 3 && name.size() <= 10, Error::badName);
    require(!isTaken(call.realm, name), Error::nameTaken);
    // The first rename is free and each later one costs 20. Paying after the checks means that a
    // refused name costs nothing.
    spendDarkMatter(player, player.account.renames > 0 ? renamePrice : 0);
    player.name = name;
    ++player.account.renames;
    // changeTime carries the number of renames so far, not a time.
    return success(Object{
        {"username", name}, {"darkmatter", player.darkMatter}, {"changeTime", player.account.renames}});
}

Json setLanguage(Call& call) {
    const std::string language = call.fields.text("lang");
    require(isLanguage(language), Error::badLanguage);
    // From the next request on, refusals are worded in this language.
    call.player.account.language = language;
    return success(Object{{"lang", language}});
}

} // namespace vantrel::server
