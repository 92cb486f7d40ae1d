#pragma once

#include "economy/counter_keeper.h"
#include "platform/ui/graphics.h"
#include "shared/store_display.h"

#include <array>

namespace chaman {

/// Level-up points, earned in memory by AddLevUp; "LevupAmount".
class GameLevUpControlScript : public CounterKeeper {
public:
    using CounterKeeper::CounterKeeper;

protected:
    StoredCounter& counter() override;
};

/// The second level counter, earned by AddLevUpUpdate and never spent; "LevupUpdateAmount".
class GameLevUpUpdateControlScript : public CounterKeeper {
public:
    using CounterKeeper::CounterKeeper;

protected:
    StoredCounter& counter() override;
};

/// Offers the level-up while ten points are stored, and spends them.
class LevUpControlScript : public StoreDisplay {
public:
    static constexpr int pointsPerLevel = 10;

    struct Settings {
        Ref<Text> label;
        Ref<Object> panel;
    };

    LevUpControlScript() = default;
    explicit LevUpControlScript(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Spends ten stored points, then clicks. Only the panel, shown from ten points on, guards it.
    void LevUpButten();

protected:
    void refresh() override;

private:
    Settings settings_;
};

/// Locks the showcase while the second level counter is below five.
class LevUpUpdateControlScript : public StoreDisplay {
public:
    static constexpr int updatesToOpen = 5;

    struct Settings {
        Ref<Text> label;
        Ref<Object> lockPanel;
    };

    LevUpUpdateControlScript() = default;
    explicit LevUpUpdateControlScript(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

protected:
    void refresh() override;

private:
    Settings settings_;
};

/// A bar of ten milestones, driven by "LevBar": 1 to 10 milestones used up, 11 a fresh bar.
class LevUpBar : public StoreDisplay {
public:
    static constexpr int milestones = 10;
    static constexpr int freshBar = 11;

    struct Settings {
        Ref<ui::Image> bar;
        std::array<Ref<Object>, milestones> buttons;
        Ref<Object> buttonPanel;
    };

    LevUpBar() = default;
    explicit LevUpBar(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// LevUpBars1 .. LevUpBars11. Silent.
    void LevUpBars(int value);
    void CloseButtonPanel();

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
