#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IVisionPath.h"
#include "model/state/PlayerData.h"
#include "util/SystemInfo.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

// The top bar: the legend of standings, then the dark matter and the way to the store.
struct LegendEntry {
    double x;
    Color color;
};
constexpr LegendEntry legend[] = {{-194, {189, 242, 255}}, {-79, {255, 190, 154}}, {36, {220, 220, 220}}};
constexpr TextStyle legendStyle = type::medium(14);
// Short of the next standing's icon, which the background draws: room for the longest of them in
// every language, so that none is shrunk.
constexpr double legendWidth = 75;
constexpr Point darkMatterIconAt{138, 0};
constexpr Size darkMatterIconSize{24, 24};
constexpr BigMapTopPanel::Slot darkMatter[] = {
    {UnitID::DARK_MATTER, {178, 0}, type::medium(14, COLOR_YELLOW), 54},
};
constexpr ButtonStyle storeButton{"res/ui/territory_top_panel_add_dm.png", {30, 30}};
constexpr Point storeAt{230, 0};
constexpr BigMapTopPanel::Look topPanelLook{.picture = "res/ui/territory_top_panel_bg.png",
                                            .size = {500, 32},
                                            .lift = 2,
                                            .slots = darkMatter,
                                            .storeCatcher = {90, 32}};

} // namespace

void TerritoryView::showTopPanel() {
    const Group panel = topPanel.show(layer_, topPanelLook);
    const std::string_view names[] = {lang.word_ally, lang.word_enemy, lang.word_other};
    std::vector<Text> labels;
    for (std::size_t i = 0; i < std::size(legend); ++i)
        labels.push_back(panel.addText(names[i], {legend[i].x, 0},
                                       legendStyle.colored(legend[i].color).anchored(anchor::left)));
    DisplayUtil::shortenTogether(labels, legendWidth);
    panel.addImage("res/ui/darkmatter_icon.png", darkMatterIconAt, darkMatterIconSize);
    kit.button(panel, storeButton, storeAt, [this] { game.screens.storeView->getStoreItem(); });
}

double TerritoryView::topPanelFoot() const {
    return BigMapTopPanel::footOf(topPanelLook, systemInfo.actualArea());
}

void TerritoryView::startVisionPathRefresher() {
    if (territoriesLayer_)
        game.screens.visionPath->showPath();
}

} // namespace vantrel
