/*
 * Shows a category's worn item, by switching a group of objects or by changing one renderer's
 * material. A value that wearable refuses changes nothing; a group or material list that is too
 * short throws before anything is changed.
 */
#include "shared/worn.h"

#include <stdexcept>

namespace chaman {

namespace {

std::size_t at(auto index) {
    return static_cast<std::size_t>(index);
}

} // namespace

void showWorn(std::span<const Ref<Object>> group, Category category, int value) {
    // A builder may leave out what this visit cannot show, but not part of it.
    if (!wearable(category, value) || group.empty()) {
        return;
    }
    // For a row size of 5, value 3 shows index 2 of 5 entries when nothing is worn at 0, else
    // index 3 of 6.
    const int first = noneAtZero(category) ? 1 : 0;
    const int entries = rowOf(category).size() + 1 - first;
    if (group.size() < at(entries)) {
        throw std::out_of_range("a group of worn items is shorter than its category");
    }
    for (int i = 0; i < entries; ++i) {
        setShown(group[at(i)], i == value - first);
    }
}

void setWornMaterial(const Ref<Object>& object, std::span<const MaterialPtr> materials, Category category, int value) {
    if (!wearable(category, value) || !object) {
        return;
    }
    if (materials.size() <= at(value)) {
        throw std::out_of_range("a category has fewer materials than items");
    }
    object->get<Renderer>().setMaterial(materials[at(value)]);
}

} // namespace chaman
