/*
 * Builds the window that names a place and sends it to the server as a bookmark. `editBookmark`
 * draws the layer from back to front and measures each label, so that its value can begin where
 * the label ends. The buttons share one `Editor` through a `shared_ptr`, which holds the handles
 * and the choice made so far. The edit button lays a text field over the name; OK with that field
 * open only takes the text over, and OK without it sends the bookmark and closes the layer.
 */
#include "view/kit/BookmarkEditor.h"

#include <array>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/GalaxyRecords.h"
#include "util/StringUtil.h"
#include "view/kit/Captions.h"
#include "view/kit/Glass.h"
#include "view/kit/Kit.h"
#include "view/kit/Places.h"

namespace vantrel {
namespace {

// In content coordinates, from the screen's centre. The window is drawn at the size of its picture.
constexpr Size frameSize{280, 308}, innerSize{248, 176};
constexpr Point innerAt{0, -4};
constexpr Point closeAt{116, -130};
constexpr ButtonStyle closeButton{"res/ui/bookmark_close.png", {44, 44}};
constexpr Point titleAt{0, -122};
constexpr TextStyle titleStyle = type::medium(19, COLOR_LIGHT_BLUE);
constexpr double labelX = -112, nameY = -58, coordsY = -12, labelsY = 38;
/// Between a label and its value.
constexpr double valueGap = 6;
constexpr TextStyle labelStyle = type::body(16, COLOR_LIGHT_CYAN, anchor::left);
constexpr TextStyle valueStyle = type::body(16, COLOR_WHITE, anchor::left);
constexpr double keyboardLift = -10;
constexpr ButtonStyle editButton{
    "res/ui/edit_comment_bookmark.png", {76, 34}, type::medium(14, COLOR_LIGHT_CYAN)};
constexpr Point editAt{82, nameY};
// The name may reach to 6 short of the edit button's left edge: 82 - 76 / 2 - 6 = 38 from the
// centre.
constexpr double nameRight = editAt.x - editButton.size.width / 2 - valueGap;
constexpr double fieldHeight = 30;
constexpr ButtonStyle labelButton{"", {40, 40}};
constexpr std::array<std::string_view, 3> labelPictures{
    "res/ui/green_label_btn.png", "res/ui/yellow_label_btn.png", "res/ui/red_label_btn.png"};
constexpr double labelPitch = 48;
constexpr Size focusSize{48, 48};
constexpr ButtonStyle okButton{"res/ui/bookmark_ok_btn.png", {130, 42}, type::medium(18)};
constexpr Point okAt{0, 116};

/// What the editor holds while it is open.
struct Editor {
    Kit& kit;
    BookmarkPlace target;
    Group layer;
    Text name;
    TextField field;
    Image focus;
    // Counts from 1 and goes to the server as the bookmark's type. It begins at the first label,
    // where the focus picture is first drawn.
    int label = 1;
    /// Where the name starts.
    double nameX = 0;

    // The offsets above count from this point. It is converted because the layer's own coordinates
    // need not be those of the content.
    Point centre() const { return layer.contentToLocal(contentCentre); }

    void close() {
        kit.autoFitKeyboard.endInput();
        field.remove();
        layer.remove();
    }

    // A second tap on the edit button finds the field open and changes nothing, so text being
    // typed is not lost.
    void openField() {
        if (field)
            return;
        const std::string& placeholder = kit.game.lang.sentence_click_edit;
        // The field starts one gap left of the name and ends at `nameRight`, so it covers the name
        // without reaching the edit button.
        const Rect area{centre().x + nameX - valueGap, centre().y + nameY - fieldHeight / 2,
                        nameRight - nameX + valueGap, fieldHeight};
        field = kit.textField(layer, area, {.text = name.text(), .hasBackground = true}, keyboardLift,
                              [this, placeholder](InputPhase phase) {
                                  // The placeholder is real text in the field, so it has to be
                                  // cleared by hand when typing begins, and put back when the
                                  // player leaves nothing valid.
                                  if (phase == InputPhase::began && field.text() == placeholder)
                                      field.setText("");
                                  if ((phase == InputPhase::ended || phase == InputPhase::submitted) &&
                                      !StringUtil::isValidString(field.text()))
                                      field.setText(placeholder);
                              });
        field.focus();
    }

    void choose(int chosen, Point at) {
        label = chosen;
        focus.setPosition(at);
    }

