/*
 * Keeps the constant table of colour teams and turns its entries into kits and drawn pictures. The
 * picture functions look a team up by name and give an empty picture when there is none. One
 * weighted colour distance decides whether two shirts look alike; both the comparison of two teams
 * and the choice of keeper kits rest on it, so moving its threshold changes both.
 */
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
    ElevenTeam{"White",  "سفید",   Color::hex(0xF4F4F0), Color::hex(0x14407A), Color::hex(0xF4F4F0), art::KitPattern::plain},
    ElevenTeam{"Black",  "مشکی",   Color::hex(0x22242A), Color::hex(0x9AA3AE), Color::hex(0x22242A), art::KitPattern::plain},
    ElevenTeam{"Orange", "نارنجی", Color::hex(0xF77F1E), Color::hex(0x0B1F3A), Color::hex(0xFFFFFF), art::KitPattern::hoops},
    ElevenTeam{"Purple", "بنفش",   Color::hex(0x6B3FA0), Color::hex(0xFFB81C), Color::hex(0x3A1F5C), art::KitPattern::plain},
};
// clang-format on

std::string css(Color color) {
    // Rounds instead of cutting off, so that a part stored a hair under its step, such as 29.9999,
    // still gives 30. Parts must lie in 0 to 1: a larger one would print three digits and spoil
    // the colour.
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

std::string shirtSvg(const ElevenTeam& team) {
    // A flat shirt over its shorts, the pattern clipped to the shirt, the collar and cuffs in the trim.
    constexpr std::string_view outline =
        "M32 8 L44 4 Q56 14 68 4 L80 8 L108 28 L96 48 L84 42 L84 84 L28 84 L28 42 L16 48 L4 28 Z";
    // These shapes name no fill, because they take the trim from the group they are put in. They
    // may run past the shirt, as the stripes do, 90 high over a hem at 84: the group's clip path
    // cuts them off.
    std::string pattern;
    switch (team.pattern) {
    case art::KitPattern::plain:
        break;
    case art::KitPattern::stripes:
        pattern = R"(<rect x="36" y="0" width="10" height="90"/><rect x="51" y="0" width="10" height="90"/>)"
                  R"(<rect x="66" y="0" width="10" height="90"/>)";
        break;
    case art::KitPattern::hoops:
        pattern = R"(<rect x="0" y="30" width="112" height="11"/><rect x="0" y="54" width="112" height="11"/>)";
        break;
    case art::KitPattern::halves:
        pattern = R"(<rect x="56" y="0" width="56" height="90"/>)";
        break;
    case art::KitPattern::sash:
        pattern = R"(<path d="M24 20 L40 8 L96 84 L76 84 Z"/>)";
        break;
    }
    // Later shapes cover earlier ones: the shorts come first, so that the shirt hides their top
    // edge, and the dark outline comes last, over the pattern. The group's literal needs its own
    // delimiter, since the bracket and quote after #shirt would end a plain raw string.
    return fmt::format(
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="112" height="112" viewBox="0 0 112 112">)"
        R"(<defs><clipPath id="shirt"><path d="{0}"/></clipPath></defs>)"
        R"(<rect x="30" y="80" width="52" height="26" rx="4" fill="{3}" stroke="#0B1F3A" stroke-width="4"/>)"
        R"(<path d="{0}" fill="{1}"/>)"
        R"svg(<g clip-path="url(#shirt)" fill="{2}">{4})svg"
        R"(<path d="M4 28 L16 48 L22 45 L10 25 Z"/><path d="M108 28 L96 48 L90 45 L102 25 Z"/></g>)"
        R"(<path d="M44 4 Q56 20 68 4" fill="none" stroke="{2}" stroke-width="6"/>)"
        R"(<path d="{0}" fill="none" stroke="#0B1F3A" stroke-width="4" stroke-linejoin="round"/>)"
        R"(</svg>)",
        outline, css(team.shirt), css(team.trim), css(team.shorts), pattern);
}

} // namespace

