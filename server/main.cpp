/*
 * Starts the server from the command line and the environment and keeps it running until a signal
 * arrives or, if asked for, the parent process ends. Options are read in full before anything
 * starts, and a bad one ends the program with the usage text. The main thread then does nothing
 * but wait, while requests reach the server through the listener.
 */
#include <charconv>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

#include <unistd.h>

#include "Server.h"
#include "wire/Listener.h"

namespace {

using namespace vantrel::server;

constexpr int defaultPort = 47800;
// A fifth of a second, which bounds how long the server takes to notice that its parent is gone.
constexpr timespec parentCheckPeriod = {0, 200'000'000};
constexpr const char* usage =
    "usage: vantrel-server [--port N] [--scenario newcomer|veteran|frontier] [--data-dir DIR] "
    "[--manual-clock UNIX_SECONDS] [--exit-with-parent]";

struct Options {
    Settings settings;
    int port = defaultPort;
    bool exitWithParent = false;
};

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string defaultDataFolder() {
    if (const std::string own = environment("VANTREL_DATA_DIR"); !own.empty())
        return own + "/server";
    const std::string shared = environment("XDG_DATA_HOME");
    return (shared.empty() ? environment("HOME") + "/.local/share" : shared) + "/vantrel/server";
}

const Scenario* scenarioNamed(std::string_view name) {
    // Static because the function hands out a pointer into the table.
    static constexpr std::pair<std::string_view, Scenario> scenarios[] = {
        {"newcomer", Scenario::newcomer}, {"veteran", Scenario::veteran}, {"frontier", Scenario::frontier}};
    for (const auto& [known, scenario] : scenarios) {
        if (known == name)
            return &scenario;
    }
    return nullptr;
}

Time numberUpTo(Time most, std::string_view digits) {
    // Stays -1 when nothing can be parsed, which covers empty text and numbers too large for the
    // type. The one range check below thus refuses these as well as negative input, and the check
    // of `end` refuses trailing characters, as in "80x".
    Time number = -1;
    const auto [end, error] = std::from_chars(digits.begin(), digits.end(), number);
    if (end != digits.end() || number < 0 || number > most)
        throw std::invalid_argument(usage);
    return number;
}

Options readOptions(int count, char** arguments) {
    // Environment and defaults come first, so that the options below override them.
    Options options{{environment("VANTREL_SIGNING_KEY"), defaultDataFolder(), VANTREL_SERVER_ASSETS}};
    for (int i = 1; i < count; ++i) {
        const std::string_view name = arguments[i];
        if (name == "--exit-with-parent") {
            options.exitWithParent = true;
            continue;
        }
        // A missing value becomes empty text, which each of the options below refuses. An unknown
        // scenario name likewise falls through to the usage error.
        const std::string_view value = ++i < count ? arguments[i] : "";
        if (name == "--port")
            options.port = static_cast<int>(numberUpTo(65535, value));
        else if (const Scenario* scenario = name == "--scenario" ? scenarioNamed(value) : nullptr)
            options.settings.scenario = *scenario;
        else if (name == "--data-dir" && !value.empty())
            options.settings.dataFolder = value;
        else if (name == "--manual-clock")
            options.settings.manualClock = numberUpTo(latestClock, value);
        else
            throw std::invalid_argument(usage);
    }
    if (options.settings.signingKey.empty())
        throw std::invalid_argument(
            "VANTREL_SIGNING_KEY is not set; it must hold the key that the game signs with");
    return options;
}

void run(const Options& options) {
    // Blocked before any thread starts, so that only the wait below ever receives them.
    sigset_t endings;
    sigemptyset(&endings);
    for (const int signal : {SIGTERM, SIGINT, SIGHUP})
        sigaddset(&endings, signal);
    pthread_sigmask(SIG_BLOCK, &endings, nullptr);
    // Remembered before the server starts, so that a parent that ends during the start is noticed
    // too.
    const pid_t parent = getppid();

    // Declared before the listener and so destroyed after it; the listener's handler refers to
    // this object.
    Server server(options.settings);
    const Listener listener(options.port,
                            [&server](const Request& request) { return server.handle(request); });
    // The port is the one the listener reports. The flush matters when the output is a pipe, where
    // the line would otherwise wait in the buffer.
    std::printf("listening on http://127.0.0.1:%d/\n", listener.port());
    std::fflush(stdout);

    // A negative result means that the period ran out or the wait was interrupted, and the loop
    // goes on; a signal's number ends it. An orphaned process gets a new parent, so a changed
    // parent id shows that the old one ended.
    while (sigtimedwait(&endings, nullptr, &parentCheckPeriod) < 0) {
        if (options.exitWithParent && getppid() != parent)
            break;
    }
}

} // namespace

int main(int count, char** arguments) {
    try {
        run(readOptions(count, arguments));
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "vantrel-server: %s\n", failure.what());
        return EXIT_FAILURE;
    }
}
