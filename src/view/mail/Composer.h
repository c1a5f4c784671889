#pragma once

#include <string>

#include "model/screens/IMailView.h"
#include "view/mail/MailFrame.h"

namespace vantrel {

/// The page on which the player writes a mail, a circular, a note for the alliance's board or a
/// report of a chat line. It stays open, with its texts, until the server has accepted them or the
/// player goes back, and then tells its owner.
class Composer {
public:
    Composer(Kit& kit, Action closed) : kit(kit), closed(std::move(closed)) {}
    Composer(const Composer&) = delete;

    /// Replaces an open draft, without a word to the owner.
    void open(const Group& parent, const std::string& heading, ComposeMailOptions draft);
    /// Removes the draft and tells the owner, when one is open.
    void close();
    bool isOpen() const { return frame.layer.exists(); }

private:
    void drawSubjectField();
    void drawReportedLine();
    void drawBodyBox();
    void onSubjectInput(InputPhase phase);
    void onBodyInput(InputPhase phase);
    void sendMailButtonCallback();
    void remove();

    Kit& kit;
    Action closed;
    ComposeMailOptions options;
    MailFrame frame;
    /// What lies between the top bar and the foot.
    Group form;
    TextField mailSubjectInput;
    /// The box with its background, which make way for Done together.
    Group bodyGroup;
    TextField mailBodyInput;
    Button editDoneBtn;
};

} // namespace vantrel