art::Kit elevenKit(const ElevenTeam& team) {
    return {
        .shirt = team.shirt, .second = team.trim, .shorts = team.shorts, .socks = team.shirt, .pattern = team.pattern};
}

bool shirtsLookAlike(Color a, Color b) {
    // The shirt is most of a small figure seen from the stands: shirts nearer than this read as one side. The
    // distance weighs red, green and blue by how the eye tells them apart, from 0 for one colour to about 1.
    constexpr float apart = 0.27F;
    // The mean red shifts weight between red and blue. For black against white it is 0.5, so the
    // sum is 2.5 + 4 + 2.5 = 9, its root 3, and the distance 1. Shirts that differ only in green,
    // by 0.3, come to 0.2 and count as alike.
    const float red = (a.r + b.r) / 2;
    const float distance = std::sqrt((2 + red) * (a.r - b.r) * (a.r - b.r) + 4 * (a.g - b.g) * (a.g - b.g) +
                                     (3 - red) * (a.b - b.b) * (a.b - b.b)) /
                           3;
    return distance < apart;
}

bool kitsLookAlike(const ElevenTeam& one, const ElevenTeam& other) {
    return shirtsLookAlike(one.shirt, other.shirt);
}

std::array<art::Kit, 2> keeperKits(Color home, Color away) {
    // Each keeper in a kit of his own, unlike both sides and unlike the other keeper.
    constexpr Color shorts = Color::hex(0x1A1A1A);
    constexpr std::array choices{
        art::Kit{.shirt = Color::hex(0xB6E62E),
                 .second = shorts,
                 .shorts = shorts,
                 .socks = Color::hex(0xB6E62E),
                 .pattern = art::KitPattern::hoops},
        art::Kit{.shirt = Color::hex(0xFF5FD2),
                 .second = shorts,
                 .shorts = shorts,
                 .socks = Color::hex(0xFF5FD2),
                 .pattern = art::KitPattern::plain},
        art::Kit{.shirt = Color::hex(0x18C6D8),
                 .second = Color::hex(0x0B1F3A),
                 .shorts = Color::hex(0x0B1F3A),
                 .socks = Color::hex(0x18C6D8),
                 .pattern = art::KitPattern::hoops},
    };
    // The first two choices stand in until the search replaces them, and a keeper for whom no
    // choice is left keeps his.
    std::array<art::Kit, 2> chosen{choices[0], choices[1]};
    // Shared by both keepers, so the second goes on after the first one's pick. What the first
    // passed over was too like one of the sides and would fail for the second as well. For Yellow
    // against Red the first choice is too near Yellow, at about 0.19, so the keepers take the
    // second and third.
    std::size_t next = 0;
    for (art::Kit& kit : chosen) {
        for (; next < choices.size(); ++next) {
            const Color shirt = choices[next].shirt;
            // The first keeper has nobody to differ from yet; without the address test he would be
            // compared with his own placeholder and refuse the first choice.
            const bool likeFirst = &kit != chosen.data() && shirtsLookAlike(shirt, chosen[0].shirt);
            if (!shirtsLookAlike(shirt, home) && !shirtsLookAlike(shirt, away) && !likeFirst) {
                kit = choices[next++];
                break;
            }
        }
    }
    return chosen;
}

std::span<const ElevenTeam> elevenTeams() {
    return teams;
}

// The match is exact, capitals included. The pointer leads into the constant table, so it stays
// valid and must not be freed.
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
    // The drawing function carries its own copy of the team, so it can run after this call has
    // returned.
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

namespace chaman {

// Drawn here from the table's colours, unlike kitPicture, which hands the whole kit to the art
// code. Its prefix keeps its picture's name distinct from the same team's shield.
Picture shirtIcon(std::string_view name) {
    const ElevenTeam* team = elevenTeam(name);
    if (!team) {
        return {};
    }
    return Picture::svg("eleven-shirt-" + std::string(name), [copy = *team] { return shirtSvg(copy); });
}

} // namespace chaman
