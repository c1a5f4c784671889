#pragma once

#include <functional>
#include <string>

#include <gtest/gtest.h>

#include "model/screens/IStoreView.h"
#include "model/state/PlayerData.h"
#include "support/TestGame.h"

namespace vantrel {

/// How often a big map's top strip asked for the store while a touch on its dark-matter figure began,
/// and once it had ended.
struct StoreAsks {
    int began = 0;
    int ended = 0;
};

/// Stands in for the store while it opens a map through `open`, with some dark matter to show, and
/// touches that figure in the map's top strip. Lives as long as the game that it is attached to.
struct DarkMatterTouch : IStoreView {
    int asked = 0;
    void getStoreItem() override { ++asked; }

    StoreAsks run(TestGame& test, const std::function<void()>& open) {
        test.game.screens.storeView.attach(*this);
        test.game.playerData.planetInfo.darkmatter = 4'321;
        open();
        Point figure;
        for (const SeenObject& text : test.platform.stage.look().texts)
            if (text.content == "4321")
                figure = text.bounds.centre();
        if (figure == Point{}) {
            ADD_FAILURE() << "the dark matter shows in the top bar";
            return {};
        }
        StoreAsks asks;
        test.platform.stage.touch(TouchPhase::began, 1, figure);
        test.platform.step();
        asks.began = asked;
        test.platform.stage.touch(TouchPhase::ended, 1, figure);
        test.platform.step();
        asks.ended = asked;
        return asks;
    }
};

} // namespace vantrel
