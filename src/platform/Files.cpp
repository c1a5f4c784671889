#include "platform/Files.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view draftSuffix = ".XXXXXX";

class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    Descriptor(const Descriptor&) = delete;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }

    const int fd;
};

bool writeAll(int fd, std::string_view rest) {
    while (!rest.empty()) {
        const ssize_t count = ::write(fd, rest.data(), rest.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            return false;
        rest.remove_prefix(count);
    }
    return true;
}

/// Makes a rename in the file's folder survive a power cut.
void syncFolderOf(const std::string& path) {
    const Descriptor folder(::open(fs::path(path).parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.fd >= 0)
        ::fsync(folder.fd);
}

/// Whether it is a name that `openDraft` gives.
bool isDraftName(std::string_view name) {
    constexpr std::size_t uniqueLength = draftSuffix.size() - 1;
    return name.size() > draftSuffix.size() && name[name.size() - draftSuffix.size()] == '.' &&
           std::ranges::all_of(name.substr(name.size() - uniqueLength),
                               [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

/// Unless its writer is still at work. Held meanwhile, so that no writer takes it up again.
void removeLeftOver(const fs::path& draft) {
    const Descriptor file(::open(draft.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK));
    struct stat status {};
    if (file.fd >= 0 && ::fstat(file.fd, &status) == 0 && S_ISREG(status.st_mode) &&
        ::flock(file.fd, LOCK_EX | LOCK_NB) == 0)
        ::unlink(draft.c_str());
}

/// The drafts that writers which died left in the folder, and below it where `Entries` is recursive.
template <class Entries>
void removeLeftDrafts(const std::string& folder) {
    std::error_code error;
    for (Entries entry(folder, fs::directory_options::skip_permission_denied, error);
         !error && entry != Entries(); entry.increment(error)) {
        if (isDraftName(entry->path().filename().native()))
            removeLeftOver(entry->path());
    }
}

/// A new draft beside `path`, which this writer holds until it is renamed or removed. The system lets
/// go of it when the writer dies, which tells a later start that the draft is left over.
int openDraft(const std::string& path, std::string& draft) {
    for (int attempt = 0; attempt < 3; ++attempt) {
        draft = path + std::string(draftSuffix);
        const int fd = ::mkostemp(draft.data(), O_CLOEXEC);
        if (fd < 0)
            return -1;
        // Another start may have taken it for a left-over one before it was held.
        struct stat status {};
        if (::flock(fd, LOCK_EX) == 0 && ::fstat(fd, &status) == 0 && status.st_nlink > 0)
            return fd;
        ::close(fd);
    }
    return -1;
}

bool staysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

} // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view content) {
    std::string draft;
    const Descriptor file(openDraft(path, draft));
    if (file.fd < 0)
        return WriteResult::openFailed;
    if (!writeAll(file.fd, content) || ::fsync(file.fd) != 0 ||
        std::rename(draft.c_str(), path.c_str()) != 0) {
        ::unlink(draft.c_str());
        return WriteResult::writeFailed;
    }
    syncFolderOf(path);
    return WriteResult::written;
}

std::optional<std::string> readFile(const std::string& path) {
    // Without O_NONBLOCK, opening a named pipe would wait for a writer.
    const Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    struct stat status {};
    if (file.fd < 0 || ::fstat(file.fd, &status) != 0 || !S_ISREG(status.st_mode) ||
        static_cast<std::uintmax_t>(status.st_size) > longestReadableFile)
        return {};
    std::string content;
    char buffer[16384];
    while (const ssize_t count = ::read(file.fd, buffer, sizeof buffer)) {
        if (count > 0)
            content.append(buffer, count);
        else if (errno != EINTR)
            return {};
        // It may grow while it is read.
        if (content.size() > longestReadableFile)
            return {};
    }
    return content;
}

Files::Files(std::string resourceRoot, std::string dataRoot)
    : resourceRoot(std::move(resourceRoot)), dataRoot_(std::move(dataRoot)) {
    // A failure shows at the first write, whose caller knows what to tell the player.
    std::error_code ignored;
    fs::create_directories(dataRoot_ + "/documents", ignored);
    fs::create_directories(dataRoot_ + "/temporary", ignored);
    removeLeftDrafts<fs::directory_iterator>(dataRoot_);
    for (const char* folder : {"/documents", "/temporary"})
        removeLeftDrafts<fs::recursive_directory_iterator>(dataRoot_ + folder);
}

std::optional<std::string> Files::read(Folder folder, std::string_view path) const {
    const auto full = locate(folder, path);
    return full ? readFile(*full) : std::nullopt;
}

WriteResult Files::write(Folder folder, std::string_view path, std::string_view content) const {
    const auto full = locateWritable(folder, path);
    return full ? writeFileAtomically(*full, content) : WriteResult::openFailed;
}

bool Files::exists(Folder folder, std::string_view path) const {
    const auto full = locate(folder, path);
    std::error_code ignored;
    return full && fs::is_regular_file(*full, ignored);
}

bool Files::isTaken(Folder folder, std::string_view path) const {
    const auto full = locate(folder, path);
    std::error_code ignored;
    return full && fs::exists(fs::symlink_status(*full, ignored));
}

bool Files::createFolder(Folder folder, std::string_view path) const {
    const auto full = locateWritable(folder, path);
    if (!full)
        return false;
    std::error_code ignored;
    fs::create_directory(*full, ignored);
    return fs::is_directory(*full, ignored);
}

bool Files::rename(Folder folder, std::string_view from, std::string_view to) const {
    const auto source = locateWritable(folder, from);
    const auto target = locateWritable(folder, to);
    std::error_code ignored;
    return source && target && !fs::exists(*target, ignored) &&
           std::rename(source->c_str(), target->c_str()) == 0;
}

bool Files::remove(Folder folder, std::string_view path) const {
    const auto full = locateWritable(folder, path);
    return full && ::unlink(full->c_str()) == 0;
}

std::optional<std::string> Files::locate(Folder folder, std::string_view path) const {
    if (!staysInside(path))
        return {};
    switch (folder) {
    case Folder::resource: return resourceRoot + "/" + std::string(path);
    case Folder::documents: return dataRoot_ + "/documents/" + std::string(path);
    case Folder::temporary: return dataRoot_ + "/temporary/" + std::string(path);
    }
    return {};
}

std::optional<std::string> Files::locateWritable(Folder folder, std::string_view path) const {
    return folder == Folder::resource ? std::nullopt : locate(folder, path);
}

} // namespace vantrel
