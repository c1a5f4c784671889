#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Animation.h"
#include "platform/Files.h"
#include "platform/Geometry.h"
#include "platform/TextStyle.h"
#include "platform/Timers.h"
#include "platform/Touch.h"

namespace vantrel {

namespace detail {
class SceneNode;
}

class Group;

/// Names a picture file. A plain path means the resource folder.
struct Picture {
    std::string path;
    Folder folder = Folder::resource;

    Picture() = default;
    Picture(std::string path, Folder folder = Folder::resource) : path(std::move(path)), folder(folder) {}
    Picture(std::string_view path) : path(path) {}
    Picture(const char* path) : path(path) {}

    bool operator==(const Picture&) const = default;
};

/// A handle to something on the stage. The tree owns its nodes; handles are small, copyable and may
/// be captured by any callback. Once the node or one of its ancestors is removed the handle is
/// false, operations on it do nothing, queries give zeros, and what is added to it is never made.
/// The node's listeners, animations, timers and touch focus end with it.
class Node {
public:
    Node() = default;
    explicit Node(std::weak_ptr<detail::SceneNode> node) : node(std::move(node)) {}

    bool exists() const;
    explicit operator bool() const { return exists(); }
    /// True when both refer to the same node, removed or not.
    bool operator==(const Node& other) const;

    /// Safe at any moment, also from the node's own callbacks.
    void remove() const;
    Group parent() const;
    void toFront() const;
    void toBack() const;

    /// In the parent's coordinates.
    Point position() const;
    double x() const { return position().x; }
    double y() const { return position().y; }
    void setPosition(Point position) const;
    void setX(double x) const { setPosition({x, y()}); }
    void setY(double y) const { setPosition({x(), y}); }
    void moveBy(Point offset) const { setPosition(position() + offset); }

    /// A negative scale mirrors.
    double xScale() const;
    double yScale() const;
    void setScale(double x, double y) const;
    void setScale(double both) const { setScale(both, both); }
    /// Degrees, clockwise.
    double rotation() const;
    void setRotation(double degrees) const;
    /// Centred by default. A group has no anchor: its position is its children's origin.
    Anchor anchor() const;
    void setAnchor(Anchor anchor) const;

    /// The node's own values; what shows also depends on its ancestors'.
    double alpha() const;
    void setAlpha(double alpha) const;
    bool isVisible() const;
    void setVisible(bool visible) const;

    /// Before the node's own scale and rotation; for a group, that of the union of its children.
    Size size() const;
    double width() const { return size().width; }
    double height() const { return size().height; }
    /// Resizes a picture, a rectangle, a progress bar, a field or a web view.
    void setSize(Size size) const;
    /// The upright box around the node in content coordinates.
    Rect bounds() const;
    Point localToContent(Point local) const;
    Point contentToLocal(Point content) const;

    /// Shows, and lets be touched, only what lies under the light parts of the picture, which is
    /// centred on the node's origin at `size`, or at its natural size.
    void setMask(const Picture& mask, std::optional<Size> size = {}) const;

    /// Replaces the node's listener; an empty one removes it. A touch goes from top to bottom
    /// through every object it hits until a listener takes it. A group is hit only through its
    /// children and hears the touch after them. What is invisible or has alpha 0 is not hit.
    void onTouch(TouchListener listener) const;
    /// A listener that takes every touch, and calls `action` when one that began here ends here.
    /// Inside a scroll view, a touch that drags is handed to it instead.
    void onTap(Action action) const;
    /// A listener that takes every touch; the wheel, too, stops here.
    void swallowTouches() const;
    /// Lets the node be hit although it is invisible or has alpha 0.
    void setHitTestable(bool always) const;
    void onWheel(WheelListener listener) const;
    /// Sends the rest of this touch to this node alone, taking it from any node that held it.
    void takeFocus(const TouchEvent& touch) const;
    /// Needed only to let go early: the focus ends with the touch.
    void releaseFocus(const TouchEvent& touch) const;
    bool hasFocus(const TouchEvent& touch) const;

    Animation animate(Tween tween) const;
    void cancelAnimations() const;
    TimerHandle after(Millis delay, Action action) const;
    TimerHandle every(Millis period, Action action) const;
    /// For what only moves or turns a picture, as `Timers::everyOnBeat`: it is seen on a frame anyway.
    TimerHandle everyOnBeat(Millis period, Action action) const;

protected:
    friend class Group;

    /// Null once the node is removed.
    std::shared_ptr<detail::SceneNode> lock() const;

private:
    std::weak_ptr<detail::SceneNode> node;
};

class Image : public Node {
public:
    using Node::Node;

    Picture picture() const;
    /// Shows another picture at the same size. False, with nothing changed, when it cannot be loaded.
    bool setPicture(const Picture& picture) const;
    /// Multiplies the picture's colours.
    void setTint(Color tint) const;
    void setGreyscale(bool grey) const;
    /// Lets the picture be touched only where it is drawn, not through its clear parts: for a
    /// picture whose box is much larger than what it shows, above other things to touch.
    void setHitOnlyWhereDrawn(bool onlyDrawn = true) const;
};

/// Plain UTF-8 text; LF and CR LF break lines. Its size is up to date after every change.
class Text : public Node {
public:
    using Node::Node;

