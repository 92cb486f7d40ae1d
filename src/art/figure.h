#pragma once

#include "art/face.h"
#include "art/figure_animator.h"
#include "art/kit.h"
#include "platform/graphics/renderer.h"

namespace chaman::art {

/// Big-headed for the one-against-one match, the preview and the champion's squad; athletic for the full-size modes.
enum class Build { bigHeaded, athletic };

/// Where the parts of a figure sit, in world units, about the middle of the figure, which stands 2.4 tall.
struct Proportions {
    float headRadius;
    float headY;
    float torsoRadius;
    float torsoHeight;
    float torsoY;
    float shoulderX;
    float shoulderY;
    float armLength;
    float limbRadius;
    float hipX;
    float hipY;
    float legLength;
    Vec3 bootSize;
};

const Proportions& proportionsOf(Build build);

struct FigureLook {
    Build build = Build::bigHeaded;
    Kit kit;
    FaceLook face;
    float facing = 1;        ///< +1 looks along +x, -1 along -x.
    float turnToCamera = 35; ///< Degrees of the three-quarter view towards a camera at -z.
};

/// One jointed figure of rounded parts. Its pieces are exposed so that the rules can turn the head and the shoe,
/// and later looks can swap the hair, the boots and the face.
struct Figure {
    Object& root; ///< The animated body: it carries the animator.
    FigureAnimator& animator;
    Object& head; ///< Tilted by its hinge; its renderer's texture is the face.
    Renderer& face;
    Object& hairSlot; ///< Holds a hair volume, for the styles that have one.
    Object& shoe;     ///< The kicking boot's pivot; its neutral turn is (0, 0, 180).
    Renderer& shirt;  ///< Its texture is the kit.
    Renderer& bootNear;
    Renderer& bootFar;
};

/// The meshes of one look. Figures that share them, and their materials, are drawn together: a squad of ten in one
/// kit and face costs the draw calls of one.
struct FigureMeshes {
    MeshPtr torso;
    MeshPtr arm;
    MeshPtr leg;
    MeshPtr boot;
    MeshPtr head;
    MeshPtr nose;
    MeshPtr hair;                 ///< Null for the styles painted on the head.
    Detail detail = Detail::full; ///< Also that of the face's picture.
};

FigureMeshes figureMeshes(const FigureLook& look, Detail detail = Detail::full);

/// Adds a figure under `parent`, standing on the parent's origin less 1.2.
Figure buildFigure(Object& parent, const FigureLook& look, Ref<Body> body = {});
/// The same from meshes made for the look.
Figure buildFigure(Object& parent, const FigureLook& look, const FigureMeshes& meshes, Ref<Body> body = {});

/// Changes the face on a built figure.
void showFace(Figure& figure, const FaceLook& look, FaceState state);

} // namespace chaman::art
