#pragma once

#include "platform/Scene.h"

namespace vantrel {

class Kit;
struct NewsInfo;

/// The two dialogs in which the game addresses the player. Each gives its layer, and removes it itself.
namespace hud {

/// `onConfirm` runs when the player marks the item as read rather than putting it off.
Group showNews(Kit& kit, const Group& parent, const NewsInfo& news, Action onConfirm);
Group showRate4us(Kit& kit, const Group& parent);

} // namespace hud
} // namespace vantrel
