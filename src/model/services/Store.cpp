/*
 * Picks the store page for the device, treating every system but iOS as Android, and opens either
 * the address passed in or the configured page.
 */
#include "model/services/Store.h"

#include <algorithm>

#include "platform/Platform.h"
#include "platform/Unicode.h"

namespace vantrel {

namespace {

/// Any other scheme could have the system open a file or start a program.
constexpr std::string_view storeSchemes[] = {"http://", "https://", "market://", "itms://", "itms-apps://"};

bool isStoreAddress(std::string_view address) {
    const std::string lower = toLower(address);
    return std::ranges::any_of(storeSchemes,
                               [&](std::string_view scheme) { return lower.starts_with(scheme); });
}

} // namespace

void g_visitStoreToUpdate(Platform& platform, std::string_view iosAddress, std::string_view androidAddress) {
    const bool isIos = platform.device.system == OperatingSystem::ios;
    const std::string_view address = isIos ? iosAddress : androidAddress;
    const char* ownPage = isIos ? "VANTREL_IOS_STORE_URL" : "VANTREL_ANDROID_STORE_URL";
    platform.openUrl(isStoreAddress(address) ? std::string(address) : platform.config.get(ownPage));
}

} // namespace vantrel
