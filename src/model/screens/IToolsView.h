#pragma once

#include <string>
#include <vector>

#include "platform/Clock.h"

namespace vantrel {

struct DropItem;

struct ToastOptions {
    double y = 427;
    /// Until it starts to fade.
    Millis delay = 3000;
    double width = 371;
};

/// Toasts, and the waiting cursor that takes every touch while a request is out.
class IToolsView {
public:
    virtual ~IToolsView() = default;

    virtual void showToastMsg(const std::string& /*text*/, ToastOptions /*options*/ = {}) {}
    /// Stays as long as `delay` and its fade.
    virtual void showItemToast(const std::vector<DropItem>& /*items*/, Millis /*delay*/) {}
    /// The cursor is a flag, not a count: one hide undoes any number of shows.
    virtual void showWaitingCursor() {}
    virtual void hideWaitingCursor() {}
};

} // namespace vantrel
