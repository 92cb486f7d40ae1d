#pragma once

#include "platform/scene/component.h"
#include "shared/links.h"

namespace chaman {

/// The rating link of the game's older package.
class Coment : public Component {
public:
    struct Settings {
        LinkSettings links;
    };

    Coment() = default;
    explicit Coment(Settings settings) : settings_(std::move(settings)) {}

    /// A builder may fill these in before the scene starts.
    Settings& settings() { return settings_; }

    /// Silent.
    void PrimaryStoreComment();

private:
    Settings settings_;
};

/// Loads the scenes at build positions 1 and 0.
class main : public Component {
public:
    void LoadLevel();
    void BackMenu();
};

/// Keeps the screen awake while its scene runs, and after.
class nosleep : public Component {
public:
    void onCreate() override;
};

} // namespace chaman
