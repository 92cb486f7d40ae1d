/*
 * Models the trophies and the confetti in code. buildTrophy puts a still plinth and a turning cup
 * under one tagged root, and picks the cup's maker by the shape's number. Each maker draws into
 * the MeshBuilder it is given, with y = 0 at the cup's own foot, and relies on the colour, place
 * and detail last set on the builder staying in force. Outlines are pairs of radius and height
 * that run from the axis at the top down to the axis at the foot. buildConfetti instead draws one
 * small quad many times and moves the copies by time.
 */
#include "art/trophies.h"

#include "art/palette.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/clock.h"
#include "platform/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <array>
#include <cmath>

namespace chaman::art {

namespace {

using namespace palette;

constexpr Color gold = Color::hex(0xF2B33D);
constexpr Color paleGold = Color::hex(0xFFD36E);
constexpr Color silver = Color::hex(0xD9E1EC);
constexpr Color plinthWood = Color::hex(0x102A4C);
constexpr float plinthHeight = 0.55F;
// In degrees, so a full turn takes 15 seconds.
constexpr float turnPerSecond = 24;

/// Turns its object about the upright, slowly enough to see each side.
class Turntable : public Component {
public:
    void onUpdate() override {
        // Wrapped at 360 so that the angle stays small and keeps its precision however long the
        // scene runs.
        angle_ = std::fmod(angle_ + turnPerSecond * clock().delta(), 360.0F);
        object().setLocalEuler({0, angle_, 0});
    }

private:
    float angle_ = 0;
};

// The top lies at plinthHeight, the height at which buildTrophy stands the cup, so the two must
// change together.
void plinth(MeshBuilder& mesh) {
    const std::array<Vec2, 8> outline{{{0, plinthHeight},
                                       {0.62F, plinthHeight},
                                       {0.62F, plinthHeight},
                                       {0.66F, plinthHeight - 0.06F},
                                       {0.7F, 0.06F},
                                       {0.7F, 0.06F},
                                       {0.74F, 0},
                                       {0, 0}}};
    mesh.color(plinthWood).detail(32).at(Vec3{0}).lathe(outline);
    // The wall is about 0.68 wide at this height, 0.3025, so the saffron band sits half sunk in
    // it. A change to the outline's slope needs a new radius here.
    mesh.color(saffron).at({0, plinthHeight * 0.55F, 0}).torus(0.68F, 0.03F);
}

/// Two ears stood upright on the cup's sides.
void ears(MeshBuilder& mesh, float x, float y, float radius, float tube) {
    // A torus lies flat by default, as the bands round the cups do, so a quarter turn about x
    // stands it up. The ring's centre is near the cup's wall, which hides the inner part and
    // leaves a handle outside. The colour is whatever the caller set last.
    for (float side : {-1.0F, 1.0F}) {
        mesh.at({side * x, y, 0}, {90, 0, 0}).torus(radius, tube);
    }
}

void leagueCup(MeshBuilder& mesh) {
    // The outline starts at the bottom of the hollow, climbs the inside to the rim at 2.08 and
    // comes down the outside, so one lathe makes both faces of the bowl. With the plinth below,
    // the rim stands at 2.08 + 0.55 = 2.63.
    const std::array<Vec2, 17> outline{{{0, 1.45F},
                                        {0.48F, 1.98F},
                                        {0.55F, 2.08F},
                                        {0.62F, 2.05F},
                                        {0.6F, 1.9F},
                                        {0.52F, 1.58F},
                                        {0.36F, 1.28F},
                                        {0.16F, 1.08F},
                                        {0.1F, 0.95F},
                                        {0.1F, 0.62F},
                                        {0.2F, 0.52F},
                                        {0.12F, 0.44F},
                                        {0.14F, 0.3F},
                                        {0.44F, 0.2F},
                                        {0.44F, 0.2F},
                                        {0.46F, 0},
                                        {0, 0}}};
    mesh.color(gold).lathe(outline);
    mesh.color(paleGold);
    ears(mesh, 0.6F, 1.6F, 0.28F, 0.055F);
    mesh.color(pomegranate).at({0, 0.1F, 0}).torus(0.45F, 0.035F);
}

void domesticCup(MeshBuilder& mesh) {
    // Unlike the league cup's, this bowl is closed flat at 1.42, since the lid hides its inside.
    const std::array<Vec2, 14> bowl{{{0, 1.42F},
                                     {0.86F, 1.42F},
                                     {0.86F, 1.42F},
                                     {0.82F, 1.2F},
                                     {0.66F, 0.98F},
                                     {0.36F, 0.84F},
                                     {0.12F, 0.78F},
                                     {0.1F, 0.5F},
                                     {0.24F, 0.4F},
                                     {0.24F, 0.4F},
                                     {0.5F, 0.16F},
                                     {0.56F, 0},
                                     {0.56F, 0},
                                     {0, 0}}};
    mesh.color(silver).lathe(bowl);
    // The domed lid and its knob.
    const std::array<Vec2, 6> lid{{{0, 1.86F}, {0.3F, 1.8F}, {0.62F, 1.6F}, {0.8F, 1.46F}, {0.8F, 1.46F}, {0, 1.46F}}};
    mesh.lathe(lid);
    // The knob's underside is at 1.98 - 0.14 = 1.84, just below the lid's peak at 1.86, so no gap
    // shows between them.
    mesh.color(paleGold).at({0, 1.98F, 0}).sphere(0.14F);
    // Sits on the bowl's edge, against the narrow gap between the bowl's top at 1.42 and the lid's
    // underside at 1.46.
    mesh.at({0, 1.42F, 0}).torus(0.86F, 0.04F);
    mesh.color(silver.darker(0.1F));
    ears(mesh, 0.84F, 1.12F, 0.2F, 0.045F);
}

void asianClubCup(MeshBuilder& mesh) {
    const std::array<Vec2, 14> vase{{{0, 2.3F},
                                     {0.05F, 2.2F},
                                     {0.08F, 1.95F},
                                     {0.16F, 1.82F},
                                     {0.18F, 1.7F},
                                     {0.14F, 1.56F},
                                     {0.32F, 1.3F},
                                     {0.4F, 1.0F},
                                     {0.3F, 0.66F},
                                     {0.12F, 0.5F},
                                     {0.12F, 0.3F},
                                     {0.4F, 0.16F},
                                     {0.4F, 0},
                                     {0, 0}}};
    mesh.color(silver.lighter(0.1F)).lathe(vase);
    mesh.color(turquoise);
    // Each pair repeats a height and radius from the outline above, so that the band hugs the
    // wall. Move a point of the vase and its band must move too.
    for (const auto& [y, radius] :
         std::array<std::pair<float, float>, 3>{{{1.0F, 0.4F}, {0.66F, 0.3F}, {1.3F, 0.32F}}}) {
        mesh.at({0, y, 0}).torus(radius, 0.04F);
    }
    mesh.color(gold).at({0, 2.34F, 0}).sphere(0.11F);
    mesh.at({0, 1.7F, 0}).torus(0.19F, 0.03F);
}

/// The column twists as it rises and widens into the hands that hold the world.
void nationsCup(MeshBuilder& mesh) {
    const std::array<Vec2, 6> base{{{0, 0.42F}, {0.36F, 0.42F}, {0.36F, 0.42F}, {0.42F, 0}, {0.42F, 0}, {0, 0}}};
    mesh.color(gold).lathe(base);
    mesh.color(turf);
    for (float y : {0.12F, 0.28F}) {
        mesh.at({0, y, 0}).torus(0.4F, 0.045F);
    }
    constexpr float columnFrom = 0.42F;
    constexpr float columnTo = 1.72F;
    constexpr float ridges = 3;
    constexpr float twist = 1.4F;
    mesh.color(gold).at(Vec3{0});
    // Here u runs round the column and v from its top down, so height is 1 at the top and 0 at the
    // base.
    mesh.surface(48, 20, [&](float u, float v) {
        const float height = 1 - v;
        const float angle = u * 2 * pi;
        const float y = columnFrom + height * (columnTo - columnFrom);
        // The sine draws the middle in and the square opens the top: 0.22 at the base, 0.165
        // halfway up and 0.40 at the top, before the ridges.
        const float waist = 0.22F - 0.1F * std::sin(height * pi) + 0.18F * height * height;
        // Three ridges swell and shrink the radius by up to 18 percent. The phase moves on by 1.4
        // cycles from base to top, which carries each ridge 1.4 / 3 of a turn, about 168 degrees,
        // round the column.
        const float ridge = 1 + 0.18F * std::sin(ridges * angle + twist * height * 2 * pi);
        const float radius = waist * ridge;
        return Vec3{-std::sin(angle) * radius, y, -std::cos(angle) * radius};
    });
    // The globe's lowest point is 0.3 - 0.38 = 0.08 below the column's end, so it rests in the
    // widened top and does not float above it.
    mesh.color(paleGold).at({0, columnTo + 0.3F, 0}).sphere(0.38F);
    mesh.color(gold.darker(0.15F)).at({0, columnTo + 0.3F, 0}).torus(0.385F, 0.02F);
}

void asianNationsCup(MeshBuilder& mesh) {
    const std::array<Vec2, 14> chalice{{{0, 1.7F},
                                        {0.58F, 2.08F},
                                        {0.66F, 2.14F},
                                        {0.68F, 2.08F},
                                        {0.44F, 1.74F},
                                        {0.3F, 1.5F},
                                        {0.12F, 1.32F},
                                        {0.07F, 1.1F},
                                        {0.07F, 0.5F},
                                        {0.16F, 0.4F},
                                        {0.16F, 0.4F},
                                        {0.34F, 0.12F},
                                        {0.36F, 0},
                                        {0, 0}}};
    mesh.color(gold).lathe(chalice);
    mesh.color(lapis.lighter(0.15F)).at({0, 0.82F, 0}).torus(0.09F, 0.05F);
    // Two rings of one size, tilted 12 degrees in opposite directions, cross to form the halo.
    // Their radius of 0.62 keeps them clear of the bowl, which is about 0.37 wide at this height.
    mesh.color(paleGold).at({0, 1.62F, 0}, {0, 0, 12}).torus(0.62F, 0.03F);
    mesh.at({0, 1.62F, 0}, {0, 0, -12}).torus(0.62F, 0.03F);
    mesh.color(turquoise).at({0, 2.1F, 0}).torus(0.67F, 0.035F);
}

/// The big prize pays in gems, and so its trophy is one: cut in eight facets, in a crown of gold prongs.
void bigPrizeGem(MeshBuilder& mesh) {
    const std::array<Vec2, 8> stem{
        {{0, 0.62F}, {0.16F, 0.62F}, {0.08F, 0.44F}, {0.08F, 0.3F}, {0.3F, 0.14F}, {0.34F, 0}, {0.34F, 0}, {0, 0}}};
    mesh.color(gold).lathe(stem);
    mesh.color(pomegranate).at({0, 0.22F, 0}).torus(0.22F, 0.035F);
    // A brilliant cut: a flat table on top, a wide girdle and a point below.
    constexpr float girdle = 1.34F;
    const std::array<Vec2, 6> gem{
        {{0, 1.74F}, {0.42F, 1.74F}, {0.42F, 1.74F}, {0.62F, girdle}, {0.62F, girdle}, {0, 0.62F}}};
    // Eight steps round the axis make the flat facets. The place is reset because the ring before
    // it left the builder at 0.22, and the gem's point at 0.62 would then miss the top of the
    // stem.
    mesh.color(turquoise.lighter(0.25F)).detail(8).at(Vec3{0}).lathe(gem);
    // Back to the detail that buildTrophy chose, or the ring and the prongs would come out
    // eight-sided as well.
    mesh.detail(40).color(paleGold);
    mesh.at({0, girdle, 0}).torus(0.62F, 0.035F);
    constexpr int prongs = 4;
    for (int i = 0; i < prongs; ++i) {
        // The half step puts the prongs at 45, 135, 225 and 315 degrees.
        const float angle = (static_cast<float>(i) + 0.5F) * 2 * pi / prongs;
        const Vec3 out{std::sin(angle), 0, std::cos(angle)};
        // Just outside the girdle's radius of 0.62 and a little above it, so that the prong grips
        // the gem at its widest.
        const Vec3 tip = out * 0.64F + Vec3{0, girdle + 0.1F, 0};
        // Both ends are given from the cup's origin, so the place that the last bead left behind
        // must be cleared on each pass.
        mesh.at(Vec3{0}).rod(out * 0.12F + Vec3{0, 0.6F, 0}, tip, 0.045F);
        mesh.at(tip).sphere(0.08F);
    }
}

using Maker = void (*)(MeshBuilder&);
/// Each trophy's tag, so that a look can tell which one stands.
constexpr std::array<std::string_view, trophyShapes> tags{"trophy.league",          "trophy.knockoutcup",
                                                          "trophy.asianclubcup",    "trophy.nationscup",
                                                          "trophy.asiannationscup", "trophy.bigprize"};
// Indexed by TrophyShape, as the tags are. Both lists must keep the enum's order, or a cup would
// stand under another's tag.
constexpr std::array<Maker, trophyShapes> makers{leagueCup,  domesticCup,     asianClubCup,
                                                 nationsCup, asianNationsCup, bigPrizeGem};

/// Paper that falls, flutters and comes back in at the top.
class ConfettiFall : public Component {
public:
    ConfettiFall(Vec3 top, Vec3 size, int pieces) : top_(top), size_(size), pieces_(pieces) {}

