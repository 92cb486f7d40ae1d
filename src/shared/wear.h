#pragma once

#include "platform/graphics/material.h"
#include "shared/show.h"

#include <vector>

namespace chaman {

class Text;

/// One material a team, the team at position v at index v-1. A builder may leave out the teams that this visit
/// cannot show.
using Materials = std::vector<MaterialPtr>;

/// The material of the team at `position`; null where there is none.
const MaterialPtr* materialAt(const Materials& materials, int position);

/// Gives the object's renderer, or its picture where it has one, the material. Absent things are skipped.
void wear(const Ref<Object>& object, const MaterialPtr* material);
void wear(std::span<const Ref<Object>> objects, std::size_t used, const MaterialPtr* material);

void setLabel(const Ref<Text>& label, std::string_view text);

} // namespace chaman
