#include "scenes/eleven/eleven_teams.h"

#include <fmt/format.h>

#include <array>
#include <cmath>

namespace chaman {
namespace {

// clang-format off
constexpr std::array teams{
    //          name      label     shirt                    trim                     shorts                pattern
    ElevenTeam{"Blue",   "آبی",    Color::hex(0x1E5FC8), Color::hex(0xFFF7E6), Color::hex(0x0B1F3A), art::KitPattern::plain},
    ElevenTeam{"Green",  "سبز",    Color::hex(0x1F9E4A), Color::hex(0xFFFFFF), Color::hex(0x0F4D25), art::KitPattern::stripes},
    ElevenTeam{"Red",    "قرمز",   Color::hex(0xD7263D), Color::hex(0xFFFFFF), Color::hex(0xFFFFFF), art::KitPattern::sash},
    ElevenTeam{"Yellow", "زرد",    Color::hex(0xFFC21C), Color::hex(0x1A1A1A), Color::hex(0x1A1A1A), art::KitPattern::plain},
    ElevenTeam{"White",  "سفید",   Color::hex(0xF4F4F0), Color::hex(0x14407A), Color::hex(0x14407A), art::KitPattern::halves},
    ElevenTeam{"Black",  "مشکی",   Color::hex(0x22242A), Color::hex(0xFFB81C), Color::hex(0x22242A), art::KitPattern::stripes},
    ElevenTeam{"Orange", "نارنجی", Color::hex(0xF77F1E), Color::hex(0x0B1F3A), Color::hex(0xFFFFFF), art::KitPattern::hoops},
    ElevenTeam{"Purple", "بنفش",   Color::hex(0x6B3FA0), Color::hex(0xFFB81C), Color::hex(0x3A1F5C), art::KitPattern::plain},
};
// clang-format on

std::string css(Color color) {
    const auto part = [](float value) { return static_cast<int>(std::lround(value * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", part(color.r), part(color.g), part(color.b));
}

std::string shieldSvg(const ElevenTeam& team) {
    // A rounded heater shield, split by a chevron of the trim, with a star in the trim.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="160" height="192" viewBox="0 0 160 192">)"
        R"(<path d="M12 14 Q80 -6 148 14 L148 96 Q148 156 80 186 Q12 156 12 96 Z" fill="{0}" stroke="{1}" stroke-width="10"/>)"
        R"(<path d="M22 84 L80 122 L138 84 L138 104 L80 142 L22 104 Z" fill="{1}"/>)"
        R"(<path d="M80 30 L89 56 L116 56 L94 72 L102 98 L80 82 L58 98 L66 72 L44 56 L71 56 Z" fill="{1}"/>)"
        R"(<path d="M22 20 Q80 4 138 20 L138 40 Q80 26 22 40 Z" fill="#FFFFFF" opacity="0.18"/>)"
        R"(</svg>)",
        css(team.shirt), css(team.trim));
}

} // namespace

art::Kit elevenKit(const ElevenTeam& team) {
    return {
        .shirt = team.shirt, .second = team.trim, .shorts = team.shorts, .socks = team.shirt, .pattern = team.pattern};
}

std::span<const ElevenTeam> elevenTeams() {
    return teams;
}

const ElevenTeam* elevenTeam(std::string_view name) {
    for (const ElevenTeam& team : teams) {
        if (team.name == name) {
            return &team;
        }
    }
    return nullptr;
}

Picture shieldPicture(std::string_view name) {
    const ElevenTeam* team = elevenTeam(name);
    if (!team) {
        return {};
    }
    return Picture::svg("eleven-shield-" + std::string(name), [copy = *team] { return shieldSvg(copy); });
}

Picture kitPicture(std::string_view name) {
    const ElevenTeam* team = elevenTeam(name);
    if (!team) {
        return {};
    }
    return art::shirtPicture(elevenKit(*team));
}

} // namespace chaman
