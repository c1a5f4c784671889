/*
 * Turns a JSON descriptor into the frames of a sprite sheet; the picture itself is only named
 * here, not read.
 */
#include "view/kit/SpriteSheets.h"

#include "platform/Platform.h"
#include "util/Json.h"

namespace vantrel {

std::shared_ptr<const SpriteSheet> loadSpriteSheet(Platform& platform, const std::string& basePath) {
    const std::string descriptor = basePath + ".json";
    // An unreadable file and malformed JSON both end as a null sheet, so one check covers them.
    const Json sheet =
        Json::parse(platform.files.read(Folder::resource, descriptor).value_or("")).value_or(Json())["sheet"];
    if (sheet.isNull())
        platform.missing.note(descriptor);

    auto loaded = std::make_shared<SpriteSheet>();
    loaded->picture = basePath + ".png";
    loaded->size = {sheet["sheetContentWidth"].numberOr(0), sheet["sheetContentHeight"].numberOr(0)};
    // Frames keep the descriptor's order, and a number that is absent counts as 0.
    for (const Json& entry : sheet["frames"].values()) {
        const auto number = [&entry](const char* key) { return entry[key].numberOr(0); };
        SpriteFrame frame{{number("x"), number("y"), number("width"), number("height")},
                          {number("sourceX"), number("sourceY")}};
        // Set only for a frame that gives its source size.
        if (entry["sourceWidth"].present())
            frame.untrimmed = Size{number("sourceWidth"), number("sourceHeight")};
        loaded->frames.push_back(frame);
    }
    return loaded;
}

} // namespace vantrel
