#pragma once

#include <memory>
#include <string>

#include "platform/Scene.h"

namespace vantrel {

class Platform;

/// The sheet whose picture is `basePath` + ".png" and whose descriptor, as art/build writes it, is
/// `basePath` + ".json". Without a descriptor the sheet has no frames and is noted as missing.
std::shared_ptr<const SpriteSheet> loadSpriteSheet(Platform& platform, const std::string& basePath);

} // namespace vantrel
