#include "areas/Alliance.h"

#include "areas/Chat.h"
#include "areas/Mailbox.h"
#include "rules/Universe.h"

namespace vantrel::server {

Json allianceBlock(const Call& call) {
    if (!call.player.inAlliance)
        return success(Object{{"code", "ally_not_created"}});
    std::vector<const Resident*> members;
    for (const Resident& resident : residents()) {
        if (resident.allianceId == ownAlliance().id)
            members.push_back(&resident);
    }
    const bool leads = call.player.leadsAlliance;
    const Object alliance{{"id", ownAlliance().id},
                          {"name", ownAlliance().name},
                          {"tag", ownAlliance().name},
                          {"owner", leads ? call.player.name : members.front()->name},
                          {"members", members.size() + 1}};
    return success(Object{{"code", "ally_shows"},
                          {"info", Object{{"iamowner", leads ? "1" : "0"}, {"ally_info", alliance}}}});
}

Json switchDepot(Call& call) {
    call.player.depotOpen = call.fields.number("status") == 1;
    return success(Object{{"ally_depot_state", flag(call.player.depotOpen)}});
}

/// The report's subject goes to the alliance's channel.
Json shareReport(Call& call) {
    const Mail& mail = namedMail(call, "mid");
    require(call.player.inAlliance, Error::other, "noAlliance");
    require(mail.type == MailType::battle || mail.type == MailType::spy, Error::forbidden);
    say(call, ownAlliance().id, subjectOf(call, mail));
    return success();
}

} // namespace vantrel::server
