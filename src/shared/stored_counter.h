#pragma once

#include <limits>
#include <string>
#include <string_view>

namespace chaman {

class Store;

/// A count that a scene holds in memory while it runs: coins, gems, level points, item cards, results.
/// It is loaded from its key and written back only when a save button asks, so an addition that is not saved before
/// the next load is gone. Additions stop at the counter's most, the largest 32-bit value unless it says less, and
/// never make it negative.
class StoredCounter {
public:
    explicit StoredCounter(std::string_view key, int most = std::numeric_limits<int>::max()) : key_(key), most_(most) {}

    const std::string& key() const { return key_; }
    int value() const { return value_; }

    void load(const Store& store);
    void save(Store& store) const;
    /// A negative amount is ignored: grants only give.
    void add(int amount);

private:
    std::string key_;
    int most_;
    int value_ = 0;
};

} // namespace chaman
