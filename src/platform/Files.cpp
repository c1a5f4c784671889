#include "platform/Files.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace vantrel {
namespace {

namespace fs = std::filesystem;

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

bool staysInside(std::string_view path) {
    if (path.empty() || path.front() == '/' || path.find('\0') != std::string_view::npos)
        return false;
    return ("/" + std::string(path) + "/").find("/../") == std::string::npos;
}

} // namespace

WriteResult writeFileAtomically(const std::string& path, std::string_view content) {
    std::string draft = path + ".XXXXXX";
    const Descriptor file(::mkostemp(draft.data(), O_CLOEXEC));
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
