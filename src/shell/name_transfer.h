#pragma once

#include "platform/text/text.h"
#include "platform/ui/input_field.h"
#include "shared/store_display.h"

namespace chaman {

/// The player's name: typed once on the first run, kept as "user_name" and shown wherever the label is.
class NameTransfer : public StoreDisplay {
public:
    struct Settings {
        Ref<Text> nameLabel;
        Ref<ui::InputField> field;
        Ref<Object> panel; ///< Stays hidden for good once closed.
    };

    NameTransfer() = default;
    explicit NameTransfer(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Stores what the field holds and asks for the save file to be written at once.
    void Create();
    void CreatePanelClose();

protected:
    void refresh() override;

private:
    Settings settings_;
};

/// Puts the start in the welcome reward's place once the reward is taken.
class OnceAddRewardBlock : public StoreDisplay {
public:
    struct Settings {
        Ref<Object> rewardBlock;
        Ref<Object> start;
    };

    OnceAddRewardBlock() = default;
    explicit OnceAddRewardBlock(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

protected:
    void refresh() override;

private:
    Settings settings_;
};

/// The sound switch, "sound": 1 mutes the whole game, 2 lets it sound. Never switched, it changes nothing.
class Sound : public StoreDisplay {
public:
    struct Settings {
        Ref<Object> onIcon;  ///< Shown while the sound is on.
        Ref<Object> offIcon; ///< Shown while it is muted.
    };

    Sound() = default;
    explicit Sound(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    void onCreate() override { sounds_ = true; }

    /// Mutes, whatever its name says. Silent, as are the other two.
    void soundon();
    void soundoff();
    void sound();

protected:
    void refresh() override;

private:
    Settings settings_;
    bool sounds_ = false;
};

} // namespace chaman
