/*
 * Moves content behind a clipped window by finger, wheel, fling or timed journey. `takeOver` opens
 * a grip, `drag` moves the content and samples the speed, and `release` leaves either a speed to
 * coast on or a journey back into range, which repeated calls of `glide` carry on. These movements
 * reach the offset through `moveTo`, which places content and bar before it runs `moved` and the
 * scroll listener. The table uses `moved` to make and remove rows. Callbacks may remove the view,
 * so code after them checks `removed`.
 */
#include "platform/scene/ScrollNode.h"

#include <numeric>
#include <utility>

#include "platform/scene/Leaves.h"
#include "platform/scene/StageCore.h"

namespace vantrel::detail {

namespace {

constexpr double dragThreshold = 10;
constexpr double wheelStep = 60;
/// Beyond its ends the content follows this share of the finger's way, up to a share of the window.
constexpr double overscrollGive = 0.4;
constexpr double overscrollReach = 0.3;
constexpr double overscrollFriction = 0.4;
constexpr Millis bounceTime = 300;
/// Speeds are in points a millisecond.
constexpr double slowestGlide = 0.02;
constexpr double fastestGlide = 4;
/// A finger that rested this long before it lifted flings nothing.
constexpr Millis restingTime = 100;

constexpr Color barColor{120, 200, 240, 130};
constexpr double barThickness = 3;
constexpr double barMargin = 2;
constexpr double shortestBar = 20;

constexpr double spareRows = 1;
// Bounds how many rows a table makes for a very large window of very small rows.
constexpr double mostRowsInView = 1000;

double furthestOverscroll(const ScrollOptions& options, double window) {
    // A window of 400 gives up to 120 points; without bounce the content stops dead at its ends.
    return options.bounce ? window * overscrollReach : 0;
}

} // namespace

ScrollNode::ScrollNode(StageCore& stage, const ScrollOptions& given)
    : GroupNode(stage, NodeKind::scroll),
      options{given.axis, tameLength(given.padding), std::clamp(tame(given.friction), 0.0, 0.99),
              given.bounce, given.showBar} {}

void ScrollNode::open(Size size) {
    // Content and bar must exist before `resize`, whose `place` uses both. The bar is added
    // second, so it lies on top. None of this can run in the constructor, where `shared_from_this`
    // does not work yet.
    content = add<GroupNode>({});
    bar = add<ShapeNode>({}, ShapeNode::Form::rectangle, Size{}, barColor);
    bar->anchor = anchor::topLeft;
    bar->cornerRadius = barThickness / 2;
    stage.follow(std::static_pointer_cast<ScrollNode>(shared_from_this()));
    resize(size);
}

void ScrollNode::resize(Size size) {
    willChange();
    size_ = tame(size);
    clip = anchoredBox();
    place();
    fittedRevision.reset();
    moved();
}

Point ScrollNode::onAxis(double distance) const {
    return options.axis == Axis::vertical ? Point{0, distance} : Point{distance, 0};
}

std::shared_ptr<GroupNode> ScrollNode::addRow(double extent) {
    if (content->removed)
        return nullptr;
    // Rows follow one another: extents of 30 and 50 put them at 0 and 30, and the next at 80.
    const auto row = content->add<GroupNode>(onAxis(rowsEnd));
    rowsEnd += tameLength(extent);
    return row;
}

void ScrollNode::setContentExtent(double extent) {
    givenExtent = tameLength(extent);
    // A given extent does not touch the content's revision, so the fit has to be asked for here.
    fittedRevision.reset();
}

void ScrollNode::clearContent() {
    content->clear();
    rowsEnd = 0;
    givenExtent.reset();
    fittedRevision.reset();
}

double ScrollNode::maxOffset() const {
    // A given extent wins, then the sum of the rows, then the measured box. With an extent of
    // 1000, padding of 10 and a window of 400 the furthest offset is 620; content that fits gives
    // 0.
    double extent = givenExtent.value_or(rowsEnd);
    if (!givenExtent && rowsEnd == 0) {
        const Rect filled = content->box().value_or(Rect{});
        extent = tame(along({filled.right(), filled.bottom()}));
    }
    return std::max(extent + 2 * options.padding - windowExtent(), 0.0);
}

double ScrollNode::offset() const {
    // Only a held or gliding view may show an offset beyond its ends.
    return isHeld() || isGliding() ? offset_ : std::clamp(offset_, 0.0, maxOffset());
}

void ScrollNode::scrollTo(double target, Millis time) {
    target = std::clamp(tame(target), 0.0, maxOffset());
    speed = 0;
    journey.reset();
    // The journey starts from the raw offset, so a view pulled to -40 travels back to 0 instead of
    // jumping.
    if (time > 0 && target != offset_)
        journey = Journey{offset_, target, stage.clock.ticks(), time};
    else
        moveTo(target);
}

void ScrollNode::fitContent() {
    if (removed || fittedRevision == content->revision)
        return;
    // Remembered before `moveTo`, so that changes made by its callbacks are seen at the next call.
    // Placing the content raises the revision of this view, not of the content.
    fittedRevision = content->revision;
    place();
    moveTo(offset());
}

void ScrollNode::moveTo(double offset) {
    if (offset == offset_)
        return;
    offset_ = offset;
    place();
    moved();
    // The copy keeps the action alive if the listener replaces it.
    if (const Action listener = onScroll; listener && !removed)
        listener();
}

void ScrollNode::place() {
    const Rect window = *clip;
    content->set(content->position, window.origin() + onAxis(options.padding - offset_));

    const double range = options.showBar ? maxOffset() : 0;
    const double track = windowExtent() - 2 * barMargin;
    // A range of at least 1 also keeps the division by it below from being by zero.
    bar->set(bar->visible, range >= 1 && track > shortestBar);
    if (!bar->visible)
        return;
    // With a window of 400 and a range of 600, the track is 396 and the bar 158.4 long; at offset
    // 300 it starts at 120.8.
    const double length = std::max(track * windowExtent() / (windowExtent() + range), shortestBar);
    const double start = barMargin + (track - length) * std::clamp(offset_ / range, 0.0, 1.0);
    const double inset = barMargin + barThickness;
    const Rect area = options.axis == Axis::vertical
                          ? Rect{window.right() - inset, window.y + start, barThickness, length}
                          : Rect{window.x + start, window.bottom() - inset, length, barThickness};
    bar->set(bar->position, area.origin());
    bar->resize(area.size());
}

void ScrollNode::handOverIfDragged(SceneNode& node, const TouchEvent& touch) {
    for (SceneNode* around = &node; around; around = around->parent) {
        if (around->kind != NodeKind::scroll)
            continue;
        auto& view = static_cast<ScrollNode&>(*around);
        // Both points are measured in the view's own plane and along its axis. A touch that went
        // 12 sideways and 3 down passes by a vertical list and goes to a horizontal view around
        // it.
        if (std::abs(view.fingerAt(touch.point) - view.fingerAt(touch.start)) > dragThreshold) {
            if (!view.isHeld())
                view.takeOver(touch);
            return;
        }
    }
}

double ScrollNode::fingerAt(Point point) const {
    // Where the transform cannot be undone, the finger counts as being at 0.
    return tame(along(toContent().unmap(point).value_or(Point{})));
}

bool ScrollNode::isHeld() const {
    // A grip alone proves nothing, since another node may have been given the touch meanwhile.
    return grip && stage.touches.holds(*this, grip->id);
}

void ScrollNode::takeOver(const TouchEvent& touch) {
    if (touch.isOver())
        return;
    // Read before the speed and the journey are cleared: `offset` clamps a view at rest, and
    // content caught beyond its end would jump.
    offset_ = offset();
    place();
    speed = 0;
    journey.reset();
    grip = Grip{touch.id, fingerAt(touch.point), touch.time};
    stage.touches.setFocus(touch.id, shared_from_this());
}

bool ScrollNode::hear(const TouchEvent& event) {
    if (!isHeld() || grip->id != event.id) {
        // The view's own listener has first say, and a second finger does not displace the one
        // that holds.
        if (!SceneNode::hear(event) && !removed && event.phase == TouchPhase::began && !isHeld())
            takeOver(event);
    } else if (event.isOver()) {
        release(event);
    } else {
        drag(event);
        // A drag along this view's axis stays here; one across it may go to a view further out.
        if (!removed)
            handOverIfDragged(*this, event);
    }
    return true;
}

bool ScrollNode::hearWheel(Point point, double steps) {
    if (!SceneNode::hearWheel(point, steps) && !isHeld())
        scrollTo(offset() - steps * wheelStep, 0);
    return true;
}

void ScrollNode::drag(const TouchEvent& touch) {
    const double position = fingerAt(touch.point);
    const double way = grip->position - position;
    grip->position = position;
    // Several events may share a millisecond. Their ways add up until time has passed, which
    // avoids dividing by zero.
    grip->sinceSample += way;
    if (touch.time > grip->time) {
        const double sample = grip->sinceSample / static_cast<double>(touch.time - grip->time);
        // The first sample counts whole, later ones by half: 2 and then 1 give 1.5.
        grip->speed = grip->speed == 0 ? sample : std::midpoint(grip->speed, sample);
        grip->time = touch.time;
        grip->sinceSample = 0;
    }

    // Where the content would be if it followed the finger freely.
    const double range = maxOffset();
    const double inside = std::clamp(offset_, 0.0, range);
    // The pull beyond an end is first stretched back to the finger's full way. From -20 it counts
    // as -50; a way of 30 makes it -20, which is shown as -8.
    const double free = inside + (offset_ - inside) / overscrollGive + way;
    const double held = std::clamp(free, 0.0, range);
    const double reach = furthestOverscroll(options, windowExtent());
    moveTo(held + std::clamp((free - held) * overscrollGive, -reach, reach));
}

void ScrollNode::release(const TouchEvent& touch) {
    // A cancelled touch never flings.
    const bool flung = touch.phase == TouchPhase::ended && touch.time - grip->time < restingTime;
    speed = flung ? std::clamp(grip->speed, -fastestGlide, fastestGlide) : 0;
    grip.reset();
    coastedUntil = touch.time;
    if (std::abs(speed) < slowestGlide || offset_ < 0 || offset_ > maxOffset())
        scrollTo(offset_, bounceTime);
}

void ScrollNode::glide() {
    if (removed)
        return;
    const Millis now = stage.clock.ticks();
    if (grip && !isHeld()) {
        // Another node has taken the touch.
        grip.reset();
        scrollTo(offset_, bounceTime);
    } else if (journey) {
        // Copied, and at its end reset before `moveTo`, because a callback there may start another
        // journey that must survive.
        const Journey way = *journey;
        const double share =
            std::min(static_cast<double>(now - way.start) / static_cast<double>(way.time), 1.0);
        if (share >= 1) {
            journey.reset();
            // The range may have changed on the way, when the offset was not clamped, so the next
            // `fitContent` has to check it.
            fittedRevision.reset();
        }
        moveTo(std::lerp(way.from, way.to, eased(Easing::outQuad, share)));
    } else if (speed != 0) {
        // After a stall or a suspend the list goes on from where it was seen.
        coast(std::min(now - std::exchange(coastedUntil, now), 3 * frameTime));
    }
}

void ScrollNode::coast(Millis elapsed) {
    const double range = maxOffset();
    const double reach = furthestOverscroll(options, windowExtent());
    const double wanted = offset_ + speed * static_cast<double>(elapsed);
    const double reached = std::clamp(wanted, -reach, range + reach);
    const double friction = reached < 0 || reached > range ? overscrollFriction : options.friction;
    // Friction is per frame time, so the slowing does not depend on the call rate: 0.9 leaves 0.81
    // of the speed after two frames, in one call or two.
    speed *= std::pow(friction, static_cast<double>(elapsed) / frameTime);
    const bool stops = reached != wanted || std::abs(speed) < slowestGlide;
    moveTo(reached);
    if (stops && !removed)
        scrollTo(offset_, bounceTime);
}

TableNode::TableNode(StageCore& stage, TableOptions table)
    : ScrollNode(stage, table.scroll),
      rowExtent(std::max(tame(table.rowExtent), 1.0)),
      drawRow(std::move(table.drawRow)) {}

void TableNode::reload(int count) {
    // The base version is named because the table's own `clearContent` calls `reload`, which would
    // never end.
    ScrollNode::clearContent();
    rows.clear();
    rowCount = std::max(count, 0);
    setContentExtent(rowCount * rowExtent);
    fitContent();
    // `moveTo` skips `moved` when the offset stays the same, but the rows are gone and must be
    // made in that case too.
    moved();
}

void TableNode::moved() {
    const auto rowAt = [&](double distance) {
        // Clamped before the cast, so that a huge distance cannot overflow the int.
        return static_cast<int>(std::clamp(distance / rowExtent, 0.0, static_cast<double>(rowCount)));
    };
    const double start = offset() - options.padding;
    const double shown = std::min(windowExtent(), mostRowsInView * rowExtent);
    // With rows of 50, no padding, a window of 400 and offset 1000, `first` is 19 and `end` is 30,
    // so rows 19 to 29 exist.
    const int first = rowAt(start - spareRows * rowExtent);
    const int end = rowAt(start + shown + (spareRows + 1) * rowExtent);

    std::erase_if(rows, [&](const auto& row) {
        const bool isFar = row.first < first || row.first >= end;
        if (isFar)
            row.second->remove();
        return isFar;
    });
    // A row's drawing may reload, scroll or remove the table; then this pass is out of date.
    const auto thisPass = ++pass;
    for (int index = first; index < end && pass == thisPass && !content->removed; ++index) {
        if (rows.contains(index))
            continue;
        // Entered in the map before `drawRow` runs, so that a pass started from there finds the
        // row and does not make it twice.
        const auto row = rows[index] = content->add<GroupNode>(onAxis(index * rowExtent));
        // New rows arrive on top; this puts them in index order, so row 5 made after row 6 lies
        // beneath it.
        content->insert(row, static_cast<int>(std::distance(rows.begin(), rows.find(index))));
        if (drawRow)
            drawRow(Group(row), index);
    }
}

} // namespace vantrel::detail
