#include "view/fleet/WizardFrame.h"

#include "model/data/Lang.h"
#include "model/state/PlayerData.h"
#include "view/kit/TutorialProgress.h"

namespace vantrel {
namespace {

constexpr Size footInset{91, 32};
constexpr int spyTask = 12;

} // namespace

Panel addWizardPage(Kit& kit, const Group& wizard, Action onBack) {
    return kit.loadUnchangeablePart(wizard, {.title = kit.game.lang.word_fleets,
                                             .closeStyle = CloseStyle::BACK_STYLE,
                                             .onCornerButton = std::move(onBack),
                                             .topBar = "res/ui/fleet_title_bg.png"});
}

Point rightFoot(const Panel& page) {
    return {page.body.right() - footInset.width, page.body.bottom() - footInset.height};
}

Point leftFoot(const Panel& page) {
    return {page.body.x + footInset.width, page.body.bottom() - footInset.height};
}

void setHint(Kit& kit, bool wanted, const Group& parent, HintKey key, Point at) {
    if (wanted)
        kit.hintView.show(parent, key, at);
    else
        kit.hintView.hide(key);
}

bool tutorialWantsSpy(const PlayerData& playerData) {
    return TutorialProgress(playerData).isOpen(spyTask) && !playerData.isSpyMissionExist();
}

} // namespace vantrel