    // The number of pieces and their colours are set once, and the update only moves them. Colours
    // go round in turn: piece 7 takes 7 % 5 = 2, turquoise. The count must not be negative, as it
    // is cast to an unsigned size.
    void onCreate() override {
        constexpr std::array<Color, 5> colours{saffron, pomegranate, turquoise, cream, turf};
        auto& instances = object().get<Renderer>().editInstances();
        instances.resize(static_cast<std::size_t>(pieces_));
        for (int i = 0; i < pieces_; ++i) {
            instances[static_cast<std::size_t>(i)].color = colours[static_cast<std::size_t>(i) % colours.size()];
        }
    }

    void onUpdate() override {
        time_ += clock().delta();
        auto& instances = object().get<Renderer>().editInstances();
        for (std::size_t i = 0; i < instances.size(); ++i) {
            // The place is worked out afresh from the piece's number and the time, so no piece
            // needs a state of its own.
            instances[i].place = placeOf(static_cast<float>(i));
        }
    }

private:
    /// Each piece keeps its own column, speed and spin, drawn from its number.
    static float spread(float seed, float salt) {
        // The fraction of a hugely scaled sine looks random but is the same for the same seed and
        // salt, from 0 up to 1. A piece therefore keeps its traits from frame to frame, and each
        // trait has a salt of its own.
        const float s = std::sin(seed * 12.9898F + salt * 78.233F) * 43758.547F;
        return s - std::floor(s);
    }