    std::string text() const;
    void setText(std::string_view text) const;
    TextStyle style() const;
    Color color() const { return style().color; }
    void setColor(Color color) const;
    double fontSize() const { return style().size; }
    void setFontSize(double size) const;
    /// The height the whole text needs, which in a fixed box may be more than shows.
    double neededHeight() const;
};

/// A rectangle, circle, polygon or line.
class Shape : public Node {
public:
    using Node::Node;

    void setFill(Color color) const;
    void setStroke(Color color, double width) const;
};

/// One frame of a sheet, in the sheet's own units.
struct SpriteFrame {
    Rect area;
    /// For a frame trimmed of its clear border: where `area` lies in the whole frame, and its size.
    Point offset;
    std::optional<Size> untrimmed;
};

/// A picture of many frames. One unit of `size` is one point on the stage, however many pixels the
/// picture has.
struct SpriteSheet {
    Picture picture;
    Size size;
    std::vector<SpriteFrame> frames;
};

struct SpriteSequence {
    /// `count` consecutive frames from `first`.
    static SpriteSequence run(int first, int count, Millis time, int passes = 0);

    std::vector<int> frames; ///< Numbered from 1.
    Millis time = 1000;      ///< Of one pass.
    int passes = 0;          ///< 0 repeats without end.
    /// False for an effect whose frames are each seen for a moment, at a size of their own: while it
    /// plays upright (mirrored or not), they are drawn straight from the sheet rather than made at that
    /// size and kept. Turned, they are made and kept all the same, for their clear edge.
    bool keepFrames = true;
};

/// Shows one frame of a sheet, and plays sequences of them.
class Sprite : public Node {
public:
    using Node::Node;

    /// Starts from the sequence's first frame. After the last pass its last frame stays.
    void play(SpriteSequence sequence, Action onEnded = {}) const;
    /// Stops playing and shows that frame of the sheet.
    void setFrame(int frame) const;
    int frame() const;
    bool isPlaying() const;
};

/// A plain bar, filled from the left.
class ProgressWidget : public Node {
public:
    using Node::Node;

    double progress() const;
    /// Clamped to the range 0 to 1.
    void setProgress(double fraction) const;
};

class ScrollView;
class TableView;
class TextField;
class WebView;
struct ScrollOptions;
struct TableOptions;
struct FieldOptions;

/// A node that holds others, drawn from the first to the last. Whatever is added goes on top.
class Group : public Node {
public:
    using Node::Node;

    Group addGroup(Point at = {}) const;
    /// Without a size, at its natural size: half its pixels. A picture that cannot be loaded gives
    /// a false handle and is noted as missing.
    Image addImage(const Picture& picture, Point at, std::optional<Size> size = {}, Anchor anchor = {}) const;
    Image addImage(const Picture& picture, Rect area) const {
        return addImage(picture, area.centre(), area.size());
    }
    /// As `addImage`, for callers that have a fallback: a failure is not noted.
    Image tryImage(const Picture& picture, Point at, std::optional<Size> size = {}, Anchor anchor = {}) const;
    /// The picture centred at each of `offsets` along this group's x axis, as one node that draws only
    /// those in view: for a row of many alike, as the arrows along a fleet's course.
    Image addImageRow(const Picture& picture, std::vector<double> offsets, Size size) const;
    Text addText(std::string_view text, Point at, const TextStyle& style) const;
    Shape addRect(Point at, Size size, Color fill, Anchor anchor = {}) const;
    Shape addRect(Rect area, Color fill) const { return addRect(area.centre(), area.size(), fill); }
    Shape addRoundedRect(Point at, Size size, double radius, Color fill) const;
    Shape addCircle(Point at, double radius, Color fill) const;
    /// The corners are relative to `at`.
    Shape addPolygon(Point at, std::vector<Point> corners, Color fill) const;
    /// Through the given points of this group.
    Shape addLine(std::vector<Point> points, Color color, double width = 1) const;
    /// A straight line from `from` in the direction of `towards`, inked only along the stretches that
    /// `dashes` gives: distances from `from`, in ascending order, which may reach beyond `towards`.
    /// Only the stretches in view are drawn, so one line may cross a whole map.
    Shape addDashedLine(Point from, Point towards, std::vector<std::pair<double, double>> dashes, Color color,
                        double width = 1) const;
    Sprite addSprite(std::shared_ptr<const SpriteSheet> sheet, Point at, int frame = 1) const;
    ProgressWidget addProgress(Point at, double width) const;
    /// A group drawn through an off-screen surface of `size` around its origin, with a Gaussian blur
    /// that reaches `blur` points.
    Group addSnapshot(Point at, Size size, double blur = 0) const;

    /// Declared in ScrollView.h.
    ScrollView addScrollView(Rect area) const;
    ScrollView addScrollView(Rect area, const ScrollOptions& options) const;
    TableView addTableView(Rect area, TableOptions options) const;
    /// Declared in NativeViews.h.
    TextField addTextField(Rect area, FieldOptions options) const;
    WebView addWebView(Rect area) const;

    /// Moves a node here from wherever it is: on top, or to `index` counted from 0 at the bottom.
    void insert(const Node& child, std::optional<int> index = {}) const;
    int childCount() const;
    std::vector<Node> children() const;
    /// Removes every child.
    void clear() const;
    /// Shows, and lets be touched, only this part of the group's own plane.
    void setClip(std::optional<Rect> area) const;
    /// Decodes the picture now and keeps it ready to draw for as long as the group lives: for a
    /// large picture that is first shown at a busy moment, as the end of a battle.
    void keepReady(const Picture& picture) const;
};

} // namespace vantrel
