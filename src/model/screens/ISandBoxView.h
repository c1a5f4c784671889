#pragma once

namespace vantrel {

class Json;

/// Replays a battle against the pirates.
class ISandBoxView {
public:
    virtual ~ISandBoxView() = default;

    virtual void showWarScene(const Json& /*answer*/) {}
};

} // namespace vantrel
