#pragma once

#include <string_view>

namespace vantrel {

class Platform;

/// Opens the game's page in this device's app store: the address that the server gave for it if that
/// is a web or store address, else the configured page.
void g_visitStoreToUpdate(Platform& platform, std::string_view iosAddress = {},
                          std::string_view androidAddress = {});

} // namespace vantrel
