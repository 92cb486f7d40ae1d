#pragma once

#include "platform/graphics/material.h"
#include "platform/scene/object.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

namespace ui {
class Plate;
}

/// One pickable shield of the team picker: it holds its team's name, and the rim that shows it picked.
class ShieldMenu : public Component {
public:
    std::string nameTeam;
    Ref<ui::Plate> rim;
};

/// One side's picker: it highlights the picked shield and stores the picked name under its key, as it is picked and
/// again at the play button.
class ChooseTeam : public Component {
public:
    static constexpr std::string_view homeKey = "Local";
    static constexpr std::string_view awayKey = "Visit";

    Material normalMaterial;
    Material selectMaterial;
    std::vector<Ref<ShieldMenu>> shields;
    std::string Selected;
    std::string localOrVisit;

    void pick(ShieldMenu& shield);
    /// Stores the pick and starts the match.
    void play();

    void onStart() override;
};

/// A shield in the match that shows the stored team of one side.
class SetShield : public Component {
public:
    using Shields = std::function<Picture(std::string_view team)>;

    std::string localOrVisiting;
    Shields shieldPictures;

    void onStart() override;
};

} // namespace chaman
