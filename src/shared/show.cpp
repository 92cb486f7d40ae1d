#include "shared/show.h"

namespace chaman {

void setShown(const Ref<Object>& object, bool shown) {
    if (Object* target = object.get()) {
        target->setShown(shown);
    }
}

void setShown(std::span<const Ref<Object>> group, bool shown) {
    for (const Ref<Object>& each : group) {
        setShown(each, shown);
    }
}

void showOnly(std::span<const Ref<Object>> group, int index) {
    // Hide first, so that one object listed twice ends up shown if either place is the chosen one.
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (static_cast<int>(i) != index) {
            setShown(group[i], false);
        }
    }
    if (index >= 0 && index < static_cast<int>(group.size())) {
        setShown(group[static_cast<std::size_t>(index)], true);
    }
}

} // namespace chaman
