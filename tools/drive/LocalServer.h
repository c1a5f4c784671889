#pragma once

#include <optional>
#include <string>

#include "drive/Process.h"
#include "platform/Http.h"

namespace vantrel {

/// A `vantrel-server` on a clock that moves only when told. The game remembers the server's address,
/// so port, key and time are kept in the data folder, in the files that ./run uses too, and a later
/// run on that folder meets the same server again.
class LocalServer {
public:
    /// An empty key means the folder's own, an empty scenario the server's default. Throws when the
    /// server does not come up.
    LocalServer(const std::string& dataRoot, std::string scenario, std::string key);
    ~LocalServer();

    const std::string& url() const { return url_; }
    const std::string& key() const { return key_; }
    /// At first the real time, or where an earlier run left the clock if that is later.
    Seconds now() const { return now_; }

    /// Costs nothing while the second stays the same.
    void setClock(Seconds now);
    /// As a crash would.
    void kill();
    /// Starts it again, on the same port and with what it had saved.
    void start();

private:
    std::string recall(const std::string& name) const;
    void remember(const std::string& name, const std::string& value) const;

    const std::string folder;
    const std::string scenario;
    std::string key_;
    std::string url_;
    Seconds now_;
    const Files files;
    Http http;
    std::optional<Process> process;
};

} // namespace vantrel
