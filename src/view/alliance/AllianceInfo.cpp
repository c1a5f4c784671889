/*
 * Draws the terms panel on the left, one alliance's details on the right and a single key below
 * that applies or withdraws. The search list's entry and the player's own alliance record are
 * different types, so both are first turned into one set of texts, and the drawing code doesn't
 * care which it got.
 */
#include "view/alliance/AllianceInfo.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr TextStyle nameStyle = type::medium(24, COLOR_LIGHT_CYAN);
constexpr TextStyle detailStyle = type::body(16, {191, 242, 255}, anchor::topLeft);
constexpr double detailMargin = 22;

/// What the page shows of either kind of record.
struct Shown {
    // Everything but the id is already text, so a missing value is simply an empty string.
    Id id = 0;
    std::string name, tag, owner, members, rank, slogan;
};

// A missing value gives an empty string, while a present 0 gives "0".
std::string orBlank(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

Shown shownOf(const AllianceListEntry& entry) {
    return {entry.id,
            entry.name,
            entry.tag,
            entry.owner,
            std::to_string(entry.members),
            orBlank(entry.rank),
            entry.slogan.value_or("")};
}

// Without a record the id is 0 and the texts are empty, so the page shows bare labels.
Shown shownOf(const std::optional<AllianceRecord>& record) {
    if (!record)
        return {};
    return {record->id,
            record->name,
            record->tag,
            record->owner,
            std::to_string(record->members),
            orBlank(record->rank),
            record->slogan.value_or("")};
}

} // namespace

void AllianceInfo::draw() {
    const AllianceLayout layout(screen.body());
    drawTermsPanel(kit, page, layout.leftPanel());

    // An entry handed over at opening wins over the player's own record.
    const Shown alliance = entry ? shownOf(*entry) : shownOf(playerData.alliance_info);
    const Rect panel = layout.rightPanel();
    page.addImage(alliancePicture::panel, panel);
    const double y = panel.y + 30;
    // The tag stands right before the name, on the same line; the home sets it above instead.
    const std::string title = alliance.tag.empty() ? alliance.name : "[" + alliance.tag + "]" + alliance.name;
    DisplayUtil::addOneLine(page, title, {panel.centre().x, y}, nameStyle, panel.width - 40);

    // The slogan gets a blank line before it and starts on the line under its label.
    const std::string details = labelled(lang, lang.word_owner, alliance.owner) + "\n" +
                                labelled(lang, lang.word_members, alliance.members) + "\n" +
                                labelled(lang, lang.word_inrank_rank, alliance.rank) + "\n\n" +
                                labelled(lang, lang.word_slogan, "\n" + alliance.slogan);
    // The paragraph's height is counted from here, so it ends 22 above the panel's bottom.
    const double top = y + 26;
    DisplayUtil::addParagraph(
        page, details,
        {panel.x + detailMargin, top, panel.width - 2 * detailMargin, panel.bottom() - top - detailMargin},
        detailStyle);

    // Read once for both the label and the action, so the key does what it says even if the flag
    // changes before the press. The id is copied because `alliance` ends with draw().
    const bool waiting = playerData.isWaitingApply;
    kit.button(page, button::golden, layout.rightFoot(), waiting ? lang.word_cancel_apply : lang.word_apply,
               [this, waiting, id = alliance.id] {
                   if (waiting)
                       user.cancelAllyApply();
                   else
                       user.sendAllyApply(id);
               });
}

} // namespace vantrel
