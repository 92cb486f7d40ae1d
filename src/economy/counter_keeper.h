#pragma once

#include "platform/scene/component.h"
#include "platform/text/text.h"
#include "shared/stored_counter.h"

namespace chaman {

/// Shows one class-wide counter every frame, loads it when created and on Reload, and stores it on gotoShop.
/// Every instance of a class shows and saves the same counter.
class CounterKeeper : public Component {
public:
    struct Settings {
        Ref<Text> label;              ///< Optional.
        Ref<Object> rewardPanel;      ///< The wallet's ClosePanel hides these two.
        Ref<Object> unavailablePanel; ///<
    };

    CounterKeeper() = default;
    explicit CounterKeeper(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onCreate() override;
    void onUpdate() override;

    /// Takes the stored amount again, forgetting any addition not yet saved. Silent.
    void Reload();
    /// Stores the counter, then clicks.
    void gotoShop();

    int amount() { return counter().value(); }

protected:
    virtual StoredCounter& counter() = 0;

private:
    Settings settings_;
};

} // namespace chaman
