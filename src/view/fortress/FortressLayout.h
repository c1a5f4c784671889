#pragma once

#include "view/kit/Kit.h"

namespace vantrel::fortress {

/// No period of the fortress lasts longer: a later end time from the server is taken for a bad one.
inline constexpr Seconds longestWait = 7 * 24 * 3600;

// Both pages put a line of status over two framed halves of their body.
inline constexpr double headDrop = 24, halfGap = 14, halfTop = 50, columnHeadHeight = 32;
inline constexpr TextStyle headStyle = type::medium(16, COLOR_LIGHT_BLUE, anchor::left);
inline constexpr TextStyle columnStyle = type::medium(15, COLOR_LIGHT_BLUE);

inline Rect leftHalf(Rect body) {
    return {body.x + halfGap, body.y + halfTop, body.width / 2 - 1.5 * halfGap,
            body.height - halfTop - halfGap};
}

inline Rect rightHalf(Rect body) {
    const Rect left = leftHalf(body);
    return {left.right() + halfGap, left.y, left.width, left.height};
}

/// A framed area with a bar of column heads along its top; gives the area under the bar.
inline Rect columnFrame(const Group& group, Rect area) {
    group.addImage("res/ui/title_list_row.png", area);
    group.addImage("res/ui/title_list_top.png", Rect{area.x, area.y, area.width, columnHeadHeight});
    return {area.x, area.y + columnHeadHeight, area.width, area.height - columnHeadHeight};
}

} // namespace vantrel::fortress
