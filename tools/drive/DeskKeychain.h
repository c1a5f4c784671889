#pragma once

#include <memory>

#include "platform/Vault.h"

namespace vantrel {

/// Stands for a desktop's keychain. It keeps its key from one start of the game to the next, as
/// the desktop's does, and while it is locked it answers nothing until it is unlocked, as one that
/// waits for its user to type its password in a prompt of its own.
class DeskKeychain {
public:
    explicit DeskKeychain(bool isLocked);
    ~DeskKeychain();

    /// The keychain as one start of the game sees it. It may outlive this one, and then hears
    /// nothing more.
    std::unique_ptr<Keychain> connect() const;
    /// Answers what it was asked meanwhile, and from now on answers at once.
    void unlock() const;
    /// From now on answers nothing until unlocked.
    void lock() const;

    /// What it holds, and the questions that it has yet to answer.
    struct Held;

private:
    std::shared_ptr<Held> held;
};

} // namespace vantrel
