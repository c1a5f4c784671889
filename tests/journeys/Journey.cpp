/*
 * Turns the steps of a test into taps, drags and waits on the running game. A step looks at what
 * is drawn at that moment, finds its target by text, picture or position, and taps it. Such a look
 * is a snapshot, so after anything that moves the screen a new one is needed. A failed step
 * records the failure and returns, and the test goes on with its next line.
 */
#include "journeys/Journey.h"

#include <algorithm>

#include "model/data/Buildings.h"
#include "model/net/User.h"
#include "util/SystemInfo.h"

namespace vantrel {
namespace {

// The splash ends at 3000 ms; the extra 100 ms leave room for what follows it.
constexpr Millis splashTime = 3100;
constexpr Millis restTime = 450;
constexpr Point slotOrigin{368, 272};
constexpr double tileSide = 512;
/// Where the base is clear of the heads-up display.
constexpr Rect openGround{150, 130, 500, 220};

} // namespace

Journey::Journey(DriverOptions options) : Driver(std::move(options)) {
    wait(splashTime);
}

Journey::~Journey() {
    // Being in the destructor, this also fails a test whose own checks all passed.
    EXPECT_EQ(missing(), std::vector<std::string>());
}

void Journey::press(std::string_view text) {
    EXPECT_TRUE(tapText(text)) << "no \"" << text << "\" among " << describeScreen();
    wait(restTime);
}

void Journey::pressImage(std::string_view path) {
    EXPECT_TRUE(tapImage(path)) << "no " << path << " beside " << describeScreen();
    wait(restTime);
}

void Journey::pressInRow(std::string_view name, std::string_view label) {
    const std::vector<SeenObject> seen = look().texts;
    // Searches from the back, since what is drawn last lies on top. base() is the element after
    // the match, so for A, Use, A, Use the last Use is found. Without a match it is the beginning,
    // still a valid start for the second search, and the assertion then ends the step without a
    // tap.
    const auto row = std::ranges::find(seen.rbegin(), seen.rend(), name, &SeenObject::content);
    const auto button = std::ranges::find(row.base(), seen.end(), label, &SeenObject::content);
    ASSERT_TRUE(row != seen.rend() && button != seen.end())
        << "no \"" << label << "\" after \"" << name << "\" among " << describeScreen();
    tap(button->shown.centre());
    wait(restTime);
}

void Journey::fill(std::size_t field, const std::string& text) {
    const std::vector<SeenObject> fields = look().fields;
    ASSERT_LT(field, fields.size()) << describeScreen();
    tap(fields[field].bounds.centre());
    EXPECT_TRUE(type(text));
}

void Journey::dial(std::int64_t number) {
    // A single char has no terminator, so each digit is passed as a view of length 1: 120 taps 1,
    // 2 and 0.
    for (const char digit : std::to_string(number))
        EXPECT_TRUE(tapText({&digit, 1})) << describeScreen();
    press(lang().word_ok);
}

void Journey::openBuilding(int buildingId) {
    const BuildingRecord* building = playerData().getBuildInfo(buildingId);
    // Slots count from 1, so an index of 0 means the building stands on none.
    ASSERT_TRUE(building && building->pos_index > 0) << "building " << buildingId << " is not placed";
    openSlot(building->pos_index);
}

void Journey::openSlot(int posIndex) {
    const bool onMoon = playerData().planetInfo.planet_type == UnitID::MOON_TYPE;
    const BuildingRecord* gate = playerData().getBuildInfo(UnitID::WARP_GATE);
    Point slot =
        onMoon ? Buildings::buildingsPosOnMoon.at(posIndex - 1) : Buildings::buildingsPos.at(posIndex - 1);
    if (onMoon && gate && gate->pos_index == posIndex)
        slot.y -= 300;

    // The second tile is in view wherever the map is, and tells its place and zoom.
    const auto onScreen = [&] {
        for (const SeenObject& image : look().images)
            if (image.content.ends_with("map_2.jpg"))
                return image.bounds.origin() +
                       (slot + slotOrigin - Point{tileSide, 0}) * (image.bounds.width / tileSide);
        ADD_FAILURE() << "the base is not shown";
        return contentCentre;
    };
    if (const Point at = onScreen(); !openGround.contains(at)) {
        // Well off both axes, or the drag would count as a tap.
        const auto atLeast = [](double distance) { return std::abs(distance) < 20 ? 20 : distance; };
        // A distance under 20 either way becomes +20: for -5 the slot ends 25 off the centre.
        drag(contentCentre,
             contentCentre + Point{atLeast(contentCentre.x - at.x), atLeast(contentCentre.y - at.y)});
    }
    // Worked out anew, because a drag has moved the map.
    tap(onScreen());
    wait(restTime);
}

void Journey::enterPlanet(std::string_view name) {
    const auto planet = std::ranges::find(playerData().my_planets, name, &OwnPlanet::name);
    ASSERT_NE(planet, playerData().my_planets.end()) << "no planet " << name;
    game().user.enterPlanet(planet->id);
    wait(restTime);
}

void Journey::openMail(int row) {
    // Rows are 54 apart: row 2 is tapped at 141 + 108 = 249 plus the offset. No rest follows, so
    // the caller waits for what opens.
    tap({400, 141 + 54 * row + game().systemInfo.offsetY});
}

void Journey::relaunch() {
    restart();
    wait(splashTime);
}

testing::AssertionResult Journey::shows(std::string_view text) {
    return testing::AssertionResult(sees(text)) << "\"" << text << "\" and " << describeScreen();
}

testing::AssertionResult Journey::showsPart(std::string_view part) {
    const bool found = std::ranges::any_of(
        texts(), [part](const std::string& text) { return text.find(part) != text.npos; });
    return testing::AssertionResult(found) << "\"" << part << "\" and " << describeScreen();
}

std::string Journey::describeScreen() {
    std::string all = "the texts";
    for (const std::string& text : texts())
        all += " [" + text + "]";
    return all;
}

} // namespace vantrel
