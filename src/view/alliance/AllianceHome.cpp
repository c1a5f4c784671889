/*
 * Draws a member's top page from playerData: the alliance's details on the left, commands and the
 * internal message on the right, and a centred row of keys below. draw() reads the role first,
 * because the commands, the quit dialog and the applications mark depend on it. The panels' height
 * is worked out from the key row, so moving that row resizes them. drawFunctions() keeps the
 * diplomacy key, which showMainviewPendingIcon() needs to place its mark, also when called between
 * draws.
 */
#include "view/alliance/AllianceHome.h"

#include <algorithm>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IAllianceDepotView.h"
#include "model/screens/IMailView.h"
#include "model/screens/IResearchView.h"
#include "model/state/PlayerData.h"
#include "util/LangType.h"
#include "util/StringUtil.h"
#include "view/alliance/ActivityLog.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/MembersPage.h"
#include "view/alliance/StoragePage.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

constexpr TextStyle tagStyle = type::medium(16, COLOR_LIGHT_BLUE);
constexpr TextStyle nameStyle = type::medium(24, COLOR_LIGHT_CYAN);
constexpr TextStyle lineStyle = type::body(16, {191, 242, 255}, anchor::left);
constexpr TextStyle creditStyle = type::body(15, COLOR_LIGHT_BLUE, anchor::right);
constexpr TextStyle paragraphStyle = type::body(16, {191, 242, 255}, anchor::topLeft);
constexpr TextStyle messageTitleStyle = type::medium(17, COLOR_LIGHT_CYAN, anchor::left);

constexpr double panelMargin = 20;
// The distance between the centres of two lines; half of it, 13.5, leads from a line's centre to
// its upper edge.
constexpr double lineGap = 27;
constexpr Size creditBar{332, 12};
constexpr ButtonStyle renameButton{"res/ui/alliance_rename_btn.png", {38, 38}};
constexpr ButtonStyle commandButton = button::wide.sized({114, 36}).labelled(type::medium(15));
// From centre to centre: keys 114 wide leave 8 between them.
constexpr double commandGap = 122;
/// German, Russian and French say these at greater length.
constexpr double longCommandSize = 12;

constexpr Size functionTile{84, 58};
// From centre to centre: tiles 84 wide leave 20 between them, and labels of at most 98 leave 6.
constexpr double functionGap = 104;
/// The label stands under the key, clear of its frame, and takes its touches too.
constexpr ButtonStyle functionButton{.size = functionTile,
                                     .label = type::medium(13, COLOR_LIGHT_CYAN),
                                     .labelOffset = {0, functionTile.height / 2 + 11},
                                     .labelWidth = functionGap - 6};
/// The keys' centres above the bottom of the screen's body: the labels end inside the frame's lower rim.
constexpr double functionRise = 56;
/// Between the panels and the keys' tops.
constexpr double functionTopGap = 8;
constexpr Size markSize{22, 22};

// "storage" gives "res/ui/alliance_func_storage.png", so the names in drawFunctions() must match
// the picture files.
std::string functionPicture(std::string_view name) {
    return "res/ui/alliance_func_" + std::string(name) + ".png";
}

// Both draw() and drawFunctions() take the row's height from here, which keeps the panels clear of
// the keys.
double functionRowY(const AllianceLayout& layout) {
    return layout.body.bottom() - functionRise;
}

} // namespace

void AllianceHome::draw() {
    role = playerData.alliance_iamowner;
    const AllianceLayout layout(screen.body());
    // With the body's bottom at 600 the keys' centres lie at 544, their tops at 515, and the
    // panels end at 507.
    const double panelBottom = functionRowY(layout) - functionTile.height / 2 - functionTopGap;
    const Rect left{layout.leftPanel().x, layout.leftPanel().y, layout.leftPanel().width,
                    panelBottom - layout.leftPanel().y};
    // Takes its top and size from the left panel, so the two stay level and equal; the layout's
    // right panel gives just the x.
    const Rect right{layout.rightPanel().x, left.y, left.width, left.height};
    drawInfoPanel(left);
    drawCommands(right);
    drawInternalMessage(right);
    drawFunctions();
}

