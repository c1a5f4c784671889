/*
 * Groups the wanted pictures by remote path, downloads each from the current server into the
 * temporary folder, and hands the result to every entry that waits for it. `localPath` names the
 * place for both the lookup and the download, so `findLocal` asks for the same path that `fetch`
 * saves to. A shared counter keeps the waiting cursor up until the last download has ended.
 */
#include "model/net/ImageFetcher.h"

#include <map>
#include <memory>

#include "model/Game.h"
#include "model/net/NetHandler.h"
#include "model/state/PlayerData.h"
#include "model/storage/FileUtil.h"
#include "platform/Platform.h"
#include "util/DevUtil.h"
#include "util/Guards.h"
#include "util/StringUtil.h"

namespace vantrel {

namespace {

constexpr const char* pictureFolder = "res/store_item";

// Only the file name is kept, so two remote paths that end in the same name share one local file.
std::optional<std::string> localPath(std::string_view remoteSrc) {
    const std::string name = StringUtil::getFileName(remoteSrc);
    if (!isPlainFileName(name))
        return std::nullopt;
    return pictureFolder + ("/" + name);
}

} // namespace

ImageFetcher::ImageFetcher(Game& game) : game(game) {
    checkCacheFolder();
}

void ImageFetcher::checkCacheFolder() const {
    game.fileUtil.createFolder("res", Folder::temporary);
    game.fileUtil.createFolder(pictureFolder, Folder::temporary);
}

std::optional<Picture> ImageFetcher::findLocal(std::string_view remoteSrc) const {
    const auto path = localPath(remoteSrc);
    const auto folder = path ? game.fileUtil.getTempPicLocalPath(*path) : std::nullopt;
    if (!folder)
        return std::nullopt;
    return Picture(*path, *folder);
}

void ImageFetcher::fetch(const std::vector<Entry>& entries) {
    std::map<std::string, std::vector<Entry>> downloadQueue;
    for (const Entry& entry : entries) {
        // Entries refused here are dropped without a callback; for the others `localPath` can be
        // dereferenced below.
        if (localPath(entry.remoteSrc))
            downloadQueue[entry.remoteSrc].push_back(entry);
    }
    if (downloadQueue.empty() || game.netHandler.url.empty())
        return game.devUtil.LOG("Fetch nerver start");

    game.playerData.showWaitingCursor();
    checkCacheFolder();
    // Shared, because a download may end after `fetch` has returned. Three entries for two
    // distinct pictures start it at 2.
    const auto unfinished = std::make_shared<std::size_t>(downloadQueue.size());
    for (auto& [remoteSrc, waiting] : downloadQueue) {
        const Picture picture(*localPath(remoteSrc), Folder::temporary);
        const auto settle = [this, unfinished, picture, waiting = std::move(waiting)](bool saved) {
            for (const Entry& entry : waiting) {
                if (saved)
                    entry.onFetched(picture);
            }
            // Counted down after a failure too, or the cursor would stay.
            if (--*unfinished == 0)
                game.playerData.hideWaitingCursor();
        };
        game.platform.http.download(game.netHandler.url + remoteSrc, picture.path, settle);
    }
}

} // namespace vantrel
