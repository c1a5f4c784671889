#pragma once

#include <cstdint>
#include <functional>

#include "model/screens/INumberPad.h"
#include "platform/Scene.h"

namespace vantrel {

class Kit;

using NumberCallback = std::function<void(std::int64_t)>;

/// The modal number pad. At a desk the keyboard's digits, Backspace and Enter work its keys.
class Calculator final : public INumberPad {
public:
    explicit Calculator(Kit& kit) : kit(kit) {}

    /// Only OK calls back, with a number from 0 to ten thousand million. Replaces an open pad.
    void show(NumberCallback callback);
    void close() { layer.remove(); }
    void pressKey(Key key) override;

private:
    void enter(std::int64_t number);
    void confirm();

    Kit& kit;
    Group layer;
    Text value_text;
    NumberCallback onOk;
    std::int64_t input_num = 0;
};

} // namespace vantrel
