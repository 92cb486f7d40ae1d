#include "shared/stored_counter.h"

#include "platform/store/store.h"

#include <limits>

namespace chaman {

void StoredCounter::load(const Store& store) {
    value_ = store.getInt(key_);
}

void StoredCounter::save(Store& store) const {
    store.setInt(key_, value_);
}

void StoredCounter::add(int amount) {
    constexpr int most = std::numeric_limits<int>::max();
    if (amount <= 0) {
        return;
    }
    // A stored count below zero (a hand-edited save) still only climbs.
    value_ = value_ > most - amount ? most : value_ + amount;
}

} // namespace chaman
