/*
 * Builds item pictures as SVG text, with no drawing surface behind it. The shape calls on a Sketch
 * append markup to one shared string and return the same object, so calls chain and later shapes
 * paint over earlier ones. Gradients take their ids from a counter kept in the sketch, and done()
 * wraps the gathered text in an svg element. The free functions work out outlines point by point,
 * ready to be handed to polygon() or turned into path text by pathThrough().
 */
#include "art/cosmetics_sketch.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace chaman::art {

namespace {

constexpr float degrees = 3.14159265F / 180;

// Angles run clockwise from the top because SVG's y grows downwards: 0 degrees gives centre.y -
// radii.y, and 90 degrees gives centre.x + radii.x.
Vec2 onCircle(Vec2 centre, Vec2 radii, float angleDegrees) {
    const float a = angleDegrees * degrees;
    return {centre.x + radii.x * std::sin(a), centre.y - radii.y * std::cos(a)};
}

std::string svgPoints(std::span<const Vec2> list) {
    std::string out;
    for (const Vec2& p : list) {
        out += fmt::format("{:.1f},{:.1f} ", p.x, p.y);
    }
    return out;
}

} // namespace

std::string hexOf(Color color) {
    // Clamping comes before scaling, so a channel outside 0 to 1 still gives two hex digits.
    // Rounding is to the nearest step: 0.5 becomes 127.5, then 128, written 80. Alpha is dropped
    // here, which is why the shapes multiply it into their opacity.
    const auto part = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0F, 1.0F) * 255)); };
    return fmt::format("#{:02X}{:02X}{:02X}", part(color.r), part(color.g), part(color.b));
}

Sketch::Sketch(float width, float height) : width_(width), height_(height) {}

Sketch& Sketch::circle(Vec2 centre, float radius, Color fill, float opacity) {
    // The fill's alpha scales the opacity asked for: opacity 0.5 with alpha 0.5 is written as
    // 0.25.
    body_ += fmt::format(R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="{}" opacity="{:.2f}"/>)~", centre.x,
                         centre.y, radius, hexOf(fill), opacity * fill.a);
    return *this;
}

Sketch& Sketch::ellipse(Vec2 centre, Vec2 radii, Color fill, float opacity, float turn) {
    // The turn is in degrees about the ellipse's own centre. Without the centre in rotate(), SVG
    // would swing the shape round the picture's top left corner.
    body_ += fmt::format(
        R"~(<ellipse cx="{:.1f}" cy="{:.1f}" rx="{:.1f}" ry="{:.1f}" fill="{}" opacity="{:.2f}" transform="rotate({:.1f} {:.1f} {:.1f})"/>)~",
        centre.x, centre.y, radii.x, radii.y, hexOf(fill), opacity * fill.a, turn, centre.x, centre.y);
    return *this;
}

Sketch& Sketch::ring(Vec2 centre, float radius, Color color, float width, float opacity) {
    // SVG lays a stroke half inside and half outside its line, so radius 40 with width 10 covers
    // 35 to 45.
    body_ += fmt::format(
        R"~(<circle cx="{:.1f}" cy="{:.1f}" r="{:.1f}" fill="none" stroke="{}" stroke-width="{:.1f}" opacity="{:.2f}"/>)~",
        centre.x, centre.y, radius, hexOf(color), width, opacity * color.a);
    return *this;
}

Sketch& Sketch::rect(Vec2 topLeft, Vec2 size, Color fill, float radius, float opacity) {
    body_ += fmt::format(
        R"~(<rect x="{:.1f}" y="{:.1f}" width="{:.1f}" height="{:.1f}" rx="{:.1f}" fill="{}" opacity="{:.2f}"/>)~",
        topLeft.x, topLeft.y, size.x, size.y, radius, hexOf(fill), opacity * fill.a);
    return *this;
}

Sketch& Sketch::polygon(std::span<const Vec2> points, Color fill, float opacity) {
    body_ += fmt::format(R"~(<polygon points="{}" fill="{}" opacity="{:.2f}"/>)~", svgPoints(points), hexOf(fill),
                         opacity * fill.a);
    return *this;
}

Sketch& Sketch::path(std::string_view d, Color fill, float opacity) {
    // The text of d goes into the attribute unchanged, so it must be path data with no double
    // quote in it.
    body_ += fmt::format(R"~(<path d="{}" fill="{}" opacity="{:.2f}"/>)~", d, hexOf(fill), opacity * fill.a);
    return *this;
}

