#pragma once

namespace vantrel {

/// The replay of a battle.
class IWarScene {
public:
    virtual ~IWarScene() = default;

    virtual bool isShowing() const { return false; }
    virtual void destroy() {}
};

} // namespace vantrel
