#pragma once

#include <string>

#include "model/screens/IMailView.h"
#include "view/mail/MailFrame.h"

namespace vantrel {

/// The page on which the player writes a mail, a circular, a note for the alliance's board or a
/// report of a chat line. It stays open, with its texts, until the server has accepted them.
class Composer {
public:
    explicit Composer(Kit& kit) : kit(kit) {}
    Composer(const Composer&) = delete;

    /// Replaces an open draft.
    void open(const Group& parent, const std::string& heading, ComposeMailOptions draft, Action onBack);
    void close();
    bool isOpen() const { return frame.layer.exists(); }

private:
    void drawSubjectField();
    void drawReportedLine();
    void drawBodyBox();
    void onSubjectInput(InputPhase phase);
    void onBodyInput(InputPhase phase);
    void sendMailButtonCallback();

    Kit& kit;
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
