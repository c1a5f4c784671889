#include "view/starmap/StarTopPanel.h"

#include "model/data/UnitID.h"
#include "view/kit/Styles.h"

namespace vantrel {
namespace {

constexpr TextStyle valueStyle = type::medium(14, COLOR_LIGHT_BLUE, anchor::left);
/// Up to the end of the icon's well.
constexpr double valueWidth = 58;

/// From left to right. From the middle of the bar: where each number starts, a little right of the
/// resource's icon that the bar draws.
constexpr BigMapTopPanel::Slot slots[] = {
    {UnitID::METAL, {-205, 0}, valueStyle, valueWidth},
    {UnitID::DEU, {-104, 0}, valueStyle, valueWidth},
    {UnitID::CRY, {-2, 0}, valueStyle, valueWidth},
    {UnitID::ENERGY, {93, 0}, valueStyle, valueWidth},
    {UnitID::DARK_MATTER, {181, 0}, valueStyle, valueWidth},
};

// The bar lies along the top, in the middle of the screen.
constexpr BigMapTopPanel::Look barLook{.picture = "res/ui/starview_top_res_bg.png",
                                       .size = {540, StarTopPanel::depth},
                                       .lift = 0,
                                       .slots = slots,
                                       .storeCatcher = {84, 32}};

} // namespace

void StarTopPanel::show(const Group& layer) {
    BigMapTopPanel::show(layer, barLook);
}

} // namespace vantrel
