#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Clock.h"

namespace vantrel {

/// The path of a program that was built beside the running one.
std::string programBeside(const std::string& name);

/// A child process whose standard output can be read. It is stopped when this object ends.
class Process {
public:
    /// `environment` holds NAME=value entries that override this process's. Throws when the program
    /// cannot be started.
    explicit Process(std::vector<std::string> command, std::vector<std::string> environment = {});
    Process(const Process&) = delete;
    ~Process();

    /// Without its line end. Nothing at the end of the output, or when the time runs out.
    std::optional<std::string> readLine(Millis timeout);
    /// The exit status, 128 and more for a signal; nothing while it still runs after that time.
    std::optional<int> wait(Millis timeout);
    /// As a desktop that ends its session or a terminal that closes would.
    void signal(int number);
    /// Gives it no chance to tidy up.
    void kill();

private:
    int id = 0;
    int output = -1;
    std::optional<int> status;
};

} // namespace vantrel
