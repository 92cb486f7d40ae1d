#pragma once

#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"

#include <span>

namespace chaman::art {

/// Where a row of fans stands: its floor, how deep the fans stand and its length along x.
struct CrowdRow {
    float y = 0;
    float z = 0;
    float halfWidth = 0;
};

struct CrowdLook {
    std::span<const Color> home; ///< Shirts left of the middle; none leaves that side empty.
    std::span<const Color> away; ///< Shirts right of it; the same.
    Color seats;                 ///< Behind the fans of the far rows.
    unsigned seed = 7;
};

/// One fan standing on y = 0 as two flat cards, facing -z: a shirt with its arms, which takes the instance's colour,
/// and a head in front of it. Draw it with fanMaterial(); shapes added after plainPatch() are drawn in plain colours.
MeshBuilder fanCards(bool bothArmsUp, bool darkerSkin);
MaterialPtr fanMaterial();
/// Wraps the shapes that follow in a solid white part of the fans' picture, so that they show their own colour.
MeshBuilder& plainPatch(MeshBuilder& mesh);

/// Fills the near rows with fans who hop where they stand. Each fan is two flat cards, a shirt with its arms in the
/// fan's colours and a head in front of it, so that hundreds of them cost a few thousand triangles.
Object& buildCrowd(Object& parent, std::span<const CrowdRow> rows, const CrowdLook& look);

/// The far rows as painted strips of seats and fans, in stretches that bob out of step. They are solid, so the stand
/// behind them needs no riser, and each pixel of them is drawn once.
Object& buildFarCrowd(Object& parent, std::span<const CrowdRow> rows, float rise, const CrowdLook& look);

/// The rival fans' great flag between two poles, facing -z: a nation's
/// `flag` as it is, or else a cloth in `main` with a band of `band` across it and the club's `crest` in the middle.
void buildFansFlag(Object& flag, Color main, Color band, const Picture& nationFlag, const Picture& crest);

} // namespace chaman::art
