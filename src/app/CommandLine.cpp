/*
 * Turns the arguments into a CommandLine and prints what ends a program early. parse walks the
 * flags once; readFlag puts each value either straight into the line or into Choices, from which
 * the Device is built at the end. The first fault stops the walk, yet a CommandLine still comes
 * back, so a caller must ask earlyExit before using the device.
 */
#include "app/CommandLine.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <initializer_list>
#include <string_view>

#include "util/Json.h"

namespace vantrel {

namespace {

constexpr double smallestScale = 0.25;
constexpr double largestScale = 8;
// Differs from the 1 that main returns when the game cannot start.
constexpr int usageStatus = 2;

constexpr const char* usage = R"(  --device phone|long|tablet    800x480, 1040x480 or 1024x768 pixels
  --scale N                     multiplies those pixels
  --platform android|ios
  --language en|cn|tw|de|ru|fr  the device's; by default that of the locale
  --dev                         developer mode: no splash, and a log of the requests
)";
constexpr const char* scenarioUsage =
    "  --scenario newcomer|veteran|frontier  what the local server starts with\n"
    "  --clock-ahead SECONDS         how far the device's clock is ahead of the server's\n"
    "  --keyboard screen|none        whether typing raises a keyboard on the screen, as on a phone;\n"
    "                                none, as in a desktop window\n"
    "  --keychain none|open|locked   the desktop keychain that keeps the key of the saved passwords;\n"
    "                                a locked one answers after the command unlock-keychain\n";
/// A year either way is more than any phone's clock is off by.
constexpr double mostClockOffset = 365.0 * 24 * 3600;

// Holds the values that only together make a Device, so the flags may come in any order. The
// initial values apply when a flag is absent.
struct Choices {
    std::string keyboard = "screen";
    std::string shape = "phone";
    std::string system = "android";
    std::string language;
    double scale = 1;
};

/// Each of these gives the fault, or "".
std::string choose(std::string& choice, const std::string& flag, const std::string& value,
                   std::initializer_list<std::string_view> allowed) {
    // Stored before the check, so a refused value stays in choice; the fault returned with it is
    // what keeps it from use.
    choice = value;
    if (std::find(allowed.begin(), allowed.end(), value) != allowed.end())
        return "";
    std::string names;
    for (const std::string_view name : allowed)
        names.append(names.empty() ? "" : "|").append(name);
    return flag + " takes " + names;
}

// A flag that needs takesScenario falls through to the last line without it, and is then reported
// as unknown. A repeated flag overwrites the earlier value.
std::string readFlag(CommandLine& line, Choices& choices, const std::string& flag, const std::string& value) {
    if (flag == "--device")
        return choose(choices.shape, flag, value, {"phone", "long", "tablet"});
    if (flag == "--platform")
        return choose(choices.system, flag, value, {"android", "ios"});
    if (flag == "--language")
        return choose(choices.language, flag, value, {"en", "cn", "tw", "de", "ru", "fr"});
    if (flag == "--scale") {
        // Text that is no number becomes 0, which is below smallestScale and so gets the same
        // message as a number out of range.
        choices.scale = parseNumber(value).value_or(0);
        if (choices.scale >= smallestScale && choices.scale <= largestScale)
            return "";
        return "--scale takes a number from " + numberText(smallestScale) + " to " + numberText(largestScale);
    }
    if (flag == "--scenario" && line.takesScenario)
        return choose(line.scenario, flag, value, {"newcomer", "veteran", "frontier"});
    if (flag == "--keyboard" && line.takesScenario)
        return choose(choices.keyboard, flag, value, {"screen", "none"});
    if (flag == "--keychain" && line.takesScenario)
        return choose(line.keychain, flag, value, {"none", "open", "locked"});
    if (flag == "--clock-ahead" && line.takesScenario) {
        const std::optional<double> seconds = parseNumber(value);
        // The bound is 31,536,000 seconds, so the cast below cannot overflow; trunc refuses
        // fractions, so 90 and -90 pass but 1.5 does not.
        if (seconds && std::abs(*seconds) <= mostClockOffset && *seconds == std::trunc(*seconds)) {
            line.clockAhead = static_cast<Seconds>(*seconds);
            return "";
        }
        return "--clock-ahead takes whole seconds, at most a year either way";
    }
    return "unknown flag " + flag + " (try --help)";
}

} // namespace

CommandLine CommandLine::parse(const std::vector<std::string>& arguments, bool takesScenario) {
    CommandLine line{.takesScenario = takesScenario};
    Choices choices;
    bool dev = false;
    for (std::size_t i = 0; i < arguments.size() && line.fault.empty(); ++i) {
        const std::string& flag = arguments[i];
        if (flag == "--dev")
            dev = true;
        else if (flag == "--help" || flag == "-h")
            line.wantsHelp = true;
        else
            line.fault = readFlag(line, choices, flag, ++i < arguments.size() ? arguments[i] : "");
    }
    const DeviceShape shape = choices.shape == "tablet" ? DeviceShape::tablet
                              : choices.shape == "long" ? DeviceShape::longPhone
                                                        : DeviceShape::phone;
    line.device =
        Device::profile(shape, choices.system == "ios" ? OperatingSystem::ios : OperatingSystem::android,
                        choices.language, choices.scale);
    line.device.isSimulator = dev;
    line.device.hasScreenKeyboard = choices.keyboard == "screen";
    return line;
}

// An empty result means go on. Since 0 is also a status, the caller must test whether there is a
// result, not its value.
std::optional<int> CommandLine::earlyExit(const std::string& program) const {
    if (!fault.empty()) {
        std::fprintf(stderr, "%s: %s\n", program.c_str(), fault.c_str());
        return usageStatus;
    }
    if (wantsHelp) {
        std::printf("Usage: %s [FLAG]...\n%s%s", program.c_str(), usage, takesScenario ? scenarioUsage : "");
        return 0;
    }
    return std::nullopt;
}

} // namespace vantrel
