#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Stage.h"
#include "platform/scene/Animator.h"
#include "platform/scene/Damage.h"
#include "platform/scene/Natives.h"
#include "platform/scene/TouchRouter.h"

namespace vantrel::detail {

class Canvas;
class GroupNode;
class Pictures;
class Renderer;
class ScrollNode;
class Typesetter;

/// The inside of a `Stage`: the tree and the parts that work on it. Those that need the toolkit are
/// made on first use, so a stage that is never drawn starts at once.
class StageCore {
public:
    StageCore(const Device& device, const Clock& clock, Timers& timers, const Files& files,
              MissingAssets& missing, bool realWebPages);
    ~StageCore();

    Pictures& pictures();
    Typesetter& typesetter();
    Renderer& renderer();
    Canvas& canvas();

    void animate();
    std::optional<Millis> nextChange() const;
    /// Fits the scroll views to their content. Due before the scene is drawn, looked at or touched.
    void layOut();
    void follow(const std::shared_ptr<ScrollNode>& view) { scrollViews.push_back(view); }

    /// Keeps a removed node in memory until the event that removed it is over.
    void bury(std::shared_ptr<SceneNode> node) { graveyard.push_back(std::move(node)); }
    void collect();
    std::uint64_t nextSerial() { return ++serial; }

    const Clock& clock;
    Timers& timers;
    const Files& files;
    MissingAssets& missing;
    const Rect visibleArea;
    const Size devicePixels;
    const bool realWebPages;
    /// True while a window shows the stage. Otherwise no frame between the start and the end of an
    /// animation is asked for, and hours of game time pass in an instant.
    bool watched = false;

    Damage damage;
    Animator animator;
    TouchRouter touches;
    Natives natives;
    std::shared_ptr<GroupNode> root;

private:
    std::vector<std::shared_ptr<ScrollNode>> scrollViews;
    std::vector<std::shared_ptr<SceneNode>> graveyard;
    std::uint64_t serial = 0;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Typesetter> typesetter_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<Canvas> canvas_;
};

/// What a player can see of the tree.
StageContents survey(const GroupNode& root);

} // namespace vantrel::detail
