#pragma once

#include <string>

namespace vantrel {

/// The screen before a login: saved accounts and the choice of server.
class IStartView {
public:
    virtual ~IStartView() = default;

    /// True from the start of a login on the New game page until its answer.
    bool newUserStartGame = false;

    virtual void show() {}
    virtual void destroy() {}
    /// A fetch of the server list has ended, however it went.
    virtual void displayServerList() {}
    /// The login was answered: the add-account fields go, since they would draw over what follows.
    virtual void clearNativeField() {}
    /// The outcome of `User::checkUser`: the account's user name, or else the server's message.
    virtual void handleAddAccountResponse(bool /*ok*/, const std::string& /*textOrName*/) {}
    virtual void reloadLang() {}
};

} // namespace vantrel
