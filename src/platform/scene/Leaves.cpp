/*
 * Gives the leaf nodes of the scene their sizes, paint boxes, hit tests and sprite timing.
 * Constructors and setters limit incoming numbers first, so the geometry below works on bounded
 * values. Texts measure themselves on demand, and shapes made from points take their box from
 * those points. A sprite's play records the start time and hands the node to the stage's animator;
 * moveTo, endsAt, nextFrameAt and stepAt then derive everything from that start and the current
 * time, and need a sequence to be playing, as does finish.
 */
#include "platform/scene/Leaves.h"

#include <algorithm>
#include <utility>

#include "platform/scene/Pictures.h"
#include "platform/scene/StageCore.h"
#include "platform/scene/Typesetter.h"

namespace vantrel::detail {

namespace {

constexpr double smallestFont = 1;
constexpr double largestFont = 1000;
/// How far accents and tails may reach beyond the lines, as a share of the font size.
constexpr double glyphOverhang = 0.25;
/// A hairline is still hit from this far.
constexpr double lineReach = 4;
constexpr double progressHeight = 8;
constexpr int mostPasses = 100'000;

double distanceToSegment(Point p, Point from, Point to) {
    const Point along = to - from, offset = p - from;
    const double squared = along.x * along.x + along.y * along.y;
    // Two equal ends make a segment of no length; a share of 0 then measures the distance to that
    // point.
    const double share = squared > 0 ? (offset.x * along.x + offset.y * along.y) / squared : 0;
    const Point gap = offset - along * std::clamp(share, 0.0, 1.0);
    return std::hypot(gap.x, gap.y);
}

bool isNearLine(Point p, const std::vector<Point>& points, double reach) {
    for (std::size_t i = 1; i < points.size(); ++i)
        if (distanceToSegment(p, points[i - 1], points[i]) <= reach)
            return true;
    return false;
}

// Counts the edges crossed by a ray from the point towards larger x; an odd count means inside.
// Where a polygon overlaps itself, an area covered twice therefore counts as outside.
bool isInPolygon(Point p, const std::vector<Point>& corners) {
    bool inside = false;
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const Point a = corners[i], b = corners[(i + 1) % corners.size()];
        // The first test passes only when the ends lie on different sides of p.y, so b.y - a.y is
        // not zero in the division.
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
            inside = !inside;
    }
    return inside;
}

} // namespace

ImageNode::ImageNode(StageCore& stage, std::shared_ptr<const PictureFile> picture, std::optional<Size> size,
                     Anchor at)
    : SceneNode(stage, NodeKind::image), file(std::move(picture)) {
    size_ = tame(size.value_or(file->naturalSize()));
    anchor = {tame(at.x), tame(at.y)};
}

bool ImageNode::covers(Point local) const {
    // A row is hit anywhere in the box of a copy, even where the picture is transparent.
    if (!copies.empty())
        return std::ranges::any_of(copiesIn(Rect::around(local, {})),
                                   [&](double offset) { return copyAt(offset).contains(local); });
    const Rect box = anchoredBox();
    if (!box.contains(local))
        return false;
    return !hitOnlyWhereDrawn || stage.pictures().isDrawnAt(*file, box, local);
}

Rect ImageNode::copyAt(double offset) const {
    Rect box = anchoredBox();
    box.x += offset;
    return box;
}

// Relies on `copies` being in ascending order. With a box from 0 to 10 and an area from 25 to 40,
// it returns the offsets from 15 to 40, both included, so copies that merely touch the area count
// too.
std::span<const double> ImageNode::copiesIn(const Rect& area) const {
    const Rect box = anchoredBox();
    if (area.bottom() < box.y || area.y > box.bottom())
        return {};
    // A copy at `offset` spans offset + box.x to offset + box.right().
    const auto first = std::ranges::lower_bound(copies, area.x - box.right());
    const auto last = std::ranges::upper_bound(copies, area.right() - box.x);
    return {first, last};
}

Rect ImageNode::rowBox() const {
    if (copies.empty())
        return anchoredBox();
    return enclosing(copyAt(copies.front()), copyAt(copies.back()));
}

TextNode::TextNode(StageCore& stage, std::string_view text, const TextStyle& given)
    : SceneNode(stage, NodeKind::text), style(given), text_(text) {
    style.font = Typesetter::knownFont(given.font);
    style.size = std::clamp(tame(given.size), smallestFont, largestFont);
    style.box = tame(given.box);
    anchor = {tame(given.anchor.x), tame(given.anchor.y)};
}

// Keeps the result until setText or setFontSize drops it. Other code that changes a style field
// which affects measuring must drop it as well, or the size goes stale.
Size TextNode::measured() const {
    if (!measured_)
        measured_ = stage.typesetter().measure(text_, style);
    return *measured_;
}

Size TextNode::size() const {
    if (style.box.width <= 0)
        return measured();
    return {style.box.width, style.box.height > 0 ? style.box.height : measured().height};
}

Rect TextNode::paintBox() const {
    // Only a box with both sides given is taken as it is. Otherwise it grows on each side: a font
    // size of 18 gives 4.5, rounded up to 5.
    const bool isFixed = style.box.width > 0 && style.box.height > 0;
    return isFixed ? anchoredBox() : inflated(anchoredBox(), std::ceil(style.size * glyphOverhang));
}

