/*
 * Puts team materials on objects and text on labels. materialAt turns a position counted from 1
 * into a pointer, null when it is out of range or its slot is empty, and wear then leaves the
 * object as it was.
 */
#include "shared/wear.h"

#include "platform/graphics/renderer.h"
#include "platform/ui/graphics.h"

namespace chaman {

const MaterialPtr* materialAt(const Materials& materials, int position) {
    if (position < 1 || position > static_cast<int>(materials.size())) {
        return nullptr;
    }
    const MaterialPtr& material = materials[static_cast<std::size_t>(position - 1)];
    return material ? &material : nullptr;
}

void wear(const Ref<Object>& object, const MaterialPtr* material) {
    Object* target = object.get();
    if (!target || !material) {
        return;
    }
    // The picture is looked for first, so an object with both keeps its renderer's material.
    if (auto* image = target->find<ui::Image>()) {
        image->setMaterial(**material);
    } else if (auto* renderer = target->find<Renderer>()) {
        renderer->setMaterial(*material);
    }
}

void wear(std::span<const Ref<Object>> objects, std::size_t used, const MaterialPtr* material) {
    // A `used` larger than the group is cut to its size.
    for (std::size_t i = 0; i < std::min(used, objects.size()); ++i) {
        wear(objects[i], material);
    }
}

void setLabel(const Ref<Text>& label, std::string_view text) {
    if (Text* target = label.get()) {
        target->setText(text);
    }
}

} // namespace chaman
