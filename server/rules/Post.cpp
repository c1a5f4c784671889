/*
 * Builds mails and appends them to the player's box. The special kinds all go through post, which
 * makes room and stamps id and time, and then fill in their own fields through the reference it
 * returns.
 */
#include "rules/Post.h"

namespace vantrel::server {
namespace {

constexpr std::size_t boxSize = 200;

} // namespace

Mail& post(Player& player, MailType type, std::string topic, std::vector<std::string> values) {
    // Mails are appended at the end, so the first unmarked one is the oldest. When all are marked,
    // none is dropped and the box grows past boxSize.
    const Mail* oldest = findIf(player.mail, [](const Mail& mail) { return !mail.marked; });
    if (oldest && player.mail.size() >= boxSize)
        remove(player.mail, oldest);
    return player.mail.emplace_back(Mail{.id = player.newId(),
                                         .type = type,
                                         .time = player.now,
                                         .topic = std::move(topic),
                                         .values = std::move(values)});
}

Mail& postLetter(Player& player, int senderId, std::string sender, std::string subject, std::string body) {
    Mail& mail = post(player, MailType::player, "");
    mail.senderId = senderId;
    mail.sender = std::move(sender);
    mail.subject = std::move(subject);
    mail.body = std::move(body);
    return mail;
}

Mail& postBattleReport(Player& player, const Battle& battle) {
    const char* topic = battle.attacker.id == player.id ? "attack" : "defence";
    Mail& mail = post(player, MailType::battle, topic, {battle.defender.at.text()});
    // Stored as it is at this moment, so callers complete the battle first.
    mail.battle = battle;
    return mail;
}

Mail& postSpyReport(Player& player, const Holding& holding, int depth) {
    Mail& mail = post(player, MailType::spy, "spy", {holding.side.at.text()});
    mail.spied = holding;
    mail.spyDepth = depth;
    return mail;
}

// The values are the position, then one amount per resource in the order of `resources`, with
// fractions cut off.
Mail& postCargoNote(Player& player, std::string topic, const Coords& at, const Stock& goods) {
    std::vector<std::string> values = {at.text()};
    for (const auto resource : resources)
        values.push_back(std::to_string(static_cast<Count>(goods.*resource)));
    return post(player, MailType::fleet, std::move(topic), std::move(values));
}

} // namespace vantrel::server
