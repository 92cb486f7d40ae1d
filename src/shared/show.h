#pragma once

#include "platform/scene/object.h"

#include <span>
#include <vector>

// Switching groups of objects. An absent member is skipped: a builder may leave out what this visit cannot show.
namespace chaman {

using Objects = std::vector<Ref<Object>>;

void setShown(const Ref<Object>& object, bool shown);
void setShown(std::span<const Ref<Object>> group, bool shown);

/// Shows the member at `index` and hides the others; all of them, if there is no such member.
void showOnly(std::span<const Ref<Object>> group, int index);

} // namespace chaman
