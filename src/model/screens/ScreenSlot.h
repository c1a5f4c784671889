#pragma once

#include <memory>

namespace vantrel {

/// Where a screen is reached from outside its own folder. `Interface` gives each operation a body
/// that does nothing, and an instance of it stands in until the real screen is attached, so no
/// caller tests for null.
template <class Interface>
class ScreenSlot {
public:
    /// Instantiated only where every interface is known: in Screens.cpp.
    ScreenSlot() : standIn(std::make_shared<Interface>()), screen(standIn.get()) {}

    void attach(Interface& real) { screen = &real; }
    Interface* operator->() const { return screen; }
    Interface& operator*() const { return *screen; }

private:
    std::shared_ptr<Interface> standIn;
    Interface* screen;
};

} // namespace vantrel
