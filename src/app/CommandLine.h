#pragma once

#include <optional>
#include <string>
#include <vector>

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
    bool takesScenario = false;
    bool wantsHelp = false;
    /// One line on what is wrong, or "".
    std::string fault;
};

} // namespace vantrel
