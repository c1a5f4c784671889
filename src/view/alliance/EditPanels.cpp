/*
 * Builds the two dialogs in which an alliance's name, slogan or internal message is typed, and
 * sends the result. Both open through the screen, draw the same frame and leave through
 * `cancelEdit`, which ends the typing before it closes the panel. The name dialog checks the text
 * on OK and stays open with an error line when it is refused. The other dialog first offers two
 * choices, then replaces them with one text box. Whichever of `sloganInput` and `internalMsgInput`
 * is set tells the later steps which text is being edited.
 */
#include "view/alliance/EditPanels.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/kit/Captions.h"

namespace vantrel {
namespace {

// Positions inside the frame count from its centre, so it spans -260 to 260 across and -150 to 150
// down. The offsets below start from `-frameSize.height / 2` for the top edge and
// `frameSize.height / 2` for the bottom one.
constexpr Size frameSize{520, 300};
constexpr TextStyle titleStyle = type::medium(21, COLOR_LIGHT_CYAN);
constexpr TextStyle priceStyle = type::medium(17, COLOR_LIGHT_BLUE, anchor::right);
constexpr TextStyle errorStyle = type::light(15, COLOR_RED);
constexpr TextStyle labelStyle = type::medium(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr Color typedColor{191, 242, 255};
constexpr Color emptyColor{110, 130, 150};
constexpr TextStyle fieldStyle = type::body(18, typedColor, anchor::left);
constexpr Size darkMatterIcon{30, 30};
constexpr ButtonStyle choiceButton = button::wide.sized({220, 44}).labelled(type::medium(17));
/// How far the screen rises while the name, or a text box, is typed into.
constexpr double nameLift = -90, boxLift = -135;
/// How far the two buttons rise while a text box is typed into, where a keyboard rises with it.
constexpr double buttonRise = 55;

/// The panel's frame over a dimmed screen; the frame's centre is the layer's origin.
Group drawFrame(Kit& kit, const Group& layer, std::string_view title) {
    kit.backdrop(layer, picture::mask);
    const Group frame = layer.addGroup(contentCentre);
    frame.addImage(picture::dialogFrame, {0, 0}, frameSize);
    DisplayUtil::addFittedText(frame, title, {0, -frameSize.height / 2 + 32}, titleStyle,
                               frameSize.width - 60);
    return frame;
}

} // namespace

// Empty input gets a sentence of its own, so it is tested before the length. `size()` counts
// bytes, not letters: in UTF-8 a name of 11 Cyrillic letters takes 22 bytes and is refused, while
// 10 of them just fit.
std::string nameProblem(const Lang& lang, const std::string& name) {
    if (name.empty())
        return lang.sentence_enter_new_nickname;
    if (name.size() < EditPanels::minNameLength || name.size() > EditPanels::maxNameLength)
        return lang.sentence_enter_character_nickname;
    return {};
}

EditPanels::EditPanels(AllianceView& screen, Kit& kit) : screen(screen), kit(kit) {}

// Lays the panel out downwards from the price at y -72: the error line at -38, the field from -18
// to 22 and the buttons at 106.
void EditPanels::showEditNamePanel() {
    const Lang& lang = kit.game.lang;
    panel = screen.openPanel();
    const Group frame = drawFrame(kit, panel, lang.phrase_change_alliance_name);
    const double priceY = -frameSize.height / 2 + 78;
    DisplayUtil::addFittedText(
        frame,
        labelled(lang, lang.word_price, " " + std::to_string(kit.game.playerData.allianceNameCost) + " x "),
        {20, priceY}, priceStyle, 300);
    // The price is anchored at its right end, x 20, so a longer number grows to the left and the
    // icon can stand at a fixed place. Its centre is at 20 + 15 + 2 = 37, which leaves a gap of 2.
    frame.addImage("res/ui/darkmatter_icon.png", {20 + darkMatterIcon.width / 2 + 2, priceY}, darkMatterIcon);
    // Created empty and hidden, so that `nameOk` only has to set its text and show it.
    errorLine = DisplayUtil::addFittedText(frame, "", {0, priceY + 34}, errorStyle, frameSize.width - 60);
    errorLine.setVisible(false);
    nicknameInput = kit.textField(frame, {-200, priceY + 54, 400, 40},
                                  {.style = fieldStyle.colored(emptyColor), .hasBackground = true}, nameLift,
                                  [this](InputPhase phase) {
                                      // The field starts in the dim colour and turns bright when
                                      // typing begins. It turns dim again only when typing is over
                                      // and nothing was entered; the `editing` phase is left out,
                                      // so clearing the text midway keeps the bright colour.
                                      if (phase == InputPhase::began)
                                          nicknameInput.setTextColor(typedColor);
                                      else if (phase != InputPhase::editing && nicknameInput.text().empty())
                                          nicknameInput.setTextColor(emptyColor);
                                  });
    const double buttonY = frameSize.height / 2 - 44;
    kit.okButton(frame, {-90, buttonY}, [this] { nameOk(); });
    kit.cancelButton(frame, {90, buttonY}, [this] { cancelEdit(); });
}

// A refused name leaves the panel and the typed text in place for another try. The error line
// needs no hiding afterwards, since the next OK either replaces its sentence or closes the panel.
void EditPanels::nameOk() {
    const std::string name = nicknameInput.text();
    const std::string problem = nameProblem(kit.game.lang, name);
    if (!problem.empty()) {
        errorLine.setText(problem);
        errorLine.setVisible(true);
        return;
    }
    kit.game.user.upgradeAllianceName(name);
    // The panel closes as the request leaves; the answer redraws the home beneath.
    cancelEdit();
}

void EditPanels::showEditInfo() {
    const Lang& lang = kit.game.lang;
    panel = screen.openPanel();
    // The panel may have been open before, so what the last use left is cleared. An old
    // `sloganInput` would otherwise make `onBoxInput` and `editOk` act on the slogan even when the
    // message is chosen.
    isEditingNewSlogan = isEditingNewInternalMsg = false;
    sloganInput = internalMsgInput = {};
    const Group frame = drawFrame(kit, panel, lang.phrase_edit_alliance_info);
    choices = frame.addGroup();
    kit.button(choices, choiceButton, {0, -42}, lang.phrase_edit_slogan, [this] { chooseText(true); });
    kit.button(choices, choiceButton, {0, 16}, lang.phrase_edit_internalmsg, [this] { chooseText(false); });
    const double buttonY = frameSize.height / 2 - 44;
    editOkBtn = kit.okButton(frame, {-90, buttonY}, [this] { editOk(); });
    editCancelBtn = kit.cancelButton(frame, {90, buttonY}, [this] { cancelEdit(); });
}

// Swaps the two choice buttons for the box of the chosen text, within the same frame and above the
// same OK and cancel buttons.
void EditPanels::chooseText(bool slogan) {
    const Lang& lang = kit.game.lang;
    // Taken before `choices` is removed, as the frame is reached through it.
    const Group frame = choices.parent();
    choices.remove();
    const std::optional<AllianceRecord>& alliance = kit.game.playerData.alliance_info;
    // Without an alliance record, or with the text absent from it, the box starts empty.
    const std::string current =
        alliance ? (slogan ? alliance->slogan : alliance->ally_text).value_or("") : std::string();
    // Below the rule under the title.
    const double top = -frameSize.height / 2 + 76;
    DisplayUtil::addFittedText(
        frame, withColon(lang, slogan ? lang.phrase_edit_slogan : lang.phrase_edit_internalmsg),
        {-frameSize.width / 2 + 30, top}, labelStyle, 300);
    // Low enough that the keys, raised while it is typed into, stay clear of it.
    const Rect box{-frameSize.width / 2 + 30, top + 16, frameSize.width - 60, 80};
    frame.addImage("res/ui/infoview_bg2.png", box);
    TextField field =
        kit.textField(frame, inside(box, 6),
                      {.text = current, .style = fieldStyle.anchored(anchor::topLeft), .multiline = !slogan},
                      boxLift, [this](InputPhase phase) { onBoxInput(phase); });
    (slogan ? sloganInput : internalMsgInput) = field;
}

void EditPanels::onBoxInput(InputPhase phase) {
    // Just one of the two inputs is set while a box is shown, so the slogan's handle is enough to
    // pick the flag.
    bool& editing = sloganInput ? isEditingNewSlogan : isEditingNewInternalMsg;
    // The keys rise above the keyboard and stay there: a tap on one of them ends the typing as it
    // begins, and keys that dropped back at that moment would move out from under the finger.
    if (phase == InputPhase::began && kit.autoFitKeyboard.rises() && !std::exchange(editing, true)) {
        // `moveBy` is relative, so the flag lets it happen once per panel: the buttons go from 106
        // to 51, and a second rise would take them to -4, over the box that ends at 22.
        editOkBtn.layer().moveBy({0, -buttonRise});
        editCancelBtn.layer().moveBy({0, -buttonRise});
    }
}

// Sends a text only if it differs from the record as it stands now, not as it stood when the box
// opened. OK before a choice is made finds neither input set and just closes the panel.
void EditPanels::editOk() {
    kit.autoFitKeyboard.endInput();
    const std::optional<AllianceRecord>& alliance = kit.game.playerData.alliance_info;
    const std::string slogan = alliance ? alliance->slogan.value_or("") : "";
    const std::string message = alliance ? alliance->ally_text.value_or("") : "";
    if (sloganInput && sloganInput.text() != slogan)
        kit.game.user.upgradeSlogan(sloganInput.text());
    else if (internalMsgInput && internalMsgInput.text() != message)
        kit.game.user.upgradeAllyText(internalMsgInput.text());
    cancelEdit();
}

void EditPanels::cancelEdit() {
    kit.autoFitKeyboard.endInput();
    isEditingNewSlogan = isEditingNewInternalMsg = false;
    screen.closePanel();
}

} // namespace vantrel
