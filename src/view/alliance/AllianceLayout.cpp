/*
 * Holds the drawing helpers that the alliance pages share: lists under a band of titles, page
 * turning, panels and row plates. They keep no state; callers pass the layer and the rectangle.
 * Both kinds of list go through drawColumnHeads(), so a list's rectangle includes its titles, and
 * the rows get what is left.
 */
#include "view/alliance/AllianceLayout.h"

#include "model/data/Lang.h"
#include "view/kit/Captions.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr TextStyle termsTitleStyle = type::medium(19, COLOR_LIGHT_CYAN);
constexpr TextStyle termsStyle = type::body(15, COLOR_LIGHT_BLUE, anchor::topLeft);
constexpr double termsWidth = 330;
constexpr TextStyle headStyle = type::medium(15, COLOR_LIGHT_BLUE);
constexpr TextStyle pageStyle = type::medium(17, COLOR_LIGHT_CYAN);
// The keys' inner edges lie 84 from the centre and the page text reaches at most 75, which leaves
// 9 on either side.
constexpr double pageWidth = 150, pageButtonGap = 112;
constexpr ButtonStyle pageButton{.size = {56, 33}};

/// Draws the band of titles along the top of `list`, and gives the area under it.
Rect drawColumnHeads(const Group& layer, Rect list, const Lang& lang, std::span<const Column> columns) {
    layer.addImage(alliancePicture::listHead, Rect{list.x + 4, list.y, list.width - 8, listHeadHeight});
    // A column names its title by a pointer to a member of Lang, so constant tables work in
    // whatever language is loaded.
    for (const Column& column : columns)
        DisplayUtil::addFittedText(layer, lang.*column.title,
                                   {list.x + column.x, list.y + listHeadHeight / 2}, headStyle, column.width);
    return {list.x, list.y + listHeadHeight, list.width, list.height - listHeadHeight};
}

} // namespace

ScrollView addColumnList(const Group& layer, Rect list, const Lang& lang, std::span<const Column> columns) {
    return layer.addScrollView(drawColumnHeads(layer, list, lang, columns), {.showBar = false});
}

TableView addColumnTable(const Group& layer, Rect list, const Lang& lang, std::span<const Column> columns,
                         TableOptions rows, RowDrawer drawRow) {
    // `rows` is the function's own copy, so the caller's options keep their setting.
    rows.scroll.showBar = false;
    return addRowTable(layer, drawColumnHeads(layer, list, lang, columns), std::move(rows),
                       std::move(drawRow));
}

// Passes on a step of -1 or 1 and knows neither the current page nor the total; `turn` must keep
// within the range itself.
void drawPageButtons(Kit& kit, const Group& layer, Point centre, std::function<void(int step)> turn) {
    kit.pictureButton(layer, "res/ui/mail_view_prev.png", pageButton, {centre.x - pageButtonGap, centre.y},
                      [turn] { turn(-1); });
    kit.pictureButton(layer, "res/ui/mail_view_next.png", pageButton, {centre.x + pageButtonGap, centre.y},
                      [turn] { turn(1); });
}

void drawPageLine(const Group& layer, const Lang& lang, Point centre, int current, int total) {
    DisplayUtil::addFittedText(layer, shareText(lang, lang.word_page, current, total), centre, pageStyle,
                               pageWidth);
}

// The panel reaches 4 beyond the list above and below, so it must be drawn before the rows to lie
// behind them.
void drawListPanel(const Group& layer, Rect list) {
    layer.addImage(alliancePicture::panel, {list.x, list.y - 4, list.width, list.height + 8});
}

// The plate stays 4 short of the row's sides and 2 short of its top and bottom: a row 55 high gets
// a plate of 51, with gaps of 4 between neighbours.
void drawRowPlate(const Group& row, double width, double rowHeight, std::string_view picture) {
    row.addImage(picture, Rect{4, 2, width - 8, rowHeight - 4});
}

void drawTermsPanel(Kit& kit, const Group& page, Rect panel) {
    const Lang& lang = kit.game.lang;
    page.addImage(alliancePicture::panel, panel);
    DisplayUtil::addFittedText(page, lang.itemdscp_alliance_base_2of5, {panel.centre().x, panel.y + 30},
                               termsTitleStyle, panel.width - 40);
    const std::string terms = lang.itemdscp_alliance_base_3of5 + " \n\n" + lang.itemdscp_alliance_base_4of5 +
                              "\n\n" + lang.itemdscp_alliance_base_5of5;
    // The block is 330 wide and centred whatever the panel's width; it starts 58 below the top and
    // ends 16 above the bottom.
    DisplayUtil::addParagraph(
        page, terms, {panel.centre().x - termsWidth / 2, panel.y + 58, termsWidth, panel.height - 74},
        termsStyle);
}

} // namespace vantrel
