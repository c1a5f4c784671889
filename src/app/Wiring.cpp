#include "app/Wiring.h"

#include "model/Game.h"
#include "view/kit/Kit.h"
#include "view/start/SettingView.h"
#include "view/start/StartView.h"

namespace vantrel {

void wireScreens(Game& game) {
    Kit& kit = game.own<Kit>(game);

    game.screens.startView.attach(game.own<StartView>(kit));
    game.screens.settingView.attach(game.own<SettingView>(kit));
}

} // namespace vantrel
