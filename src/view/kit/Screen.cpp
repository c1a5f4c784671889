/*
 * Lists each screen with the kit from construction to destruction, so the kit never keeps a
 * pointer to a dead one.
 */
#include "view/kit/Screen.h"

namespace vantrel {

Screen::Screen(Kit& kit)
    : kit(kit),
      game(kit.game),
      lang(game.lang),
      playerData(game.playerData),
      user(game.user),
      systemInfo(game.systemInfo),
      stringUtil(game.stringUtil),
      parent(kit.baseLayer) {
    kit.screens.push_back(this);
}

Screen::~Screen() {
    std::erase(kit.screens, this);
}

} // namespace vantrel
