#pragma once

#include "platform/ui/button.h"
#include "platform/ui/graphics.h"
#include "platform/ui/slide_panel.h"

namespace chaman {

class Scene;

/// One of the three panels that slide in at the end. Buttons go into `buttons`, a row along the card's foot,
/// read from the right; the competitions add theirs there.
struct ResultPanel {
    ui::SlidePanel& panel;
    Object& body;
    Object& buttons;
    ui::Label& line; ///< Under the score: what the result means.
};

struct ResultPanels {
    ResultPanel playerWins;
    ResultPanel cpuWins;
    ResultPanel draw;
};

/// "Game", "GameFWJANAN" and "GameFWJA": the match, dressed for the competition that the store names.
void buildMatch(Scene& scene);

/// "StartMenu": the quick match's choice of face.
void buildStartMenu(Scene& scene);

} // namespace chaman
