/*
 * Shows a modal window with four rows of figures about the current planet and runs the renaming of
 * that planet. The window and its buttons are drawn once, while the rows lie in a group of their
 * own that is cleared and filled again at each refresh. A rename opens a text field over the first
 * row, and the OK button checks the text and sends it. The sent name waits in newPlanetName and
 * reaches the player data only in acceptNewName, so the rows show the old name until then.
 */
#include "view/base/hud/PlanetInfoDialog.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/screens/IUsingItemView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/base/hud/HudParts.h"
#include "view/kit/Kit.h"
#include "view/kit/Places.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

constexpr Size windowSize{519, 389};
constexpr Rect firstRow{170, 122, 460, 44};
// Row centres lie at 144, 195, 246 and 297, so the edit button at 144 and the add-fields button at
// 195 stand level with the first two rows. Moving the rows means moving the buttons and the text
// field too.
constexpr double rowPitch = 51;
constexpr double labelX = 186, labelWidth = 150;
// Values are anchored at their right end and grow leftwards to 348 at most, 12 clear of the
// labels, which end at 336.
constexpr double valueX = 574, valueWidth = 226;
constexpr TextStyle labelStyle = type::medium(18, COLOR_LIGHT_BLUE, anchor::left);
/// Not the display face, which has no sign for degrees Celsius.
constexpr TextStyle valueStyle = type::bold(18, COLOR_LIGHT_CYAN, anchor::right);

constexpr Point editAt{607, 144}, addFieldsAt{607, 195}, boostAt{336, 384}, okAt{432, 384};
constexpr ButtonStyle editButton{"res/ui/settingview_rename_button.png", {38, 38}};
constexpr ButtonStyle addFieldsButton{"res/ui/add_field_button.png", {38, 38}};
constexpr ButtonStyle boostButton = button::boost.sized({45, 45});

// Spans 342 to 582, a little more than the value column of the first row on both sides.
constexpr Rect fieldArea{342, 127, 240, 34};
/// Covers the name that is being replaced.
constexpr Color fieldBacking{4, 14, 28};
constexpr double keyboardLift = -10;
constexpr Millis pickerWatchPeriod = 200;
/// In bytes, as the server counts.
constexpr std::size_t shortestName = 3, longestName = 20;

constexpr Point errorAt{400, 340};
constexpr TextStyle errorStyle = type::bold(16, hud::softRed);
constexpr Millis errorTime = 3500;

} // namespace

void PlanetInfoDialog::show(const Group& parent) {
    planetInfoLayer.remove();
    planetInfoLayer = kit.modalLayer(parent);
    hud::drawWindow(planetInfoLayer, windowSize, kit.game.lang.phrase_planet_info);
    // Added before the buttons, so rows that are redrawn later still lie beneath them and beneath
    // the name field.
    rows = planetInfoLayer.addGroup();
    drawButtons();
    refresh();
}

void PlanetInfoDialog::refresh() {
    // With the dialog closed, nothing is drawn and the tutorial hint is left as it is.
    if (!planetInfoLayer)
        return;
    using std::to_string;
    const Lang& lang = kit.game.lang;
    const PlanetInfo& planet = kit.game.playerData.planetInfo;
    // The name field belongs to another group, which is why clearing the rows does not disturb it.
    rows.clear();
    drawRow(0, lang.phrase_planet_name, planet.name);
    drawRow(1, lang.word_field, to_string(planet.field_current) + '/' + to_string(planet.field_max));
    drawRow(2, lang.word_temp, to_string(planet.temp_min) + "℃ to " + to_string(planet.temp_max) + "℃");
    drawRow(3, lang.word_position, coordsText(planet.galaxy, planet.system, planet.planet));

    // Judged anew at each refresh, so the hint goes away at the first refresh after the task is no
    // longer open.
    if (TutorialProgress(kit.game.playerData).isOpen(TutorialProgress::renameTask))
        kit.hintView.show(planetInfoLayer, HintKey::TUTORIAL_9_EDIT_BTN_HINT,
                          {.box = Rect::around(planetInfoLayer.localToContent(editAt), editButton.size),
                           .orElse = {Side::right}});
    else
        kit.hintView.hide(HintKey::TUTORIAL_9_EDIT_BTN_HINT);
}

