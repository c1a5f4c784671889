#pragma once

#include <string>

#include "platform/Clock.h"
#include "platform/Geometry.h"

namespace vantrel {

struct Device;

/// The facts about screen and device that layouts and the login go by, taken once at the start.
struct SystemInfo {
    SystemInfo(const Device& facts, TimeZone zone);

    /// The content area.
    double screenWidth;
    double screenHeight;
    /// The visible screen's top-left corner: 0, or negative where it reaches beyond the content area.
    double offsetX;
    double offsetY;
    double actualWidth;
    double actualHeight;

    /// Any tablet-shaped screen, whatever the make.
    bool isIpad;
    /// At least twice as long as wide.
    bool isiPhoneXLikeScreen;
    /// "iPad", "iP" for an iPhone or iPod, or "".
    std::string device;
    /// No more than five inches in either direction.
    bool isNormalAndroidPhone;
    /// One of the `LangType` codes.
    std::string deviceLanguage;
    /// In hours, as the server expects it: the standard offset, less one outside daylight saving.
    double deviceTimeZone;

    Rect actualArea() const { return {offsetX, offsetY, actualWidth, actualHeight}; }
    /// An area laid out for the content's height, grown by a tablet's margins above and below.
    Rect stretched(Rect area) const {
        return {area.x, area.y + offsetY, area.width, area.height - 2 * offsetY};
    }
};

} // namespace vantrel
