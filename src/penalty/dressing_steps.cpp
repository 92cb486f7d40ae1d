/*
 * Applies single dressing choices to groups of scene references, checking each reference just
 * before use, so gaps in a group cost nothing. Only `require` can refuse, by throwing.
 */
#include "penalty/dressing_steps.h"

#include "platform/graphics/renderer.h"
#include "platform/text/text.h"
#include "platform/ui/graphics.h"
#include "shared/teams.h"

#include <fmt/format.h>

#include <stdexcept>

namespace chaman::dressing {

void require(std::size_t size, std::size_t needed, std::string_view what) {
    if (size < needed) {
        // A longer list passes; 3 entries where 4 are needed throw.
        throw std::invalid_argument(fmt::format("the dressing's {} holds {}, not the {} it needs", what, size, needed));
    }
}

void showOnly(const Group& group, std::size_t chosen) {
    for (std::size_t i = 0; i < group.size(); ++i) {
        if (Object* object = group[i].get()) {
            // `chosen` counts from 0, and gaps keep their index. A value past the end hides the
            // whole group.
            object->setShown(i == chosen);
        }
    }
}

void showAll(const Group& group, bool shown) {
    for (const Ref<Object>& each : group) {
        if (Object* object = each.get()) {
            object->setShown(shown);
        }
    }
}

void wear(const std::vector<Ref<Renderer>>& parts, const MaterialPtr& material) {
    if (!material) {
        return;
    }
    for (const Ref<Renderer>& part : parts) {
        if (Renderer* renderer = part.get()) {
            renderer->setMaterial(material);
        }
    }
}

void flag(const Ref<ui::Image>& image, const MaterialPtr& material) {
    // Without a material the image keeps the flag it had.
    if (image && material) {
        image->setMaterial(*material);
    }
}

void label(const Ref<Text>& text, const TeamList& list, int position) {
    // A position with no team gives null, and the text then stays as it was.
    const Team* team = list.at(position);
    if (text && team) {
        text->setText(team->label);
    }
}

} // namespace chaman::dressing
