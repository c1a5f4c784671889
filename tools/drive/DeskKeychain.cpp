/*
 * Keeps one optional key in memory and holds answers back while locked. Connections reach the
 * shared Held through weak pointers, so they do not prolong its life. Reads and writes both pass
 * through ask, which replies at once or queues the reply until unlock runs the queue in the order
 * of asking.
 */
#include "drive/DeskKeychain.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace vantrel {

struct DeskKeychain::Held {
    std::optional<std::string> key;
    bool isLocked = false;
    /// Each is given what is held when it is answered.
    std::vector<std::function<void(Held&)>> unanswered;

    void ask(std::function<void(Held&)> reply) {
        if (isLocked)
            unanswered.push_back(std::move(reply));
        else
            reply(*this);
    }
};

namespace {

class Connection final : public Keychain {
public:
    explicit Connection(std::weak_ptr<DeskKeychain::Held> held) : held(std::move(held)) {}

    void read(OnRead done) override {
        // Once the DeskKeychain is gone this gives null, and done is not called.
        if (const auto store = held.lock())
            store->ask([done = std::move(done)](DeskKeychain::Held& at) {
                at.key ? done(Answer::found, *at.key) : done(Answer::absent, {});
            });
    }

    void write(const std::string& key, OnWrite done) override {
        if (const auto store = held.lock())
            store->ask([key, done = std::move(done)](DeskKeychain::Held& at) {
                // The key changes when the reply runs, so a read queued before this write still
                // finds the older key.
                at.key = key;
                done(true);
            });
    }

private:
    std::weak_ptr<DeskKeychain::Held> held;
};

} // namespace

DeskKeychain::DeskKeychain(bool isLocked) : held(std::make_shared<Held>()) {
    held->isLocked = isLocked;
}

DeskKeychain::~DeskKeychain() = default;

std::unique_ptr<Keychain> DeskKeychain::connect() const {
    return std::make_unique<Connection>(held);
}

void DeskKeychain::unlock() const {
    held->isLocked = false;
    // The queue is emptied before its replies run, so one that asks again cannot alter the list
    // being walked.
    for (const auto& reply : std::exchange(held->unanswered, {}))
        reply(*held);
}

void DeskKeychain::lock() const {
    held->isLocked = true;
}

} // namespace vantrel
