/*
 * Copies each key's stored integer into its text label, skipping labels whose reference is empty.
 */
#include "scenes/menu/key_labels.h"

#include "platform/store/store.h"

namespace chaman::menu {

void KeyLabels::refresh() {
    for (const Shown& each : shown_) {
        if (Text* label = each.label.get()) {
            label->setNumber(store().getInt(each.key));
        }
    }
}

} // namespace chaman::menu
