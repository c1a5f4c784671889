#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vantrel {

/// The addresses and keys the game is set up with: the `NAME=value` lines of vantrel.conf, each
/// overridden by the environment variable of that name. A value may use another as `${NAME}`.
class Config {
public:
    /// The file beside the game's resources, and the environment.
    static Config load();
    /// These lines alone.
    static Config parse(std::string_view lines);

    /// "" when not set.
    std::string get(std::string_view name) const;
    void set(std::string_view name, std::string value);

    /// `VANTREL_DATA_DIR`, or the default by the XDG rules.
    std::string dataRoot() const;

private:
    std::string expanded(std::string_view name, int depth) const;

    std::vector<std::pair<std::string, std::string>> values;
};

/// The folder that holds res/ and vantrel.conf.
std::string resourceRoot();

} // namespace vantrel
