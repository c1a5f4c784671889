#pragma once

namespace vantrel {

class Group;
struct WarSceneData;

/// The replay of a battle.
class IWarScene {
public:
    virtual ~IWarScene() = default;

    /// Opens over all else in `parent`, and goes with it.
    virtual void start(const Group& /*parent*/, const WarSceneData& /*data*/) {}
    virtual bool isShowing() const { return false; }
    virtual void destroy() {}
};

} // namespace vantrel
