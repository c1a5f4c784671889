/*
 * Draws the alliance's members and its applicants as two scrolling tables on tabs, and sends what
 * the player decides about them. Each draw takes the player's role from the shared player data,
 * and the row buttons follow from that role and the role of the member in the row. An answer from
 * the server first stores the visible tab and then has the whole pane drawn again, so lists,
 * rights and tab agree. Most decisions pass through a question before the request leaves;
 * approving an applicant and writing mail do not.
 */
#include "view/alliance/MembersPage.h"

#include <memory>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IMailView.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"

namespace vantrel {
namespace {

// Also used to place the new-application mark near the corner of its tab, so a change of width
// moves that mark too.
constexpr Size tabSize{240, 36};
constexpr double listTop = 52;
constexpr double rowHeight = 44;
constexpr TextStyle cellStyle = type::light(16, {191, 242, 255});
constexpr TextStyle emptyStyle = type::light(22, COLOR_LIGHT_BLUE);

constexpr std::string_view ownerMark = "res/ui/marked_active.png";
constexpr std::string_view senatorMark = "res/ui/marked_inactive.png";
constexpr Size markSize{22, 22};
/// From the mark's centre to where the name begins.
constexpr double nameAfterMark = 15;

constexpr Size rowButton{38, 38};
constexpr double buttonGap = 44;
// Centre of the rightmost button; the others are counted back from it in steps of `buttonGap`.
// Four places result: 590, 634, 678 and 722.
constexpr double lastButtonX = 722;
/// A plain member has only the mail button, which stands this much further left.
constexpr double plainMailShift = 50;
constexpr std::string_view transferBtnSrc = "res/ui/alliance_transfer_btn.png";
constexpr std::string_view promotionBtnSrc = "res/ui/alliance_promote_btn.png";
constexpr std::string_view demoteBtnSrc = "res/ui/alliance_demote_btn.png";
constexpr std::string_view kickBtnSrc = "res/ui/alliance_kick_btn.png";
constexpr std::string_view mailBtnSrc = "res/ui/alliance_mail_btn.png";
constexpr std::string_view approveButtonSrc = "res/ui/alliance_approve_btn.png";
constexpr std::string_view denyButtonSrc = "res/ui/alliance_deny_btn.png";

// The two numbers are a column's centre and its width, and the row code reads them by position. A
// new or moved column therefore needs the indices in `drawMember` changed as well; the same holds
// for `applicationColumns` and `drawApplication`.
constexpr Column memberColumns[] = {
    {&Lang::word_coords, 76, 130},
    {&Lang::word_player, 240, 180},
    {&Lang::phrase_last_online, 410, 140},
    {&Lang::word_points, 530, 100},
};
constexpr Column applicationColumns[] = {
    {&Lang::word_player, 150, 220},
    {&Lang::word_coords, 350, 150},
    {&Lang::word_points, 500, 120},
};

// A missing value and zero days are different cases: the first gives the "not applicable" word,
// the second "today". Any other count is put into the language's phrase.
std::string lastOnline(const Lang& lang, const std::optional<std::int64_t>& days) {
    if (!days)
        return lang.word_not_applicable;
    if (*days == 0)
        return lang.word_today;
    const std::string count = std::to_string(*days);
    return fillIn(lang.phrase_member_days, count);
}

} // namespace

std::string MembersPage::title() const {
    return lang.phrase_alliance_members_title;
}

// Must read the tab before the redraw, because `draw` replaces `tabview` and opens the tab that
// `tabIndex` names. Without this, a player on the applications could be thrown back to the members
// by an answer.
AnswerRedraw MembersPage::afterAnswer() {
    tabIndex = tabview.currentVisibleIndex();
    return AnswerRedraw::pane;
}

void MembersPage::draw() {
    // Set before the tables are made, since their rows read `role` when they are drawn, which may
    // be much later while scrolling.
    role = playerData.alliance_iamowner;
    const AllianceLayout layout(screen.body());
    const Rect list = layout.wide(listTop);
    drawListPanel(page, list);
    tabview = kit.tabView(
        page, TabView::row({lang.word_members, lang.word_applications}, layout.tabsCentre(), tabSize));
    drawMembers(tabview.view(1));
    drawApplications(tabview.view(2));
    // Tabs count from 1 here, in `view`, `tabButton` and `makeTabActive` alike.
    if (tabIndex == 2)
        tabview.makeTabActive(2);
    // Only those who may answer applications get the mark. It is added to the page and not to a
    // tab's view, so it does not depend on which tab is open. Its centre lies 120 - 14 = 106 to
    // the right of the tab button's position.
    if (leads(role) && !playerData.alliance_requests.empty()) {
        const Point tab = tabview.tabButton(2).layer().position();
        page.addImage(AllianceView::newMemberIconSrc, {tab.x + tabSize.width / 2 - 14, tab.y - 8}, markSize);
    }
}

void MembersPage::drawMembers(const Group& tab) {
    const Rect list = AllianceLayout(screen.body()).wide(listTop);
    // Rows are drawn as they come into view, from a copy: the next answer replaces the lists.
    const auto members = std::make_shared<const std::vector<AllianceMember>>(playerData.alliance_members);
    // The row callback shares ownership of the copy, so the copy lives as long as the table can
    // still ask for rows. The width is captured by value for the same reason: `list` is gone once
    // this method returns.
    addColumnTable(tab, list, lang, memberColumns,
                   {.rowCount = static_cast<int>(members->size()), .rowExtent = rowHeight},
                   [this, members, width = list.width](const Group& row, int index, const TableView& view) {
                       drawMember(row, view, width, (*members)[static_cast<std::size_t>(index)]);
                   });
}

void MembersPage::drawMember(const Group& row, const ScrollView& list, double width,
                             const AllianceMember& member) {
    // The player's own row is recognised by name, not by id. It gets a different plate and no
    // buttons, so nobody can expel or write to himself here.
    const bool isOwn = member.name == playerData.current_user_name;
    drawRowPlate(row, width, rowHeight, isOwn ? alliancePicture::ownRow : alliancePicture::row);
    const double y = rowHeight / 2;
    DisplayUtil::addFittedText(row, member.coords, {memberColumns[0].x, y}, cellStyle,
                               memberColumns[0].width);
    const Column& name = memberColumns[1];
    if (member.role == AllianceRole::member) {
        DisplayUtil::addOneLine(row, member.name, {name.x, y}, cellStyle, name.width);
    } else {
        // Owner and senators have a mark at the column's left edge, with the name left-aligned
        // after it instead of centred. With the column at 240 and 180 wide, the mark's centre is
        // 240 - 90 + 11 = 161, the name begins at 176 and may take 158, so it ends by 334, before
        // the next column begins at 340.
        const double markX = name.x - name.width / 2 + markSize.width / 2;
        row.addImage(member.role == AllianceRole::owner ? ownerMark : senatorMark, {markX, y}, markSize);
        DisplayUtil::addOneLine(row, member.name, {markX + nameAfterMark, y},
                                cellStyle.anchored(anchor::left), name.width - markSize.width);
    }
    DisplayUtil::addFittedText(row, lastOnline(lang, member.last_online), {memberColumns[2].x, y}, cellStyle,
                               memberColumns[2].width);
    DisplayUtil::addFittedText(row, member.points, {memberColumns[3].x, y}, cellStyle,
                               memberColumns[3].width);
    if (!isOwn)
        drawMemberButtons(row, list, member);
}

// Chooses the buttons by the player's role first and the member's role second. Kick and mail keep
// their places for owner and senators, so the same action stays in one column down the list.
void MembersPage::drawMemberButtons(const Group& row, const ScrollView& list, const AllianceMember& member) {
    const double y = rowHeight / 2;
    const Id id = member.id;
    // A reference only within this method; the lambdas that capture `name` store a copy of the
    // string, so a question answered later does not depend on the row.
    const std::string& name = member.name;
    // Returns the button, which lets the caller disable it after it is made.
    const auto add = [&](std::string_view picture, double x, Action action) {
        return kit.pictureButton(row, picture, ButtonStyle{.size = rowButton}, {x, y}, std::move(action))
            .setDraggableLayer(list);
    };
    const auto kick = [&](double x) {
        add(kickBtnSrc, x, [this, id, name] {
            confirm(lang.sentence_sure_kick_name, name, [this, id] { user.kickPlayer(id); });
        });
    };
    const auto mail = [&](double x) {
        add(mailBtnSrc, x,
            [this, id, name] { game.screens.mailView->composeMail({.toName = name, .toId = id}); });
    };

    const double first = lastButtonX - 3 * buttonGap;
    if (role == AllianceRole::owner) {
        // The alliance can be handed over only to a senator; a plain member has to be promoted
        // first, and has the promotion button in that place.
        if (member.role == AllianceRole::senator) {
            add(transferBtnSrc, first, [this, id, name] {
                confirm(lang.sentence_sure_modify_owner_name, name,
                        [this, id] { user.transferAlliance(id); });
            });
            add(demoteBtnSrc, first + buttonGap, [this, id, name] {
                confirm(lang.sentence_sure_demote_name, name, [this, id] { user.demoteMemeber(id); });
            });
        } else {
            add(promotionBtnSrc, first, [this, id, name] {
                confirm(lang.sentence_sure_promote_name, name, [this, id] { user.promoteMemeber(id); });
            });
            // Shown disabled with an empty action, so that the place at 634 is filled in every row
            // the owner sees.
            add(demoteBtnSrc, first + buttonGap, {}).setEnabled(false);
        }
        kick(first + 2 * buttonGap);
        mail(lastButtonX);
    } else if (role == AllianceRole::senator) {
        // A senator may expel members and other senators, but not the owner. In the owner's row
        // the place at 678 stays empty and mail remains at 722.
        if (member.role != AllianceRole::owner)
            kick(first + 2 * buttonGap);
        mail(lastButtonX);
    } else {
        mail(lastButtonX - plainMailShift);
    }
}

void MembersPage::drawApplications(const Group& tab) {
    const Rect list = AllianceLayout(screen.body()).wide(listTop);
    // With no applications the tab holds just the word for empty, without the column headings.
    if (playerData.alliance_requests.empty()) {
        DisplayUtil::addFittedText(tab, lang.word_empty, list.centre(), emptyStyle, list.width);
        return;
    }
    const auto requests = std::make_shared<const std::vector<AllianceRequest>>(playerData.alliance_requests);
    addColumnTable(tab, list, lang, applicationColumns,
                   {.rowCount = static_cast<int>(requests->size()), .rowExtent = rowHeight},
                   [this, requests, width = list.width](const Group& row, int index, const TableView& view) {
                       drawApplication(row, view, width, (*requests)[static_cast<std::size_t>(index)]);
                   });
}

void MembersPage::drawApplication(const Group& row, const ScrollView& list, double width,
                                  const AllianceRequest& request) {
    drawRowPlate(row, width, rowHeight);
    const double y = rowHeight / 2;
    DisplayUtil::addOneLine(row, request.name, {applicationColumns[0].x, y}, cellStyle,
                            applicationColumns[0].width);
    DisplayUtil::addFittedText(row, request.coords, {applicationColumns[1].x, y}, cellStyle,
                               applicationColumns[1].width);
    DisplayUtil::addFittedText(row, request.points, {applicationColumns[2].x, y}, cellStyle,
                               applicationColumns[2].width);
    // Plain members can read the applications but get no buttons to answer them.
    if (!leads(role))
        return;
    const Id id = request.id;
    // Approval is sent at once, while refusal asks first. The id is copied, as the lambda may run
    // after this method's `request` reference has ended.
    kit.pictureButton(row, approveButtonSrc, ButtonStyle{.size = rowButton}, {lastButtonX - buttonGap, y},
                      [this, id] { user.handleAllyRequest(true, id); })
        .setDraggableLayer(list);
    kit.pictureButton(row, denyButtonSrc, ButtonStyle{.size = rowButton}, {lastButtonX, y},
                      [this, id, name = request.name] {
                          confirm(lang.sentence_sure_reject_name, name,
                                  [this, id] { user.handleAllyRequest(false, id); });
                      })
        .setDraggableLayer(list);
}

void MembersPage::confirm(const std::string& phrase, const std::string& name, std::function<void()> request) {
    kit.noticeView.ask(fillIn(phrase, name), std::move(request));
}

} // namespace vantrel
