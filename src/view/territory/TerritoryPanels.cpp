#include "model/data/Lang.h"
#include "model/data/UnitID.h"
#include "model/screens/IStoreView.h"
#include "model/screens/IVisionPath.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/territory/TerritoryView.h"

namespace vantrel {
namespace {

// The top bar: the legend of standings, then the dark matter and the way to the store.
constexpr Size topPanelSize{500, 32};
constexpr double topPanelLift = 2;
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
constexpr Point darkMatterAt{178, 0};
constexpr TextStyle darkMatterStyle = type::medium(14, COLOR_YELLOW);
constexpr double darkMatterWidth = 54;
constexpr int darkMatterDigits = 4;
constexpr ButtonStyle storeButton{"res/ui/territory_top_panel_add_dm.png", {30, 30}};
constexpr Point storeAt{230, 0};
constexpr Size storeCatcher{90, 32};
/// Enough to be hit, too little to be seen.
constexpr double catcherAlpha = 0.01;
constexpr Millis darkMatterPeriod = 1000;

} // namespace

void TerritoryView::showTopPanel() {
    const Rect screen = systemInfo.actualArea();
    const Group panel =
        layer_.addGroup({screen.centre().x, screen.y - topPanelLift + topPanelSize.height / 2});
    panel.swallowTouches();
    panel.addImage("res/ui/territory_top_panel_bg.png", {}, topPanelSize);
    const std::string_view names[] = {lang.word_ally, lang.word_enemy, lang.word_other};
    std::vector<Text> labels;
    for (std::size_t i = 0; i < std::size(legend); ++i)
        labels.push_back(panel.addText(names[i], {legend[i].x, 0},
                                       legendStyle.colored(legend[i].color).anchored(anchor::left)));
    DisplayUtil::shortenTogether(labels, legendWidth);
    panel.addImage("res/ui/darkmatter_icon.png", darkMatterIconAt, darkMatterIconSize);
    darkMatter = panel.addText("", darkMatterAt, darkMatterStyle);
    const Image catcher = panel.addImage(picture::mask, darkMatterAt, storeCatcher);
    catcher.setAlpha(catcherAlpha);
    catcher.onTap([this] { game.screens.storeView->getStoreItem(); });
    kit.button(panel, storeButton, storeAt, [this] { game.screens.storeView->getStoreItem(); });
    refreshDarkMatter();
    // The chain ends with the text.
    darkMatter.every(darkMatterPeriod, [this] { refreshDarkMatter(); });
}

double TerritoryView::topPanelFoot() const {
    return systemInfo.actualArea().y - topPanelLift + topPanelSize.height;
}

void TerritoryView::refreshDarkMatter() {
    const double amount = playerData.planetInfo[UnitID::DARK_MATTER];
    DisplayUtil::setFittedText(darkMatter, StringUtil::shortenNumber(amount, darkMatterDigits),
                               darkMatterStyle, darkMatterWidth);
}

void TerritoryView::startVisionPathRefresher() {
    if (territoriesLayer_)
        game.screens.visionPath->showPath();
}

} // namespace vantrel
