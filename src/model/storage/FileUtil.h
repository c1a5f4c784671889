#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/Files.h"

namespace vantrel {

class DevUtil;
class Json;
struct Lang;

/// How storing something went: true, or false with a text for the player.
struct SaveResult {
    std::optional<std::string> error;

    explicit operator bool() const { return !error; }
};

/// Whole files in the documents folder, and the search for pictures that may have been downloaded.
class FileUtil {
public:
    FileUtil(const Files& files, const Lang& lang, const DevUtil& devUtil)
        : files(files), lang(lang), devUtil(devUtil) {}

    std::optional<std::string> read(std::string_view path) const;
    /// A failure leaves the old file whole.
    SaveResult write(std::string_view path, std::string_view text) const;
    /// An empty object for a file that is missing or is not JSON.
    Json getTableFromFile(std::string_view path) const;
    SaveResult saveTableToFile(const Json& table, std::string_view path) const;

    /// For a file that holds what exists nowhere else. Its spare, `path` + ".spare", is written after
    /// it; where the file is missing or is not a JSON object, what has its name is set aside and the
    /// spare takes its place. An empty object when neither reads.
    Json getKeptTable(std::string_view path) const;
    /// Fails only when the file itself could not be written.
    SaveResult saveKeptTable(const Json& table, std::string_view path) const;
    /// Renames it to `path` + ".damaged-N", the first N free; false when the first hundred are taken
    /// or the rename fails.
    bool setAside(std::string_view path) const;

    bool doesFileExist(std::string_view name, Folder folder) const { return files.exists(folder, name); }
    /// Makes one level. True when the folder is there afterwards.
    bool createFolder(std::string_view path, Folder folder) const { return files.createFolder(folder, path); }
    /// The folder that holds the picture: the resources before the downloads.
    std::optional<Folder> getTempPicLocalPath(std::string_view name) const;

private:
    const Files& files;
    const Lang& lang;
    const DevUtil& devUtil;
};

} // namespace vantrel
