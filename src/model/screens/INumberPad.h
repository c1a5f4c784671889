#pragma once

#include "platform/Keys.h"

namespace vantrel {

/// The number pad, which the keyboard's digits, Backspace and Enter work as its own keys do.
class INumberPad {
public:
    virtual ~INumberPad() = default;

    /// Does nothing while the pad is closed.
    virtual void pressKey(Key /*key*/) {}
};

} // namespace vantrel
