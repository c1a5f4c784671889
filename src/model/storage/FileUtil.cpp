/*
 * Reads and writes whole text or JSON files, logs what fails and hands back a text for the player
 * where a save goes wrong. The plain table methods work on one file. The kept ones pair it with a
 * spare, so what `saveKeptTable` writes is meant for `getKeptTable`, which may rename files as it
 * reads.
 */
#include "model/storage/FileUtil.h"

#include "model/data/Lang.h"
#include "util/DevUtil.h"
#include "util/Json.h"

namespace vantrel {

namespace {

constexpr int maxFilesSetAside = 100;

std::string spareOf(std::string_view path) {
    return std::string(path) + ".spare";
}

} // namespace

std::optional<std::string> FileUtil::read(std::string_view path) const {
    auto text = files.read(Folder::documents, path);
    if (!text) {
        const bool exists = doesFileExist(path, Folder::documents);
        devUtil.LOG(exists ? "data read failed " : "io.open failed, path is ", path);
    }
    return text;
}

SaveResult FileUtil::write(std::string_view path, std::string_view text) const {
    const WriteResult result = files.write(Folder::documents, path, text);
    if (result == WriteResult::written)
        return {};
    if (result == WriteResult::openFailed) {
        devUtil.LOG("io.open failed, path is ", path);
        return {lang.sentence_cache_open_failed};
    }
    devUtil.LOG("file write failed ", path);
    return {lang.sentence_bookmark_cache_write_failed};
}

Json FileUtil::getTableFromFile(std::string_view path) const {
    return Json::parse(read(path).value_or("")).value_or(Json::object());
}

SaveResult FileUtil::saveTableToFile(const Json& table, std::string_view path) const {
    if (!table.isTable())
        return {lang.sentence_bookmark_cache_write_failed};
    return write(path, table.dump());
}

Json FileUtil::getKeptTable(std::string_view path) const {
    while (true) {
        // The loop ends because each further pass has used up the spare by renaming it. If the
        // spare proves damaged too, the second pass sets it aside as well, the rename finds
        // nothing, and an empty object comes back.
        if (auto table = Json::parse(read(path).value_or("")); table && table->isObject())
            return *table;
        // Renames only, which work on a full disk too.
        const bool isFree = !files.isTaken(Folder::documents, path) || setAside(path);
        if (!isFree || !files.rename(Folder::documents, spareOf(path), path))
            return Json::object();
    }
}

SaveResult FileUtil::saveKeptTable(const Json& table, std::string_view path) const {
    SaveResult saved = saveTableToFile(table, path);
    // Written only after the file itself succeeded, so that a failed save leaves the spare as it
    // was. Its own failure is not reported.
    if (saved)
        saveTableToFile(table, spareOf(path));
    return saved;
}

bool FileUtil::setAside(std::string_view path) const {
    for (int number = 1; number <= maxFilesSetAside; ++number) {
        // Counts on the rename failing for a taken name: with .damaged-1 there, the file becomes
        // .damaged-2.
        if (files.rename(Folder::documents, path, std::string(path) + ".damaged-" + std::to_string(number)))
            return true;
    }
    return false;
}

std::optional<Folder> FileUtil::getTempPicLocalPath(std::string_view name) const {
    for (Folder folder : {Folder::resource, Folder::temporary}) {
        if (doesFileExist(name, folder))
            return folder;
    }
    return std::nullopt;
}

} // namespace vantrel
