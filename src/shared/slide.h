#pragma once

#include "platform/ui/slide_panel.h"

// Opening and closing a slide panel that a builder may have left out of this visit.
namespace chaman {

void openPanel(const Ref<ui::SlidePanel>& panel);
void closePanel(const Ref<ui::SlidePanel>& panel);

} // namespace chaman
