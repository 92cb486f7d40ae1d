#pragma once

#include "platform/graphics/material.h"
#include "platform/scene/object.h"

#include <span>
#include <string_view>
#include <vector>

namespace chaman {

class Renderer;
class Store;
class Text;
struct TeamList;
namespace ui {
class Image;
}

/// The steps of the trainer's dressing tables, which switch scene objects, kits, flags and labels by the teams
/// and cheers that the menu stored. A missing object or label is skipped, so a scene without one still plays.
namespace dressing {

using Group = std::vector<Ref<Object>>;
using Materials = std::vector<MaterialPtr>;

/// Refuses, when the scene is built, a list that is shorter than the table needs.
void require(std::size_t size, std::size_t needed, std::string_view what);

/// Shows element `chosen` of the group and hides the others.
void showOnly(const Group& group, std::size_t chosen);
/// Shows or hides the whole group.
void showAll(const Group& group, bool shown);
/// Every part wears the material; an absent one leaves the part as it is.
void wear(const std::vector<Ref<Renderer>>& parts, const MaterialPtr& material);
void flag(const Ref<ui::Image>& image, const MaterialPtr& material);
/// Team `position` of the list, counted from 1.
void label(const Ref<Text>& text, const TeamList& list, int position);

} // namespace dressing
} // namespace chaman
