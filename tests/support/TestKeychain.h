#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Vault.h"

namespace vantrel {

/// A keychain that answers only when told to, as a locked one does once its password is typed.
/// Copies share what it holds and what it has yet to answer.
class TestKeychain final : public Keychain {
public:
    struct Held {
        std::optional<std::string> key;
        /// Given what is held when they are answered, so that none keeps it alive, and whether the
        /// keychain's user unlocked it.
        std::vector<std::function<void(Held&, bool isUnlocked)>> unanswered;
    };

    std::unique_ptr<Keychain> copy() const { return std::make_unique<TestKeychain>(*this); }
    /// Answers every question asked so far.
    void answer() const { answerAll(true); }
    /// Answers every question asked so far as a keychain whose user did not unlock it.
    void stayLocked() const { answerAll(false); }

    void read(OnRead done) override {
        held->unanswered.push_back([done](Held& store, bool isUnlocked) {
            if (!isUnlocked)
                return done(Answer::locked, {});
            store.key ? done(Answer::found, *store.key) : done(Answer::absent, {});
        });
    }
    void write(const std::string& key, OnWrite done) override {
        held->unanswered.push_back([key, done](Held& store, bool isUnlocked) {
            if (isUnlocked)
                store.key = key;
            done(isUnlocked);
        });
    }

private:
    void answerAll(bool isUnlocked) const {
        for (const auto& reply : std::exchange(held->unanswered, {}))
            reply(*held, isUnlocked);
    }

    std::shared_ptr<Held> held = std::make_shared<Held>();
};

} // namespace vantrel
