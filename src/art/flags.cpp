/*
 * Finds a nation's flag by name in a fixed table. A row with a code leads to an SVG asset, and a
 * row without one leads to a drawing composed here from bands, rectangles and stars. The table and
 * the drawing branches belong together: a nation with an empty code needs its own branch in drawn.
 */
#include "art/flags.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>
#include <string>

namespace chaman::art {

namespace {

// One row of the lookup table; the nation's spelling is the search key and must match the caller's
// exactly, capitals included.
struct FlagRow {
    std::string_view nation;
    std::string_view code; ///< Empty where the flag is drawn here.
};

// clang-format off
constexpr std::array flags{
    FlagRow{"Iran", "ir"}, FlagRow{"Argentina", "ar"}, FlagRow{"Australia", "au"}, FlagRow{"Belgium", "be"},
    FlagRow{"Brazil", "br"}, FlagRow{"Colombia", "co"}, FlagRow{"Costa Rica", "cr"}, FlagRow{"Croatia", "hr"},
    FlagRow{"Denmark", "dk"}, FlagRow{"Egypt", "eg"}, FlagRow{"England", ""}, FlagRow{"France", "fr"},
    FlagRow{"Germany", "de"}, FlagRow{"Morocco", "ma"}, FlagRow{"Iceland", "is"}, FlagRow{"Japan", "jp"},
    FlagRow{"Mexico", "mx"}, FlagRow{"Nigeria", "ng"}, FlagRow{"Panama", "pa"}, FlagRow{"Peru", "pe"},
    FlagRow{"Poland", "pl"}, FlagRow{"Portugal", "pt"}, FlagRow{"Russia", "ru"}, FlagRow{"Saudi Arabia", "sa"},
    FlagRow{"Senegal", "sn"}, FlagRow{"Serbia", ""}, FlagRow{"South Korea", "kr"}, FlagRow{"Spain", ""},
    FlagRow{"Sweden", "se"}, FlagRow{"Switzerland", "ch"}, FlagRow{"Tunisia", "tn"}, FlagRow{"Uruguay", "uy"},
    FlagRow{"Bahrain", "bh"}, FlagRow{"China", ""}, FlagRow{"India", "in"}, FlagRow{"Iraq", "iq"},
    FlagRow{"Jordan", "jo"}, FlagRow{"Kyrgyzstan", "kg"}, FlagRow{"Lebanon", "lb"}, FlagRow{"North Korea", "kp"},
    FlagRow{"Oman", "om"}, FlagRow{"Palestine", "ps"}, FlagRow{"Philippines", "ph"}, FlagRow{"Qatar", "qa"},
    FlagRow{"Syria", "sy"}, FlagRow{"Thailand", "th"}, FlagRow{"Turkmenistan", "tm"},
    FlagRow{"United Arab Emirates", "ae"}, FlagRow{"Uzbekistan", "uz"}, FlagRow{"Vietnam", "vn"},
    FlagRow{"Yemen", "ye"},
};
// clang-format on

constexpr std::string_view open = R"(<svg xmlns="http://www.w3.org/2000/svg" width="640" height="480">)";

// The top colour fills the whole flag and the other two bands are painted over it. A middle of 240
// leaves edges of 120, and 160 gives three equal bands. Use an even middle height: an odd one
// loses half a unit in the division, and a line of the top colour shows at the foot.
std::string bands(std::string_view top, std::string_view middle, std::string_view bottom, int middleHeight) {
    const int edge = (480 - middleHeight) / 2;
    return fmt::format(R"(<rect width="640" height="480" fill="{}"/><rect y="{}" width="640" height="{}" fill="{}"/>)"
                       R"(<rect y="{}" width="640" height="{}" fill="{}"/>)",
                       top, edge, middleHeight, middle, edge + middleHeight, edge, bottom);
}

// Ten corners, 36 degrees apart, alternate between the outer and inner radius. The turn is in
// radians; SVG's y axis points down, so the quarter turn taken off puts the first point at the
// top: for the large star, at 120,48.
std::string star(float x, float y, float radius, float turn) {
    std::string points;
    for (int i = 0; i < 10; ++i) {
        const float r = i % 2 == 0 ? radius : radius * 0.382F;
        const float a = turn + static_cast<float>(i) * 3.14159265F / 5 - 3.14159265F / 2;
        points += fmt::format("{:.1f},{:.1f} ", x + r * std::cos(a), y + r * std::sin(a));
    }
    return fmt::format(R"(<polygon points="{}" fill="#FFDE00"/>)", points);
}

// Takes only names whose row has no code; any other name yields an empty picture frame.
std::string drawn(std::string_view nation) {
    std::string body;
    if (nation == "England") {
        body =
            R"(<rect width="640" height="480" fill="#FFFFFF"/><rect x="272" width="96" height="480" fill="#CE1124"/>)"
            R"(<rect y="192" width="640" height="96" fill="#CE1124"/>)";
    } else if (nation == "Spain") {
        body = bands("#AA151B", "#F1BF00", "#AA151B", 240);
    } else if (nation == "Serbia") {
        body = bands("#C6363C", "#0C4076", "#FFFFFF", 160);
    } else if (nation == "China") {
        // The ground comes first, since later SVG shapes cover earlier ones.
        body = R"(<rect width="640" height="480" fill="#DE2910"/>)" + star(120, 120, 72, 0);
        for (const auto& [x, y] : {std::pair{240, 48}, {288, 96}, {288, 168}, {240, 216}}) {
            body += star(static_cast<float>(x), static_cast<float>(y), 24, 0.6F);
        }
    }
    return std::string(open) + body + "</svg>";
}

} // namespace

Picture flagPicture(std::string_view nation) {
    const auto found = std::ranges::find(flags, nation, &FlagRow::nation);
    // An unknown name is an ordinary case and gives an empty picture.
    if (found == flags.end()) {
        return {};
    }
    if (!found->code.empty()) {
        // For example, Iran becomes flags/ir.svg.
        return Picture::asset(fmt::format("flags/{}.svg", found->code));
    }
    // The drawing function keeps its own string, because the view passed in may not outlive this
    // call.
    return Picture::svg(fmt::format("flag/{}", nation), [nation = std::string(nation)] { return drawn(nation); });
}

} // namespace chaman::art
