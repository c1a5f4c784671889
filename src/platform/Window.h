#pragma once

#include <string>

namespace vantrel {

class Platform;

/// The toolkit's lifetime in a program. Make it before the `Platform`, and let it end after.
/// Tests need none: a stage starts the toolkit itself, without a display.
class Toolkit {
public:
    enum class Mode { offScreen, desktop };

    /// False where opening a window is bound to fail.
    static bool hasDisplay();

    explicit Toolkit(Mode mode);
    Toolkit(const Toolkit&) = delete;
    ~Toolkit();
};

/// Shows the stage in a desktop window and runs the platform on the real clock, until the window is
/// closed or the game quits. The mouse is a finger, Escape is the back key, and a minimised window
/// is a suspended app. While nothing is due the process sleeps.
void runWindow(Platform& platform, const std::string& title, const std::string& iconPath);

} // namespace vantrel
