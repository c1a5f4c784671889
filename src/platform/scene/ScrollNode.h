#pragma once

#include <map>

#include "platform/ScrollView.h"
#include "platform/scene/SceneNode.h"

namespace vantrel::detail {

class ShapeNode;

/// A clipped group that holds the moving content and the bar. It is at rest, held by a finger,
/// coasting after a fling, or travelling to a given offset.
class ScrollNode : public GroupNode {
public:
    ScrollNode(StageCore& stage, const ScrollOptions& options);
    /// Completes a view that has been put in the tree.
    void open(Size size);

    /// Gives a touch that has dragged far enough to the nearest view, at or above the node, that
    /// scrolls in its direction.
    static void handOverIfDragged(SceneNode& node, const TouchEvent& touch);

    Size size() const override { return size_; }
    void resize(Size size) override;
    std::optional<Rect> boundsUnder(const Affine& transform) const override { return transform.map(*clip); }
    bool covers(Point local) const override { return clip->contains(local); }
    bool listens() const override { return true; }
    bool hear(const TouchEvent& event) override;
    bool hearWheel(Point point, double steps) override;

    std::shared_ptr<GroupNode> addRow(double extent);
    void setContentExtent(double extent);
    virtual void clearContent();

    double offset() const;
    double maxOffset() const;
    void scrollTo(double target, Millis time);
    void takeOver(const TouchEvent& touch);

    bool isGliding() const { return !removed && (speed != 0 || journey); }
    /// Moves a view that is not held on to the present moment.
    void glide();
    /// Brings the offset and the bar in line with content that has changed.
    void fitContent();

    std::shared_ptr<GroupNode> content;
    Action onScroll;

protected:
    /// The view shows another part of its content. May run the game's callbacks.
    virtual void moved() {}
    double windowExtent() const { return along({size_.width, size_.height}); }
    Point onAxis(double distance) const;

    const ScrollOptions options;

private:
    struct Grip {
        int id;
        double position;
        Millis time;
        /// Smoothed, in points a millisecond.
        double speed = 0;
        double sinceSample = 0;
    };
    struct Journey {
        double from;
        double to;
        Millis start;
        Millis time;
    };

    double along(Point p) const { return options.axis == Axis::vertical ? p.y : p.x; }
    double fingerAt(Point point) const;
    bool isHeld() const;
    void drag(const TouchEvent& touch);
    void release(const TouchEvent& touch);
    void coast(Millis elapsed);
    void moveTo(double offset);
    void place();

    std::shared_ptr<ShapeNode> bar;
    double offset_ = 0;
    double rowsEnd = 0;
    std::optional<double> givenExtent;
    std::optional<std::uint64_t> fittedRevision;
    std::optional<Grip> grip;
    std::optional<Journey> journey;
    double speed = 0;
    Millis coastedUntil = 0;
};

/// A scroll view that makes the rows near its window, and removes the others.
class TableNode : public ScrollNode {
public:
    TableNode(StageCore& stage, TableOptions options);

    void reload(int count);
    void clearContent() override { reload(0); }

    const double rowExtent;

private:
    void moved() override;

    const std::function<void(Group, int)> drawRow;
    int rowCount = 0;
    std::map<int, std::shared_ptr<GroupNode>> rows;
    std::uint64_t pass = 0;
};

} // namespace vantrel::detail
