/*
 * Writes a competition's round badge as SVG from an emblem and two colours. The entry point stacks
 * the discs and a thin ring, then sets on top the figure that the switch picks for the emblem.
 * Figures with star shapes get their path from one helper, which works round the fixed middle of
 * the 256 square.
 */
#include "art/crests_of_competitions.h"

#include "art/svg_paint.h"

#include <fmt/format.h>

#include <cmath>

namespace chaman::art {

namespace {

constexpr int size = 256;
constexpr float middle = 128;

std::string star(float radius, float inner, int points, float turn = 0) {
    std::string path = "M";
    for (int i = 0; i < 2 * points; ++i) {
        // Here angles are in radians, and the quarter turn taken off puts the first corner at the
        // top, since cosine and sine start at the right. Five points give ten corners, 36 degrees
        // apart.
        const float angle = turn + static_cast<float>(i) * 3.14159265F / static_cast<float>(points) - 1.5707963F;
        const float r = i % 2 == 0 ? radius : inner;
        // Only the first pair follows the M; SVG reads the further pairs as lines to those points.
        path += fmt::format("{:.1f} {:.1f} ", middle + r * std::cos(angle), middle + r * std::sin(angle));
    }
    return path + "Z";
}

std::string device(CompetitionEmblem emblem, const std::string& second) {
    switch (emblem) {
    case CompetitionEmblem::friendly:
        // Two rings that meet: two sides, one game.
        return fmt::format(R"(<circle cx="100" cy="128" r="44" fill="none" stroke="{0}" stroke-width="16"/>)"
                           R"(<circle cx="156" cy="128" r="44" fill="none" stroke="{0}" stroke-width="16"/>)",
                           second);
    case CompetitionEmblem::league:
        // The arc's control point at 236 is not on the curve: its lowest point is halfway, at 216.
        return fmt::format(R"(<path d="{}" fill="{}"/>)", star(70, 30, 5), second) +
               fmt::format(R"(<path d="M70 196 Q128 236 186 196" fill="none" stroke="{}" stroke-width="12"/>)", second);
    case CompetitionEmblem::domesticCup:
        return fmt::format(
            R"(<path d="M92 60 L164 60 L160 116 C156 140 140 150 128 152 C116 150 100 140 96 116 Z" )"
            R"(fill="{0}"/><path d="M94 72 C62 72 62 118 98 120 M162 72 C194 72 194 118 158 120" )"
            R"(fill="none" stroke="{0}" stroke-width="10"/><rect x="120" y="150" width="16" height="30" )"
            R"(fill="{0}"/><rect x="96" y="180" width="64" height="18" rx="4" fill="{0}"/>)",
            second);
    // Equal radii in the last star make no tips at all, but a ten-sided shape for the dark patch
    // on the ball.
    case CompetitionEmblem::asianClubCup:
        // A rising sun with a ball at its heart.
        return fmt::format(R"(<path d="{}" fill="{}"/>)", star(92, 52, 12), second) +
               fmt::format(R"(<circle cx="128" cy="128" r="40" fill="white"/><path d="{}" fill="#0B1F3A"/>)",
                           star(16, 16, 5));
    // The narrow ellipse and the three level lines are the globe's grid, and the group gives them
    // all one stroke.
    case CompetitionEmblem::worldCup:
        return fmt::format(R"(<g fill="none" stroke="{0}" stroke-width="10"><circle cx="128" cy="128" r="70"/>)"
                           R"(<ellipse cx="128" cy="128" rx="30" ry="70"/><path d="M58 128 L198 128 M70 92 L186 92 )"
                           R"(M70 164 L186 164"/></g>)",
                           second);
    case CompetitionEmblem::asianCup:
        // The eight-pointed star of the tiles.
        return fmt::format(R"(<path d="{}" fill="{}"/><circle cx="128" cy="128" r="26" fill="white"/>)",
                           star(84, 60, 8), second);
    }
    // Reached only by a value that matches no case; the badge then has its rings but no figure. A
    // new emblem needs a case above.
    return {};
}

} // namespace

Picture competitionEmblem(CompetitionEmblem emblem, Color main, Color second) {
    // The key names everything the drawing depends on. The emblem goes in as its number, so
    // reordering the enum changes the keys.
    const std::string key =
        fmt::format("competition/{}/{}/{}", static_cast<int>(emblem), paint::hex(main), paint::hex(second));
    return Picture::svg(key, [emblem, main, second] {
        const std::string ring = paint::hex(second);
        // Order matters, as later shapes cover earlier ones. The main disc of 114 over the darker
        // one of 124 leaves a rim 10 wide, and the thin ring covers 102 to 106, inside that rim.
        return paint::open(size, size) +
               fmt::format(R"(<circle cx="128" cy="128" r="124" fill="{}"/>)", paint::hex(main.darker(0.35F))) +
               fmt::format(R"(<circle cx="128" cy="128" r="114" fill="{}"/>)", paint::hex(main)) +
               fmt::format(R"(<circle cx="128" cy="128" r="104" fill="none" stroke="{}" stroke-width="4"/>)", ring) +
               device(emblem, ring) + paint::close;
    });
}

} // namespace chaman::art
