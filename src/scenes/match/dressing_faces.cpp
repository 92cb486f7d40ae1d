#include "art/face.h"
#include "scenes/match/dressing_parts.h"

#include <algorithm>

#include <array>
#include <string>

namespace chaman::dressing {

namespace {

/// From light to dark: the figure's four skins and a tone between each two.
constexpr std::array skinRamp{
    art::skin::light, art::skin::light.mixed(art::skin::tan, 0.5F),  art::skin::tan,
    art::skin::tan.mixed(art::skin::brown, 0.5F),                    art::skin::brown,
    art::skin::brown.mixed(art::skin::dark, 0.5F),                   art::skin::dark,
};
/// A team's players are its own tone, or a step lighter or darker: three skins a team keep the squad's meshes few.
constexpr std::array skinSteps{-2, 0, 0, 2};
/// Painted on the head, so that every haircut of a squad shares one head mesh.
constexpr std::array haircuts{art::shortCrop, art::buzz, art::fringe, art::shortCrop, art::longHair, art::bald};
constexpr std::array darkHair{Color::hex(0x120A06), Color::hex(0x1E140E), Color::hex(0x2B1B12), Color::hex(0x3A2414)};
/// Only players of the lighter tones draw these.
constexpr std::array fairHair{Color::hex(0x5A3418), Color::hex(0x8A5A2B), Color::hex(0xC8963E)};
constexpr int fairFrom = 2; ///< Of the ramp: tones lighter than this may be fair-haired.
constexpr std::array beards{art::noBeard, art::noBeard, art::noBeard, art::noBeard, art::stubble, art::goatee, art::fullBeard};
constexpr std::array moustaches{art::noMoustache, art::noMoustache, art::noMoustache, art::thinMoustache};

/// The same name gives the same number on every machine and in every run.
std::uint32_t hashOf(std::string_view text, std::uint32_t hash = 2166136261U) {
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return hash;
}

/// Takes one choice out of `hash`, leaving the rest for the next.
template <typename Array>
auto pick(std::uint32_t& hash, const Array& from) {
    const auto chosen = from[hash % from.size()];
    hash /= static_cast<std::uint32_t>(from.size());
    return chosen;
}

int teamTone(const Team* team) {
    return static_cast<int>(hashOf(team ? team->id : std::string_view{}) % skinRamp.size());
}

} // namespace

Color skinOf(const Team* team) {
    return skinRamp[static_cast<std::size_t>(teamTone(team))];
}

art::FaceLook faceOf(const Team* team, std::string_view name) {
    std::uint32_t hash = hashOf(name, hashOf(team ? team->id : std::string_view{}));
    const int tone = std::clamp(teamTone(team) + pick(hash, skinSteps), 0, static_cast<int>(skinRamp.size()) - 1);
    art::FaceLook face;
    face.skin = skinRamp[static_cast<std::size_t>(tone)];
    face.hair = pick(hash, haircuts);
    const bool fair = tone < fairFrom && hash % 3 == 0;
    hash /= 3;
    face.hairColor = fair ? pick(hash, fairHair) : pick(hash, darkHair);
    face.beard = pick(hash, beards);
    face.moustache = pick(hash, moustaches);
    return face;
}

art::FaceLook faceOf(const Team* team, std::string_view name, int faces) {
    if (faces <= 0) {
        return faceOf(team, name);
    }
    const auto face = static_cast<int>(hashOf(name) % static_cast<std::uint32_t>(faces));
    return faceOf(team, "face " + std::to_string(face));
}

} // namespace chaman::dressing