Sketch& Sketch::line(std::string_view d, Color color, float width, float opacity) {
    body_ += fmt::format(
        R"~(<path d="{}" fill="none" stroke="{}" stroke-width="{:.1f}" stroke-linecap="round" stroke-linejoin="round" opacity="{:.2f}"/>)~",
        d, hexOf(color), width, opacity * color.a);
    return *this;
}

Sketch& Sketch::star(Vec2 centre, float outer, float inner, int points, Color fill, float turnDegrees) {
    std::vector<Vec2> corners;
    // Outer and inner corners alternate at half the angle between two tips: 4 points give 8
    // corners, 45 degrees apart. Corner 0 is an outer one, so a star with no turn has a tip
    // straight up.
    for (int i = 0; i < points * 2; ++i) {
        const float r = i % 2 == 0 ? outer : inner;
        corners.push_back(onCircle(centre, {r, r}, turnDegrees + static_cast<float>(i) * 180.0F / points));
    }
    return polygon(corners, fill);
}

Sketch& Sketch::verticalGlow(Vec2 topLeft, Vec2 size, Color top, Color bottom, float radius) {
    // The rectangle finds its gradient by id, so each gradient in a sketch needs its own. The
    // counter is shared with stage(), and it starts at g0 in every sketch, so ids are unique only
    // within one picture.
    const std::string id = fmt::format("g{}", gradients_++);
    body_ += fmt::format(
        R"~(<defs><linearGradient id="{0}" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="{1}"/><stop offset="1" stop-color="{2}"/></linearGradient></defs>)~"
        R"~(<rect x="{3:.1f}" y="{4:.1f}" width="{5:.1f}" height="{6:.1f}" rx="{7:.1f}" fill="url(#{0})"/>)~",
        id, hexOf(top), hexOf(bottom), topLeft.x, topLeft.y, size.x, size.y, radius);
    return *this;
}

// Call this before drawing the item, or the light will lie over it. Below prestige 2 there is only
// the light, 2 adds white sparkles, and 3 or more adds rays and turns light and sparkles golden.
Sketch& Sketch::stage(float size, int prestige) {
    const Vec2 centre{size / 2, size / 2};
    const std::string id = fmt::format("g{}", gradients_++);
    const Color light = prestige >= 3 ? Color::hex(0xFFE08A) : Color::hex(0xBFE3FF);
    body_ += fmt::format(
        R"~(<defs><radialGradient id="{0}"><stop offset="0" stop-color="{1}" stop-opacity="0.55"/><stop offset="1" stop-color="{1}" stop-opacity="0"/></radialGradient></defs>)~"
        R"~(<circle cx="{2:.1f}" cy="{2:.1f}" r="{3:.1f}" fill="url(#{0})"/>)~",
        id, hexOf(light), size / 2, size * 0.5F);
    if (prestige >= 3) {
        // Rays behind the dearest item of a category.
        for (int i = 0; i < 12; ++i) {
            // The 12 rays start 30 degrees apart and are 12 wide, which leaves gaps of 18: the
            // first runs from -6 to 6, the next from 24 to 36. Their outer corners lie on the
            // circle of the light, so they stay inside the square.
            const float a = static_cast<float>(i) * 30;
            const std::array wedge{centre, onCircle(centre, {size * 0.5F, size * 0.5F}, a - 6),
                                   onCircle(centre, {size * 0.5F, size * 0.5F}, a + 6)};
            polygon(wedge, Color::hex(0xFFD34D), 0.35F);
        }
    }
    if (prestige >= 2) {
        const Color sparkle = prestige >= 3 ? Color::hex(0xFFF1B0) : white;
        // Places and sizes are shares of the side, so the sparkles scale with the picture: at size
        // 100 this one sits at 16, 18 and reaches 6 from its centre.
        star({size * 0.16F, size * 0.18F}, size * 0.06F, size * 0.015F, 4, sparkle);
        star({size * 0.86F, size * 0.26F}, size * 0.045F, size * 0.012F, 4, sparkle);
        star({size * 0.84F, size * 0.86F}, size * 0.035F, size * 0.01F, 4, sparkle);
    }
    return *this;
}

std::string Sketch::done() const {
    // The viewBox repeats the width and height, so shape coordinates are in the picture's own
    // units. Nothing is changed here, so more shapes may be added and done() called again.
    return fmt::format(
        R"~(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" viewBox="0 0 {0} {1}">{2}</svg>)~", width_,
        height_, body_);
}

std::vector<Vec2> discBand(Vec2 centre, float radius, float from, float to, bool vertical) {
    constexpr int steps = 12;
    // Both limits are offsets from the centre. Clamping keeps the samples on the disc; a band
    // wholly beyond one side shrinks to a sliver with no area.
    from = std::clamp(from, -radius, radius);
    to = std::clamp(to, -radius, radius);
    std::vector<Vec2> left;
    std::vector<Vec2> right;
    for (int i = 0; i <= steps; ++i) {
        const float along = from + (to - from) * static_cast<float>(i) / steps;
        // Half the chord at this offset, by Pythagoras: radius 5 at offset 3 gives 4. The max
        // guards against rounding at the rim, where a tiny negative number would make the root
        // NaN.
        const float half = std::sqrt(std::max(0.0F, radius * radius - along * along));
        if (vertical) {
            left.emplace_back(centre.x + along, centre.y - half);
            right.emplace_back(centre.x + along, centre.y + half);
        } else {
            left.emplace_back(centre.x - half, centre.y + along);
            right.emplace_back(centre.x + half, centre.y + along);
        }
    }
    // The outline goes along one side and comes back along the other. Without the reversal the
    // polygon would cross itself.
    std::reverse(right.begin(), right.end());
    left.insert(left.end(), right.begin(), right.end());
    return left;
}

std::vector<Vec2> discWedge(Vec2 centre, float radius, float fromDegrees, float toDegrees) {
    std::vector<Vec2> corners{centre};
    // Twelve steps give 13 points on the arc, and the centre in front of them makes the wedge's
    // tip.
    const std::vector<Vec2> arc = ellipsePoints(centre, {radius, radius}, 12, fromDegrees, toDegrees);
    corners.insert(corners.end(), arc.begin(), arc.end());
    return corners;
}

// Both ends are included, so count steps give count + 1 points, and over a full turn the last
// falls on the first. The count must be above zero, since the step divides by it.
std::vector<Vec2> ellipsePoints(Vec2 centre, Vec2 radii, int count, float fromDegrees, float toDegrees) {
    std::vector<Vec2> list;
    for (int i = 0; i <= count; ++i) {
        list.push_back(
            onCircle(centre, radii, fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / count));
    }
    return list;
}

std::vector<Vec2> clipToRect(std::span<const Vec2> polygon, Vec2 low, Vec2 high) {
    std::vector<Vec2> kept(polygon.begin(), polygon.end());
    // Cut by each of the four edges in turn.
    for (int edge = 0; edge < 4 && !kept.empty(); ++edge) {
        const int axis = edge % 2;
        const float limit = edge < 2 ? low[axis] : high[axis];
        const auto inside = [&](Vec2 p) { return edge < 2 ? p[axis] >= limit : p[axis] <= limit; };
        std::vector<Vec2> next;
        for (std::size_t i = 0; i < kept.size(); ++i) {
            const Vec2 a = kept[i];
            // The remainder joins the last corner back to the first, so the closing side is cut
            // too.
            const Vec2 b = kept[(i + 1) % kept.size()];
            if (inside(a)) {
                next.push_back(a);
            }
            if (inside(a) != inside(b)) {
                // The share of the way from a to b at which the side meets the limit: from -2 to 6
                // with the limit at 0, t is 0.25. The two ends lie on different sides of the
                // limit, so the divisor is not zero.
                const float t = (limit - a[axis]) / (b[axis] - a[axis]);
                next.push_back(a + (b - a) * t);
            }
        }
        kept = std::move(next);
    }
    return kept;
}

// Points 0, 0 and 10, 5 give "M0.0 0.0 L10.0 5.0 ", with Z after them when closed. The result
// suits Sketch::path() and Sketch::line().
std::string pathThrough(std::span<const Vec2> points, bool closed) {
    std::string out;
    for (std::size_t i = 0; i < points.size(); ++i) {
        out += fmt::format("{}{:.1f} {:.1f} ", i == 0 ? "M" : "L", points[i].x, points[i].y);
    }
    if (closed) {
        out += "Z";
    }
    return out;
}

} // namespace chaman::art
