#pragma once

#include <optional>
#include <string>

namespace vantrel {

class Json;

struct ComposeMailOptions {
    std::string toName;
    int toId = 0;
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
    /// Closes the innermost open layer.
    virtual void backButtonCallback() {}
    virtual void showWarScene(const Json& /*answer*/) {}

    virtual void composeMail(const ComposeMailOptions& /*options*/) {}
    virtual bool isComposing() const { return false; }
    virtual void closeComposeMail() {}
    /// The pages, from 1, that `messages` now holds. Told before the `refreshMailBox` that shows them.
    virtual void setPages(int /*systemPage*/, int /*userPage*/, int /*markedPage*/) {}
    /// Replaces the text of the open mail, if there is one.
    virtual void showTranslation(const std::string& /*text*/) {}
    virtual void reloadLang() {}
};

} // namespace vantrel
