#pragma once

#include <string>

#include "view/kit/Kit.h"

namespace vantrel {

class AllianceView;

/// The two panels that lie above the alliance screen while the owner types: the new name, bought
/// with dark matter, and the slogan or the internal message. Answers redraw the pages under them
/// and leave them open, with what is being typed.
class EditPanels {
public:
    /// Bytes a new name may take, at least and at most.
    static constexpr std::size_t minNameLength = 3, maxNameLength = 20;

    EditPanels(AllianceView& screen, Kit& kit);

    void showEditNamePanel();
    void showEditInfo();
    /// Ends the typing and closes whichever panel is open.
    void cancelEdit();

private:
    void nameOk();
    void chooseText(bool slogan);
    void editOk();
    void onBoxInput(InputPhase phase);

    AllianceView& screen;
    Kit& kit;
    Group panel;
    TextField nicknameInput;
    Text errorLine;
    Group choices;
    TextField sloganInput;
    TextField internalMsgInput;
    Button editOkBtn;
    Button editCancelBtn;
    bool isEditingNewSlogan = false;
    bool isEditingNewInternalMsg = false;
};

/// Why a new alliance name is refused, or empty when it may be sent.
std::string nameProblem(const Lang& lang, const std::string& name);

} // namespace vantrel