Rect TextNode::lineBox() const {
    const Rect whole = anchoredBox();
    const double width = std::min(measured().width, whole.width);
    return {whole.x + (whole.width - width) * Typesetter::shareBefore(style.align), whole.y, width,
            std::min(measured().height, whole.height)};
}

double TextNode::neededHeight() const {
    return measured().height;
}

void TextNode::setText(std::string_view text) {
    if (text == text_)
        return;
    willChange();
    text_ = text;
    measured_.reset();
}

void TextNode::setFontSize(double size) {
    set(style.size, std::clamp(tame(size), smallestFont, largestFont));
    measured_.reset();
}

ShapeNode::ShapeNode(StageCore& stage, Form form, Size size, Color fill)
    : SceneNode(stage, NodeKind::shape), form(form), fill(fill) {
    size_ = tame(size);
}

ShapeNode::ShapeNode(StageCore& stage, Form form, std::vector<Point> corners, Color fill)
    : SceneNode(stage, NodeKind::shape), form(form), points(std::move(corners)), fill(fill) {
    for (Point& point : points) {
        point = tame(point);
        include(outline, Rect::around(point, {}));
    }
    size_ = outline.value_or(Rect{}).size();
}

// A shape made from points keeps the size of their outline, so resizing it does nothing.
void ShapeNode::resize(Size size) {
    if (!outline)
        SceneNode::resize(size);
}

bool ShapeNode::covers(Point local) const {
    switch (form) {
    case Form::rectangle: return anchoredBox().contains(local);
    case Form::polygon: return isInPolygon(local, points);
    // A stroke 2 wide is still hit from 4 away, and one 12 wide from 6. Gaps between dashes are
    // hit as well.
    case Form::line: return isNearLine(local, points, std::max(strokeWidth / 2, lineReach));
    case Form::ellipse: break;
    }
    const Rect area = anchoredBox();
    const Point offset = local - area.centre();
    // Dividing by the sides turns the ellipse into a circle of radius 0.5; an empty box is ruled
    // out before the division. In a 40 by 20 box, an offset of (10, 5) gives about 0.35, which is
    // inside.
    return !isEmpty(area) && std::hypot(offset.x / area.width, offset.y / area.height) <= 0.5;
}

SpriteNode::SpriteNode(StageCore& stage, std::shared_ptr<const SpriteSheet> frames,
                       std::shared_ptr<const PictureFile> picture, int first)
    : SceneNode(stage, NodeKind::sprite), sheet(std::move(frames)), file(std::move(picture)) {
    // Frame numbers start at 1, and the sheet must have at least one frame for this range to be
    // valid.
    frame = std::clamp(first, 1, static_cast<int>(sheet->frames.size()));
}

Size SpriteNode::size() const {
    return tame(current().untrimmed.value_or(current().area.size()));
}

Rect SpriteNode::paintBox() const {
    // The offset places the trimmed picture within the full frame that size() reports.
    const Point origin = anchoredBox().origin() + current().offset;
    return tame(Rect{origin.x, origin.y, current().area.width, current().area.height});
}

void SpriteNode::show(int number) {
    set(frame, std::clamp(number, 1, static_cast<int>(sheet->frames.size())));
}

void SpriteNode::play(SpriteSequence sequence, Action onEnded) {
    if (sequence.frames.empty())
        sequence.frames = {frame};
    // At least 1, because stepAt divides by it.
    sequence.time = std::clamp<Millis>(sequence.time, 1, longestAnimation);
    sequence.passes = std::clamp(sequence.passes, 0, mostPasses);
    show(sequence.frames.front());
    // Replaces a sequence that is still playing, whose onEnded is then never called.
    playing = Playing{std::move(sequence), stage.clock.ticks(), std::move(onEnded)};
    stage.animator.follow(std::static_pointer_cast<SpriteNode>(shared_from_this()));
}

std::int64_t SpriteNode::stepAt(Millis now) const {
    return (now - playing->start) * std::ssize(playing->sequence.frames) / playing->sequence.time;
}

void SpriteNode::moveTo(Millis now) {
    const auto& frames = playing->sequence.frames;
    const auto end = endsAt();
    // At the very end the step count would wrap round to the first frame, so the last one is
    // chosen by hand.
    show(end && now >= *end ? frames.back() : frames[stepAt(now) % std::ssize(frames)]);
}

std::optional<Millis> SpriteNode::endsAt() const {
    // Zero passes means playing without end.
    if (playing->sequence.passes == 0)
        return std::nullopt;
    return playing->start + playing->sequence.time * playing->sequence.passes;
}

Millis SpriteNode::nextFrameAt(Millis now) const {
    const auto count = std::ssize(playing->sequence.frames);
    // Rounds up, so that stepAt has really moved on by then. With 3 frames in 100 and 40 elapsed,
    // the step is 1 and the next frame is due at 67; at 66 stepAt would still give 1.
    return playing->start + ((stepAt(now) + 1) * playing->sequence.time + count - 1) / count;
}

void SpriteNode::finish() {
    // The action is moved out and the sequence cleared before the call, so the action may start a
    // new sequence without it being wiped afterwards.
    const Action onEnded = std::move(playing->onEnded);
    playing.reset();
    if (onEnded)
        onEnded();
}

ProgressNode::ProgressNode(StageCore& stage, double width) : SceneNode(stage, NodeKind::progress) {
    size_ = {tameLength(width), progressHeight};
}

} // namespace vantrel::detail
