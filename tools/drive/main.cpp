/*
 * Reads commands from standard input, one a line, and prints one line of JSON for each until the
 * input ends. The flags choose the device, scenario, clock offset and keychain of a single Driver,
 * which keeps its state from command to command.
 */
#include <iostream>

#include "app/CommandLine.h"
#include "drive/Commands.h"
#include "drive/Driver.h"
#include "platform/Window.h"

using namespace vantrel;

int main(int argc, char** argv) try {
    const auto flags = CommandLine::parse({argv + 1, argv + argc}, true);
    if (const auto status = flags.earlyExit("vantrel-drive"))
        return *status;

    // Declared before the driver, so it is there first and goes last.
    const Toolkit toolkit(Toolkit::Mode::offScreen);
    Driver driver({.scenario = flags.scenario,
                   .device = flags.device,
                   .config = Config::load(),
                   .realWebPages = true,
                   .clockAhead = flags.clockAhead,
                   .keychain = flags.keychain == "locked" ? DriverOptions::Keychain::locked
                               : flags.keychain == "open" ? DriverOptions::Keychain::open
                                                          : DriverOptions::Keychain::none});
    for (std::string line; std::getline(std::cin, line);)
        std::cout << runCommand(driver, line).dump() << std::endl;
} catch (const std::runtime_error& fault) {
    std::cerr << "vantrel-drive: " << fault.what() << '\n';
    return 1;
}