    // Works in two steps. While the field is open, OK moves its text into the name and stops
    // there, so the player sees the result before a second OK sends it.
    void confirm() {
        kit.autoFitKeyboard.endInput();
        if (field) {
            const std::string typed = field.text();
            // An empty field or the placeholder sentence, which the field's callback may have put
            // there, counts as nothing typed, and the earlier name stays.
            if (!typed.empty() && typed != kit.game.lang.sentence_click_edit)
                DisplayUtil::setFittedText(name, typed, valueStyle, nameRight - nameX);
            field.remove();
            // With the handle emptied, the next OK goes on to the server and the edit button can
            // open a new field.
            field = {};
            return;
        }
        // Full stops are taken out of the name, so "Nova.2" is sent as "Nova2". The text on screen
        // is the source, which is why the field must have been taken over first.
        kit.game.user.newGalaxyBookmark({.name = StringUtil::replaceAll(name.text(), ".", ""),
                                         .galaxy = target.galaxy,
                                         .system = target.system,
                                         .planet = target.position,
                                         .type = label});
        close();
    }
};

} // namespace

Group editBookmark(Kit& kit, const Group& over, const BookmarkPlace& target, const std::string& startName) {
    const Lang& lang = kit.game.lang;
    const Group layer = kit.layer(over);
    layer.swallowTouches();

    // Each button's callback holds a share of the editor, so it outlives this function. `name` and
    // `focus` are still empty here and are filled below, before a button can be tapped.
    const auto editor = std::make_shared<Editor>(Editor{.kit = kit, .target = target, .layer = layer});
    const Point at = editor->centre();
    kit.backdrop(layer, picture::mask);
    addGlass(layer, "res/ui/bookmark_bg.png", at, frameSize);
    kit.button(layer, closeButton, at + closeAt, [editor] { editor->close(); });
    layer.addImage("res/ui/edit_bookmark_bg.png", at + innerAt, innerSize);
    // A centred title has to clear the close button on the right and keep the same room on the
    // left: 2 * (116 - 22 - 4) = 180.
    DisplayUtil::addFittedText(layer, lang.phrase_create_bookmark, at + titleAt, titleStyle,
                               2 * (closeAt.x - closeButton.size.width / 2 - 4));

    // Each value starts just after its own label.
    const auto addLabel = [&](const std::string& text, double y) {
        // The empty value leaves the label with its colon and the blank after it, so the measured
        // width includes both in the current language.
        const Text label = layer.addText(labelled(lang, text, ""), at + Point{labelX, y}, labelStyle);
        return labelX + label.width() + valueGap;
    };
    // Kept in the editor too, since the field and a changed name must start at the same place and
    // fit the same room.
    const double x = editor->nameX = addLabel(lang.word_name, nameY);
    editor->name =
        DisplayUtil::addFittedText(layer, startName, at + Point{x, nameY}, valueStyle, nameRight - x);
    kit.button(layer, editButton, at + editAt, lang.word_edit, [editor] { editor->openField(); });

    // The gap is taken off again because the blank before the coordinates already separates them
    // from the label.
    const double coordsX = addLabel(lang.word_coords, coordsY) - valueGap;
    DisplayUtil::addFittedText(layer, " " + coordsText(target.galaxy, target.system, target.position),
                               at + Point{coordsX, coordsY}, valueStyle, innerSize.width / 2 - coordsX);

    // Buttons are placed by their centre, so half a button's width is added to the point where the
    // value would start.
    const double firstLabelX = addLabel(lang.word_label, labelsY) + labelButton.size.width / 2;
    for (int index = 0; index < 3; ++index) {
        const Point place = at + Point{firstLabelX + index * labelPitch, labelsY};
        // The picture's place in the row gives the label's number: index 2 stands 96 right of the
        // first and chooses 3. The callback keeps `place` to move the focus there.
        kit.pictureButton(layer, labelPictures.at(static_cast<std::size_t>(index)), labelButton, place,
                          [editor, index, place] { editor->choose(index + 1, place); });
    }
    editor->focus = layer.addImage("res/ui/label_focus.png", at + Point{firstLabelX, labelsY}, focusSize);

    kit.button(layer, okButton, at + okAt, "OK", [editor] { editor->confirm(); });
    return layer;
}

} // namespace vantrel
