#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Scene.h"

namespace vantrel {

class Game;

/// Downloads the item pictures that the game does not carry from the current server, and keeps
/// them in the temporary folder.
class ImageFetcher {
public:
    struct Entry {
        /// Relative to the server's base URL: an item's `icon_src`.
        std::string remoteSrc;
        /// Not called when the download fails.
        std::function<void(const Picture&)> onFetched;
    };

    explicit ImageFetcher(Game& game);

    /// The item's picture among the resources or the earlier downloads.
    std::optional<Picture> findLocal(std::string_view remoteSrc) const;
    /// Downloads each distinct picture once, under the waiting cursor.
    void fetch(const std::vector<Entry>& entries);

private:
    void checkCacheFolder() const;

    Game& game;
};

} // namespace vantrel
