#include "view/kit/BigMapTopPanel.h"

#include <algorithm>

#include "model/data/UnitID.h"
#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "util/StringUtil.h"
#include "util/SystemInfo.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

/// Each stored resource and the planet's room for it.
struct Storage {
    int resourceId;
    double PlanetInfo::*limit;
};
constexpr Storage storages[] = {
    {UnitID::METAL, &PlanetInfo::metal_max},
    {UnitID::CRY, &PlanetInfo::crystal_max},
    {UnitID::DEU, &PlanetInfo::deuterium_max},
};

constexpr Color warning = COLOR_ORANGE;
constexpr Color gold = COLOR_YELLOW;
/// Energy is not stored, so only a sum beyond any planet's output counts as a limit.
constexpr double energyLimit = 1'000'000;
constexpr int usualDigits = 5, darkMatterDigits = 4;
/// Enough to be hit, too little to be seen.
constexpr double catcherAlpha = 0.01;

/// The middle of a slot's room, whatever the anchor of its text.
Point middleOf(const BigMapTopPanel::Slot& slot) {
    return {slot.at.x + (0.5 - slot.style.anchor.x) * slot.width, slot.at.y};
}

} // namespace

BigMapTopPanel::Figure BigMapTopPanel::figureOf(const PlanetInfo& planet, int id) {
    const double amount = planet[id];
    if (id == UnitID::DARK_MATTER)
        return {StringUtil::shortenNumber(amount, darkMatterDigits), gold};
    const auto storage = std::ranges::find(storages, id, &Storage::resourceId);
    const bool isStored = storage != std::end(storages);
    const double shown = isStored ? std::max(amount, 0.0) : amount;
    const double limit = isStored ? planet.*storage->limit : energyLimit;
    return {StringUtil::shortenNumber(shown, usualDigits),
            shown < 0 || shown >= limit ? warning : COLOR_LIGHT_BLUE};
}

Group BigMapTopPanel::show(const Group& layer, const Look& shown) {
    look = &shown;
    const Rect screen = kit.game.systemInfo.actualArea();
    const Group panel = layer.addGroup({screen.centre().x, screen.y - shown.lift + shown.size.height / 2});
    panel.swallowTouches();
    // Under the strip's picture, which takes no touch of its own.
    const auto darkMatter = std::ranges::find(shown.slots, UnitID::DARK_MATTER, &Slot::resourceId);
    if (darkMatter != shown.slots.end()) {
        const Image store = panel.addImage(picture::mask, middleOf(*darkMatter), shown.storeCatcher);
        store.setAlpha(catcherAlpha);
        // Once per touch, as it begins.
        store.onTouch([this](const TouchEvent& touch) {
            if (touch.phase == TouchPhase::began)
                kit.game.screens.storeView->getStoreItem();
            return true;
        });
    }
    panel.addImage(shown.picture, {}, shown.size);

    values.clear();
    for (const Slot& slot : shown.slots)
        values.push_back(panel.addText("", slot.at, slot.style));
    refresh();
    // The chain ends with the first figure.
    if (!values.empty())
        values.front().every(refreshPeriod, [this] { refresh(); });
    return panel;
}

void BigMapTopPanel::refresh() {
    const PlanetInfo& planet = kit.game.playerData.planetInfo;
    for (std::size_t i = 0; i < values.size(); ++i) {
        const Slot& slot = look->slots[i];
        const Figure figure = figureOf(planet, slot.resourceId);
        DisplayUtil::setFittedText(values[i], figure.text, slot.style, slot.width);
        values[i].setColor(figure.color);
    }
}

} // namespace vantrel
