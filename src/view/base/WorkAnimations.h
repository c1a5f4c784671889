#pragma once

#include <array>
#include <memory>

#include "platform/Scene.h"

namespace vantrel {

class Platform;

/// A run of frames that plays without end over a building.
struct WorkSprite {
    int sheet;
    int firstFrame;
    int frames;
    Millis time;
    double scale = 0.88;
    /// From the building's slot.
    Point offset;
};

namespace work {
inline constexpr WorkSprite Arm_Work{1, 1, 12, 5000};
inline constexpr WorkSprite Swirl{1, 13, 8, 2000, 0.7};
inline constexpr WorkSprite CrystalWork{1, 21, 8, 1500};
inline constexpr WorkSprite Solar_Work{1, 29, 8, 2000};
inline constexpr WorkSprite Shipyard_Light{1, 37, 8, 3000};
inline constexpr WorkSprite Sparks{1, 45, 6, 2000, 0.88, {-35, -50}};
inline constexpr WorkSprite CrystalStore_Work{1, 53, 8, 1500, 0.82, {3, 2}};
inline constexpr WorkSprite MetalStore_Work{1, 61, 8, 2000};
inline constexpr WorkSprite Melts{1, 69, 8, 2000};
inline constexpr WorkSprite Nanite_Work{1, 77, 8, 1000};
inline constexpr WorkSprite GasStore_Work{2, 1, 10, 3000};
inline constexpr WorkSprite Smokes{2, 11, 8, 4000};
inline constexpr WorkSprite Radar_Work{2, 19, 11, 2000};
inline constexpr WorkSprite Upgrade_Work{2, 33, 3, 1000, 0.88, {-10, 0}};
inline constexpr WorkSprite Shipyard_Work{2, 36, 8, 1300};
inline constexpr WorkSprite Lab_Work{2, 44, 8, 300};
inline constexpr WorkSprite Base_Work{2, 55, 9, 2000};
inline constexpr WorkSprite Detect_Radar_Work{2, 64, 11, 1000, 0.85};
} // namespace work

struct Cannon {
    Point at;
    Millis time = 5000;
};

/// It walks from `start` to `end`, works there for a second, and comes back.
struct Robot {
    Point start;
    Point end;
    Millis time = 3000; ///< For one way.
};

/// Sets the base in motion. Everything it shows runs until its parent group is removed.
class WorkAnimations {
public:
    explicit WorkAnimations(Platform& platform) : platform(platform) {}

    void show(const Group& parent, const WorkSprite& sprite, Point slot);
    void show(const Group& parent, const Cannon& cannon);
    void start_to_work(const Group& parent, const Robot& robot);

private:
    /// 1 or 2. Read on first use.
    const std::shared_ptr<const SpriteSheet>& sheet(int number);

    Platform& platform;
    std::array<std::shared_ptr<const SpriteSheet>, 2> sheets;
};

} // namespace vantrel
