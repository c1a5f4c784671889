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
        /// Given what is held when they are answered, so that none keeps it alive.
        std::vector<std::function<void(Held&)>> unanswered;
    };

    std::unique_ptr<Keychain> copy() const { return std::make_unique<TestKeychain>(*this); }
    /// Answers every question asked so far.
    void answer() const {
        for (const auto& reply : std::exchange(held->unanswered, {}))
            reply(*held);
    }

    void read(OnRead done) override {
        held->unanswered.push_back(
            [done](Held& store) { store.key ? done(Answer::found, *store.key) : done(Answer::absent, {}); });
    }
    void write(const std::string& key, OnWrite done) override {
        held->unanswered.push_back([key, done](Held& store) {
            store.key = key;
            done(true);
        });
    }

private:
    std::shared_ptr<Held> held = std::make_shared<Held>();
};

} // namespace vantrel
