/*
 * Draws the mail tabs and handles paging, deleting and marking. `showMailBox` sorts copies of
 * `playerData.messages` into `mails`, one list per tab, and builds the layer anew; the tables then
 * draw from those lists. The foot's buttons only send requests, the last two kinds after a
 * question: page numbers come back through `setPages`, and the next `showMailBox` draws the
 * result. Tabs are numbered from 1, so the arrays are read at `tab - 1`.
 */
#include "view/mail/Mailbox.h"

#include <algorithm>

#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/services/Music.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/mail/MailFrame.h"

namespace vantrel {
namespace {

struct Tab {
    MailType type;
    int category;
    // A pointer to member, so that the table can name which total of `playerData` belongs to each
    // tab.
    int ServerState::*total;
};

constexpr int systemTab = 1, userTab = 2, tabCount = 3;
// The order has to match the tab titles in `showMailBox` and the order of the numbers in `Pages`.
constexpr Tab tabs[tabCount] = {
    {MailType::SYSTEM, MailCategory::system, &ServerState::sys_mail_total},
    {MailType::USER, MailCategory::user, &ServerState::user_mail_total},
    {MailType::MARKED, MailCategory::marked, &ServerState::marked_mail_total},
};

constexpr Size tabSize{200, 38};
constexpr double tabLine = 28, listTop = 52, footHeight = 55, footLine = 28;
constexpr Point unreadIconOffset{tabSize.width / 2 - 26, 0};
constexpr TextStyle emptyStyle = type::medium(22, COLOR_CYAN);

constexpr double listWidth = 764, rowStep = 54;
constexpr Rect rowArea{7, 2, 750, 50};
constexpr Point rowIconAt{38, 27}, subjectAt{70, 17}, fromAt{70, 38}, timeAt{744, 27};
constexpr Size rowIconSize{36, 36};
// A row's text ends by 70 + 530 = 600, and the time starts no further left than 744 - 130 = 614.
constexpr double rowTextWidth = 530, timeWidth = 130;

struct RowLook {
    const char* background;
    const char* icon;
    TextStyle subject;
    Color details;
};

constexpr RowLook unreadRow{"res/ui/unread_mail_bg.png", "res/ui/unread_mail.png",
                            type::bold(16, COLOR_WHITE, anchor::left), COLOR_LIGHT_CYAN};
constexpr RowLook readRow{"res/ui/read_mail_bg.png", "res/ui/read_mail.png",
                          type::body(16, {150, 196, 220}, anchor::left), Color{104, 150, 178}};
constexpr double detailSize = 14;

// The page buttons are 60 wide and stand 100 from the centre, so 140 lies free between them for a
// line of at most 126.
constexpr double markAllX = 112, deleteAllX = 740, pagerReach = 100, pageLineWidth = 126;
constexpr ButtonStyle prevButton{"res/ui/mail_view_prev.png", {60, 36}};
constexpr ButtonStyle nextButton{"res/ui/mail_view_next.png", {60, 36}};
constexpr TextStyle pageStyle = type::medium(17, COLOR_LIGHT_CYAN);

} // namespace

Mailbox::Mailbox(Kit& kit, Actions actions)
    : kit(kit),
      lang(kit.game.lang),
      playerData(kit.game.playerData),
      user(kit.game.user),
      actions(std::move(actions)) {}

void Mailbox::showMailBox(const Group& parent, std::optional<int> tab) {
    // Read first, because `visibleTab` asks the tab view that is replaced below.
    const int activeTab = std::clamp(tab.value_or(visibleTab()), 1, tabCount);
    // The old tables look up their rows in `mails` by index, so they go before the lists are
    // refilled.
    mailBoxLayer.remove();
    classifyMails();
    clampPages();

    const Panel panel = kit.loadUnchangeablePart(parent, {.title = lang.word_mail,
                                                          .closeStyle = CloseStyle::LABELLED_CLOSE_STYLE,
                                                          .onCornerButton = actions.close,
                                                          .bottom = MailFrame::panelPicture});
    const Rect body = panel.body;
    mailBoxLayer = panel.layer;
    // The foot comes before the tab view, whose callback writes into the `pageLine` made here.
    drawFoot(body.bottom() - footLine);
    tabview =
        kit.tabView(mailBoxLayer,
                    TabView::row({lang.phrase_system_mail, lang.phrase_user_mail, lang.phrase_marked_mail},
                                 {contentCentre.x, body.y + tabLine}, tabSize),
                    [this](int index, const Group&) { refreshPageNum(index); });
    for (int index = 1; index <= tabCount; ++index)
        drawList(index, {contentCentre.x - listWidth / 2, body.y + listTop, listWidth,
                         body.height - listTop - footHeight});
    unreadIcons = mailBoxLayer.addGroup();
    showUnreadIcon();
    tabview.makeTabActive(activeTab);
}

void Mailbox::reset() {
    currentTabPageRecord = firstPages;
    mails = {};
}

// Keeps the order of `messages`. A mail whose type belongs to no tab is left out of all three
// lists.
void Mailbox::classifyMails() {
    for (int i = 0; i < tabCount; ++i) {
        mails[i].clear();
        for (const MailRecord& mail : playerData.messages)
            if (getMailType(mail.type) == tabs[i].type)
                mails[i].push_back(mail);
    }
}

void Mailbox::drawFoot(double y) {
    kit.button(mailBoxLayer, button::wide.labelled(type::medium(kit.sizeFor(16, 14))), {markAllX, y},
               lang.phrase_mark_all_read, [this] { markAllButtonCallback(); });
    kit.button(mailBoxLayer, prevButton, {contentCentre.x - pagerReach, y}, [this] { turnPage(-1); });
    pageLine = mailBoxLayer.addText("", {contentCentre.x, y}, pageStyle);
    kit.button(mailBoxLayer, nextButton, {contentCentre.x + pagerReach, y}, [this] { turnPage(1); });
    kit.button(mailBoxLayer, footButton("res/ui/mail_view_delete.png"), {deleteAllX, y},
               [this] { deleteAllButtonCallback(); });
}

void Mailbox::drawList(int tab, Rect area) {
    const int i = tab - 1;
    // An empty tab gets a text and no table, so its entry in `mailListviews` is not renewed.
    if (mails[i].empty()) {
        tabview.view(tab).addText(lang.sentence_no_mail, area.centre(), emptyStyle);
        return;
    }
    // Each row is looked up when it is drawn, so a change in `mails` shows after a `reload`, which
    // `showAsRead` relies on.
    mailListviews[i] = tabview.view(tab).addTableView(
        area, {.rowCount = static_cast<int>(mails[i].size()),
               .rowExtent = rowStep,
               .drawRow = [this, i](Group row, int index) { drawRow(row, mails[i][index]); }});
}

void Mailbox::drawRow(const Group& row, const MailRecord& mail) {
    const RowLook& look = mail.unread ? unreadRow : readRow;
    row.addImage(look.background, rowArea);
    row.addImage(look.icon, rowIconAt, rowIconSize);
    DisplayUtil::addOneLine(row,
                            labelled(lang, lang.word_subject, StringUtil::formatHtmlString(mail.subject)),
                            subjectAt, look.subject, rowTextWidth);
    DisplayUtil::addOneLine(row, labelled(lang, lang.word_from, mail.from), fromAt,
                            type::body(detailSize, look.details, anchor::left), rowTextWidth);
    DisplayUtil::addOneLine(row, mail.time, timeAt, type::body(detailSize, look.details, anchor::right),
                            timeWidth);
    // Captured by value, since the list that `mail` refers to is refilled on each rebuild.
    row.onTap([this, mail] {
        if (kit.noticeView.isShowing())
            return;
        kit.game.music.playSound(SoundName::clickSound);
        // A copy, as opening an unread mail draws this row again.
        actions.open(MailRecord(mail));
    });
}

// Works on the visible tab, where the opened mail was tapped; an id not found there changes no
// row. Only the mailbox's copy changes, not `playerData.messages`.
void Mailbox::showAsRead(Id mailId) {
    const int i = visibleTab() - 1;
    for (MailRecord& mail : mails[i])
        mail.unread = mail.unread && mail.id != mailId;
    mailListviews[i].reload(static_cast<int>(mails[i].size()));
}

void Mailbox::showUnreadIcon() {
    if (!mailBoxLayer)
        return;
    playerData.checkLocalNewMail();
    unreadIcons.clear();
    for (const auto& [tab, isLit] : {std::pair{systemTab, playerData.isNewSystemMailExist},
                                     std::pair{userTab, playerData.isNewUserMailExist}}) {
        if (isLit)
            unreadIcons.addImage("res/ui/new_mail_icon.png",
                                 tabview.tabButton(tab).layer().position() + unreadIconOffset);
    }
}

void Mailbox::refreshPageNum(int tab) {
    const std::string line = shareText(lang, lang.word_page, currentTabPageRecord[tab - 1], pageCount(tab));
    DisplayUtil::setFittedText(pageLine, line, pageStyle, pageLineWidth);
}

int Mailbox::visibleTab() const {
    // Keeps the result at 1 or more, even with no tab shown yet, so that `visibleTab() - 1` does
    // not fall below the arrays.
    return std::max(tabview.currentVisibleIndex(), 1);
}

MailType Mailbox::visibleType() const {
    return tabs[visibleTab() - 1].type;
}

int Mailbox::pageCount(int tab) const {
    // Rounds up, with at least one page: 0 and 15 mails give 1, 16 give (16 - 1) / 15 + 1 = 2, and
    // 31 give 3.
    return (std::max(playerData.*tabs[tab - 1].total, 1) - 1) / singlePageMailNum + 1;
}

bool Mailbox::clampPages() {
    bool missesMail = false;
    for (int i = 0; i < tabCount; ++i) {
        const int page = std::clamp(currentTabPageRecord[i], 1, pageCount(i + 1));
        // With page 3 kept and 30 mails left, the page becomes 2 and the tab is reported. A tab
        // with no mail goes to page 1 without a report, as there is nothing to fetch for it.
        missesMail |= page != currentTabPageRecord[i] && playerData.*tabs[i].total > 0;
        currentTabPageRecord[i] = page;
    }
    return missesMail;
}

void Mailbox::setPages(Pages pages) {
    currentTabPageRecord = pages;
    // A tab has shrunk since its page was chosen, so that page came back empty.
    if (clampPages())
        turnPage(0);
}

// Reads `mails`, so it has to follow a rebuild by `showMailBox`.
void Mailbox::refillEmptyPage() {
    if (mails[visibleTab() - 1].empty() && pageCount(visibleTab()) > 1)
        turnPage(0);
}

void Mailbox::turnPage(int direction) {
    // Only a copy is changed; the record waits for `setPages`, so a request without an answer
    // leaves the current page as it was.
    Pages pages = currentTabPageRecord;
    int& page = pages[visibleTab() - 1];
    page += direction;
    // Going back needs only a page of 1 or more, and a direction of 0 asks for the current page
    // again. From page 3 of 3 a step forward makes 4, and nothing is sent.
    if (page >= 1 && (direction < 0 || page <= pageCount(visibleTab())))
        user.fetchMoreMail(MailCategory::system, pages[0], pages[1], pages[2]);
}

void Mailbox::deleteAllButtonCallback() {
    // The category is fixed when the button is pressed, so a yes applies to the tab that the
    // question was asked from.
    kit.noticeView.show(lang.phrase_delete_all, lang.sentence_sure_delete_all_mail, NoticeStyle::STYLE_YESNO,
                        [this, category = tabs[visibleTab() - 1].category] { user.delMail(category); });
}

void Mailbox::markAllButtonCallback() {
    // The server marks only these two categories.
    const int category = visibleTab() == userTab ? MailCategory::user : MailCategory::system;
    kit.noticeView.show(lang.phrase_mark_all_read, lang.sentence_sure_mark_all_read, NoticeStyle::STYLE_YESNO,
                        [this, category] { user.markAllMailRead(category); });
}

} // namespace vantrel
