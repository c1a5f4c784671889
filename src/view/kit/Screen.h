#pragma once

#include "view/kit/Kit.h"

namespace vantrel {

/// The base of every screen: the services it draws from, and its place in the logout.
///
/// A screen opens a layer in `parent` and keeps the handle; it is shown exactly while that handle is
/// true. Its dialogs, fields and timers belong to that layer, so closing is one `remove`.
class Screen {
public:
    Screen(const Screen&) = delete;
    virtual ~Screen();

    /// The group it opens in; the kit's base layer unless set.
    void setParent(const Group& group) { parent = group; }

    /// Called at logout, after every layer has been removed. A screen that holds more than handles
    /// (a flag waiting for an answer, a `Timer`, a draft) forgets it here.
    virtual void reset() {}

protected:
    explicit Screen(Kit& kit);

    Kit& kit;
    Game& game;
    const Lang& lang;
    PlayerData& playerData;
    User& user;
    const SystemInfo& systemInfo;
    const StringUtil& stringUtil;
    Group parent;
};

} // namespace vantrel
