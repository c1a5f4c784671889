#pragma once

#include <array>
#include <functional>
#include <vector>

#include "model/state/MailRecords.h"
#include "model/state/MailTypes.h"
#include "view/kit/Kit.h"

namespace vantrel {

/// The three tabs of mail, a page of each. It draws what `PlayerData::messages` held when it was last
/// built, since a planet refresh may replace that at any moment. A part of the mail screen, which
/// places it and forgets its pages.
class Mailbox {
public:
    static constexpr int singlePageMailNum = 15;
    /// By tab, each from 1.
    using Pages = std::array<int, 3>;

    struct Actions {
        Action close;
        std::function<void(const MailRecord&)> open;
    };

    Mailbox(Kit& kit, Actions actions);

    /// Builds it anew in `parent`, on that tab or else on the one that was visible.
    void showMailBox(const Group& parent, std::optional<int> tab = {});
    void setVisible(bool visible) const { mailBoxLayer.setVisible(visible); }
    /// The pages that `messages` now holds.
    void setPages(Pages pages);
    bool isPastFirstPage() const { return currentTabPageRecord != firstPages; }
    /// Asks for the pages again when the visible one has been emptied and its tab has others.
    void refillEmptyPage();
    /// Gives that mail's row the read look.
    void showAsRead(Id mailId);
    void showUnreadIcon();
    MailType visibleType() const;
    /// Back to the first pages, with no mail drawn.
    void reset();

private:
    static constexpr Pages firstPages{1, 1, 1};

    void classifyMails();
    void drawFoot(double y);
    void drawList(int tab, Rect area);
    void drawRow(const Group& row, const MailRecord& mail);
    void refreshPageNum(int tab);
    int visibleTab() const;
    int pageCount(int tab) const;
    /// Moves each page into its tab's range, and tells whether one was beyond a tab that has mail.
    bool clampPages();

    void turnPage(int direction);
    void deleteAllButtonCallback();
    void markAllButtonCallback();

    Kit& kit;
    const Lang& lang;
    PlayerData& playerData;
    User& user;
    Actions actions;
    Group mailBoxLayer;
    TabView tabview;
    Text pageLine;
    Group unreadIcons;
    Pages currentTabPageRecord = firstPages;
    /// By tab.
    std::array<std::vector<MailRecord>, 3> mails;
    std::array<TableView, 3> mailListviews;
};

} // namespace vantrel
