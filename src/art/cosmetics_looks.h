#pragma once

#include "platform/graphics/renderer.h"

// The worn items in three dimensions, keyed by the catalogue's numbers, for the preview, the figure and the match.
// Hair, beard and moustache numbers start at 1, since 0 wears none; the others start at their free default, 0.
// Meshes sit about a head of radius `r` centred at the origin, whose face looks along -z.
namespace chaman::art::cosmetic {

Material ballMaterial(int item);
Material bootMaterial(int item);
Material grassMaterial(int item);
/// `second` for the sides and roof of a goal, which take the second of the item's two looks.
Material netMaterial(int item, bool second);

MeshPtr hairMesh(int item, float r);
MeshPtr beardMesh(int item, float r);
MeshPtr moustacheMesh(int item, float r);

} // namespace chaman::art::cosmetic

namespace chaman::art::cosmetic {

/// What a head item adds to a figure's own head, whose face stays: ears, a sweatband, a laurel. None for 0.
MeshPtr headExtrasMesh(int item, float r);

/// A ground of the stadium items over the one stadium: its stands repainted and what it builds on and above them,
/// lit by the scene, and its lamps, windows and sky, which shine by themselves. None for the free default, whose
/// floodlights the stadium has.
struct GroundMeshes {
    MeshPtr shell;
    MeshPtr lights;
};
GroundMeshes groundMeshes(int item);
/// Builds ground `item` into `ground` over `stadium`, built by buildStadium. The free default takes over the stadium's
/// own floodlights, which every other ground puts out for lights of its own, so that hiding it puts them out too.
void dressGround(Object& ground, int item, Object& stadium);

/// What a field position puts on the user's figure, positions counting from 1: a badge with the position's shirt
/// number on the sleeve, in the arm's frame, and a piece round the ankle of each boot, in the boot's own frame (its toe
/// along +z, the ankle towards +y). Neither covers the shirt's front or the boot that was bought.
///
/// The big-headed figure's sleeve, which hangs from the shoulder as a rounded tube over the top 0.4 of the arm.
struct Sleeve {
    float radius;
    float hem;
};
Sleeve bigHeadedSleeve();
/// The position's badge on that sleeve: a flat square as tall as the sleeve, standing on the outside of the right
/// arm, the one nearer the camera, and turned to the front, so that its number reads whole in the match's view.
MeshPtr positionSleeveMesh();
Material positionPatchMaterial(int position);
/// The position's number alone, for the club's badge to carry.
Material positionNumberMaterial(int position);
/// The shirt number of a field position, 1 to 10, which its badge carries.
int positionShirtNumber(int position);
MeshPtr positionBootMesh(int position);
/// The worn club marks the position's pieces without sitting on the shirt's front, where the crest of the team being
/// played belongs: its crest a little larger than the position's badge and in front of it, with the position's number
/// on the crest, and a stripe in its colours along each side of the boot.
MeshPtr clubSleeveBadgeMesh();
MeshPtr clubSleeveNumberMesh();
MeshPtr clubBootMesh(Color main, Color second);

/// Rain, snow or a storm's rain over the pitch, one instance a drop; none for 0. Falling makes it fall.
void addWeather(Object& parent, int item);

/// Moves its renderer's instances down, and up again from the top once they reach the turf.
class Falling : public Component {
public:
    Falling(float speed, float drift) : speed_(speed), drift_(drift) {}
    void onUpdate() override;

private:
    float speed_;
    float drift_;
};

/// A storm's lightning: now and then the whole ground flashes white, twice.
class Lightning : public Component {
public:
    void onUpdate() override;
    void onRunningChanged() override;

    /// Frames from one strike to the next, and those of its two flashes.
    static constexpr int everyFrames = 260;
    static constexpr int firstFlash = 5;
    static constexpr int gap = 4;
    static constexpr int secondFlash = 7;
    /// The thunder follows its flash, as from a strike a few hundred metres away.
    static constexpr int thunderFrame = 30;

private:
    void light(bool lit);

    int frame_ = 0;
    bool lit_ = false;
};

/// Dims the scene's light while it runs, as a cloudy sky would, and gives it back once it stops.
class Overcast : public Component {
public:
    explicit Overcast(float light) : light_(light) {}
    void onRunningChanged() override;

private:
    float light_;
    bool dimmed_ = false;
};

} // namespace chaman::art::cosmetic

#include "art/face.h"
#include "shared/show.h"

#include <optional>
#include <span>
#include <vector>

namespace chaman::art::cosmetic {

/// Gives a figure's face and hands the skin of a head item while it runs, and their own skin back once it stops.
/// The face keeps that skin when it winces and when it comes back from a wince, and through a change to any of the
/// faces it may be given (the start menu's chooser goes through them).
class SkinTone : public Component {
public:
    SkinTone(Ref<Renderer> face, std::span<const FaceLook> looks, Color skin, Objects hands);
    void onRunningChanged() override;
    void onLateUpdate() override;

private:
    /// Where the face's picture stands in `from`, or none.
    std::optional<std::size_t> indexIn(const std::vector<Picture>& from) const;

    Ref<Renderer> face_;
    /// The figure's own pictures, normal and wincing for each face, and the same in the item's skin.
    std::vector<Picture> own_;
    std::vector<Picture> skinned_;
    Objects hands_;
};

/// What a jointed figure can wear, each group hidden until a rule shows one: head extras from the free default,
/// hair, beards and moustaches from item 1, and its two boots for the boots' material.
struct WornParts {
    Objects heads;
    Objects hares;
    Objects beards;
    Objects moustaches;
    std::array<Ref<Object>, 2> boots;
};

/// Hangs every wearable item on a figure built by buildFigure below `figure`, whose face looks as `face` says, or
/// as any of `faces` says, for a figure whose face may be changed.
WornParts wearOn(Object& figure, const FaceLook& face);
WornParts wearOn(Object& figure, std::span<const FaceLook> faces);

/// The hair volumes of the avatar faces whose hair stands out of the head, curls or a crest, as a figure built with
/// each face has it: one child of `slot` (a figure's hair slot) for each avatar face, with no mesh for those whose
/// hair is painted on. Each shows while its face is the one chosen ("selectedAvatar") and no worn hair covers it.
void addAvatarHairVolumes(Object& slot);

/// A face as it is worn under the items: a worn hair, beard or moustache (values from 1) takes the place of the one
/// that the face's picture paints, so that none shows beneath or beside it.
FaceLook underWorn(FaceLook face, int hare, int beard, int moustache);

} // namespace chaman::art::cosmetic
