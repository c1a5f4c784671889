#pragma once

namespace vantrel {

/// What has just succeeded, for the toast.
enum class SettingResultCode {
    NONE,
    REGISTER_SUCCESS,
    CONNECT_FB_SUCCESS,
    DISCONNECT_FB_SUCCESS,
    RENAME_SUCCESS
};

/// The settings screen, which also owns the one teardown of a session.
class ISettingView {
public:
    virtual ~ISettingView() = default;

    virtual void show(SettingResultCode /*result*/ = SettingResultCode::NONE) {}
    /// The outcome of a change of language: logs in again, or tells of the failure.
    virtual void refreshLangStatus(bool /*ok*/) {}
    /// Logs out, clears the game state, resets every screen and shows the start screen.
    virtual void logoutButtonCallback() {}
};

} // namespace vantrel
