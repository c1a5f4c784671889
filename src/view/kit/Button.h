#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "model/services/SoundName.h"
#include "platform/ScrollView.h"
#include "view/kit/Styles.h"

namespace vantrel {

class Kit;

/// How a family of buttons looks and sounds. Screens keep theirs as constants.
struct ButtonStyle {
    /// The pressed and disabled looks are the files beside it named "pressed_..." and "disabled_...".
    std::string_view picture;
    Size size;
    TextStyle label = type::light(24, {157, 231, 255});
    Point labelOffset;
    /// The label is shrunk to this width; 0 means to that of the button, less a margin.
    double labelWidth = 0;
    SoundName soundType = SoundName::clickSound;
    /// False for a button that never shows a pressed look.
    bool isShowVisualEffect = true;

    constexpr ButtonStyle sized(Size value) const {
        ButtonStyle changed = *this;
        changed.size = value;
        return changed;
    }
    constexpr ButtonStyle labelled(TextStyle value) const {
        ButtonStyle changed = *this;
        changed.label = value;
        return changed;
    }
    constexpr ButtonStyle sounding(SoundName value) const {
        ButtonStyle changed = *this;
        changed.soundType = value;
        return changed;
    }
};

/// The buttons that many screens share.
namespace button {
inline constexpr ButtonStyle dialog{"res/ui/chat_view_send.png", {110, 45}, type::medium(20)};
inline constexpr ButtonStyle amber{"res/ui/yellow_button.png", {110, 45}, type::medium(20)};
inline constexpr ButtonStyle wide{"res/ui/button_bg3.png", {170, 37}, type::medium(16)};
/// The one command of a dialog, or of a page of it, beside its choices.
inline constexpr ButtonStyle command = wide.labelled(type::medium(20, COLOR_LIGHT_CYAN));
/// Leads to the next page, or the one before.
inline constexpr ButtonStyle step{"res/ui/next_button.png", {150, 42}, type::medium(18)};
/// The choice that a page leads up to.
inline constexpr ButtonStyle golden{"res/ui/golden_ok.png", {150, 42}, type::medium(18)};
inline constexpr ButtonStyle number{"res/ui/num_bg.png", {100, 45}, type::light(18)};
inline constexpr ButtonStyle smallClose{"res/ui/small_close.png", {63, 33}};
inline constexpr ButtonStyle cross{"res/ui/outpost_troops_close.png", {40, 40}};
inline constexpr ButtonStyle backArrow{"res/ui/back_button.png", {71, 32}};
/// Opens the picker of the items that help.
inline constexpr ButtonStyle boost{"res/ui/boost_active.png", {40, 40}};
/// The same, dimmed while no such item is at work.
constexpr ButtonStyle boostLit(bool atWork) {
    return atWork ? boost : ButtonStyle{"res/ui/boost_inactive.png", boost.size};
}
/// Opens a popup list.
inline constexpr ButtonStyle overview{"res/ui/info_overview_icon.png", {40, 40}};
/// The two that stand in a top bar's corner, labelled `word_close` and `word_back`.
inline constexpr ButtonStyle close{
    "res/ui/resource_building_close.png", {100, 38}, type::light(type::smallest), {-19, -5}, 58};
inline constexpr ButtonStyle back{
    "res/ui/setting_view_back.png", {103, 38}, type::light(type::smallest), {-19, -5}, 58};
} // namespace button

/// A picture with an optional label that sounds when pressed and acts when released inside. Like a
/// node's, this is a handle: copy and capture it freely, and it does nothing once the button is gone.
/// `Kit::button` makes one. The setters chain: `kit.button(...).setEnabled(affordable);`
class Button {
public:
    Button() = default;
    Button(Kit& kit, const Group& parent, const ButtonStyle& style, Picture picture, Point at,
           Action onRelease);

    explicit operator bool() const { return layer_.exists(); }
    /// The button's own group, centred on it. Move, fade or raise it, or draw into it.
    const Group& layer() const { return layer_; }
    Text label() const;
    /// True while it shows its pressed look.
    bool isActive() const;

    const Button& setLabel(std::string_view text) const;
    const Button& setLabelColor(Color color) const;
    /// A disabled button shows its disabled look and lets touches through.
    const Button& setEnabled(bool enabled) const;
    const Button& replaceImg(Picture picture) const;
    /// Keeps the normal picture while pressed, until the next `replaceImg`.
    const Button& setNoActiveImg() const;
    const Button& setGrayMode() const;
    /// The list that takes over a drag which leaves the button.
    const Button& setDraggableLayer(const ScrollView& list) const;
    const Button& onPress(Action action) const;
    const Button& onRelease(Action action) const;
    const Button& switchActive(bool active) const;
    const Button& hide(bool hidden = true) const;
    void destroy() const { layer_.remove(); }

private:
    struct State;

    template <class Change>
    const Button& change(Change apply) const;

    Group layer_;
    /// Owned by the layer's touch listener.
    std::weak_ptr<State> state;
};

} // namespace vantrel
