/*
 * Turns a team id and two colours into a crest, written as SVG. A hash of the id picks one outline
 * and one device, so the same id leads to the same pair. The second colour is replaced when it
 * would not stand out from the main one, then the layers are written from back to front. The
 * caller gets a Picture made from a key and a function that writes the SVG.
 */
#include "art/crests.h"

#include "art/svg.h"

#include <array>
#include <fmt/format.h>

namespace chaman::art {

namespace {

constexpr int size = 256;

/// The outlines, all drawn on a 256 square.
constexpr std::array outlines{
    "M128 12 L232 44 L226 140 C220 196 180 228 128 246 C76 228 36 196 30 140 L24 44 Z", // shield
    "M128 14 A114 114 0 1 0 128.1 14 Z",                                                // disc
    "M40 20 L216 20 L216 150 L128 244 L40 150 Z",                                       // pennant
    "M128 10 L246 128 L128 246 L10 128 Z",                                              // diamond
};

/// The devices, drawn in the second colour over the middle.
constexpr std::array devices{
    // a star of five points
    "M128 62 L145 110 L196 110 L155 140 L170 190 L128 160 L86 190 L101 140 L60 110 L111 110 Z",
    // a football
    "M128 70 A56 56 0 1 0 128.1 70 Z M128 100 L150 116 L142 142 L114 142 L106 116 Z",
    // a flame
    "M128 56 C150 96 184 112 172 160 C164 192 92 196 84 160 C78 132 104 118 108 92 C122 110 120 124 130 132 "
    "C138 110 132 84 128 56 Z",
    // a mountain with a sun
    "M56 184 L108 104 L132 140 L156 112 L204 184 Z M168 72 A18 18 0 1 0 168.1 72 Z",
    // a cogwheel
    "M116 64 L140 64 L144 82 L162 90 L178 78 L194 94 L182 110 L190 128 L208 132 L208 156 L190 160 L182 178 "
    "L194 194 L178 210 L162 198 L144 206 L140 224 L116 224 L112 206 L94 198 L78 210 L62 194 L74 178 L66 160 "
    "L48 156 L48 132 L66 128 L74 110 L62 94 L78 78 L94 90 L112 82 Z M128 116 A28 28 0 1 0 128.1 116 Z",
    // a wave over a band
    "M52 140 C76 116 100 116 128 140 C156 164 180 164 204 140 L204 168 C180 192 156 192 128 168 C100 144 76 144 "
    "52 168 Z M52 96 L204 96 L204 116 L52 116 Z",
};

std::uint32_t hashOf(std::string_view text) {
    std::uint32_t hash = 2166136261U; // FNV-1a
    for (const char c : text) {
        // The cast keeps bytes above 127 from being sign-extended, which would make the hash
        // depend on whether char is signed. Overflow wraps, as the hash expects.
        hash = (hash ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    return hash;
}

/// A trim that shows on both colours.
Color rimFor(Color main) {
    return main.brightness() > 0.8F ? Color::hex(0x0B1F3A) : white;
}

std::string write(std::string_view team, Color main, Color second) {
    const std::uint32_t hash = hashOf(team);
    const char* outline = outlines[hash % outlines.size()];
    // Dividing first uses up the part of the hash that chose the outline: hash 23 gives outline 3
    // and device 5. Taking both remainders from the same number would reach only 12 of the 24
    // pairs, as 4 and 6 share a factor. Adding or moving entries in either array changes the
    // crests of existing teams.
    const char* device = devices[(hash / outlines.size()) % devices.size()];
    // The squared difference spares an absolute value: below 0.01 means the brightnesses are less
    // than 0.1 apart, as with 0.85 and 0.80.
    if (second == main ||
        (second.brightness() - main.brightness()) * (second.brightness() - main.brightness()) < 0.01F) {
        second = rimFor(main);
    }
    // From back to front: the filled outline with its rim, an inner line at 0.86 of the size, the
    // device, and a pale sheen over the left half. The two translates make the inner line shrink
    // towards the middle instead of the corner. The even-odd rule leaves holes where a device has
    // one figure inside another.
    return fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{0}" viewBox="0 0 {0} {0}">)svg"
        R"svg(<path d="{1}" fill="{2}" stroke="{3}" stroke-width="12" stroke-linejoin="round"/>)svg"
        R"svg(<path d="{1}" fill="none" stroke="{4}" stroke-width="4" )svg"
        R"svg(transform="translate(128 128) scale(0.86) translate(-128 -128)"/>)svg"
        R"svg(<path d="{5}" fill="{4}" fill-rule="evenodd"/>)svg"
        R"svg(<path d="{1}" fill="#FFFFFF" fill-opacity="0.12" transform="scale(0.5 1)"/></svg>)svg",
        size, outline, svg::hex(main), svg::hex(rimFor(main).darker(0.1F)), svg::hex(second), device);
}

} // namespace

Picture crestPicture(std::string_view team, Color main, Color second) {
    const std::string key = fmt::format("crest/{}/{}/{}", team, svg::hex(main), svg::hex(second));
    // The function holds its own copy of the id, so it does not rely on the caller's text staying
    // alive.
    return Picture::svg(key, [team = std::string(team), main, second] { return write(team, main, second); });
}

} // namespace chaman::art
