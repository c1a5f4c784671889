/*
 * Builds and edits the scene tree through Group handles. The adding methods lock the handle, look
 * up a picture where one is needed, and have addTo create the node inside the group, then wrap the
 * result in the handle for its kind. If the group is gone or the picture is not found, the caller
 * gets an empty handle. Settings that the node constructors don't take, such as copies, dashes and
 * the corner radius, are written to the new node straight afterwards.
 */
#include <algorithm>
#include <cmath>

#include "platform/Scene.h"
#include "platform/scene/Leaves.h"
#include "platform/scene/Pictures.h"
#include "platform/scene/StageCore.h"

namespace vantrel {

using namespace detail;
using Form = ShapeNode::Form;

namespace {

/// Null when the group is gone.
template <class T, class... Args>
std::shared_ptr<T> addTo(const std::shared_ptr<SceneNode>& node, Point at, Args&&... args) {
    const auto group = as<GroupNode>(node);
    return group ? group->add<T>(at, std::forward<Args>(args)...) : nullptr;
}

} // namespace

Group Group::addGroup(Point at) const {
    return Group(addTo<GroupNode>(lock(), at));
}

Image Group::addImage(const Picture& picture, Point at, std::optional<Size> size, Anchor anchor) const {
    const auto self = lock();
    const auto file = self ? requirePicture(self->stage, picture) : nullptr;
    return file ? Image(addTo<ImageNode>(self, at, file, size, anchor)) : Image();
}

Image Group::tryImage(const Picture& picture, Point at, std::optional<Size> size, Anchor anchor) const {
    const auto self = lock();
    // Asks the picture store directly with find, where addImage goes through requirePicture.
    const auto file = self ? self->stage.pictures().find(picture) : nullptr;
    return file ? Image(addTo<ImageNode>(self, at, file, size, anchor)) : Image();
}

Image Group::addImageRow(const Picture& picture, std::vector<double> offsets, Size size) const {
    const auto self = lock();
    // An empty list adds nothing, because a node without copies would show the picture once at its
    // origin.
    const auto file = self && !offsets.empty() ? requirePicture(self->stage, picture) : nullptr;
    const auto node = file ? addTo<ImageNode>(self, {}, file, size, Anchor{}) : nullptr;
    if (node) {
        for (double& offset : offsets)
            offset = tame(offset);
        // ImageNode finds copies by binary search and takes the ends of the row from the first and
        // last, so the offsets must ascend. Sorting comes after tame, which may change the values.
        // Equal offsets are all kept.
        std::ranges::sort(offsets);
        node->copies = std::move(offsets);
        // A map may hold thousands of rows for as long as it is open: none keeps room to grow.
        node->copies.shrink_to_fit();
    }
    return Image(node);
}

Text Group::addText(std::string_view text, Point at, const TextStyle& style) const {
    return Text(addTo<TextNode>(lock(), at, text, style));
}

Shape Group::addRect(Point at, Size size, Color fill, Anchor anchor) const {
    const Shape shape(addTo<ShapeNode>(lock(), at, Form::rectangle, size, fill));
    shape.setAnchor(anchor);
    return shape;
}

Shape Group::addRoundedRect(Point at, Size size, double radius, Color fill) const {
    const auto shape = addTo<ShapeNode>(lock(), at, Form::rectangle, size, fill);
    if (shape)
        shape->cornerRadius = tameLength(radius);
    return Shape(shape);
}

Shape Group::addCircle(Point at, double radius, Color fill) const {
    // The node is sized by its box, so a radius of 5 becomes 10 by 10.
    return Shape(addTo<ShapeNode>(lock(), at, Form::ellipse, Size{2 * radius, 2 * radius}, fill));
}

Shape Group::addPolygon(Point at, std::vector<Point> corners, Color fill) const {
    return Shape(addTo<ShapeNode>(lock(), at, Form::polygon, std::move(corners), fill));
}

Shape Group::addLine(std::vector<Point> points, Color color, double width) const {
    // The points are already in the group's plane, so the node itself stands at the origin. The
    // constructor stores the colour as the fill; setStroke then gives the line its stroke and
    // width, and does nothing if no node was created.
    const Shape line(addTo<ShapeNode>(lock(), {}, Form::line, std::move(points), color));
    line.setStroke(color, width);
    return line;
}

// `towards` gives only the direction, not the end. From (0, 0) towards (30, 40) the length is 50,
// so a last dash that stops at 100 puts the end at (60, 80). The last dash must be the one that
// reaches farthest, since it alone sets the end.
Shape Group::addDashedLine(Point from, Point towards, std::vector<std::pair<double, double>> dashes,
                           Color color, double width) const {
    const Point way = towards - from;
    const double length = std::hypot(way.x, way.y);
    // Two equal points give no direction and would divide by zero below. Written as a negation,
    // the test also turns away a NaN length.
    if (!(length > 0) || dashes.empty())
        return {};
    // The line reaches as far as its last stretch, so that its box holds all of its ink.
    const Point end = from + way * (std::max(dashes.back().second, 0.0) / length);
    const auto node = addTo<ShapeNode>(lock(), {}, Form::line, std::vector{from, end}, color);
    if (node) {
        for (auto& [start, stop] : dashes)
            node->dashes.emplace_back(tame(start), tame(stop));
    }
    const Shape line(node);
    line.setStroke(color, width);
    return line;
}

Sprite Group::addSprite(std::shared_ptr<const SpriteSheet> sheet, Point at, int frame) const {
    const auto self = lock();
    // SpriteNode clamps its frame number between 1 and the number of frames, so a sheet without
    // frames must not reach it.
    if (!self || !sheet || sheet->frames.empty())
        return {};
    // The lookup reads the sheet, so it has to come before the sheet is moved into the node.
    const auto file = requirePicture(self->stage, sheet->picture);
    return file ? Sprite(addTo<SpriteNode>(self, at, std::move(sheet), file, frame)) : Sprite();
}

ProgressWidget Group::addProgress(Point at, double width) const {
    return ProgressWidget(addTo<ProgressNode>(lock(), at, width));
}

Group Group::addSnapshot(Point at, Size size, double blur) const {
    return Group(addTo<SnapshotNode>(lock(), at, size, blur));
}

void Group::insert(const Node& child, std::optional<int> index) const {
    const auto group = as<GroupNode>(lock());
    if (const auto node = child.lock(); node && group)
        group->insert(node, index);
}

int Group::childCount() const {
    const auto group = as<GroupNode>(lock());
    return group ? static_cast<int>(group->children.size()) : 0;
}

std::vector<Node> Group::children() const {
    // The handles go into a list of their own, so the caller may add or remove children while
    // walking through it.
    std::vector<Node> handles;
    if (const auto group = as<GroupNode>(lock()))
        for (const auto& child : group->children)
            handles.emplace_back(child);
    return handles;
}

void Group::clear() const {
    if (const auto group = as<GroupNode>(lock()))
        group->clear();
}

void Group::setClip(std::optional<Rect> area) const {
    // Snapshots and scroll views are clipped to their own size.
    if (const auto group = as<GroupNode>(lock()); group && group->kind == NodeKind::group)
        group->set(group->clip, area ? std::optional(tame(*area)) : std::nullopt);
}

void Group::keepReady(const Picture& picture) const {
    const auto group = as<GroupNode>(lock());
    if (!group)
        return;
    const auto file = requirePicture(group->stage, picture);
    // A picture already in `readied` is not added again, so repeated calls don't make the list
    // grow.
    if (const auto held = file ? group->stage.pictures().ready(*file) : nullptr;
        held && std::ranges::find(group->readied, held) == group->readied.end())
        group->readied.push_back(held);
}

} // namespace vantrel
