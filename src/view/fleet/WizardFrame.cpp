/*
 * Loads the frame of a wizard page with its corner button leading back, and derives from the
 * page's body where its foot buttons stand.
 */
#include "view/fleet/WizardFrame.h"

#include "model/data/Lang.h"

namespace vantrel {
namespace {

// Distance from the body's side and bottom edges: a body ending at x 800, y 480 puts the right
// button at 709, 448.
constexpr Size footInset{91, 32};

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

} // namespace vantrel
