#pragma once

namespace vantrel {

class Game;

/// Makes every screen, gives it to the game to own, and attaches it to its slot.
void wireScreens(Game& game);

} // namespace vantrel
