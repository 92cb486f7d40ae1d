#pragma once

#include "economy/counter_keeper.h"

namespace chaman {

/// The coin wallet: the class-wide count of coins, "MoneyAmount" in the store.
class GameMoneyControlScript : public CounterKeeper {
public:
    using CounterKeeper::CounterKeeper;

    /// Hides the reward and the unavailable panels, then clicks.
    void ClosePanel();

protected:
    StoredCounter& counter() override;
};

/// The gem wallet: the class-wide count of gems, "GemAmount" in the store.
class GameControlScript : public CounterKeeper {
public:
    using CounterKeeper::CounterKeeper;

    void ClosePanel();

protected:
    StoredCounter& counter() override;
};

} // namespace chaman
