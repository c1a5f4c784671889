#include "view/starmap/StarTopPanel.h"

#include <algorithm>

#include "model/data/UnitID.h"
#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

struct Slot {
    int id;
    /// From the middle of the bar: where the number starts, a little right of the resource's icon
    /// that the bar draws.
    double x;
};

/// From left to right.
constexpr Slot slots[] = {
    {UnitID::METAL, -205}, {UnitID::DEU, -104},        {UnitID::CRY, -2},
    {UnitID::ENERGY, 93},  {UnitID::DARK_MATTER, 181},
};

// The bar lies along the top, in the middle of the screen.
constexpr Size panelSize{540, StarTopPanel::depth};
constexpr TextStyle valueStyle = type::medium(14, COLOR_LIGHT_BLUE, anchor::left);
/// Up to the end of the icon's well.
constexpr double valueWidth = 58;
constexpr Size storeCatcher{84, 32};
constexpr Color warning = COLOR_ORANGE;
constexpr Color gold = COLOR_YELLOW;

/// Energy is not stored, so only a sum beyond any planet's output counts as a limit.
constexpr double energyLimit = 1'000'000;
constexpr int usualDigits = 5, darkMatterDigits = 4;
/// Enough to be hit, too little to be seen.
constexpr double catcherAlpha = 0.01;

} // namespace

StarTopPanel::Figure StarTopPanel::figureOf(const PlanetInfo& planet, int id) {
    const double amount = planet[id];
    if (id == UnitID::DARK_MATTER)
        return {StringUtil::shortenNumber(amount, darkMatterDigits), gold};
    const bool isStored = id != UnitID::ENERGY;
    const double shown = isStored ? std::max(amount, 0.0) : amount;
    const double limit = isStored ? planet[id - UnitID::METAL + UnitID::METAL_STORAGE] : energyLimit;
    return {StringUtil::shortenNumber(shown, usualDigits),
            shown < 0 || shown >= limit ? warning : COLOR_LIGHT_BLUE};
}

void StarTopPanel::show(const Group& layer) {
    const Rect screen = kit.game.systemInfo.actualArea();
    panel = layer.addGroup({screen.centre().x, screen.y + panelSize.height / 2});
    panel.swallowTouches();
    const Image store = panel.addImage(picture::mask, {slots[4].x + valueWidth / 2, 0}, storeCatcher);
    store.setAlpha(catcherAlpha);
    store.onTouch([this](const TouchEvent& touch) {
        if (touch.phase == TouchPhase::began)
            kit.game.screens.storeView->getStoreItem();
        return true;
    });
    panel.addImage("res/ui/starview_top_res_bg.png", {}, panelSize);

    values.clear();
    for (const Slot& slot : slots)
        values.push_back(panel.addText("", {slot.x, 0}, valueStyle));
    refresh();
    values.front().every(refreshPeriod, [this] { refresh(); });
}

void StarTopPanel::refresh() {
    const PlanetInfo& planet = kit.game.playerData.planetInfo;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Figure figure = figureOf(planet, slots[i].id);
        DisplayUtil::setFittedText(values[i], figure.text, valueStyle, valueWidth);
        values[i].setColor(figure.color);
    }
}

} // namespace vantrel
