#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Geometry.h"
#include "platform/Scene.h"

namespace vantrel {

class Files;
class Random;

/// How an emitter throws its particles: a burst every `period`, each particle leaving from a random
/// point of `spread` around the emitter, at `speed` points a second in a direction within `angleSpread`
/// degrees of `angle` (0 is to the right, 90 downwards), and fading and growing from its start values to
/// its end values over `lifetime`.
struct EmitterParams {
    Picture picture;
    Size size{8, 8};
    Millis period = 100;
    int perBurst = 1;
    Millis lifetime = 1000;
    double speed = 40;
    double speedSpread = 0;
    double angle = -90;
    double angleSpread = 0;
    Size spread{};
    double startAlpha = 1;
    double endAlpha = 0;
    double startScale = 1;
    double endScale = 1;
};

/// Reads emitters from small JSON files in the resource folder, each once. A file that is missing or
/// unreadable, or names no picture, gives no emitter, and is not read again.
///
/// A file: {"picture": a picture's path, "width", "height", "period", "perBurst", "lifetime", "speed",
/// "speedSpread", "angle", "angleSpread", "spreadX", "spreadY", "startAlpha", "endAlpha", "startScale",
/// "endScale"}; every field but the picture may be left out.
class EmitterLibrary {
public:
    EmitterLibrary(const Files& files, Random& random) : files(files), random(random) {}

    /// What the file says; nothing when it says nothing usable.
    const EmitterParams* params(const std::string& path);
    /// Starts an emitter at `at` in `parent`; nothing when the file gives none. The emitter is a group
    /// that throws until it is removed; its particles live in it.
    std::optional<Group> add(const Group& parent, const std::string& path, Point at);
    /// How many of those started are still in the scene.
    std::size_t count() const;

    /// Decodes a file's text; exposed for tests.
    static std::optional<EmitterParams> decode(std::string_view text);

private:
    void burst(const Group& emitter, const EmitterParams& params);

    const Files& files;
    Random& random;
    std::map<std::string, std::optional<EmitterParams>, std::less<>> cache;
    /// Those started, some of them perhaps removed since.
    std::vector<Group> started;
};

} // namespace vantrel
