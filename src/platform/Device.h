#pragma once

#include <optional>
#include <string>

#include "platform/Geometry.h"

namespace vantrel {

/// The area that screens lay themselves out in. A letterboxed screen shows more around it.
inline constexpr Size contentSize{800, 480};
inline constexpr Point contentCentre{400, 240};
inline constexpr int framesPerSecond = 30;

enum class DeviceShape { phone, longPhone, tablet };
enum class OperatingSystem { android, ios };

/// What the game may know of the device it runs on; on a desktop, of the one it stands in for.
struct Device {
    /// `language` is one of the game's six codes, or "" for that of the desktop's locale.
    static Device profile(DeviceShape shape, OperatingSystem system = OperatingSystem::android,
                          const std::string& language = "en", double scale = 1);

    /// The part of the content plane that the screen shows. Side ratios from 1.5 to below 2 stretch
    /// to exactly the content area; the others reach beyond it in one direction.
    Rect visibleArea() const;

    OperatingSystem system = OperatingSystem::android;
    std::string model;
    /// Stays the same from run to run.
    std::string id;
    Size pixels = contentSize;
    /// The display's size, which only Android reports.
    std::optional<Size> inches;
    /// As Android names it: "zh_TW", "de_DE".
    std::string locale;
    /// The interface language as iOS names it: "zh-Hant-TW", "de-DE".
    std::string preferredLanguage;
    /// False in a desktop window, where typing covers nothing.
    bool hasScreenKeyboard = true;
    /// True under `--dev`.
    bool isSimulator = false;
};

} // namespace vantrel
