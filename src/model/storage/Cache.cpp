/*
 * Keeps the server list as JSON: `save` writes each server over the JSON it came with, and `load`
 * reads that back through `ServerList::parse`.
 */
#include "model/storage/Cache.h"

#include "model/storage/FileUtil.h"

namespace vantrel {

ServerList ServerList::parse(const Json& json) {
    ServerList list{.hash = json["hash"].textOr()};
    for (const Json& entry : json["lists"].values()) {
        ServerEntry server{entry["name"].textOr(), entry["url"].textOr(), entry["lang"].text(), entry};
        if (!server.name.empty() && !server.url.empty())
            list.lists.push_back(std::move(server));
    }
    return list;
}

std::optional<ServerList> Cache::load() const {
    ServerList list = ServerList::parse(fileUtil.getTableFromFile(CACHE_DATA));
    // A file that is missing or unreadable parses to an empty list, so this one check covers it
    // too.
    if (list.lists.empty())
        return std::nullopt;
    return list;
}

void Cache::save(const ServerList& list) const {
    Json lists = Json::array();
    for (const ServerEntry& server : list.lists) {
        // Starts from the received entry, so that keys not read here survive the round trip.
        Json entry = server.received;
        entry.set("name", server.name).set("url", server.url);
        if (server.lang)
            entry.set("lang", *server.lang);
        lists.push(entry);
    }
    fileUtil.saveTableToFile(Json::object().set("lists", lists).set("hash", list.hash), CACHE_DATA);
}

} // namespace vantrel
