#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Scene.h"
#include "platform/scene/Affine.h"

class QImage;

namespace vantrel::detail {

class GroupNode;
class StageCore;
struct PictureFile;

enum class NodeKind { group, snapshot, scroll, image, sprite, text, shape, progress, field, page };

struct Mask {
    std::shared_ptr<const PictureFile> file;
    Rect box;
};

/// How a node was last drawn. While its scale or angle keeps changing, the painter stretches the
/// pixels it has instead of making new ones for every frame.
struct Pose {
    std::optional<Affine> linear;
    double xScale = 0; ///< Of the pixels in use.
    double yScale = 0;
    Millis restsAt = 0;
    std::optional<Millis> changedAt; ///< When `linear` last changed.
    bool awaitsRepaint = false;
};

/// What a `Node` handle refers to. Whoever changes how a node looks calls `willChange` first.
class SceneNode : public std::enable_shared_from_this<SceneNode> {
public:
    SceneNode(StageCore& stage, NodeKind kind) : stage(stage), kind(kind) {}
    SceneNode(const SceneNode&) = delete;
    virtual ~SceneNode() = default;

    virtual Size size() const { return size_; }
    virtual void resize(Size size);
    /// The node's place in its own plane; nothing for an empty group.
    virtual std::optional<Rect> box() const { return anchoredBox(); }
    /// All it may draw on, in its own plane.
    virtual Rect paintBox() const { return anchoredBox(); }
    /// The upright box around it after `transform`, which starts from its own plane.
    virtual std::optional<Rect> boundsUnder(const Affine& transform) const;
    virtual bool covers(Point local) const { return anchoredBox().contains(local); }

    virtual bool listens() const { return touchListener || wheelListener; }
    /// True when the event was taken.
    virtual bool hear(const TouchEvent& event);
    virtual bool hearWheel(Point point, double steps);

    Rect anchoredBox() const;
    bool isGroup() const { return kind <= NodeKind::scroll; }
    bool isOpen() const { return visible && alpha > 0; }
    /// Open, and so are all its ancestors.
    bool isShown() const;
    /// Shown, and not behind a panel that fills the screen.
    bool isExposed() const;
    const Affine& toParent() const;
    Affine toContent() const;
    /// `paintBox` in the parent's plane.
    const Rect& extent() const;
    /// The part of `area`, given in the parent's plane, that reaches the screen, in content points.
    Rect onScreen(Rect area) const;

    void willChange();
    template <class T>
    void set(T& field, const T& value) {
        if (field == value)
            return;
        willChange();
        field = value;
    }
    void remove();
    TimerHandle keep(Timer timer);

    /// How the node was last drawn, made when it is first drawn as pixels: a group never is.
    Pose& pose() const;

    StageCore& stage;
    const NodeKind kind;
    bool removed = false;
    bool visible = true;
    bool alwaysHit = false;
    bool stopsWheel = false;
    bool awaitsDamage = false;
    GroupNode* parent = nullptr;

    Point position;
    double xScale = 1;
    double yScale = 1;
    double rotation = 0;
    double alpha = 1;
    Anchor anchor;
    /// Few nodes have one, and every node is the size of its fields: those that most leave empty are
    /// kept apart.
    std::unique_ptr<const Mask> mask;

    /// Shared, so that a listener that replaces itself lives until it returns.
    std::shared_ptr<const TouchListener> touchListener;
    std::shared_ptr<const WheelListener> wheelListener;

protected:
    friend class GroupNode;

    /// Ends all that the node and those in it have running. Runs none of the game's callbacks.
    virtual void retire();
    void forgetGeometry();

    Size size_;

private:
    std::vector<Timer> timers;
    mutable std::unique_ptr<Pose> pose_;
    /// Worked out when first asked for after a change, as `hasToParent` and `hasExtent` say.
    mutable Affine toParent_;
    mutable Rect extent_;
    mutable bool hasToParent = false;
    mutable bool hasExtent = false;
};

class GroupNode : public SceneNode {
public:
    explicit GroupNode(StageCore& stage, NodeKind kind = NodeKind::group) : SceneNode(stage, kind) {}

    Size size() const override { return box().value_or(Rect{}).size(); }
    void resize(Size) override {}
    std::optional<Rect> box() const override { return boundsUnder({}); }
    Rect paintBox() const override;
    std::optional<Rect> boundsUnder(const Affine& transform) const override;
    bool covers(Point) const override { return false; }

    /// Makes a node on top of the others. Its room is its own, apart from what its handles share, so
    /// that it is given back as soon as the node goes, though a handle to it is kept for long after.
    template <class T, class... Args>
    std::shared_ptr<T> add(Point at, Args&&... args) {
        auto node = std::shared_ptr<T>(new T(stage, std::forward<Args>(args)...));
        node->position = tame(at);
        attach(node, children.size());
        return node;
    }
    void insert(const std::shared_ptr<SceneNode>& child, std::optional<int> index);
    void clear();

    /// A child that is open and takes room, with its extent.
    struct Placed {
        const SceneNode* node;
        Rect extent;
    };
    /// Those children, bottom to top. A map's layer may hold thousands of them far off the screen:
    /// kept side by side, they are passed over without a visit to each.
    const std::vector<Placed>& placed() const;

    std::vector<std::shared_ptr<SceneNode>> children;
    std::optional<Rect> clip;
    /// Pictures kept ready to draw while the group lives.
    std::vector<std::shared_ptr<const QImage>> readied;
    /// Counts the changes to what the group holds, at any depth.
    std::uint64_t revision = 0;

protected:
    void retire() override;

private:
    friend class SceneNode;

    /// `placed` and the box around it, as of `placedRevision`.
    struct Placing {
        std::vector<Placed> children;
        std::optional<Rect> box;
    };
    const Placing& placing() const;

    void attach(std::shared_ptr<SceneNode> child, std::size_t index);
    void detach(SceneNode& child);

    mutable Placing placing_;
    mutable std::optional<std::uint64_t> placedRevision;
};

/// A group that is drawn as one picture, which is kept until something in the group changes.
class SnapshotNode : public GroupNode {
public:
    SnapshotNode(StageCore& stage, Size size, double blur);

    std::optional<Rect> boundsUnder(const Affine& transform) const override { return transform.map(*clip); }
    Rect paintBox() const override { return *clip; }

    const double blur;
    const std::uint64_t serial;
};

/// The node behind a handle, if it is of the kind that the handle is for.
template <class T>
std::shared_ptr<T> as(const std::shared_ptr<SceneNode>& node) {
    return std::dynamic_pointer_cast<T>(node);
}

} // namespace vantrel::detail