void AllianceHome::drawCommands(Rect panel) {
    const bool isOwner = role == AllianceRole::owner;
    const bool longWords =
        kit.languageIs(LangType::deDE) || kit.languageIs(LangType::ruRU) || kit.languageIs(LangType::frFR);
    // A copy, since the label's size may change and the shared style is constant.
    ButtonStyle style = commandButton;
    if (longWords)
        style.label.size = longCommandSize;
    const double y = panel.y + 28;
    // The first key's centre. The second falls on the panel's centre and the third as far to the
    // right, so the group is symmetrical.
    const double x = panel.centre().x - commandGap;

    kit.button(page, style, {x, y}, lang.phrase_edit_info, [this] { screen.showEditInfo(); })
        .setEnabled(isOwner);
    // The alliance's name is read when the key is pressed, not when it is drawn, and is empty if
    // there is no record then.
    kit.button(page, style, {x + commandGap, y}, lang.phrase_mail_all, [this] {
        const std::string name = playerData.alliance_info ? playerData.alliance_info->name : std::string();
        game.screens.mailView->composeMail(
            {.toName = fillIn(lang.phrase_everyone_in_named, name), .isAllyMail = true});
    });
    kit.button(page, style, {x + 2 * commandGap, y}, isOwner ? lang.word_dismiss : lang.word_quit,
               [this] { dismissOrQuit(); });
}

// An owner dismisses the whole alliance and must pass a dialog with text confirmation; other roles
// get a plain question before they quit. The role is the one that the last draw() stored.
void AllianceHome::dismissOrQuit() {
    if (role == AllianceRole::owner) {
        kit.noticeView.show({lang.word_notice,
                             lang.sentence_sure_dismiss + " \r\n\r\n" + lang.sentence_input_confirm,
                             NoticeStyle::STYLE_TEXT_CONFIRM, [this] { user.dismissAlly(); }});
    } else {
        kit.noticeView.ask(lang.sentence_sure_quit, [this] { user.quitAlly(); });
    }
}

void AllianceHome::drawInfoPanel(Rect panel) {
    page.addImage(alliancePicture::panel, panel);
    // Without a record an empty one stands in, so the page still draws, with blank texts.
    const AllianceRecord alliance = playerData.alliance_info.value_or(AllianceRecord{});
    const bool bigMap = playerData.big_map_mode;
    const double centreX = panel.centre().x;
    double y = panel.y + 26;
    // With a tag, the tag sits 26 below the panel's top and the name at 52. Without one the name
    // moves up to 26, and the scroll area below starts higher too.
    if (!alliance.tag.empty()) {
        DisplayUtil::addOneLine(page, "[" + alliance.tag + "]", {centreX, y}, tagStyle, panel.width - 90);
        y += 26;
    }
    DisplayUtil::addOneLine(page, alliance.name, {centreX, y}, nameStyle, panel.width - 90);
    if (bigMap)
        kit.button(page, renameButton, {panel.right() - 30, y}, [this] { screen.showEditNamePanel(); });

    // The height makes up for `y`, so the area ends 8 above the panel's bottom with or without a
    // tag.
    const Rect area{panel.x + panelMargin, y + 22, panel.width - 2 * panelMargin, panel.bottom() - y - 30};
    const ScrollView info = page.addScrollView(area, {.showBar = false});
    const Group content = info.content();
    double lineY = lineGap / 2;
    // Draws at `lineY` and moves it on, so the order of the calls is the order on the page.
    const auto addLine = [&](const std::string& text) {
        DisplayUtil::addOneLine(content, text, {0, lineY}, lineStyle, area.width);
        lineY += lineGap;
    };
    // The level block comes first and returns where the owner's line goes; the lines below rely on
    // that value.
    if (bigMap)
        lineY = drawLevel(content, alliance, area.width, lineY);
    addLine(labelled(lang, lang.word_owner, alliance.owner));
    // On the big map 12 members of 30 read "12/ 30". A maximum below 1 is shown as 1.
    addLine(labelled(lang, lang.word_members,
                     std::to_string(alliance.members) +
                         (bigMap ? "/ " + std::to_string(std::max(alliance.max_member, 1)) : "")));
    const std::string rankLabel = lang.phrase_alliance_rank;
    // A missing rank leaves the label with nothing after it. Off the big map the points join this
    // line; on it drawLevel() shows the credit instead.
    std::string rank = labelled(lang, rankLabel, alliance.rank ? std::to_string(*alliance.rank) : "");
    if (!bigMap)
        rank +=
            "  " + labelled(lang, lang.word_points, StringUtil::alliancePointNumberStyle(alliance.points));
    addLine(rank);
    // `lineY` is a line's centre but a paragraph hangs from its top, hence the half gap taken off.
    // Off the big map three lines bring `lineY` to 94.5, so the slogan starts at 85; if it needs
    // 40, the content ends at 129, with 4 to spare.
    const Text slogan =
        DisplayUtil::addParagraph(content, labelled(lang, lang.word_slogan, alliance.slogan.value_or("")),
                                  {0, lineY - lineGap / 2 + 4, area.width, 1000}, paragraphStyle);
    info.setContentExtent(lineY - lineGap / 2 + 8 + slogan.neededHeight());
}

