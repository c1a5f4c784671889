#pragma once

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace vantrel {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder() : path_((std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string()) {
        if (!mkdtemp(path_.data()))
            throw std::runtime_error("cannot make " + path_);
    }
    TempFolder(const TempFolder&) = delete;
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }

    const std::string& path() const { return path_; }

private:
    std::string path_;
};

} // namespace vantrel
