#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "util/Json.h"

namespace vantrel {

class FileUtil;

struct ServerEntry {
    /// Also the key under which accounts and their caches are stored.
    std::string name;
    /// The base of its requests.
    std::string url;
    /// The language it is offered to, or "all".
    std::optional<std::string> lang;
    /// The entry as it came, whose further keys the cache keeps.
    Json received;
};

struct ServerList {
    std::vector<ServerEntry> lists;
    std::string hash;

    /// From the host's answer or the cache file. Entries without a name or a URL are left out.
    static ServerList parse(const Json& json);
};

/// The last server list received, with which the game starts without asking the host.
class Cache {
public:
    static constexpr std::string_view CACHE_DATA = "cache.data";

    explicit Cache(const FileUtil& fileUtil) : fileUtil(fileUtil) {}

    /// Nothing when the file is missing, unreadable or lists no server.
    std::optional<ServerList> load() const;
    void save(const ServerList& list) const;

private:
    const FileUtil& fileUtil;
};

} // namespace vantrel
