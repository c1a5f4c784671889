#include "journeys/TextPlaces.h"

#include <algorithm>
#include <cmath>
#include <optional>

namespace vantrel {
namespace {

/// A line's box is a little larger than its letters.
constexpr double slack = 3;
/// A picture a little lower than a line may still be what it is written on.
constexpr double tallEnough = 0.8;
/// Two lines whose boxes share less than this part of the lower one's height are only close.
constexpr double overlapShare = 0.35;

Rect grown(const Rect& r, double by) {
    return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

bool holds(const Rect& outer, const Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() &&
           inner.bottom() <= outer.bottom();
}

std::optional<Rect> common(const Rect& a, const Rect& b) {
    const double x = std::max(a.x, b.x);
    const double y = std::max(a.y, b.y);
    const double right = std::min(a.right(), b.right());
    const double bottom = std::min(a.bottom(), b.bottom());
    if (right <= x || bottom <= y)
        return std::nullopt;
    return Rect{x, y, right - x, bottom - y};
}

bool isBlank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\n'; });
}

std::string whole(double value) {
    return std::to_string(static_cast<long>(std::lround(value)));
}

std::string named(const SeenObject& object) {
    const Rect& r = object.bounds;
    return "\"" + object.content + "\" (" + whole(r.x) + "," + whole(r.y) + " " + whole(r.width) + "x" +
           whole(r.height) + ")";
}

/// Interface pictures are frames, strips and glass; the others show things in the game's world, which a
/// name may stand beside or over. So do the star map's systems: a name at the rim of one may cross it.
bool isFrame(const SeenObject& image) {
    return image.content.starts_with("res/ui/") && !image.content.starts_with("res/ui/starview_system");
}

/// The frame a text is written on: the topmost picture drawn before it under its middle and about as tall
/// as its line.
const SeenObject* groundOf(const SeenObject& text, const std::vector<SeenObject>& images) {
    const SeenObject* ground = nullptr;
    for (const SeenObject& image : images) {
        if (image.order > text.order)
            break;
        if (image.rotation == 0 && image.bounds.height >= text.bounds.height * tallEnough &&
            image.bounds.contains(text.bounds.centre()))
            ground = &image;
    }
    return ground && isFrame(*ground) ? ground : nullptr;
}

/// Whether something is drawn between the two that hides where they meet.
bool isParted(const SeenObject& lower, const SeenObject& upper, const Rect& meeting,
              const std::vector<SeenObject>& images) {
    return std::any_of(images.begin(), images.end(), [&](const SeenObject& image) {
        return image.order > lower.order && image.order < upper.order &&
               holds(grown(image.shown, 1), meeting);
    });
}

} // namespace

std::vector<std::string> misplacedTexts(const StageContents& seen, const Rect& visible) {
    std::vector<std::string> faults;
    const Rect screen = grown(visible, slack);
    std::vector<const SeenObject*> texts;
    for (const SeenObject& text : seen.texts)
        if (!isBlank(text.content) && text.rotation == 0)
            texts.push_back(&text);

    for (const SeenObject* text : texts) {
        if (!text->canBeMoved && !holds(screen, text->bounds)) {
            faults.push_back(named(*text) + " leaves the screen");
            continue;
        }
        // What scrolls in a list beneath a fixed frame is cut off by the list, not by the frame.
        const SeenObject* ground = groundOf(*text, seen.images);
        if (!ground)
            continue;
        const Rect& box = text->canBeMoved && !ground->canBeMoved ? text->shown : text->bounds;
        if (!holds(grown(ground->bounds, slack), box))
            faults.push_back(named(*text) + " runs out of " + named(*ground));
    }

    for (std::size_t i = 0; i < texts.size(); ++i)
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const SeenObject& lower = *texts[i];
            const SeenObject& upper = *texts[j];
            const auto meeting = common(lower.shown, upper.shown);
            if (!meeting)
                continue;
            const double least = std::min(lower.bounds.height, upper.bounds.height);
            const bool isCopy = lower.content == upper.content &&
                                std::abs(lower.bounds.x - upper.bounds.x) <= 2 &&
                                std::abs(lower.bounds.y - upper.bounds.y) <= 2;
            if (meeting->width > slack && meeting->height > least * overlapShare && !isCopy &&
                !isParted(lower, upper, *meeting, seen.images))
                faults.push_back(named(upper) + " lies over " + named(lower));
        }
    return faults;
}

} // namespace vantrel
