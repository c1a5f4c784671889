#include "view/kit/Glass.h"

#include <algorithm>
#include <string_view>

namespace vantrel {
namespace {

/// The deepest colour of the game's glass. Under a frame it only shows where the frame is clear.
constexpr Color backing{5, 13, 26};

/// Frames whose glass is opaque in the picture itself, and need no backing.
constexpr std::string_view opaqueFrames[] = {
    "res/ui/notice_bg2.png",        "res/ui/planet_info.png", "res/ui/config_bg.png",
    "res/ui/pop_bar_bg.png",        "res/ui/tooltip.png",     "res/ui/warscene_result_bg.png",
    "res/ui/chat_operation_bg.png",
};

} // namespace

Group addGlass(const Group& parent, const Picture& frame, Point at, Size size, Anchor anchor) {
    const Group glass = parent.addGroup(at);
    if (std::ranges::find(opaqueFrames, frame.path) == std::end(opaqueFrames))
        glass.addImage(frame, {}, size, anchor).setTint(backing);
    glass.addImage(frame, {}, size, anchor);
    return glass;
}

} // namespace vantrel
