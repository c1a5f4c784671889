/*
 * Starts a child with its standard output on a pipe, reads that output line by line and sees to
 * the child's end. The constructor merges the environment and spawns, while wait collects the exit
 * status and stores it. The stored status steers the rest: once it is set, signal sends nothing
 * and wait returns at once.
 */
#include "drive/Process.h"

#include <algorithm>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string_view>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vantrel {

namespace {

constexpr Millis graceTime = 5000;
constexpr int exitCheckInterval = 2;

// The pointers lead into the given strings, which must stay alive and unchanged until the spawn is
// done. The null at the end is how posix_spawnp finds the length.
std::vector<char*> pointersTo(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

void inheritEnvironment(std::vector<std::string>& environment) {
    for (char** variable = environ; *variable; ++variable) {
        const std::string_view entry = *variable;
        // The name includes its "=", so a given PATH= does not hide PATHS=. Entries given by the
        // caller come first and therefore win.
        const std::string_view name = entry.substr(0, entry.find('=') + 1);
        if (std::none_of(environment.begin(), environment.end(),
                         [&](auto& given) { return given.starts_with(name); }))
            environment.emplace_back(entry);
    }
}

} // namespace

std::string programBeside(const std::string& name) {
    return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name).string();
}

Process::Process(std::vector<std::string> command, std::vector<std::string> environment) {
    int ends[2];
    // Close-on-exec keeps both ends from leaking into children; the copy that dup2 makes as
    // standard output stays open.
    if (pipe2(ends, O_CLOEXEC) != 0)
        throw std::runtime_error("cannot make a pipe");
    inheritEnvironment(environment);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const int failure = posix_spawnp(&id, command.front().c_str(), &actions, nullptr,
                                     pointersTo(command).data(), pointersTo(environment).data());
    posix_spawn_file_actions_destroy(&actions);
    // Were this end left open here, reading would not come to an end when the child exits.
    close(ends[1]);
    output = ends[0];
    if (failure) {
        // The destructor does not run after a throwing constructor, so the pipe is closed here.
        close(output);
        throw std::runtime_error("cannot start " + command.front() + ": " + std::strerror(failure));
    }
}

Process::~Process() {
    signal(SIGTERM);
    if (!wait(graceTime))
        kill();
    close(output);
}

std::optional<std::string> Process::readLine(Millis timeout) {
    std::string line;
    pollfd waiting{output, POLLIN, 0};
    // Reads single bytes so that nothing after the line end is taken from the pipe. Text without a
    // line end is dropped when the output ends.
    for (char next; poll(&waiting, 1, static_cast<int>(timeout)) > 0 && read(output, &next, 1) == 1;) {
        if (next == '\n')
            return line;
        line += next;
    }
    return std::nullopt;
}

std::optional<int> Process::wait(Millis timeout) {
    for (const Clock clock; !status;) {
        if (int result = 0; waitpid(id, &result, WNOHANG) != 0)
            status = WIFEXITED(result) ? WEXITSTATUS(result) : 128 + WTERMSIG(result);
        else if (clock.ticks() >= timeout)
            break;
        else
            poll(nullptr, 0, exitCheckInterval);
    }
    return status;
}

void Process::signal(int number) {
    // After the child has been waited for, the system may give its id to another process, which
    // must not be hit.
    if (!status)
        ::kill(id, number);
}

void Process::kill() {
    signal(SIGKILL);
    wait(graceTime);
}

} // namespace vantrel
