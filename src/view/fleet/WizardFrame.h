#pragma once

#include "view/kit/Kit.h"

namespace vantrel {

/// The frame that the wizard's two pages share.
Panel addWizardPage(Kit& kit, const Group& wizard, Action onBack);

/// Where a page's buttons stand: the one that leads on at the right, another at the left.
Point rightFoot(const Panel& page);
Point leftFoot(const Panel& page);

} // namespace vantrel
