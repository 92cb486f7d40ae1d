#pragma once

#include "league/statistics_table.h"
#include "platform/text/text.h"

namespace chaman {

/// The goals that a competition's goal counters hold, for and against: class-wide, so that an adder reaches the
/// count whether or not its recorder is in the scene.
struct GoalCounters {
    std::array<std::array<int, 2>, contestCount> counts{};

    int& of(Contest contest, bool scored) { return counts[static_cast<std::size_t>(contest)][scored ? 0 : 1]; }
};

/// Which count a goal counter keeps.
struct GoalCount {
    Contest contest;
    bool scored;
};

/// Keeps a competition's goals for or against, shows them, and stores them whenever a goal's marker (tagged
/// "Goalll") enters its trigger. Its adder must see the marker first.
class GoalRecorder : public Component {
public:
    struct Settings {
        GoalCount count;
        Ref<Text> label; ///< May be left out.
    };

    explicit GoalRecorder(Settings settings) : settings_(std::move(settings)) {}

    void onCreate() override;
    void onUpdate() override;
    void onTriggerEnter(Collider& other) override;

    /// Takes the stored count again.
    void Reload();

private:
    std::string_view key() const;

    Settings settings_;
};

/// Counts one more goal whenever a goal's marker enters its trigger, for its recorder to store.
class GoalAdder : public Component {
public:
    struct Settings {
        GoalCount count;
    };

    explicit GoalAdder(Settings settings) : settings_(settings) {}

    void onTriggerEnter(Collider& other) override;

private:
    Settings settings_;
};

} // namespace chaman
