#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <list>
#include <string_view>
#include <unordered_map>

#include "platform/Geometry.h"

namespace vantrel::detail {

/// Names a cached thing by a 64-bit digest of all it was made from.
class CacheKey {
public:
    template <class... Parts>
    explicit CacheKey(const Parts&... parts) {
        (add(parts), ...);
    }

    std::uint64_t value() const { return state; }

private:
    void add(std::uint64_t bits) {
        state = (state ^ bits) * 0x9E3779B97F4A7C15;
        state = (state ^ (state >> 32)) * 0xD6E8FEB86659FD93;
        state ^= state >> 32;
    }
    void add(int number) { add(static_cast<std::uint64_t>(number)); }
    void add(double number) { add(std::bit_cast<std::uint64_t>(number)); }
    void add(std::string_view text) { add(std::uint64_t{std::hash<std::string_view>()(text)}); }
    void add(Color color) { add(std::uint64_t{std::bit_cast<std::uint32_t>(color)}); }
    void add(const Rect& r) { add(CacheKey(r.x, r.y, r.width, r.height)); }
    void add(CacheKey key) { add(key.state); }

    std::uint64_t state = 1;
};

/// Keeps values up to a total cost, and drops those that have gone unused the longest.
template <class Value>
class LruCache {
public:
    explicit LruCache(std::size_t budget) : budget(budget) {}

    /// Valid until the next change to the cache.
    const Value* find(CacheKey key) {
        const auto found = index.find(key.value());
        if (found == index.end())
            return nullptr;
        entries.splice(entries.begin(), entries, found->second);
        found->second->lastUse = sweeps;
        return &found->second->value;
    }

    /// For a key that is not there. The newest value stays even if it alone is over the budget.
    const Value& insert(CacheKey key, Value value, std::size_t cost) {
        cost += costOfAnEntry;
        while (!entries.empty() && total + cost > budget)
            dropOldest();
        entries.push_front({key.value(), std::move(value), cost, sweeps});
        index[key.value()] = entries.begin();
        total += cost;
        return entries.front().value;
    }

    /// Drops what has not been used during the last `age` calls.
    void sweep(std::uint64_t age) {
        ++sweeps;
        while (!entries.empty() && entries.back().lastUse + age < sweeps)
            dropOldest();
    }

    std::size_t cost() const { return total; }

private:
    struct Entry {
        std::uint64_t key;
        Value value;
        std::size_t cost;
        std::uint64_t lastUse;
    };
    static constexpr std::size_t costOfAnEntry = 256;

    void dropOldest() {
        total -= entries.back().cost;
        index.erase(entries.back().key);
        entries.pop_back();
    }

    std::size_t budget;
    std::size_t total = 0;
    std::uint64_t sweeps = 0;
    std::list<Entry> entries;
    std::unordered_map<std::uint64_t, typename std::list<Entry>::iterator> index;
};

} // namespace vantrel::detail