    Mat4 placeOf(float i) const {
        const float speed = 0.5F + 0.5F * spread(i, 1);
        // Each piece starts at its own depth, and the remainder brings it back to the top. In a
        // box 4 high, a piece that starts 1 down at speed 0.75 has gone 4.75 after 5 seconds, and
        // so hangs 0.75 below the top. The height must not be zero, or the remainder is not a
        // number.
        const float fallen = std::fmod(spread(i, 2) * size_.y + speed * time_, size_.y);
        // The sway can carry a piece up to 0.15 past the sides of the box.
        const float sway = 0.15F * std::sin(time_ * (1 + spread(i, 3)) + i);
        const Vec3 at{top_.x + (spread(i, 4) - 0.5F) * size_.x + sway, top_.y - fallen,
                      top_.z + (spread(i, 5) - 0.5F) * size_.z};
        const Vec3 spin{time_ * 200 * spread(i, 6) + i * 37, time_ * 150 * spread(i, 7), i * 53};
        return glm::translate(Mat4{1}, at) * glm::mat4_cast(euler(spin));
    }

    Vec3 top_;
    Vec3 size_;
    int pieces_;
    float time_ = 0;
};

} // namespace

Object& buildTrophy(Object& parent, TrophyShape shape, Vec3 at) {
    Object& root = parent.addChild("trophy", at);
    // The tag goes on the root, not on the cup that carries the mesh.
    root.setTag(tags[static_cast<std::size_t>(shape)]);
    MeshBuilder stand;
    plinth(stand);
    root.addChild("plinth").add<Renderer>(stand.mesh());
    Object& cup = root.addChild("cup", {0, plinthHeight, 0});
    MeshBuilder mesh;
    mesh.detail(40);
    makers[static_cast<std::size_t>(shape)](mesh);
    cup.add<Renderer>(mesh.mesh());
    // Only the cup turns; the plinth is its sibling and stays still.
    cup.add<Turntable>();
    return root;
}

Object& buildConfetti(Object& parent, Vec3 top, Vec3 size, int pieces) {
    Object& confetti = parent.addChild("confetti");
    // Two-sided, as the pieces tumble and would vanish whenever their backs faced the camera. The
    // Renderer goes on first because ConfettiFall looks it up on this object.
    confetti.add<Renderer>(MeshBuilder().quad({0.09F, 0.055F}).mesh(), Material{.twoSided = true});
    confetti.add<ConfettiFall>(top, size, pieces);
    return confetti;
}

} // namespace chaman::art
