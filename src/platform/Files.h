#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vantrel {

enum class Folder {
    resource,  ///< Shipped with the game and never written; its paths begin "res/".
    documents, ///< Kept across runs.
    temporary, ///< Downloads.
};

enum class WriteResult { written, openFailed, writeFailed };

/// No file of the game comes near: the largest, a language table, has 70 KB, and a download has at most
/// 16 MB.
inline constexpr std::size_t longestReadableFile = 32 << 20;

/// Replaces a file by way of a draft beside it, a sync and a rename, so that a failure or a crash
/// leaves the old content whole. Only the owner can read the result.
WriteResult writeFileAtomically(const std::string& path, std::string_view content);
/// Nothing for what is not a regular file, such as a named pipe or a device, or is longer than
/// `longestReadableFile`.
std::optional<std::string> readFile(const std::string& path);

/// The game's three folders. Paths are relative to one of them; a path that is absolute or climbs
/// out with ".." names nothing.
class Files {
public:
    /// Makes "documents" and "temporary" in `dataRoot` where they are missing, and removes the drafts
    /// there that writers which were killed left behind.
    Files(std::string resourceRoot, std::string dataRoot);

    std::optional<std::string> read(Folder folder, std::string_view path) const;
    WriteResult write(Folder folder, std::string_view path, std::string_view content) const;
    /// True for a regular file.
    bool exists(Folder folder, std::string_view path) const;
    /// True when anything has the name: a file of any kind, a folder, a link.
    bool isTaken(Folder folder, std::string_view path) const;
    /// Makes one level. True when the folder is there afterwards.
    bool createFolder(Folder folder, std::string_view path) const;
    /// Never replaces an existing file.
    bool rename(Folder folder, std::string_view from, std::string_view to) const;
    bool remove(Folder folder, std::string_view path) const;

    /// The full path, for libraries that open files themselves.
    std::optional<std::string> locate(Folder folder, std::string_view path) const;
    const std::string& dataRoot() const { return dataRoot_; }

private:
    std::optional<std::string> locateWritable(Folder folder, std::string_view path) const;

    std::string resourceRoot;
    std::string dataRoot_;
};

} // namespace vantrel
