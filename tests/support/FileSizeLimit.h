#pragma once

#include <csignal>

#include <sys/resource.h>

namespace vantrel {

/// While it lives no file grows beyond a size, in this process and for good in those started
/// meanwhile. A write is cut short there, and then either fails or kills the writer.
class FileSizeLimit {
public:
    enum class Then { diskIsFull, writerDies };

    FileSizeLimit(rlim_t bytes, Then then)
        : usualSize(limit(RLIMIT_FSIZE, bytes)),
          usualCore(limit(RLIMIT_CORE, 0)),
          usualHandler(std::signal(SIGXFSZ, then == Then::diskIsFull ? SIG_IGN : SIG_DFL)) {}
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        limit(RLIMIT_FSIZE, usualSize);
        limit(RLIMIT_CORE, usualCore);
        std::signal(SIGXFSZ, usualHandler);
    }

private:
    /// Gives the limit that held before.
    static rlim_t limit(int resource, rlim_t value) {
        rlimit before{};
        getrlimit(resource, &before);
        const rlimit after{value, before.rlim_max};
        setrlimit(resource, &after);
        return before.rlim_cur;
    }

    rlim_t usualSize;
    rlim_t usualCore;
    void (*usualHandler)(int);
};

} // namespace vantrel
