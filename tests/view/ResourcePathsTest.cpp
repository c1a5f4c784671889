#include <filesystem>

#include <gtest/gtest.h>

#include "model/data/Units.h"
#include "support/TestGame.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

/// Whether the path is that of a file, or the beginning of one to which the code appends a number,
/// a name or an ending.
bool beginsAResource(const std::string& path) {
    const fs::path full = resourceRoot() + "/" + path;
    if (fs::exists(full) || full.has_extension())
        return fs::exists(full);
    std::error_code noFolder;
    for (const auto& entry : fs::directory_iterator(full.parent_path(), noFolder))
        if (entry.path().string().starts_with(full.string()))
            return true;
    return false;
}

/// Random play aims for pictures by their paths too, and one that has gone would just never be found.
TEST(Resources, EveryPathInTheSourceAndInRandomPlayHasItsFile) {
    for (const auto& [folder, fewest] : {std::pair{"/src", 100}, {"/tests/journeys/abuse", 20}}) {
        int paths = 0;
        for (const auto& entry : fs::recursive_directory_iterator(resourceRoot() + folder)) {
            const std::string source = readFile(entry.path()).value_or("");
            for (std::size_t at = source.find("\"res/"); at != source.npos;
                 at = source.find("\"res/", at + 1)) {
                const std::string path = source.substr(at + 1, source.find('"', at + 1) - at - 1);
                EXPECT_TRUE(beginsAResource(path)) << path << " in " << entry.path();
                ++paths;
            }
        }
        EXPECT_GT(paths, fewest) << folder;
    }
}

TEST(Resources, EveryUnitHasItsPicture) {
    const TestGame test;
    for (int id = 1; id <= MAX_FLEET_ID; ++id) {
        const auto unit = test.game.units.g_find_item_info(id);
        for (const std::string& path :
             {unit ? unit->imageSrc : "", FLAGSHIP_IMGS(id), TitleIcons(id), g_missionIconSrc(id)})
            EXPECT_TRUE(path.empty() || test.platform.files.exists(Folder::resource, path))
                << id << ": " << path;
    }
}

} // namespace
} // namespace vantrel
