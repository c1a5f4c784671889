#pragma once

namespace vantrel {

class Json;

/// Replays a battle against the pirates.
class ISandBoxView {
public:
    virtual ~ISandBoxView() = default;

    virtual void showWarScene(const Json& /*answer*/) {}
    /// While a replay plays in its layer.
    virtual bool isShowing() const { return false; }
};

} // namespace vantrel
