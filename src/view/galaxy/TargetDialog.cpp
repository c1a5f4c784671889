/*
 * Opens a panel beside a chosen slot with the target's facts and icons, while cross lines and a
 * ring fly over from the previous target. showDialog gets the icons from TargetActions, sizes the
 * panel by their number and fills it; flyFrame then uncovers it on arrival. A pressed icon goes
 * back to TargetActions with a copy of its target. The dialog remembers the shown target, the
 * cool-down's label and the width for facts, which updateCoolDown needs to rewrite that one line
 * without building the panel again.
 */
#include "view/galaxy/TargetDialog.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/galaxy/MapFrame.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"
#include "view/kit/Missions.h"

namespace vantrel {
namespace {

using enum IconKind;

constexpr Millis flightTime = 500, scannerTurnTime = 1000, pulseStep = 500;
constexpr Size sightLine{1600, 6};
constexpr double ringScale = 1.16, scannerScale = 0.9;

/// The panel stays within this part of the screen, between the map's top and bottom rows.
constexpr Rect panelRoom{10, 64, 780, 352};
/// Beyond this point of the screen the panel opens to the left of, or above, the target.
constexpr Point turningPoint{400, 229};
/// From the target's middle to the panel's nearest corner, in sides of its picture.
constexpr Point panelGap{0.5, 0.22};
// The least size: more icons widen the panel, and a tutorial arrow makes it higher.
constexpr Size narrowPanel{280, 190};
constexpr double panelRim = 12;

// From the panel's middle.
constexpr double titleY = -76, factsY = -27, iconsY = 36;
/// What the panel grows by between the facts and the icons, for the tutorial's arrow to stand in.
constexpr double arrowRoom = 40;
constexpr TextStyle titleStyle = type::medium(17, COLOR_LIGHT_CYAN);
constexpr Size portraitSize{54, 54};
constexpr TextStyle factStyle = type::body(14, COLOR_LIGHT_CYAN, anchor::left);
constexpr double factPitch = 18;

constexpr Size iconSize{52, 52}, forbiddenSize{28, 28};
constexpr Point forbiddenAt{13, 11};
constexpr double forbiddenAlpha = 0.55;
constexpr double tightPitch = 66, loosePitch = 96;
constexpr Point captionAt{0, 37};
constexpr double captionGap = 6;
constexpr TextStyle captionStyle = type::body(13, COLOR_WHITE);

struct IconLook {
    IconKind kind;
    std::string_view picture;
    std::string Lang::*caption;
    /// The caption in every language, where there is no text for it.
    std::string_view literal;
};

// Every icon kind must have a row, because addIcon uses the row it finds without a test.
constexpr IconLook iconLooks[] = {
    {colony_icon, "res/ui/colony_icon.png", &Lang::word_colonize},
    {move_planet_icon, "res/ui/move_planet_icon.png", &Lang::word_move},
    {explore_icon, "res/ui/explore_icon.png", &Lang::word_explore},
    {exploreTipsIcon, "res/ui/explore_tips_icon.png", nullptr, "Tips"},
    {spy_icon, "res/ui/spy_icon.png", &Lang::word_spy},
    {attack_icon, "res/ui/attack_icon.png", &Lang::word_attack},
    {deploy_icon, "res/ui/deploy_icon2.png", &Lang::word_deploy},
    {transport_icon, "res/ui/transport_icon2.png", &Lang::word_transport},
    {enter_icon, "res/ui/enter_icon2.png", &Lang::word_enter},
    {recycle_icon, "res/ui/recycle_icon.png", &Lang::word_recycle},
    {mail_icon, "res/ui/alliance_mail_btn.png", &Lang::word_mail},
    {scan_icon, "res/ui/scan_icon.png", &Lang::word_scan},
    {nuclear_icon, "res/ui/nuclear_icon.png", nullptr, "IPM"},
    {alliance_deploy_icon, "res/ui/deploy_icon2.png", &Lang::word_deploy},
};

struct IconHint {
    Occupant occupant;
    IconKind kind;
    HintKey key;
    int mission;
};

// A row matches on occupant and kind together, so spying on or attacking a player's planet brings
// up no hint.
constexpr IconHint iconHints[] = {
    {Occupant::nebula, explore_icon, HintKey::TUTORIAL_13_EXPLORE_HINT, UnitID::mission::EXPLORE},
    {Occupant::npc, spy_icon, HintKey::TUTORIAL_12_SPY_HINT, UnitID::mission::SPY},
    {Occupant::npc, attack_icon, HintKey::TUTORIAL_17_ATTACK_HINT, UnitID::mission::ATTACK},
    {Occupant::player, recycle_icon, HintKey::TUTORIAL_18_RECYCLE_HINT, UnitID::mission::RECYCLE},
};

const IconHint* hintFor(const ActionIcon& icon, const Target& target) {
    const auto* hint = std::ranges::find_if(iconHints, [&](const IconHint& row) {
        return row.occupant == target.istaken && row.kind == icon.kind;
    });
    return hint == std::end(iconHints) ? nullptr : hint;
}

std::string titleOf(const Lang& lang, const Target& target) {
    // A player's planet is titled with its owner. The nebula's record has no name, so its title
    // comes from the language texts.
    if (target.istaken == Occupant::player)
        return labelled(lang, lang.word_player, target.record.username.value_or(""));
    return target.istaken == Occupant::nebula ? lang.phrase_nebula : target.record.name;
}

// A protected rival shows no cool-down, since protection is then the reason that counts. The
// player's own and the alliance's planets show none either.
bool showsCoolDown(const Target& target) {
    return target.record.attack_left_time > 0 &&
           (target.istaken == Occupant::npc || (target.isRival() && !target.record.isNoob));
}

/// In the strip's coordinates.
Point panelPlace(const Slot& slot, double stripX, Size size) {
    // The side is chosen by where the slot is on the screen, and the result goes back to strip
    // coordinates. For the slot at 782, 356 with side 159 and a panel of 280 by 190, the distance
    // is 219.5 and about 130. With the strip at 0 the panel is centred at 562.5, 226. With the
    // strip at -480 the slot is at 302 on the screen, so the panel opens to the right, at 521.5
    // there and 1001.5 on the strip.
    const Point onScreen = slot.at + Point{stripX, 0};
    const Point half{size.width / 2, size.height / 2};
    const Point away = panelGap * slot.side + half;
    const double x = onScreen.x + (onScreen.x > turningPoint.x ? -away.x : away.x);
    const double y = onScreen.y + (onScreen.y > turningPoint.y ? -away.y : away.y);
    return {std::clamp(x, panelRoom.x + half.x, panelRoom.right() - half.x) - stripX,
            std::clamp(y, panelRoom.y + half.y, panelRoom.bottom() - half.y)};
}

} // namespace

void TargetDialog::showDialog(const Group& strip, const Target& target) {
    // The scanner goes with the old dialog because it is its child. The sights hang on the strip
    // itself, and flyFrame removes them.
    dialog.remove();
    dialog = strip.addGroup();
    shown = target;

    const std::vector<ActionIcon> icons = actions.iconsFor(target);
    // iconsFor gives at least one icon for each occupant, which the division by the count below
    // relies on.
    const double count = static_cast<double>(icons.size());
    const bool guided = std::ranges::any_of(icons, [&](const ActionIcon& icon) {
        const IconHint* hint = hintFor(icon, target);
        return hint && tutorialWants(playerData, hint->mission);
    });
    const double room = guided ? arrowRoom : 0;
    // Five icons need 5 * 66 + 24 = 354; up to three fit in the least width of 280.
    const Size size{std::max(narrowPanel.width, count * tightPitch + 2 * panelRim),
                    narrowPanel.height + room};
    // Two icons would have 128 each and are held to 96, so they stay together in the middle. Three
    // get about 85 each, and from four on the pitch is 66.
    const double pitch = std::min(loosePitch, (size.width - 2 * panelRim) / count);

    const Group panel = dialog.addGroup(panelPlace(target.slot, strip.x(), size));
    addGlass(panel, target.istaken == Occupant::npc ? "res/ui/target_bg_npc.png" : "res/ui/target_bg.png", {},
             size);
    // The empty listener makes the panel keep touches that begin on it, so they do not drag the
    // strip underneath.
    touches.listen(panel, [](const TouchEvent&) {});
    // The panel grows around its middle, so for 40 more in height the facts go up by 20 and the
    // icons down by 20, which opens the whole 40 between them.
    addFacts(panel, size.width, target, -room / 2);
    // The row is centred on the panel: two icons at pitch 96 stand at -48 and 48.
    double x = -pitch * (count - 1) / 2;
    for (const ActionIcon& icon : icons) {
        addIcon(panel, {x, iconsY + room / 2}, pitch, icon, target);
        x += pitch;
    }

    DisplayUtil::pulse(panel, pulseStep);
    // Hidden, not left out, so that everything is in place when the flight ends.
    panel.setVisible(false);
    flyFrame(strip, target.slot, [panel] { panel.setVisible(true); });
}

void TargetDialog::flyFrame(const Group& strip, const Slot& slot, Action onArrival) {
    // Lines and ring pass behind the slots, where they cross no name.
    sights.remove();
    sights = strip.addGroup(last_dlg);
    // In a strip drawn by SystemStrip, child 0 is the snapshot with the sun and the orbits, so
    // index 1 lies over that and under every slot.
    strip.insert(sights, 1);
    for (const double turn : {0, 90})
        sights.addImage("res/ui/line.png", {}, sightLine).setRotation(turn);
    sights.addImage("res/ui/target.png", {}, Size{slot.side * ringScale, slot.side * ringScale});

    const double scannerSide = slot.side * scannerScale;
    // The dialog's group is at the strip's origin, so strip coordinates hold in it too. The
    // scanner lies behind the panel and disappears with the dialog.
    const Image scanner = dialog.addImage("res/ui/scan.png", last_dlg, Size{scannerSide, scannerSide});
    scanner.toBack();
    DisplayUtil::spin(scanner, scannerTurnTime);

    Tween flight{.time = flightTime, .easing = Easing::outQuad, .x = slot.at.x, .y = slot.at.y};
    scanner.animate(flight);
    // Set only after the scanner has its flight, so that the arrival is reported once, by the
    // sights.
    flight.onComplete = std::move(onArrival);
    sights.animate(flight);
    // Remembered at once, not on arrival: the next flight starts from this slot even if this one
    // is still under way.
    last_dlg = slot.at;
}

void TargetDialog::addFacts(const Group& panel, double width, const Target& target, double shift) {
    const GalaxyPlanet& record = target.record;
    const double left = -width / 2 + panelRim;
    DisplayUtil::addFittedText(panel, titleOf(lang, target), {0, titleY + shift}, titleStyle,
                               width - 2 * panelRim);
    panel.addImage(target.picture(), {left, factsY + shift}, portraitSize, anchor::left);

    const Group facts = panel.addGroup({left + portraitSize.width + panelRim / 2, 0});
    // From the facts' left edge to the panel's right rim: for a width of 280, left is -128 and the
    // facts begin at -68, which leaves 196. updateCoolDown fits its text to the same width.
    factWidth = -left - facts.x();
    const auto addLine = [&](const std::string& text, Color color = factStyle.color) {
        // The number of children serves as the line number, so this group may hold nothing but
        // lines of text.
        return DisplayUtil::addFittedText(facts, text, {0, facts.childCount() * factPitch},
                                          factStyle.colored(color), factWidth);
    };
    addLine(labelled(lang, lang.word_coords, record.position));
    if (record.join_ally)
        addLine(labelled(lang, lang.word_alliance, record.ally_name.value_or("")));
    if (showsCoolDown(target)) {
        // Added empty to take its place among the lines; updateCoolDown fills it in the same way
        // as on later calls.
        time_left_label = addLine("", signalRed);
        updateCoolDown();
    }
    // The battle line waits until no cool-down is left.
    if (playerData.enableHonor && target.isRival() && record.battle_flag && record.attack_left_time <= 0) {
        if (record.battle_flag == 1)
            addLine(lang.word_glorious_battle, COLOR_YELLOW);
        else if (record.battle_flag == -1)
            addLine(lang.word_shameful_battle, COLOR_ORANGE);
        else
            addLine(lang.word_neutral_battle, COLOR_LIGHT_BLUE);
    }
    // Done last, when the number of lines is known. The block is centred on its height: three
    // lines start 18 higher than a single one.
    facts.setY(factsY + shift - (facts.childCount() - 1) * factPitch / 2);
}

void TargetDialog::addIcon(const Group& panel, Point at, double width, const ActionIcon& icon,
                           const Target& target) {
    const IconLook& look = *std::ranges::find(iconLooks, icon.kind, &IconLook::kind);
    const Group group = panel.addGroup(at);
    const Image picture = group.addImage(look.picture, {}, iconSize);
    const Text caption = DisplayUtil::addFittedText(group, look.caption ? lang.*look.caption : look.literal,
                                                    captionAt, captionStyle, width - captionGap);
    // Only the look changes. The icon still takes taps, because that is how the player learns the
    // reason.
    if (icon.forbidden_reason) {
        picture.setGreyscale(true);
        picture.setAlpha(forbiddenAlpha);
        caption.setAlpha(forbiddenAlpha);
        group.addImage("res/ui/forbidden.png", forbiddenAt, forbiddenSize);
    }
    // Icon and target are copied into the action, which outlives the list and the target that
    // showDialog was given.
    touches.onTap(group, [this, icon, target] {
        game.music.playSound(SoundName::clickSound);
        actions.act(icon, target);
    });
    if (const IconHint* hint = hintFor(icon, target))
        pointAtMission(kit, panel, hint->key, {.box = picture.bounds()}, hint->mission);
}

void TargetDialog::updateCoolDown() {
    if (!time_left_label)
        return;
    // The time is read through a new target from the game's present state, because the copy in
    // shown keeps the value from when the dialog opened.
    const Seconds left = Target(game, shown->system, shown->slot).record.attack_left_time;
    if (left > 0)
        DisplayUtil::setFittedText(time_left_label,
                                   lang.phrase_attack_available + stringUtil.formatTime(left),
                                   factStyle.colored(signalRed), factWidth);
    else
        time_left_label.remove();
}

} // namespace vantrel
