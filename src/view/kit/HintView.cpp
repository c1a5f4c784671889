#include "view/kit/HintView.h"

#include <algorithm>
#include <cmath>

#include "model/Game.h"
#include "model/state/PlayerData.h"
#include "platform/Platform.h"

namespace vantrel {
namespace {

constexpr const char* arrowPicture = "res/ui/task_arrow.png";
constexpr Size arrowSize{53, 65};
constexpr double bobDistance = 20;
constexpr Millis bobTime = 500;
constexpr Point taskDialogButton{570, 357};
/// Between the arrow's tip and its target's edge.
constexpr double tipGap = 3;
/// An arrow shrinks for its neighbours down to this, and no further.
constexpr double leastScale = 0.4, scaleStep = 0.05;
/// Overlaps of less than this do not count.
constexpr double slack = 1;
/// What an arrow leaves between itself and a text.
constexpr double clearance = 3;
/// Where along an edge an arrow may stand when the middle is crowded.
constexpr double nearEnd = 0.15;

struct FixedArrow {
    HintKey key;
    ArrowOptions options;
    std::optional<Point> at;
};

using enum HintKey;
constexpr FixedArrow fixedArrows[] = {
    {TUTORIAL_TASK_ICON_HINT, {.rotate = 270}},
    {TUTORIAL_1_NEXT_HINT, {}, taskDialogButton},
    {TUTORIAL_1_OK_HINT, {}, taskDialogButton},
    {TUTORIAL_BUILD_ON_MAP_HINT, {.scale = 1.8}},
    {TUTORIAL_6_USE_ITEM_STORE_ROW_HINT, {.rotate = 270}},
    {TUTORIAL_9_PLANET_NAME_HINT, {.rotate = 180}},
    {TUTORIAL_12_FLEETVIEW_SPY_HINT, {.scale = 1.5}},
    {TUTORIAL_18_FLEETVIEW_RECYCLE_HINT, {.scale = 1.5}},
};

const FixedArrow* fixedArrow(HintKey key) {
    const auto* found = std::ranges::find(fixedArrows, key, &FixedArrow::key);
    return found == std::end(fixedArrows) ? nullptr : found;
}

Side turnSide(double turn) {
    if (turn == 180)
        return Side::below;
    if (turn == 270)
        return Side::left;
    if (turn == 90)
        return Side::right;
    return Side::above;
}

double turnOf(Side side) {
    switch (side) {
    case Side::above: return 0;
    case Side::below: return 180;
    case Side::left: return 270;
    case Side::right: return 90;
    }
    return 0;
}

/// The way from what the arrow points at to the arrow, for the turns that bob.
std::optional<Point> awayFrom(double turn) {
    if (turn == 0)
        return Point{0, -1};
    if (turn == 180)
        return Point{0, 1};
    if (turn == 270)
        return Point{-1, 0};
    if (turn == 90)
        return Point{1, 0};
    return {};
}

Rect between(Point a, Point b) {
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

/// In content coordinates.
Point tipBeside(const ArrowTarget& target, Side side) {
    const Rect& box = target.box;
    switch (side) {
    case Side::above: return {box.x + target.along * box.width, box.y - tipGap};
    case Side::below: return {box.x + target.along * box.width, box.bottom() + tipGap};
    case Side::left: return {box.x - tipGap, box.y + target.along * box.height};
    case Side::right: return {box.right() + tipGap, box.y + target.along * box.height};
    }
    return box.centre();
}

/// With room to spare between them.
bool overlaps(const Rect& a, const Rect& b) {
    return a.x < b.right() + clearance && b.x < a.right() + clearance && a.y < b.bottom() + clearance &&
           b.y < a.bottom() + clearance;
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x - slack && inner.y >= outer.y - slack &&
           inner.right() <= outer.right() + slack && inner.bottom() <= outer.bottom() + slack;
}

/// All that an arrow covers, from its place to the far end of its bob.
Rect sweptBy(Point tip, Point away, double length, double width) {
    const Point far = tip + away * length;
    const Rect along{std::min(tip.x, far.x), std::min(tip.y, far.y), std::abs(far.x - tip.x),
                     std::abs(far.y - tip.y)};
    return away.x == 0 ? Rect{tip.x - width / 2, along.y, width, along.height}
                       : Rect{along.x, tip.y - width / 2, along.width, width};
}

/// Ancestors first, the node last.
std::vector<Node> lineOf(const Node& node) {
    std::vector<Node> line;
    for (Node step = node; step; step = step.parent())
        line.push_back(step);
    std::ranges::reverse(line);
    return line;
}

bool isDrawnAbove(const Node& upper, const Node& lower) {
    const std::vector<Node> a = lineOf(upper), b = lineOf(lower);
    std::size_t common = 0;
    while (common < a.size() && common < b.size() && a[common] == b[common])
        ++common;
    if (common == 0 || common == a.size() || common == b.size())
        return a.size() > b.size();
    const std::vector<Node> siblings = a[common].parent().children();
    return std::ranges::find(siblings, a[common]) > std::ranges::find(siblings, b[common]);
}

bool isSeen(const Node& node) {
    for (Node step = node; step; step = step.parent())
        if (!step.isVisible() || step.alpha() == 0)
            return false;
    return true;
}

/// Where the texts lie that the arrow would hide, or that would hide it: those drawn before or after
/// it that no picture drawn between the two covers.
std::vector<Rect> textsBeside(const StageContents& seen, const Rect& arrow) {
    // The arrow shown is the one nearest to where this one is, wherever its bob has taken it.
    const auto distance = [&](const SeenObject& image) {
        const Point way = image.bounds.centre() - arrow.centre();
        return image.content == arrowPicture ? std::hypot(way.x, way.y) : HUGE_VAL;
    };
    const auto self = std::ranges::min_element(seen.images, {}, distance);
    if (self == seen.images.end() || distance(*self) > arrowSize.height)
        return {};
    const auto apart = [&](const SeenObject& text) {
        const SeenObject& lower = text.order < self->order ? text : *self;
        const auto [from, to] = std::minmax(text.order, self->order);
        return std::ranges::any_of(seen.images, [&](const SeenObject& image) {
            return image.order > from && image.order < to && holds(image.shown, lower.shown);
        });
    };
    std::vector<Rect> texts;
    for (const SeenObject& text : seen.texts)
        if (!apart(text))
            texts.push_back(text.shown);
    return texts;
}

} // namespace

Node HintView::show(const Group& parent, HintKey key, const ArrowTarget& target) {
    if (!mayShow(parent))
        return {};
    const FixedArrow* fixed = fixedArrow(key);
    // Kept in the parent's terms, which moves it along when the parent moves.
    ArrowTarget local = target;
    local.box = between(parent.contentToLocal(target.box.origin()),
                        parent.contentToLocal({target.box.right(), target.box.bottom()}));
    return place(parent, key, parent.contentToLocal(tipBeside(target, target.side)),
                 {.scale = fixed ? fixed->options.scale : 1, .rotate = turnOf(target.side)}, local);
}

Node HintView::show(const Group& parent, HintKey key, Point at, ArrowOptions options) {
    if (!mayShow(parent))
        return {};
    if (const FixedArrow* fixed = fixedArrow(key)) {
        options = fixed->options;
        at = fixed->at.value_or(at);
    }
    return place(parent, key, at, options, {});
}

bool HintView::mayShow(const Group& parent) {
    if (!game.playerData.getTutorialHintStatus()) {
        hide();
        return false;
    }
    return parent && game.playerData.viewStack.size() <= 1;
}

Node HintView::place(const Group& parent, HintKey key, Point tip, ArrowOptions options,
                     std::optional<ArrowTarget> target) {
    hide(key);
    Arrow& arrow = arrowsTable[key] = {parent.addImage(arrowPicture, tip, {}, anchor::bottom), tip, options,
                                       options.scale, std::move(target)};
    arrow.image.setRotation(options.rotate);
    resize(arrow, options.scale);
    settle(Fit::soon);
    return arrow.image;
}

void HintView::resize(Arrow& arrow, double scale) {
    const Image image = arrow.image;
    image.cancelAnimations();
    image.setSize({arrowSize.width * scale, arrowSize.height * scale});
    image.setPosition(arrow.tip);
    arrow.options.scale = scale;

    // It swings between its place and a point farther from what it points at. At each turn it looks
    // again which arrow is the one to be seen.
    const std::optional<Point> away = awayFrom(arrow.options.rotate);
    const Point far = away ? arrow.tip + *away * (bobDistance * scale) : arrow.tip;
    const auto swing = [this, image](const auto& self, Point to, Point back) -> void {
        image.animate({.time = bobTime,
                       .easing = Easing::inOutSine,
                       .x = to.x,
                       .y = to.y,
                       .onComplete = [this, self, to, back] {
                           self(self, back, to);
                           settle(Fit::later);
                       }});
    };
    swing(swing, far, arrow.tip);
}

void HintView::fit(Arrow& arrow, bool last) {
    ArrowTarget target = last ? *std::exchange(arrow.target, std::nullopt) : *arrow.target;
    arrow.fitted = true;
    const Group parent = arrow.image.parent();
    target.box = between(parent.localToContent(target.box.origin()),
                         parent.localToContent({target.box.right(), target.box.bottom()}));
    // Content points per point of the parent, which may be a zoomed map.
    const double zoom = parent.localToContent({1, 0}).x - parent.localToContent({}).x;
    const double most = arrow.most;

    const StageContents seen = game.platform.stage.look();
    std::vector<Rect> clear = textsBeside(seen, arrow.image.bounds());
    clear.insert(clear.end(), target.keepClear.begin(), target.keepClear.end());
    const auto largestAt = [&](Side side, double along) {
        ArrowTarget there = target;
        there.along = along;
        const Point tip = tipBeside(there, side);
        const Point away = *awayFrom(turnOf(side));
        const auto fits = [&](double scale) {
            const double length = (arrowSize.height + bobDistance) * scale * zoom;
            const Rect swept = sweptBy(tip, away, length, arrowSize.width * scale * zoom);
            return std::ranges::none_of(clear, [&](const Rect& text) { return overlaps(swept, text); }) &&
                   (!target.within || holds(*target.within, swept));
        };
        double scale = most;
        while (scale > leastScale && !fits(scale))
            scale = std::max(leastScale, scale - scaleStep);
        return scale;
    };
    // The side and place asked for first; then along that edge and the others, towards their ends.
    Side best = target.side;
    double bestAlong = target.along;
    double scale = largestAt(best, bestAlong);
    std::vector<Side> sides{target.side};
    sides.insert(sides.end(), target.orElse.begin(), target.orElse.end());
    for (const Side side : sides) {
        for (const double along : {target.along, nearEnd, 1 - nearEnd}) {
            if (scale >= most)
                break;
            if (const double there = largestAt(side, along); there > scale + scaleStep / 2) {
                best = side;
                bestAlong = along;
                scale = there;
            }
        }
    }
    target.along = bestAlong;
    const Point tip = parent.contentToLocal(tipBeside(target, best));
    if (best == turnSide(arrow.options.rotate) && scale == arrow.options.scale && tip == arrow.tip)
        return;
    arrow.tip = tip;
    arrow.options.rotate = turnOf(best);
    arrow.image.setRotation(arrow.options.rotate);
    resize(arrow, scale);
}

void HintView::settle(Fit fitting) {
    std::erase_if(arrowsTable, [](const auto& entry) { return !entry.second.image; });
    Arrow* topmost = nullptr;
    for (auto& [key, arrow] : arrowsTable) {
        if (isSeen(arrow.image.parent()) && (!topmost || isDrawnAbove(arrow.image, topmost->image)))
            topmost = &arrow;
    }
    // Its neighbours are known once it can be seen: a page of tabs, say, may have been hidden till
    // now. It is fitted to what the screen shows at once, and again once the screen has been drawn.
    if (topmost && topmost->target && fitting != Fit::later && (fitting == Fit::now || !topmost->fitted)) {
        topmost->image.setVisible(true);
        fit(*topmost, fitting == Fit::now);
    }
    if (topmost && topmost->target)
        topmost->image.after(0, [this] { settle(Fit::now); });
    // One that waits to be fitted waits out of sight.
    for (auto& [key, arrow] : arrowsTable) {
        const bool shows = &arrow == topmost && (!arrow.target || arrow.fitted);
        if (arrow.image.isVisible() != shows)
            arrow.image.setVisible(shows);
    }
}

void HintView::hide(HintKey key) {
    if (auto entry = arrowsTable.extract(key))
        entry.mapped().image.remove();
    settle(Fit::now);
}

void HintView::hide() {
    for (const auto& [key, arrow] : arrowsTable)
        arrow.image.remove();
    arrowsTable.clear();
}

bool HintView::isShown(HintKey key) const {
    const auto entry = arrowsTable.find(key);
    return entry != arrowsTable.end() && entry->second.image;
}

} // namespace vantrel
