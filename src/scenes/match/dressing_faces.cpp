#include "art/face.h"
#include "scenes/match/dressing_parts.h"

#include <algorithm>

#include <array>
#include <string>

namespace chaman::dressing {

namespace {

/// From light to dark: the figure's four skins and a tone between each two.
constexpr std::array skinRamp{
    art::skin::light, art::skin::light.mixed(art::skin::tan, 0.5F),
    art::skin::tan,   art::skin::tan.mixed(art::skin::brown, 0.5F),
    art::skin::brown, art::skin::brown.mixed(art::skin::dark, 0.5F),
    art::skin::dark,
};
/// A team's players are its own tone, or a step lighter or darker: three skins a team keep the squad's meshes few.
constexpr std::array toneTurns{0, -2, 2};
/// Painted on the head, so that every haircut of a squad shares one head mesh.
constexpr std::array haircuts{art::shortCrop, art::buzz, art::fringe, art::longHair, art::bald};
constexpr std::array darkHair{Color::hex(0x120A06), Color::hex(0x1E140E), Color::hex(0x2B1B12), Color::hex(0x3A2414)};
/// Only players of the lighter tones draw these.
constexpr std::array fairHair{Color::hex(0x5A3418), Color::hex(0x8A5A2B), Color::hex(0xC8963E)};
constexpr int fairFrom = 2; ///< Of the ramp: tones lighter than this may be fair-haired.
constexpr std::array beards{art::noBeard, art::noBeard, art::noBeard,  art::noBeard,
                            art::stubble, art::goatee,  art::fullBeard};
constexpr std::array moustaches{art::noMoustache, art::noMoustache, art::noMoustache, art::thinMoustache};

/// The same name gives the same number on every machine and in every run.
std::uint32_t hashOf(std::string_view text, std::uint32_t hash = 2166136261U) {
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 16777619U;
    }
    return hash;
}

/// Takes one choice out of `hash`, leaving the rest for the next.
template <typename Array> auto pick(std::uint32_t& hash, const Array& from) {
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

art::FaceLook faceOf(const Team* team, int face) {
    std::uint32_t hash = hashOf("face " + std::to_string(face), hashOf(team ? team->id : std::string_view{}));
    // The first faces of a team go through its three tones and its haircuts in turn, so that every squad mixes them.
    const auto index = static_cast<std::size_t>(face);
    const int step = toneTurns[index % toneTurns.size()];
    const int base = teamTone(team);
    int tone = base + step;
    if (tone < 0 || tone >= static_cast<int>(skinRamp.size())) {
        tone = base - step / 2; // At the end of the ramp, a half step the other way keeps three tones.
    }
    art::FaceLook look;
    look.skin = skinRamp[static_cast<std::size_t>(tone)];
    look.hair = haircuts[(index + hashOf(team ? team->id : std::string_view{})) % haircuts.size()];
    const bool fair = tone < fairFrom && hash % 3 == 0;
    hash /= 3;
    look.hairColor = fair ? pick(hash, fairHair) : pick(hash, darkHair);
    look.beard = pick(hash, beards);
    look.moustache = pick(hash, moustaches);
    return look;
}

art::FaceLook faceOf(const Team* team, std::string_view name) {
    return faceOf(team, static_cast<int>(hashOf(name) % teamFaces));
}

} // namespace chaman::dressing
