#pragma once

#include "art/figure.h"
#include "platform/graphics/material.h"

#include <array>

namespace chaman {

/// The shared athletic figure as the trainer wears it: all its cloth takes one kit picture, so that a dressing table
/// can swap a whole outfit by setting one material on six pieces, and its looks share three materials that the back
/// view makes see-through.
struct TrainerFigure {
    art::Figure figure;
    Object& spine;
    Object& armLeft; ///< The keeper's left, which is +x in the world for a figure that faces -z.
    Object& armRight;
    Object& legLeft;
    Object& legRight;
    std::array<Ref<Renderer>, 6> kitParts; ///< Shirt, sleeves, both legs of the shorts and the collar.
    MaterialPtr cloth;                     ///< The kit picture on the six pieces.
    MaterialPtr body;                      ///< Skin, socks and boots, in their mesh colours.
    MaterialPtr face;
    float scale; ///< Of the figure's units in metres.
    art::FaceLook faceLook;
};

/// A whole outfit for a built figure: the kit picture of its cloth and its arms and legs, whose bands, socks and
/// boots are in the kit's colours.
struct FigureOutfit {
    Picture picture;
    MeshPtr arm, leg;
};

FigureOutfit outfitOf(const TrainerFigure& figure, const art::Kit& kit);

/// Dresses the figure in the outfit from head to foot.
void wear(const TrainerFigure& figure, const FigureOutfit& outfit);

/// Stands a figure `height` metres tall on the origin of `parent`, facing -z, towards the shooter.
TrainerFigure buildTrainerFigure(Object& parent, const art::Kit& kit, const art::FaceLook& face, float height);

/// The kit picture as the six pieces wear it.
MaterialPtr kitMaterial(const art::Kit& kit);

/// The hands together in front of the body, as a wall stands.
void standInWall(TrainerFigure& figure);

} // namespace chaman
