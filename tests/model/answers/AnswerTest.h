#pragma once

#include <string>

#include <gmock/gmock.h>

#include "model/data/Lang.h"
#include "model/net/User.h"
#include "model/state/PlayerData.h"
#include "support/TestGame.h"

namespace vantrel {

using testing::ElementsAre;
using testing::Field;

/// A game at a known moment, for feeding hand-written answers to `User`.
struct AnswerTest : testing::Test, TestGame {
    static constexpr Seconds now = 1000;
    /// Long enough for all three attempts of a request.
    static constexpr Millis retryTime = 11'000;

    AnswerTest() { platform.clock.freeze(now); }

    static std::string ok(const std::string& result) { return R"({"status":"ok","result":)" + result + "}"; }
    /// Answers a planet refresh with these members of its result.
    void refresh(const std::string& blocks) {
        exchange([&] { user.getBuildings(); }, ok("{" + blocks + "}"));
    }
    void neverAnswered(const Action& send) {
        willFail(3);
        send();
        platform.advance(retryTime);
    }

    User& user = game.user;
    PlayerData& data = game.playerData;
};

} // namespace vantrel
