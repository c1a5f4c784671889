/*
 * Turns touches on a group into a pressed look, a sound and two actions, and draws the look that
 * fits the button's state. The state belongs to the layer's touch listener, while `Button` handles
 * hold it weakly, so a handle that outlives its button finds nothing to change. A touch goes
 * through `press` when it begins and through `follow` until it ends. The setters go through
 * `change`, which edits the state and redraws it, except `hide`, which acts on the layer alone.
 */
#include "view/kit/Button.h"

#include <cmath>

#include "model/data/Lang.h"
#include "model/data/LangController.h"
#include "model/services/Music.h"
#include "platform/Platform.h"
#include "view/kit/Kit.h"

namespace vantrel {
namespace {

constexpr Color disabledLabel{102, 102, 102};
constexpr double labelMargin = 14;
/// How far a finger may wander and still count as not moved.
constexpr double stillReach = 4;

// A correction for one word in one language: `size` is added to the label's font size and `x` to
// its offset.
struct LabelAdjustment {
    std::string_view language;
    std::string Lang::*word;
    double size;
    double x;
};

constexpr LabelAdjustment labelAdjustments[] = {
    {LangType::zhCN, &Lang::word_close, 2, -4},  {LangType::zhTW, &Lang::word_close, 2, -4},
    {LangType::zhCN, &Lang::word_back, 2, -4},   {LangType::zhTW, &Lang::word_back, 2, -4},
    {LangType::zhCN, &Lang::word_news, 2, 0},    {LangType::zhTW, &Lang::word_news, 2, 0},
    {LangType::deDE, &Lang::word_cancel, -4, 0}, {LangType::ruRU, &Lang::word_cancel, -3, 0},
};

// The match is by the label's text, not by the button, so each button that shows the word gets the
// correction. In German, a cancel label of size 24 becomes 20. Other texts get zeros, which change
// nothing.
LabelAdjustment adjustmentFor(const Game& game, std::string_view text) {
    for (const LabelAdjustment& adjustment : labelAdjustments)
        if (adjustment.language == game.langController.currentLangType && game.lang.*adjustment.word == text)
            return adjustment;
    return {};
}

} // namespace

struct Button::State {
    /// The look with that prefix, if there is such a file.
    std::optional<Picture> variant(std::string_view prefix) const {
        Picture other = picture;
        // The prefix goes in front of the file name: "res/ui/num_bg.png" becomes
        // "res/ui/pressed_num_bg.png". For a path without a slash, `rfind` gives `npos`, which
        // plus 1 wraps to 0, the start of the path.
        other.path.insert(other.path.rfind('/') + 1, prefix);
        return kit.game.platform.files.exists(other.folder, other.path) ? std::optional(other) : std::nullopt;
    }

    // Disabled wins over pressed. Where the special picture does not exist, the normal one is
    // shown.
    void redraw() {
        const std::optional<Picture> special = !enabled                   ? variant("disabled_")
                                               : isActive && hasActiveImg ? variant("pressed_")
                                                                          : std::nullopt;
        const Picture& shown = special ? *special : picture;
        if (!image) {
            image = layer.addImage(shown, {}, style.size);
            image.toBack();
        } else if (image.picture() != shown) {
            image.setPicture(shown);
        }
        // A disabled button without a disabled picture is greyed instead. An enabled one is grey
        // only in grey mode, and regains its colours while pressed.
        image.setGreyscale(enabled ? isGray && !isActive : !special);
        label.setColor(!enabled ? disabledLabel : isActive ? COLOR_WHITE : style.label.color);
    }

    void switchActive(bool active) {
        // `exchange` stores the new value and gives the old, so only a real change redraws. For a
        // style without visual effect the flag is not even stored, and `isActive` stays false.
        if (style.isShowVisualEffect && std::exchange(isActive, active) != active)
            redraw();
    }

    // False lets the touch go on to what lies beneath. Later phases count only while this layer
    // holds the focus that `press` took.
    bool touch(const TouchEvent& event) {
        if (!enabled)
            return false;
        if (event.phase == TouchPhase::began)
            press(event);
        else if (layer.hasFocus(event))
            follow(event);
        return true;
    }

    void press(const TouchEvent& event) {
        layer.takeFocus(event);
        // Noted before the action runs, because the action may itself move the button; `holds`
        // compares against this place.
        pressedAt = layer.bounds();
        if (const Action action = onPress)
            action();
        kit.game.music.playSound(style.soundType);
        switchActive(true);
    }

