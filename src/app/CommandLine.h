#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/Device.h"

namespace vantrel {

/// The flags that the game and the driver share.
struct CommandLine {
    /// Only a program that starts the local server takes `--scenario`.
    static CommandLine parse(const std::vector<std::string>& arguments, bool takesScenario);
    /// For `main`. Prints the usage or the fault if there is one, and then gives the exit status.
    std::optional<int> earlyExit(const std::string& program) const;

    Device device;
    std::string scenario;
    /// How far the device's clock is ahead of the local server's; below 0, behind. Only the driver takes
    /// it, which runs that server on a clock of its own.
    Seconds clockAhead = 0;
    /// Only the driver takes it: "none", "open" or "locked", the desktop keychain it stands for.
    std::string keychain = "none";
    bool takesScenario = false;
    bool wantsHelp = false;
    /// One line on what is wrong, or "".
    std::string fault;
};

} // namespace vantrel
