#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/Scene.h"
#include "view/kit/RowTable.h"

namespace vantrel {

class Kit;
struct Lang;

/// The pictures that several alliance pages share.
namespace alliancePicture {
/// A framed panel of dark glass, drawn at any size.
inline constexpr std::string_view panel = "res/ui/alliance_panel_bg.png";
/// A small plate under a figure.
inline constexpr std::string_view plate = "res/ui/alliance_plate_bg.png";
/// The band under a list's column titles, and the rows beneath it.
inline constexpr std::string_view listHead = "res/ui/alliance_list_head.png";
inline constexpr std::string_view row = "res/ui/alliance_row_bg.png";
inline constexpr std::string_view ownRow = "res/ui/alliance_row_own_bg.png";
} // namespace alliancePicture

/// Where the pages of the alliance screen put their parts, measured from the bottom panel of the
/// frame, so that on a tablet the heads go up, the feet go down and the lists grow between them.
struct AllianceLayout {
    explicit AllianceLayout(Rect body) : body(body) {}

    Rect leftPanel() const { return {body.x + 14, body.y + 12, 372, body.height - 84}; }
    Rect rightPanel() const { return {body.x + 394, body.y + 12, 372, body.height - 84}; }
    /// The whole width from `top` down to the foot, or down to the bottom without one.
    Rect wide(double top, bool hasFoot = true) const {
        return {body.x + 14, body.y + top, body.width - 28, body.height - top - (hasFoot ? 66 : 14)};
    }
    /// The line of buttons and page numbers along the bottom.
    double footY() const { return body.bottom() - 36; }
    Point rightFoot() const { return {rightPanel().centre().x + 90, footY()}; }
    Point tabsCentre() const { return {body.centre().x, body.y + 28}; }

    /// How far the screen rises while a field low on it is typed into.
    double nameLift() const { return -20; }
    double sloganLift() const { return -200; }

    Rect body;
};

/// The area within `area`, `margin` from each edge.
inline Rect inside(Rect area, double margin) {
    return {area.x + margin, area.y + margin, area.width - 2 * margin, area.height - 2 * margin};
}

/// A list cell's whole number, blank where the answer gave none.
inline std::string cellNumber(const std::optional<int>& value) {
    return value ? std::to_string(*value) : std::string();
}

/// A column of an alliance list: the language key of its title, its centre from the list's left edge,
/// and the width its texts are fitted into.
struct Column {
    std::string Lang::*title;
    double x;
    double width;
};

/// The band of column titles that tops an alliance list.
inline constexpr double listHeadHeight = 32;
/// How far above the outer edge of a panel the rows that scroll in it end, so that none runs over the
/// lit rim and its corners.
inline constexpr double panelRim = 12;

/// Draws the band of titles along the top of `list`, and gives the rows under it, which scroll.
ScrollView addColumnList(const Group& layer, Rect list, const Lang& lang, std::span<const Column> columns);
/// The same for a long list, of which only the rows near the window are drawn.
TableView addColumnTable(const Group& layer, Rect list, const Lang& lang, std::span<const Column> columns,
                         TableOptions rows, RowDrawer drawRow);

/// The glass under a list, reaching a little above and below it.
void drawListPanel(const Group& layer, Rect list);

/// The plate of a row in a list `width` wide, a little inside the row's edges.
void drawRowPlate(const Group& row, double width, double rowHeight,
                  std::string_view picture = alliancePicture::row);

/// True when "next" would lead past the last page of a paged list, which it then does not ask for.
/// The total may have shrunk below the page shown, when the last entry of the last page went.
constexpr bool isLastPage(int current, int total) {
    return current >= total;
}

/// The page that Previous (`step` -1) or Next (+1) leads to from `current`, when there is one.
constexpr std::optional<int> pageAfter(int current, int total, int step) {
    if (step < 0 ? current > 1 : !isLastPage(current, total))
        return current + step;
    return std::nullopt;
}

/// The foot of a paged list: Previous and Next either side of `centre`, which give `turn` their step.
void drawPageButtons(Kit& kit, const Group& layer, Point centre, std::function<void(int step)> turn);
/// "Page: 2/5" at `centre`, between the buttons.
void drawPageLine(const Group& layer, const Lang& lang, Point centre, int current, int total);

/// What an alliance is, in the left panel of the creation page and of an alliance's page.
void drawTermsPanel(Kit& kit, const Group& page, Rect panel);

} // namespace vantrel
