#pragma once

#include <optional>
#include <string>

#include "model/state/Id.h"

namespace vantrel {

class Group;
class Json;
struct SharedReportEntry;

/// What the composer is to write: a mail to `toName`, a circular, a note of the alliance's board or a
/// report of a chat line. Without a recipient, a note or a reported player it does not open.
struct ComposeMailOptions {
    std::optional<std::string> toName;
    Id toId = 0;
    std::optional<std::string> subject;
    std::string body;
    /// A circular to every member of the alliance.
    bool isAllyMail = false;
    /// A note of the alliance's board, new or, with `messageID`, in place of that one.
    bool isAllianceBoardMsg = false;
    std::optional<Id> messageID;
    /// Its presence makes the mail a report of that player's chat line.
    std::optional<std::string> badGuyName;
    Id badGuyId = 0;
    std::string badText;
};

/// The mailbox, its reports and the composer.
class IMailView {
public:
    virtual ~IMailView() = default;

    /// Asks for the first pages; the mailbox opens when they arrive.
    virtual void getNewMail() {}
    /// Opens or redraws the mailbox, on that tab if one is given.
    virtual void refreshMailBox(std::optional<int> /*tab*/ = {}) {}
    /// Those of the open tab.
    virtual void deleteAllMail() {}
    virtual void deleteCurrentMail() {}
    /// `action` is the server's: "marksys" or "markuser".
    virtual void markAllAsRead(const std::string& /*action*/) {}
    virtual void showWarScene(const Json& /*answer*/) {}
    /// Opens a report that a member has shared, in the alliance screen's layer.
    virtual void showSharedMailDetail(const SharedReportEntry& /*entry*/, const Group& /*layer*/) {}

    virtual void composeMail(const ComposeMailOptions& /*options*/) {}
    /// The server has accepted the draft: the composer closes.
    virtual void closeComposeMail() {}
    /// The pages, from 1, that `messages` now holds. Told before the `refreshMailBox` that shows them.
    virtual void setPages(int /*systemPage*/, int /*userPage*/, int /*markedPage*/) {}
    /// True while the mailbox is open and one of its tabs has been turned.
    virtual bool isPastFirstPage() const { return false; }
    /// Replaces the text of the open mail, if there is one.
    virtual void showTranslation(const std::string& /*text*/) {}
    virtual void reloadLang() {}
};

} // namespace vantrel
