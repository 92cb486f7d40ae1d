#pragma once

#include "platform/graphics/renderer.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/show.h"

#include <span>

// Dressing objects in the worn item of a category. A value with no item changes nothing, so the look of the last
// value that had one stays.
namespace chaman {

/// The item's object alone is shown. Groups of the categories that wear nothing at 0 start at item 1. An empty
/// group, or an absent object, is left out.
void showWorn(std::span<const Ref<Object>> group, Category category, int value);

/// The object's renderer takes the item's material: `materials[value]`.
void setWornMaterial(const Ref<Object>& object, std::span<const MaterialPtr> materials, Category category, int value);

} // namespace chaman