void PlanetInfoDialog::drawRow(int index, std::string_view label, std::string_view value) const {
    // The whole group is shifted, and its contents use the first row's coordinates: index 2 moves
    // it down by 102.
    const Group row = rows.addGroup({0, index * rowPitch});
    const double y = firstRow.centre().y;
    row.addImage("res/ui/acs_detail_row_normal_bg.png", firstRow);
    DisplayUtil::addFittedText(row, label, {labelX, y}, labelStyle, labelWidth);
    DisplayUtil::addFittedText(row, value, {valueX, y}, valueStyle, valueWidth);
}

void PlanetInfoDialog::drawButtons() {
    kit.button(planetInfoLayer, editButton, editAt, [this] { editName(); });
    kit.button(planetInfoLayer, addFieldsButton, addFieldsAt,
               [this] { pickItem(UsingItemContext::ADD_PLANET_FIELD); });
    kit.button(planetInfoLayer, boostButton, boostAt, [this] { pickItem(UsingItemContext::PLANET_BUFF); });
    kit.okButton(planetInfoLayer, okAt, [this] { confirm(); });
}

void PlanetInfoDialog::editName() {
    const auto onInput = [this](InputPhase phase) {
        // Blanks alone give way to the placeholder.
        if (phase == InputPhase::ended && !StringUtil::isValidString(editPlanetNameField.text()))
            editPlanetNameField.setText("");
    };
    // Pressing the button again during an edit starts over from the stored name and drops what was
    // typed.
    editor.remove();
    editor = planetInfoLayer.addGroup();
    editor.addRect(fieldArea, fieldBacking);
    editPlanetNameField = kit.textField(editor, fieldArea,
                                        {.text = kit.game.playerData.planetInfo.name,
                                         .placeholder = kit.game.lang.sentence_click_edit,
                                         .hasBackground = true},
                                        keyboardLift, onInput);
    editPlanetNameField.focus();
    // A native field would show through the item picker.
    editor.every(pickerWatchPeriod, [this] {
        // Either flag keeps the field hidden. The first tick with both false shows it again, which
        // also undoes the hiding done in pickItem.
        const auto& picker = kit.game.screens.usingItemView;
        editor.setVisible(!picker->isNeedToShow() && !picker->isShowing());
    });
}

void PlanetInfoDialog::confirm() {
    // Without an edit, OK closes the dialog. During one it only settles the edit, and the dialog
    // stays open.
    if (!editor)
        return close();

    const std::string name = editPlanetNameField.text();
    if (name == kit.game.playerData.planetInfo.name)
        return editor.remove();
    // Seven characters of three bytes each make 21 and are refused, while two of them make 6 and
    // pass. The placeholder is compared as well, so that it is never sent as a name.
    if (name.size() < shortestName || name.size() > longestName ||
        name == kit.game.lang.sentence_click_edit) {
        showError();
        return editor.remove();
    }
    // Stored before the request goes out, so that acceptNewName finds it.
    newPlanetName = name;
    // Closing the notice of a refusal brings the field back.
    editPlanetNameField.setVisible(false);
    kit.game.user.updatePlanetName(name);
}

void PlanetInfoDialog::showError() {
    errorText.remove();
    // Hung on the dialog's layer, not on the editor, which confirm removes right after this call.
    errorText = DisplayUtil::addFittedText(planetInfoLayer, kit.game.lang.sentence_enter_planet_name_require,
                                           errorAt, errorStyle, firstRow.width);
    errorText.after(errorTime, [this] { errorText.remove(); });
}

void PlanetInfoDialog::pickItem(UsingItemContext context) {
    // Hides the field at once instead of at the next tick of its timer.
    editor.setVisible(false);
    kit.game.screens.usingItemView->show(context);
}

void PlanetInfoDialog::acceptNewName() {
    PlayerData& player = kit.game.playerData;
    // Taking the name also empties newPlanetName, so a second call renames nothing. The editor and
    // the error are removed and the rows redrawn either way.
    if (const auto name = std::exchange(newPlanetName, std::nullopt)) {
        player.planetInfo.name = *name;
        // The list of own planets holds the name separately, so both places must change. The
        // planet may be absent from that list.
        if (OwnPlanet* listed = player.findOwnPlanet(player.planetInfo.id))
            listed->name = *name;
    }
    editor.remove();
    errorText.remove();
    refresh();
}

void PlanetInfoDialog::close() {
    planetInfoLayer.remove();
    newPlanetName.reset();
}

} // namespace vantrel
