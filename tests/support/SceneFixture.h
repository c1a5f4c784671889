#pragma once

#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "platform/NativeViews.h"
#include "platform/ScrollView.h"
#include "support/TestPlatform.h"

namespace vantrel {

inline constexpr Color red{255, 0, 0}, green{0, 255, 0}, blue{0, 0, 255}, white{}, black{0, 0, 0};

/// An empty stage, fingers to touch it with, and a log for listeners to write to.
struct SceneFixture : TestPlatform, testing::Test {
    using TestPlatform::TestPlatform;

    void press(Point point, int id = 0) { stage.touch(TouchPhase::began, id, point); }
    void move(Point point, int id = 0) { stage.touch(TouchPhase::moved, id, point); }
    void lift(Point point, int id = 0) { stage.touch(TouchPhase::ended, id, point); }
    void tap(Point point) {
        press(point);
        lift(point);
    }

    Action note(std::string entry) {
        return [this, entry] { log.push_back(entry); };
    }
    /// Logs the name for every event.
    TouchListener listener(std::string name, bool takes = false) {
        return [this, name, takes](const TouchEvent&) {
            log.push_back(name);
            return takes;
        };
    }
    /// The entries since the last call, joined by spaces.
    std::string heard() {
        std::string all;
        for (const std::string& entry : std::exchange(log, {}))
            all += (all.empty() ? "" : " ") + entry;
        return all;
    }
    std::vector<std::string> seenTexts() const {
        std::vector<std::string> texts;
        for (const SeenObject& text : stage.look().texts)
            texts.push_back(text.content);
        return texts;
    }

    Stage& stage = platform.stage;
    const Group root = stage.root();
    std::vector<std::string> log;
};

} // namespace vantrel
