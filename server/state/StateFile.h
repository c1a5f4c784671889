#pragma once

#include "state/State.h"

namespace vantrel::server {

/// The one file that holds every realm, and a spare copy of it.
class StateFile {
public:
    /// Creates the folder when it is missing.
    explicit StateFile(const std::string& folder);

    /// Empty when there is no file yet. A damaged file is renamed aside, and the spare takes its place.
    State load() const;

    /// Replaces the file atomically, unless nothing has changed. False when it cannot be written.
    [[nodiscard]] bool save(const State& state);

private:
    std::string path;
    std::string spare;
    std::string lastSaved;
};

} // namespace vantrel::server
