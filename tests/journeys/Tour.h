#pragma once

#include <stdexcept>
#include <string>

#include "journeys/Journey.h"

namespace vantrel {

/// One leg of the tour of all screens, which is walked in every language on every device. A leg only
/// opens things and calls `see` for each page and dialog, so it must find its way by `lang()` and by
/// pictures, never by English words:
///
///     const TourLeg settings("settings", "veteran", [](Tour& tour) {
///         tour.press(tour.lang().word_settings);
///         tour.see("main");
///     });
///
/// With VANTREL_SHOTS set to a folder, each sight is saved there as LANGUAGE-DEVICE/LEG-NN-NAME.png:
///
///     VANTREL_SHOTS=/tmp/shots build/dev/bin/journeys-tests --gtest_filter=Tour.settings_ru_phone
class Tour : public Journey {
public:
    Tour(DriverOptions options, std::string shotPrefix);

    /// Fails on anything missing so far, and on text that leaves the screen or its own place.
    void see(const std::string& name);

    /// Runs at each sight, for tests that use the tour to get somewhere.
    Action onSight;

private:
    std::string shotPrefix;
    int sights = 0;
};

/// For a leg that sets its scene by hand. Legs are also walked under hostile answers, which may have
/// taken the record away.
template <class Record>
Record& required(Record* record) {
    if (!record)
        throw std::out_of_range("the record is gone");
    return *record;
}

/// Adds a leg to the tour; define one at namespace scope in tours/.
struct TourLeg {
    TourLeg(const char* name, const char* scenario, void (*walk)(Tour&));

    static const std::vector<TourLeg>& all();

    const char* name;
    const char* scenario;
    void (*walk)(Tour&);
};

} // namespace vantrel
