#include "shared/stored_counter.h"

#include "platform/store/store.h"

#include <algorithm>
#include <limits>

namespace chaman {

void StoredCounter::load(const Store& store) {
    value_ = store.getInt(key_);
}

void StoredCounter::save(Store& store) const {
    store.setInt(key_, value_);
}

void StoredCounter::add(int amount) {
    if (amount <= 0) {
        return;
    }
    // A stored count below zero (a hand-edited save) still only climbs; one already beyond its most stays.
    value_ = value_ > most_ - amount ? std::max(value_, most_) : value_ + amount;
}

} // namespace chaman
