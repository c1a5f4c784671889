#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

class MissingAssets;
struct Device;

namespace detail {
class StageCore;
}

/// Something a player can see: a text, a picture's path, a field's content or a page's address.
struct SeenObject {
    std::string content;
    Rect bounds;
    /// The part of `bounds` that is on the screen and not clipped away.
    Rect shown;
    /// It lies in a list or on a map, so the player can bring the rest of it into view.
    bool canBeMoved = false;
    /// Its own turn, in degrees clockwise.
    double rotation = 0;
    /// Its place in the drawing, counted over all kinds: what has a larger one is drawn above it.
    std::size_t order = 0;
};

/// All that is visible on the screen, each list from bottom to top.
struct StageContents {
    std::vector<SeenObject> texts;
    std::vector<SeenObject> images;
    std::vector<SeenObject> fields;
    std::vector<SeenObject> pages;
};

/// The scene tree: what is drawn, what a touch reaches, and what moves by itself.
class Stage {
public:
    /// Without `realWebPages` a web view only remembers its address.
    Stage(const Device& device, const Clock& clock, Timers& timers, const Files& files,
          MissingAssets& missing, bool realWebPages);
    ~Stage();

    /// Its coordinates are content coordinates.
    Group root() const;

    /// Takes the keyboard focus from any field, which hears "ended" before this returns.
    void clearKeyboardFocus();
    /// True while a field takes what is typed, the keys of the game's own controls among it.
    bool hasKeyboardFocus() const;
    /// While off, further fingers are ignored. On at the start.
    void setMultiTouch(bool enabled);
    bool isMultiTouch() const;

    void touch(TouchPhase phase, int id, Point point);
    void wheel(Point point, double steps);
    /// Ends every touch in progress as "cancelled".
    void cancelTouches();
    /// Into the field that has the focus; false when none has.
    bool type(const std::string& text);
    bool submit();

    /// Sets what is animated to its values for the present moment (in a window, for the last frame of
    /// the beat), and runs no callback.
    void interpolate();
    /// Moves animations, sprites and flung lists on to the clock's present time.
    void animate();
    /// When `animate` next has something to do, in `Clock::ticks`; nothing in a still scene. Without a
    /// window only the starts and ends of animations count, not the frames between.
    std::optional<Millis> nextChange() const;
    /// Frees the nodes removed since the last call. Only between events.
    void collect();

    StageContents look() const;
    bool saveScreenshot(const std::string& file);
    std::size_t nodeCount() const;

    /// For the window and the benchmarks.
    detail::StageCore& core() { return *core_; }

private:
    std::unique_ptr<detail::StageCore> core_;
};

} // namespace vantrel
