#pragma once

#include "state/State.h"

namespace vantrel::server {

/// The one file that holds every realm.
class StateFile {
public:
    /// Creates the folder when it is missing.
    explicit StateFile(const std::string& folder);

    /// Empty when there is no file yet. A damaged file is renamed and so kept for inspection.
    State load() const;

    /// Replaces the file atomically, unless nothing has changed. Throws when it cannot be written.
    void save(const State& state);

private:
    std::string path;
    std::string lastSaved;
};

} // namespace vantrel::server
