#pragma once

#include "platform/color.h"
#include "platform/math.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

// A small pen for the item pictures, which are SVG written in code: shapes only, since the painter draws no clips.
namespace chaman::art {

class Sketch {
public:
    Sketch(float width, float height);

    Sketch& circle(Vec2 centre, float radius, Color fill, float opacity = 1);
    Sketch& ellipse(Vec2 centre, Vec2 radii, Color fill, float opacity = 1, float turn = 0);
    Sketch& ring(Vec2 centre, float radius, Color color, float width, float opacity = 1);
    Sketch& rect(Vec2 topLeft, Vec2 size, Color fill, float radius = 0, float opacity = 1);
    Sketch& polygon(std::span<const Vec2> points, Color fill, float opacity = 1);
    /// A filled path in SVG's own words: "M0 0 L10 0 Z".
    Sketch& path(std::string_view d, Color fill, float opacity = 1);
    /// A line along a path, with round ends.
    Sketch& line(std::string_view d, Color color, float width, float opacity = 1);
    Sketch& star(Vec2 centre, float outer, float inner, int points, Color fill, float turnDegrees = 0);
    /// From top to bottom, in `steps` bands of colour.
    Sketch& verticalGlow(Vec2 topLeft, Vec2 size, Color top, Color bottom, float radius = 0);
    /// A soft round light behind the item, and, for the dearer ones, rays and sparkles.
    Sketch& stage(float size, int prestige);

    std::string done() const;

private:
    std::string body_;
    float width_;
    float height_;
    int gradients_ = 0;
};

/// The part of a disc between two parallel lines, as a polygon: horizontal bands, or vertical ones.
std::vector<Vec2> discBand(Vec2 centre, float radius, float from, float to, bool vertical = false);
/// A wedge of a disc between two angles in degrees, clockwise from the top.
std::vector<Vec2> discWedge(Vec2 centre, float radius, float fromDegrees, float toDegrees);
/// Points round an ellipse.
std::vector<Vec2> ellipsePoints(Vec2 centre, Vec2 radii, int count, float fromDegrees = 0, float toDegrees = 360);

/// What of a convex polygon lies inside a rectangle.
std::vector<Vec2> clipToRect(std::span<const Vec2> polygon, Vec2 low, Vec2 high);

/// "M x y L x y ..." through the points, closed if asked.
std::string pathThrough(std::span<const Vec2> points, bool closed = false);

/// `#RRGGBB`.
std::string hexOf(Color color);

} // namespace chaman::art
