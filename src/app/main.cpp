/*
 * Starts the desktop game: it reads the flags, then the configuration, and opens a window only
 * when both are in order. A bad flag exits with 2, an obstacle with 1.
 */
#include <cstdio>

#include "app/App.h"
#include "app/CommandLine.h"
#include "platform/Platform.h"
#include "platform/Window.h"

using namespace vantrel;

namespace {

/// One line on why the game cannot start, or "".
std::string obstacle(const Config& config) {
    for (const std::string name : {"VANTREL_SERVER_LIST_URL", "VANTREL_SIGNING_KEY"})
        if (config.get(name).empty())
            return name + " is not set: set it in vantrel.conf or the environment, or start with ./run";
    // Asked last, so a missing setting is reported even where there is no display.
    return Toolkit::hasDisplay() ? "" : "there is no display to open a window on";
}

} // namespace

int main(int argc, char** argv) {
    const auto flags = CommandLine::parse({argv + 1, argv + argc}, false);
    if (const auto status = flags.earlyExit("vantrel"))
        return *status;
    const Config config = Config::load();
    if (const std::string reason = obstacle(config); !reason.empty()) {
        std::fprintf(stderr, "vantrel: %s\n", reason.c_str());
        return 1;
    }

    Device device = flags.device;
    // Overrides parse, which turns the screen keyboard on by default.
    device.hasScreenKeyboard = false;

    const Toolkit toolkit(Toolkit::Mode::desktop);
    Platform platform({.config = config,
                       .device = device,
                       .onDesktop = true,
                       .realWebPages = true,
                       .keychain = Keychain::desktop()});
    // Declared after the platform, so it is destroyed before the platform it refers to.
    App app(platform);
    app.start();
    runWindow(platform, "Vantrel", "res/icon.png");
}