// The text and the bar together take 45: a `lineY` of 13.5 comes back as 58.5.
double AllianceHome::drawLevel(const Group& content, const AllianceRecord& alliance, double width,
                               double lineY) {
    DisplayUtil::addOneLine(content, labelled(lang, lang.word_level, std::to_string(alliance.level)),
                            {0, lineY}, lineStyle, width / 2);
    const std::string credit =
        alliance.is_max_level ? lang.phrase_max_level
                              : labelled(lang, lang.word_points,
                                         StringUtil::alliancePointNumberStyle(alliance.credit) + "/" +
                                             StringUtil::alliancePointNumberStyle(alliance.upgrade_need));
    DisplayUtil::addOneLine(content, credit, {width, lineY}, creditStyle, width / 2);
    lineY += 18;
    // Credit towards the next level. The last level, or one that needs nothing more, shows a full bar.
    const double need = alliance.upgrade_need;
    // A need of zero or less is caught before the division. Credit 150 of 600 gives 0.25, a bar 83
    // wide out of 332; the clamp keeps surplus credit from overrunning the frame and negative
    // credit from giving a negative width.
    const double filled =
        alliance.is_max_level || need <= 0 ? 1 : std::clamp(alliance.credit / need, 0.0, 1.0);
    const Point barAt{width / 2, lineY};
    content.addImage("res/ui/alliance_credit_bar_bg.png", barAt,
                     Size{creditBar.width + 6, creditBar.height + 6});
    // The background is centred, but the filling hangs from the bar's left end and so grows to the
    // right. At zero no picture is added.
    if (filled > 0)
        content.addImage("res/ui/alliance_credit_bar.png", {barAt.x - creditBar.width / 2, barAt.y},
                         Size{creditBar.width * filled, creditBar.height}, anchor::left);
    return lineY + lineGap;
}

void AllianceHome::drawInternalMessage(Rect panel) {
    // The command keys reach down to 46 in the panel, so the message's frame starts 10 below them.
    const double top = panel.y + 56;
    const Rect frame{panel.x, top, panel.width, panel.bottom() - top};
    page.addImage(alliancePicture::panel, frame);
    DisplayUtil::addFittedText(page, labelled(lang, lang.phrase_internal_message, ""),
                               {frame.x + panelMargin, frame.y + 22}, messageTitleStyle,
                               frame.width - 2 * panelMargin);
    const Rect area{frame.x + panelMargin, frame.y + 40, frame.width - 2 * panelMargin, frame.height - 52};
    const ScrollView text = page.addScrollView(area, {.showBar = false});
    const std::string message =
        playerData.alliance_info ? playerData.alliance_info->ally_text.value_or("") : "";
    // The 4000 is room for long messages; the scroll extent follows the height that the text
    // really needs.
    const Text body =
        DisplayUtil::addParagraph(text.content(), message, {0, 0, area.width, 4000}, paragraphStyle);
    text.setContentExtent(body.neededHeight());
}

