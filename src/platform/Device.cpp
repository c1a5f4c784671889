/*
 * A device is put together from two fixed tables, one for the hardware by shape and one for the
 * language by code, plus an id derived from the machine. The visible area is worked out
 * separately, from nothing but the ratio of the device's pixels.
 */
#include "platform/Device.h"

#include <QLocale>
#include <QSysInfo>
#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/Digest.h"

namespace vantrel {
namespace {

struct Hardware {
    // At scale 1, with the long side as the width.
    Size pixels;
    Size inches;
    const char* androidModel;
    const char* iosModel;
};

Hardware hardware(DeviceShape shape) {
    switch (shape) {
    case DeviceShape::longPhone: return {{1040, 480}, {5.9, 2.7}, "Android Long Phone", "iPhone"};
    case DeviceShape::tablet: return {{1024, 768}, {7.8, 5.8}, "Android Tablet", "iPad"};
    case DeviceShape::phone: break;
    }
    // The plain phone is also the answer for a value outside the enumeration, so each path returns
    // something.
    return {{800, 480}, {4.3, 2.6}, "Android Phone", "iPhone"};
}

struct Language {
    std::string_view code;
    const char* locale;
    const char* preferred;
};

constexpr Language languages[] = {
    {"en", "en_US", "en-US"}, {"cn", "zh_CN", "zh-Hans-CN"}, {"tw", "zh_TW", "zh-Hant-TW"},
    {"de", "de_DE", "de-DE"}, {"ru", "ru_RU", "ru-RU"},      {"fr", "fr_FR", "fr-FR"},
};

std::string desktopLanguage() {
    const QLocale locale = QLocale::system();
    // The table knows Chinese as "cn" and "tw", so the "zh" of the locale's name would not be
    // found there. The script decides between the two.
    if (locale.language() == QLocale::Chinese)
        return locale.script() == QLocale::TraditionalHanScript ? "tw" : "cn";
    return locale.name().section('_', 0, 0).toStdString();
}

const Language& findLanguage(const std::string& code) {
    const auto* found = std::ranges::find(languages, code, &Language::code);
    // An unknown code falls back to the first entry, so English has to stay at the top of the
    // table.
    return found == std::end(languages) ? languages[0] : *found;
}

/// The machine's own id is meant to stay private, so the game gets one derived from it.
std::string deviceId() {
    const QByteArray machine = QSysInfo::machineUniqueId() + QSysInfo::machineHostName().toUtf8();
    // The host name is part of the input, so renaming the machine changes the id. Of the digest's
    // 64 digits, the first 32 are kept.
    return hexDigest(Digest::sha256, "vantrel:" + machine.toStdString()).substr(0, 32);
}

} // namespace

Device Device::profile(DeviceShape shape, OperatingSystem system, const std::string& language, double scale) {
    const Hardware made = hardware(shape);
    const Language& spoken = findLanguage(language.empty() ? desktopLanguage() : language);
    const bool android = system == OperatingSystem::android;
    // The scale changes only the pixels, rounded to whole ones; the inches stay those of the
    // shape.
    return {.system = system,
            .model = android ? made.androidModel : made.iosModel,
            .id = deviceId(),
            .pixels = {std::round(made.pixels.width * scale), std::round(made.pixels.height * scale)},
            .inches = android ? std::optional(made.inches) : std::nullopt,
            .locale = spoken.locale,
            .preferredLanguage = spoken.preferred};
}

Rect Device::visibleArea() const {
    const double ratio = pixels.width / pixels.height;
    // Narrower than 3:2, the full width fits and the height grows. The tablet's 1024 by 768 gives
    // 800 by 600, so y runs from -60 to 540.
    if (ratio < 1.5)
        return Rect::around(contentCentre,
                            {contentSize.width, contentSize.width * pixels.height / pixels.width});
    // Here the height is kept. The long phone's 1040 by 480 gives a width of 1040, so x runs from
    // -120 to 920.
    if (ratio >= 2)
        return Rect::around(contentCentre,
                            {contentSize.height * pixels.width / pixels.height, contentSize.height});
    return Rect::around(contentCentre, contentSize);
}

} // namespace vantrel
