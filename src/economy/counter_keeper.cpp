/*
 * Moves a counter, supplied by the derived class, between memory, store and label.
 */
#include "economy/counter_keeper.h"

#include "shared/click.h"

namespace chaman {

// Loading waits until here because a constructor could not reach the derived class's counter().
void CounterKeeper::onCreate() {
    Reload();
}

void CounterKeeper::onUpdate() {
    if (Text* label = settings_.label.get()) {
        label->setNumber(counter().value());
    }
}

void CounterKeeper::Reload() {
    counter().load(store());
}

void CounterKeeper::gotoShop() {
    counter().save(store());
    playClick(game());
}

} // namespace chaman