void AllianceHome::drawFunctions() {
    const AllianceLayout layout(screen.body());
    const bool bigMap = playerData.big_map_mode;
    const bool intelligence = playerData.enableAllianceIntelligence;
    // Applications count for roles that lead; for others neither the mark nor the number below
    // appears.
    const bool applicationsWait = leads(role) && !playerData.alliance_requests.empty();

    // The label is a reference to the string in `lang`, so the table copies no text.
    struct Function {
        std::string_view name;
        const std::string& label;
        bool shown;
        bool marked;
        Action action;
    };
    // The order here is the order on screen, from left to right. Diplomacy and members are shown
    // in every mode, so the row has at least two keys.
    const Function functions[] = {
        {"storage", lang.word_storehouse, bigMap, false, [this] { screen.open<StoragePage>(); }},
        {"research", lang.word_research_noun, bigMap, false, [this] { game.screens.researchView->show(); }},
        {"depot", lang.phrase_acs_title, bigMap, playerData.acsInvitation >= 1,
         [this] { game.screens.allianceDepotView->show(1); }},
        {"log", lang.word_intelligence, intelligence, playerData.allyNewLog >= 1,
         [this] { screen.open<ActivityLog>(); }},
        {"board", lang.word_alliance_notes, intelligence, false, [this] { screen.showMsgBoard(); }},
        {"diplomacy", lang.word_diplomacy, true, false, [this] { screen.showDiplomacy(); }},
        {"members", lang.word_members, true, applicationsWait, [this] { screen.open<MembersPage>(1); }},
    };
    const auto shownCount = std::ranges::count_if(functions, &Function::shown);
    // Centres the shown keys: seven start 312 left of the middle, two start 52 left. The cast
    // keeps the half, which whole-number division would drop.
    double x = layout.body.centre().x - (static_cast<double>(shownCount) - 1) / 2 * functionGap;
    const double y = functionRowY(layout);
    std::vector<Text> labels;
    for (const Function& function : functions) {
        if (!function.shown)
            continue;
        const Button made =
            kit.pictureButton(page, functionPicture(function.name), functionButton, {x, y}, function.action)
                .setLabel(function.label);
        if (function.marked)
            page.addImage(AllianceView::newMemberIconSrc,
                          {x + functionTile.width / 2 - 8, y - functionTile.height / 2 + 8}, markSize);
        // Found by its name, so renaming the entry means changing this test as well.
        if (function.name == "diplomacy")
            diplomacyButton = made;
        labels.push_back(made.label());
        x += functionGap;
    }
    // Waits until the loop has collected the labels, because they are fitted as one set.
    DisplayUtil::shortenTogether(labels, functionButton.labelWidth);
    // Written back to the shared player data at each drawing, and set to 0 when the role doesn't
    // lead.
    playerData.joinAllianceRequest =
        applicationsWait ? static_cast<int>(playerData.alliance_requests.size()) : 0;
    // Must follow the loop, which has just replaced the diplomacy key that the mark is placed by.
    showMainviewPendingIcon();
}

void AllianceHome::showMainviewPendingIcon() {
    // The old mark goes first, so repeated calls never double it, and a call after the requests
    // are gone just clears it.
    pendingIcon.remove();
    if (playerData.alignAllianceRequest <= 0 || !diplomacyButton)
        return;
    // Read from the key itself, because its x depends on how many keys are shown.
    const Point at = diplomacyButton.layer().position();
    pendingIcon =
        page.addImage(AllianceView::newMemberIconSrc,
                      {at.x + functionTile.width / 2 - 8, at.y - functionTile.height / 2 + 8}, markSize);
}

} // namespace vantrel
