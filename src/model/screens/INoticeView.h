#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "model/screens/Notice.h"

namespace vantrel {

/// The modal dialog. There is one at a time: a new notice replaces the open one, whose callback is
/// then never called.
class INoticeView {
public:
    virtual ~INoticeView() = default;

    virtual void show(const Notice& /*notice*/) {}
    void show(std::string title, std::string text, NoticeStyle style = NoticeStyle::STYLE_YES,
              std::function<void()> callback = {}) {
        show(Notice{std::move(title), std::move(text), style, std::move(callback)});
    }
    /// Without calling the callback.
    virtual void close() {}
    virtual bool isShowing() const { return false; }
    /// True while the open notice says this.
    virtual bool shows(std::string_view /*text*/) const { return false; }
};

} // namespace vantrel