    /// A finger that stays where it pressed holds a button that moves away under it, as in a panel
    /// still sliding in: the player tapped the button, and did not slide off it.
    bool holds(const TouchEvent& event) const {
        const Rect bounds = layer.bounds();
        if (bounds.contains(event.point))
            return true;
        const Point way = event.point - event.start;
        // The allowance is only for a button that has moved since the press. There, a finger 3
        // across and 2 down from its start has gone about 3.6 and still holds; at 4 and 3 it has
        // gone 5 and does not. If the button stayed put, leaving its bounds ends the hold at once.
        return bounds != pressedAt && std::hypot(way.x, way.y) <= stillReach;
    }

    // The pressed look goes when the finger slides off and returns if it slides back. Only a touch
    // that ends while held runs the action.
    void follow(const TouchEvent& event) {
        const bool inside = holds(event);
        switchActive(inside && !event.isOver());
        // Once the finger is off the button, the drag is offered to the list, which can then
        // scroll.
        if (event.phase == TouchPhase::moved && !inside)
            draggableLayer.takeOver(event);
        // A copy, since the action may replace itself.
        if (const Action action = onRelease; action && inside && event.phase == TouchPhase::ended) {
            kit.autoFitKeyboard.endInput();
            action();
        }
    }

    Kit& kit;
    ButtonStyle style;
    Picture picture;
    Group layer;
    Action onRelease;
    Action onPress;
    Image image;
    Text label;
    ScrollView draggableLayer;
    bool enabled = true;
    bool isActive = false;
    bool hasActiveImg = true;
    bool isGray = false;
    Rect pressedAt;
};

Button::Button(Kit& kit, const Group& parent, const ButtonStyle& style, Picture picture, Point at,
               Action onRelease)
    : layer_(parent.addGroup(at)) {
    // The values fill the first five fields of `State` by position, so those fields must keep
    // their order.
    const auto made =
        std::make_shared<State>(State{kit, style, std::move(picture), layer_, std::move(onRelease)});
    // From here on `picture` alone says what is drawn, and `replaceImg` changes only that.
    made->style.picture = {};
    made->redraw();
    // When the constructor returns, the listener's capture is the one lasting owner, so removing
    // the listener lets this pointer expire.
    state = made;
    // The copy keeps the state alive while an action replaces or removes the listener.
    layer_.onTouch([made](const TouchEvent& event) { return std::shared_ptr(made)->touch(event); });
}

// Does nothing when the state or the layer is gone, and still returns the button so that a chain
// of setters can go on.
template <class Change>
const Button& Button::change(Change apply) const {
    if (const auto alive = state.lock(); alive && layer_) {
        apply(*alive);
        alive->redraw();
    }
    return *this;
}

Text Button::label() const {
    const auto alive = state.lock();
    return alive ? alive->label : Text();
}

bool Button::isActive() const {
    const auto alive = state.lock();
    return alive && layer_ && alive->isActive;
}

const Button& Button::setLabel(std::string_view text) const {
    return change([text](State& self) {
        const ButtonStyle& style = self.style;
        const LabelAdjustment adjustment = adjustmentFor(self.kit.game, text);
        // The label is made anew because its size, offset and fit depend on the text. The redraw
        // that follows gives it the colour for the current state.
        self.label.remove();
        self.label = DisplayUtil::addFittedText(
            self.layer, text, style.labelOffset + Point{adjustment.x, 0},
            style.label.sized(style.label.size + adjustment.size),
            style.labelWidth > 0 ? style.labelWidth : style.size.width - labelMargin);
    });
}

const Button& Button::setLabelColor(Color color) const {
    return change([color](State& self) { self.style.label.color = color; });
}

const Button& Button::setEnabled(bool enabled) const {
    return change([enabled](State& self) {
        self.enabled = enabled;
        // Disabling drops the pressed look; enabling again does not bring it back.
        self.isActive = self.isActive && enabled;
    });
}

const Button& Button::replaceImg(Picture picture) const {
    return change([&picture](State& self) {
        self.picture = std::move(picture);
        // This undoes an earlier `setNoActiveImg`, so a button that needs both must set the
        // picture first.
        self.hasActiveImg = true;
    });
}

const Button& Button::setNoActiveImg() const {
    return change([](State& self) { self.hasActiveImg = false; });
}

const Button& Button::setGrayMode() const {
    return change([](State& self) { self.isGray = true; });
}

const Button& Button::setDraggableLayer(const ScrollView& list) const {
    return change([&list](State& self) { self.draggableLayer = list; });
}

const Button& Button::onPress(Action action) const {
    return change([&action](State& self) { self.onPress = std::move(action); });
}

const Button& Button::onRelease(Action action) const {
    return change([&action](State& self) { self.onRelease = std::move(action); });
}

const Button& Button::switchActive(bool active) const {
    return change([active](State& self) { self.switchActive(active); });
}

const Button& Button::hide(bool hidden) const {
    layer_.setVisible(!hidden);
    return *this;
}

} // namespace vantrel
