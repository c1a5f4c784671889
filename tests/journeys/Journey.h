#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "drive/Driver.h"
#include "model/Game.h"
#include "model/data/Lang.h"
#include "model/state/PlayerData.h"

namespace vantrel {

/// The pictures by which journeys find what many screens share.
namespace ui {
inline constexpr std::string_view closeButton = "res/ui/small_close.png";
inline constexpr std::string_view backButton = "res/ui/back_button.png";
inline constexpr std::string_view overviewButton = "res/ui/info_overview_icon.png";
inline constexpr std::string_view boostButton = "res/ui/boost_active.png";
inline constexpr std::string_view mailButton = "res/ui/mail_op_btn.png";
inline constexpr std::string_view chatStrip = "res/ui/chat_bar_bg.png";
inline constexpr std::string_view tutorialArrow = "res/ui/task_arrow.png";
} // namespace ui

/// A player at the real game, past its splash and logged in to a local server of their own. A step
/// that finds nothing to act on fails the test and tells what was on the screen. So does, at the end,
/// any picture, sound or text that was missing.
class Journey : public Driver {
public:
    explicit Journey(std::string scenario) : Journey(DriverOptions{.scenario = std::move(scenario)}) {}
    explicit Journey(DriverOptions options);
    ~Journey();

    const Lang& lang() { return game().lang; }
    PlayerData& playerData() { return game().playerData; }

    /// Taps a text or a picture, and lets what slides or fades come to rest.
    void press(std::string_view text);
    void pressImage(std::string_view path);
    /// Taps the first such label that is drawn after the topmost such name: a button in its row.
    void pressInRow(std::string_view name, std::string_view label);
    /// Taps a visible field, counted from 0 at the bottom of the stack, and types into it.
    void fill(std::size_t field, const std::string& text);
    /// Types a number on the open number pad and confirms it.
    void dial(std::int64_t number);
    /// On the base: pans the map until the building shows, and taps it.
    void openBuilding(int buildingId);
    /// The same for a slot, counted from 1, whatever stands on it.
    void openSlot(int posIndex);
    /// Goes to the own planet or moon of that name, without the planet list.
    void enterPlanet(std::string_view name);
    /// In the mailbox: taps a row, counted from 0.
    void openMail(int row);
    /// Restarts the game and waits out the splash.
    void relaunch();

    /// For `EXPECT_TRUE`, with the screen's texts in the failure's message.
    testing::AssertionResult shows(std::string_view text);
    testing::AssertionResult showsPart(std::string_view part);

private:
    std::string describeScreen();
};

} // namespace vantrel
