/*
 * Draws the creation page in two steps, with `creatingAllianceStep` saying which of the groups
 * `conditions` and `step2` stands in the right panel. One golden button serves both steps: the
 * first press swaps the conditions for the name and slogan fields, the next sends the request and
 * hides the fields. They come back through showFields() when the founding fails. The way back runs
 * through stepBack(), which the screen calls for the corner button.
 */
#include "view/alliance/CreateAlliance.h"

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "view/alliance/AllianceLayout.h"
#include "view/alliance/AllianceView.h"
#include "view/alliance/SearchAlliance.h"
#include "view/kit/ResourceIcons.h"

namespace vantrel {
namespace {

constexpr TextStyle conditionsTitleStyle = type::medium(19, COLOR_LIGHT_CYAN);
constexpr TextStyle costStyle = type::medium(18, COLOR_LIGHT_CYAN);
constexpr TextStyle labelStyle = type::medium(17, COLOR_LIGHT_BLUE, anchor::left);
constexpr Color sloganColor{46, 117, 158};
constexpr Color typedColor{191, 242, 255};
constexpr TextStyle fieldStyle = type::body(18, typedColor);

// The plates' centres lie 140 left of the panel's centre, on it and 140 right of it. With half a
// plate added the outer ones reach 178, just within the panel's half width of 186.
constexpr double costGap = 140;
constexpr Size costPlate{76, 78};
constexpr Size costIcon{38, 38};
constexpr double labelWidth = 300;
constexpr double nameHeight = 40;
constexpr ButtonStyle createButton = button::golden;
constexpr ButtonStyle searchButton = button::wide;
constexpr double cancelGap = 255;

} // namespace

// Follows the current step, so a redraw does not throw the player back to the first. The create
// button hangs on `page` itself and so outlasts the swap of the two groups.
void CreateAlliance::draw() {
    drawTerms();
    if (creatingAllianceStep == 2)
        drawStep2();
    else
        drawConditions();
    const AllianceLayout layout(screen.body());
    kit.button(page, createButton, layout.rightFoot(), lang.word_create, [this] { createButtonCallback(); });
}

void CreateAlliance::drawTerms() {
    const AllianceLayout layout(screen.body());
    drawTermsPanel(kit, page, layout.leftPanel());
}

void CreateAlliance::drawConditions() {
    const AllianceLayout layout(screen.body());
    const Rect panel = layout.rightPanel();
    conditions = page.addGroup();
    conditions.addImage(alliancePicture::panel, panel);
    DisplayUtil::addFittedText(conditions, lang.phrase_create_conditions, {panel.centre().x, panel.y + 30},
                               conditionsTitleStyle, panel.width - 40);
    // One plate per resource, each with the same cost: founding takes as much of every one.
    const std::string cost = StringUtil::shortenNumber(playerData.alliance_cost, 6);
    const double costY = panel.y + 110;
    for (int index = 0; index < 3; ++index) {
        const Point at{panel.centre().x + (index - 1) * costGap, costY};
        conditions.addImage(alliancePicture::plate, at, costPlate);
        conditions.addImage(resourceIcon::square[index], {at.x, at.y - 12}, costIcon);
        DisplayUtil::addFittedText(conditions, cost, {at.x, at.y + 22}, costStyle, costPlate.width - 8);
    }
    kit.button(conditions, searchButton, {panel.centre().x, panel.bottom() - 40}, lang.word_search, [this] {
        // The screen is taken into a local first: this is a top page, so open() removes its group,
        // and with it the button whose handler is running.
        AllianceView& alliance = screen;
        alliance.open<SearchAlliance>();
    });
}

void CreateAlliance::drawStep2() {
    const AllianceLayout layout(screen.body());
    const Rect panel = layout.rightPanel();
    step2 = page.addGroup();
    step2.addImage(alliancePicture::panel, panel);
    const double left = panel.x + 22;
    const double width = panel.width - 44;
    DisplayUtil::addFittedText(step2, lang.word_name, {left, panel.y + 28}, labelStyle, labelWidth);
    const Rect nameArea{left, panel.y + 46, width, nameHeight};
    newNameText = kit.textField(
        step2, nameArea,
        {.placeholder = lang.sentence_click_edit,
         .style = fieldStyle.anchored(anchor::left),
         .hasBackground = true},
        layout.nameLift(), [this](InputPhase phase) {
            // The length is held during typing, but validity is judged only at the end; judged at
            // each key, a name not yet valid would be wiped halfway.
            if (phase == InputPhase::editing)
                keepWithin(newNameText, maxAllianceNameLength);
            else if (phase == InputPhase::ended && !StringUtil::isValidString(newNameText.text()))
                newNameText.setText("");
        });

    DisplayUtil::addFittedText(step2, lang.word_slogan, {left, nameArea.bottom() + 28}, labelStyle,
                               labelWidth);
    // The 62 is the 46 down to the box plus 16 left free below it. In a panel 400 high the name
    // field ends at 86, so the slogan box starts at 132, is 252 high and ends at 384.
    const Rect sloganArea{left, nameArea.bottom() + 46, width, panel.bottom() - nameArea.bottom() - 62};
    step2.addImage("res/ui/infoview_bg2.png", sloganArea);
    // The slogan starts empty and keeps the quieter colour, also while it is typed in.
    newSloganText =
        kit.textField(step2, inside(sloganArea, 6),
                      {.style = fieldStyle.colored(sloganColor).anchored(anchor::topLeft), .multiline = true},
                      layout.sloganLift(), [this](InputPhase phase) { onSloganInput(phase); });
}

void CreateAlliance::onSloganInput(InputPhase phase) {
    // A key that puts the keyboard away, where there is one to put away.
    if (phase == InputPhase::began && kit.autoFitKeyboard.rises() && !sloganCancel) {
        const AllianceLayout layout(screen.body());
        const Point create = layout.rightFoot();
        // The button hangs on `page`, not on `step2`, so removing that group does not take it
        // along and stepBack() has to destroy it. Pressing it only ends the input; the slogan
        // typed so far stays.
        sloganCancel = kit.button(page, button::dialog, {create.x - cancelGap, create.y}, lang.word_cancel,
                                  [this] { kit.autoFitKeyboard.endInput(); });
    } else if (phase == InputPhase::editing) {
        keepWithin(newSloganText, maxAllianceSloganLength);
    } else if (phase == InputPhase::ended) {
        sloganCancel.destroy();
    }
}

void CreateAlliance::createButtonCallback() {
    // Typing ends before the texts are read, so that the name field's closing check comes ahead of
    // the request.
    kit.autoFitKeyboard.endInput();
    if (creatingAllianceStep == 1) {
        conditions.remove();
        creatingAllianceStep = 2;
        drawStep2();
        // The step has changed leadsBack(), so the corner has to turn from the closing button into
        // the arrow. On the way back closeButtonCallback() does this instead.
        return screen.refreshHead();
    }
    const std::string name = newNameText.text();
    if (!StringUtil::isValidString(name))
        return;
    // The page has no field of its own for the tag: the name stands for both.
    user.createAlly(name, name, newSloganText.text());
    // Hidden, not removed: showFields() can bring both back with their texts.
    newNameText.setVisible(false);
    newSloganText.setVisible(false);
}

void CreateAlliance::showFields() {
    // An open notice shows them again when it closes; above it they would hide its buttons.
    if (kit.noticeView.isShowing())
        return;
    newNameText.setVisible(true);
    newSloganText.setVisible(true);
}

// False at the first step lets the screen close itself. Input ends while the fields still exist;
// they then go with `step2`, and returning to the second step makes new, empty ones.
bool CreateAlliance::stepBack() {
    if (creatingAllianceStep != 2)
        return false;
    kit.autoFitKeyboard.endInput();
    step2.remove();
    sloganCancel.destroy();
    creatingAllianceStep = 1;
    drawConditions();
    return true;
}

} // namespace vantrel
