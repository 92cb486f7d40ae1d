/*
 * Forwards open and close requests to a slide panel, ignoring a reference that holds none.
 */
#include "shared/slide.h"

namespace chaman {

void openPanel(const Ref<ui::SlidePanel>& panel) {
    if (ui::SlidePanel* target = panel.get()) {
        target->open();
    }
}

void closePanel(const Ref<ui::SlidePanel>& panel) {
    if (ui::SlidePanel* target = panel.get()) {
        target->close();
    }
}

} // namespace chaman
