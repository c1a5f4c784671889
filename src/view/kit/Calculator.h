#pragma once

#include <cstdint>
#include <functional>

#include "platform/Scene.h"

namespace vantrel {

class Kit;

using NumberCallback = std::function<void(std::int64_t)>;

/// The modal number pad.
class Calculator {
public:
    explicit Calculator(Kit& kit) : kit(kit) {}

    /// Only OK calls back, with a number from 0 to ten thousand million. Replaces an open pad.
    void show(NumberCallback callback);
    void close() { layer.remove(); }

private:
    void enter(std::int64_t number);

    Kit& kit;
    Group layer;
    Text value_text;
    std::int64_t input_num = 0;
};

} // namespace vantrel
