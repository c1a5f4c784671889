/*
 * Turns every tour leg into one test for each pair of language and device, and carries out the
 * checks made at each sight. Defining a `TourLeg` registers its tests, which has to happen before
 * googletest starts running them. Each test then builds a `Tour` of its own, so no game state
 * passes from one walk to another.
 */
#include "journeys/Tour.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <iostream>

#include "journeys/TextPlaces.h"
#include "util/LangType.h"

namespace vantrel {
namespace {

constexpr std::pair<const char*, DeviceShape> devices[] = {
    {"phone", DeviceShape::phone}, {"long", DeviceShape::longPhone}, {"tablet", DeviceShape::tablet}};

class LegTest : public testing::Test {
public:
    explicit LegTest(Action body) : body(std::move(body)) {}
    void TestBody() override { body(); }

private:
    Action body;
};

// The list is built on first use, because legs defined in other source files may be constructed
// before this file's own globals.
std::vector<TourLeg>& legs() {
    static std::vector<TourLeg> defined;
    return defined;
}

// Returns an empty prefix when no folder is set, which makes `see` skip the pictures. Otherwise
// leg "settings" in folder "ru-phone" under /tmp/shots gives "/tmp/shots/ru-phone/settings".
std::string shotPrefixFor(const std::string& folder, const std::string& leg) {
    const char* root = std::getenv("VANTREL_SHOTS");
    if (!root)
        return "";
    std::filesystem::create_directories(std::string(root) + "/" + folder);
    return std::string(root) + "/" + folder + "/" + leg;
}

} // namespace

Tour::Tour(DriverOptions options, std::string shotPrefix)
    : Journey(std::move(options)), shotPrefix(std::move(shotPrefix)) {}

void Tour::see(const std::string& name) {
    SCOPED_TRACE(name);
    EXPECT_EQ(missing(), std::vector<std::string>());

    // These failures do not end the test, so the picture is still saved and the leg walks on.
    for (const std::string& fault : misplacedTexts(look(), platform().device.visibleArea()))
        ADD_FAILURE() << fault;

    // Counted before use, so the first sight is "-01" and the tenth "-10"; the padding keeps up to
    // 99 files in walking order.
    ++sights;
    if (!shotPrefix.empty())
        shot(shotPrefix + (sights < 10 ? "-0" : "-") + std::to_string(sights) + "-" + name + ".png");
    if (onSight)
        onSight();
}

const std::vector<TourLeg>& TourLeg::all() {
    return legs();
}

TourLeg::TourLeg(const char* name, const char* scenario, void (*walk)(Tour&))
    : name(name), scenario(scenario), walk(walk) {
    // A test filter reads '-', ':', '*', '?' and '.' as its own, so a leg named with them would never be run.
    if (!std::ranges::all_of(std::string_view(name), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        })) {
        std::cerr << "A tour leg is named with letters, digits and underscores only, not \"" << name
                  << "\"\n";
        std::abort();
    }
    // The copy keeps only the pointers to the name and scenario, so both strings must live as long
    // as the program, as literals do.
    legs().push_back(*this);
    for (const std::string_view code : LangType::all) {
        for (const auto& [device, shape] : devices) {
            const std::string language(code);
            // Everything is captured by value, as the test runs long after this constructor has
            // returned. The names mean the parameters here, not the members, so the leg itself is
            // not held.
            const Action body = [=, device = device, shape = shape] {
                Tour tour({.scenario = scenario,
                           .device = Device::profile(shape, OperatingSystem::android, language)},
                          shotPrefixFor(language + "-" + device, name));
                walk(tour);
            };
            testing::RegisterTest("Tour", (name + ("_" + language) + "_" + device).c_str(), nullptr, nullptr,
                                  __FILE__, __LINE__, [body]() -> LegTest* { return new LegTest(body); });
        }
    }
}

} // namespace vantrel
