#pragma once

#include <vector>

#include "model/screens/IAutoFitKeyboard.h"
#include "model/screens/IAutoHideInputArea.h"
#include "platform/NativeViews.h"

namespace vantrel {

class DevUtil;
class Game;

/// Lifts the base layer, and the fields in it, while the on-screen keyboard would cover one.
/// `Kit::textField` makes fields that use it by themselves.
class AutoFitKeyboard final : public IAutoFitKeyboard {
public:
    AutoFitKeyboard(Game& game, Group baseLayer) : game(game), baseLayer(std::move(baseLayer)) {}

    /// A negative offset lifts. Nothing happens on a small Android phone, or while a lift is in effect.
    /// Without an on-screen keyboard the lift is by 0, so that the back key still ends the input first.
    void beginInput(const TextField& field, double offsetY);
    bool endInput() override;
    /// True where typing brings up a keyboard on the screen; in a desktop window it covers nothing,
    /// and nothing need make way for it.
    bool rises() const;
    /// Undoes the lift and leaves the focus alone, which may be on its way to the next field.
    bool dropScreen();

private:
    Game& game;
    Group baseLayer;
    /// Runs while a lift is in effect.
    Timer watch;
    /// Covers the band that a lift lays bare, which shows wherever the keyboard is lower.
    Shape cover;
};

/// Native views draw above everything, so the marked ones are hidden while a notice lies over them.
/// A screen that wants one hidden for longer hides its group.
class AutoHideInputArea final : public IAutoHideInputArea {
public:
    explicit AutoHideInputArea(const DevUtil& devUtil) : devUtil(devUtil) {}

    void mark(const Node& area);
    void hide() override;
    /// Shows every marked view, also those that their screen hid while a request was out.
    void show() override;
    void removeAllMark();

private:
    void setHiding(bool hiding);

    const DevUtil& devUtil;
    std::vector<Node> inputAreas;
    bool isHiding = false;
};

} // namespace vantrel
