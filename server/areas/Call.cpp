/*
 * Holds what the request handlers share: refusing a request, reading its fields and texts, and
 * shaping common answers. A failed require throws a Refusal, which ends the handler at once, and
 * Refusal::answer turns it into the error object. Checks therefore belong before the first change
 * to the player, since nothing here undoes one.
 */
#include "areas/Call.h"

#include <ctime>

#include "rules/Units.h"
#include "wire/Texts.h"

namespace vantrel::server {

Object Refusal::answer(const Texts& texts, std::string_view language) const {
    // A reason replaces the number in the key: noFuel alone gives "error.219", while noRoomForFuel
    // with the reason "noRoom" gives "error.noRoom".
    const std::string key = "error." + (reason.empty() ? std::to_string(static_cast<int>(code)) : reason);
    Object error{{"status", "error"},
                 {"err_code", code},
                 {"err_msg", texts.get(language, texts.has(key) ? key : "error.refused")}};
    if (darkMatter > 0)
        error.set("id", unit).set("require_dm", darkMatter);
    return error;
}

void require(bool condition, Error code, const char* reason) {
    if (!condition)
        throw Refusal{code, reason};
}

void requirePlainText(std::string_view text, bool lines) {
    require(isPlainText(text, lines), Error::other, "hiddenCharacters");
}

Coords Call::coords(const std::string& prefix) const {
    return {fields.number(prefix + "galaxy"), fields.number(prefix + "system"),
            fields.number(prefix + "planet")};
}

std::string Call::text(const std::string& key, const std::vector<std::string>& values) const {
    return texts.get(player.account.language, key, values);
}

Object success() {
    return {{"status", "ok"}};
}

Object success(Json result) {
    return success().set("result", std::move(result));
}

Object byResourceId(const Stock& stock) {
    const Stock whole = stock.whole();
    return Object()
        .set(unit::metal, whole.metal)
        .set(unit::crystal, whole.crystal)
        .set(unit::deuterium, whole.deuterium);
}

Object place(const Coords& at) {
    return {{"galaxy", at.galaxy}, {"system", at.system}, {"planet", at.position}};
}

Object flightPath(const Coords& start, const Coords& end) {
    return {{"startGalaxy", start.galaxy}, {"startSystem", start.system}, {"startPlanet", start.position},
            {"endGalaxy", end.galaxy},     {"endSystem", end.system},     {"endPlanet", end.position}};
}

std::string timeText(Time time) {
    const std::time_t moment = time;
    std::tm parts{};
    char text[32];
    // strftime returns the number of characters written, which becomes the string's length. The
    // text follows the server's local time zone.
    return {text, std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", localtime_r(&moment, &parts))};
}

int bodyType(bool moon) {
    return moon ? 3 : 1;
}

void spendDarkMatter(Player& player, Count price) {
    // A price equal to the balance passes and leaves 0.
    require(player.darkMatter >= price, Error::noDarkMatter);
    player.darkMatter -= price;
}

} // namespace vantrel::server
