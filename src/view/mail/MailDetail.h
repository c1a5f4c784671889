#pragma once

#include <functional>

#include "model/screens/IMailView.h"
#include "model/state/MailRecords.h"
#include "model/state/MailTypes.h"
#include "view/mail/ReportPage.h"

namespace vantrel {

/// The player's own mail, open over the mailbox: its text or report, and the buttons that mark,
/// delete, share, answer and translate it. It works on a copy of the mail, since a planet refresh may
/// replace the record while it is open, and sends a changed mark when it closes.
class MailDetail {
public:
    struct Actions {
        /// After it has closed: true when the mail's mark changed, and so the mailbox with it.
        std::function<void(bool remarked)> closed;
        /// The reply button, which has hidden the mail until the composer closes.
        std::function<void(const ComposeMailOptions&)> reply;
        decltype(ReportPage::Actions::replay) replay;
    };

    MailDetail(Kit& kit, Actions actions);
    MailDetail(const MailDetail&) = delete;

    /// In place of the one open. A mail not yet read is read from now on, here and on the server.
    void open(const Group& parent, const MailRecord& mail);
    /// Removes it without a word, as when the server has deleted the mail.
    void remove() { page.remove(); }
    bool isOpen() const { return page.isOpen(); }
    void setVisible(bool visible) const { page.setVisible(visible); }
    Id mailId() const { return mail.id; }
    /// Replaces the text of the letter that asked for it, if that is still open.
    void showTranslation(const std::string& text) const { translated.setText(text); }
    void reset();

private:
    void afterClosing();
    /// Carries the copy's type and read state over to its record in `messages`.
    void store() const;
    void showLetter();
    /// Mark, delete and, for a report, share. `kind` is the type without the mark.
    void drawButtons(int kind);

    void toggleMark(const Button& markButton);
    void confirmDeletion() const;
    void confirmSharing() const;
    void answer();
    void translate(const Text& body);

    Kit& kit;
    Actions actions;
    ReportPage page;
    MailRecord mail;
    /// As the server knows it.
    int oldMailType = 0;
    /// The text that a translation was asked for. It goes with its mail, so a late answer is lost.
    Text translated;
};

} // namespace vantrel
