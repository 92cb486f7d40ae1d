/*
 * Paints a kit as one square SVG texture, shirt above and shorts below the waist line. The layers
 * depend on their order: shirt, pattern, collar, shorts, then the waistband over the seam.
 */
#include "art/kit.h"

#include "art/svg_paint.h"

#include <fmt/format.h>

namespace chaman::art {

namespace {

constexpr int size = 256;
/// Where the shirt ends and the shorts begin, down the body.
constexpr int waist = 150;
constexpr int stripeWidth = 32;

std::string pattern(const Kit& kit) {
    const std::string second = paint::hex(kit.second);
    std::string out;
    switch (kit.pattern) {
    case KitPattern::stripes:
        // Stripes start at 16, 80, 144 and 208, leaving 16 units of shirt at either edge. These
        // meet as one full gap where the texture wraps round the back.
        for (int x = stripeWidth / 2; x < size; x += 2 * stripeWidth) {
            out += fmt::format(R"(<rect x="{}" width="{}" height="{}" fill="{}"/>)", x, stripeWidth, waist, second);
        }
        break;
    case KitPattern::hoops:
        // Two hoops fit, at 24 and 88; the next would start at 152, below the waist.
        for (int y = 24; y < waist; y += 2 * stripeWidth) {
            out += fmt::format(R"(<rect y="{}" width="{}" height="{}" fill="{}"/>)", y, size, stripeWidth, second);
        }
        break;
    case KitPattern::halves:
        out = fmt::format(R"(<rect x="{}" width="{}" height="{}" fill="{}"/>)", size / 2, size / 2, waist, second);
        break;
    case KitPattern::sash:
        // The sash keeps a width of 48 all the way down and ends exactly at the waist.
        out = fmt::format(R"(<path d="M70 0 L118 0 L206 {0} L158 {0} Z" fill="{1}"/>)", waist, second);
        break;
    case KitPattern::plain:
        break;
    }
    return out;
}

std::string write(const Kit& kit) {
    return paint::open(size, size) +
           fmt::format(R"(<rect width="{0}" height="{1}" fill="{2}"/>)", size, waist, paint::hex(kit.shirt)) +
           pattern(kit) +
           fmt::format(R"(<rect width="{0}" height="14" fill="{1}"/><path d="M108 0 L128 30 L148 0 Z" fill="{1}"/>)",
                       size, paint::hex(kit.second)) +
           fmt::format(R"(<rect y="{0}" width="{1}" height="{2}" fill="{3}"/>)", waist, size, size - waist,
                       paint::hex(kit.shorts)) +
           fmt::format(R"(<rect y="{0}" width="{1}" height="8" fill="{2}"/>)", waist, size,
                       paint::hex(kit.shorts.darker(0.25F))) +
           paint::close;
}

} // namespace

Picture shirtPicture(const Kit& kit) {
    // The key names every value that write uses. Socks and boots are left out because they are not
    // painted here; anything newly painted must join the key, or different kits would share one.
    const std::string key = fmt::format("kit/{}/{}/{}/{}", paint::hex(kit.shirt), paint::hex(kit.second),
                                        paint::hex(kit.shorts), static_cast<int>(kit.pattern));
    return Picture::svg(key, [kit] { return write(kit); });
}

} // namespace chaman::art
