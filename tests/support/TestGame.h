#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/Game.h"
#include "model/net/NetHandler.h"
#include "model/screens/INoticeView.h"
#include "model/screens/IToolsView.h"
#include "support/TestPlatform.h"

namespace vantrel {

/// Stands in for the notice, and keeps what it was asked to show.
struct RecordedNotices : INoticeView {
    std::vector<Notice> shown;
    /// Shown, and neither closed nor confirmed yet.
    bool isOpen = false;

    using INoticeView::show;
    void show(const Notice& notice) override {
        shown.push_back(notice);
        isOpen = true;
    }
    void close() override { isOpen = false; }
    bool shows(std::string_view text) const override { return isOpen && lastText() == text; }

    std::string lastText() const { return shown.empty() ? "" : shown.back().text; }
    /// Presses OK on the latest notice.
    void confirm() const { Action(shown.at(shown.size() - 1).callback)(); }
};

struct RecordedTools : IToolsView {
    bool isWaiting = false;
    std::vector<std::string> toasts;

    void showToastMsg(const std::string& text, ToastOptions) override { toasts.push_back(text); }
    void showWaitingCursor() override { isWaiting = true; }
    void hideWaitingCursor() override { isWaiting = false; }
};

/// A fresh game without screens, pointed at the built-in server of a scripted network.
struct TestGame : TestPlatform {
    explicit TestGame(Device device = Device::profile(DeviceShape::phone),
                      std::unique_ptr<Keychain> keychain = nullptr)
        : TestPlatform(std::move(device), std::move(keychain)) {
        game.screens.noticeView.attach(notices);
        game.screens.toolsView.attach(tools);
        game.netHandler.url = gameUrl;
    }

    RecordedNotices notices;
    RecordedTools tools;
    Game game{platform};
};

} // namespace vantrel
