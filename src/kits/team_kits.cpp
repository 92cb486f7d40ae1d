#include "kits/team_kits.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace chaman {

namespace {

using enum KitPattern;

constexpr TeamKit row(std::string_view team, KitPattern pattern, std::uint32_t shirt, std::uint32_t second,
                      std::uint32_t shorts, std::uint32_t socks) {
    return {team, {Color::hex(shirt), Color::hex(second), Color::hex(shorts), Color::hex(socks), pattern}};
}

// clang-format off
constexpr std::array kits{
    //  team                  pattern  shirt     second    shorts    socks
    row("Persepolis",         plain,   0xD7141A, 0xFFFFFF, 0xFFFFFF, 0xD7141A),
    row("Esteghlal",          plain,   0x0B4EA2, 0xFFFFFF, 0xFFFFFF, 0x0B4EA2),
    row("Tractor",            hoops,   0xC8102E, 0xFFFFFF, 0xC8102E, 0xFFFFFF),
    row("Sepahan",            plain,   0xFFD200, 0x1A1A1A, 0xFFD200, 0xFFD200),
    row("Zob Ahan",           plain,   0x0E8A3E, 0xFFFFFF, 0x0E8A3E, 0xFFFFFF),
    row("Aluminium Arak",     stripes, 0x5FA8E0, 0xFFFFFF, 0x1B3A6B, 0x5FA8E0),
    row("Gol Gohar",          plain,   0xF47B20, 0x1A1A1A, 0x1A1A1A, 0xF47B20),
    row("Nassaji",            sash,    0x8E1B2E, 0xFFFFFF, 0x8E1B2E, 0x8E1B2E),
    row("Fajr Sepasi",        halves,  0x136B3A, 0xF2C500, 0xFFFFFF, 0x136B3A),
    row("Masjed Soleyman",    plain,   0x1B3A8C, 0xF2C500, 0x1B3A8C, 0xF2C500),
    row("Naft Abadan",        stripes, 0xF2C500, 0x1A1A1A, 0x1A1A1A, 0xF2C500),
    row("Mes Rafsanjan",      plain,   0xB8642B, 0x1A1A1A, 0xB8642B, 0x1A1A1A),
    row("Havadar",            hoops,   0x7A2E8C, 0xFFFFFF, 0x7A2E8C, 0x7A2E8C),
    row("Shahr Khodro",       plain,   0x4E9E2F, 0x1A1A1A, 0xFFFFFF, 0x4E9E2F),
    row("Foolad",             hoops,   0xE30613, 0xFFD200, 0xE30613, 0xFFD200),
    row("Paykan",             sash,    0xFFFFFF, 0x0B4EA2, 0xFFFFFF, 0xFFFFFF),
    row("Machine Sazi",       stripes, 0x1D428A, 0xFFFFFF, 0x1D428A, 0xFFFFFF),
    row("Pars Jonoubi",       plain,   0x14B8B0, 0x0B1F3A, 0x0B1F3A, 0x14B8B0),
    row("Saipa",              plain,   0xF26722, 0xFFFFFF, 0xF26722, 0xF26722),
    row("Shahin Bushehr",     halves,  0x1A9E5C, 0xFFFFFF, 0x1A9E5C, 0xFFFFFF),
    row("Al Ahli",            plain,   0x00843D, 0xFFFFFF, 0xFFFFFF, 0x00843D),
    row("Al Ain",             plain,   0x6A2C91, 0xFFFFFF, 0x6A2C91, 0x6A2C91),
    row("Al Duhail",          sash,    0xB5121B, 0xFFFFFF, 0xB5121B, 0xB5121B),
    row("Al Hilal",           plain,   0x0055A5, 0xFFFFFF, 0xFFFFFF, 0x0055A5),
    row("Al Nassr",           plain,   0xFFD100, 0x1B3C8C, 0x1B3C8C, 0xFFD100),
    row("Al Sadd",            plain,   0xFFFFFF, 0x1A1A1A, 0xFFFFFF, 0xFFFFFF),
    row("Al Shabab",          stripes, 0xFFFFFF, 0x1A1A1A, 0x1A1A1A, 0xFFFFFF),
    row("Al Sharjah",         halves,  0xFFFFFF, 0xC8102E, 0xFFFFFF, 0xC8102E),
    row("Al Shorta",          plain,   0x00703C, 0xFFFFFF, 0x00703C, 0xFFFFFF),
    row("Al Taawon",          plain,   0xFFC72C, 0x0B4EA2, 0x0B4EA2, 0xFFC72C),
    row("Al Wahda",           plain,   0x7B1E3A, 0xFFFFFF, 0x7B1E3A, 0x7B1E3A),
    row("Beijing Guoan",      plain,   0x00843D, 0xF2C500, 0x00843D, 0x00843D),
    row("Chiang Rai",         plain,   0xF58220, 0x0B1F3A, 0x0B1F3A, 0xF58220),
    row("Seoul",              stripes, 0xC8102E, 0x1A1A1A, 0x1A1A1A, 0xC8102E),
    row("FC Tokyo",           stripes, 0x1D3C8F, 0xD7141A, 0x1D3C8F, 0x1D3C8F),
    row("Guangzhou",          plain,   0xD7141A, 0xF2C500, 0xD7141A, 0xD7141A),
    row("Jeonbuk",            plain,   0x0B7A3E, 0xF2C500, 0x0B7A3E, 0x0B7A3E),
    row("Johor",              halves,  0x1E73BE, 0xD7141A, 0x1E73BE, 0x1E73BE),
    row("Melbourne Victory",  sash,    0x0B1F3A, 0xFFFFFF, 0xFFFFFF, 0x0B1F3A),
    row("Pakhtakor",          plain,   0x00913C, 0xFFFFFF, 0xFFFFFF, 0x00913C),
    row("Perth Glory",        plain,   0x5B2C83, 0xF47B20, 0x5B2C83, 0x5B2C83),
    row("Shanghai Greenland", plain,   0x0047AB, 0xFFFFFF, 0x0047AB, 0x0047AB),
    row("Shanghai",           plain,   0xD7141A, 0xFFFFFF, 0xFFFFFF, 0xD7141A),
    row("Suwon",              hoops,   0x0F4DA2, 0xFFFFFF, 0xFFFFFF, 0x0F4DA2),
    row("Sydney",             plain,   0x6CACE4, 0x0B1F3A, 0x0B1F3A, 0x6CACE4),
    row("Ulsan Hyundai",      plain,   0x0047A0, 0xF2C500, 0x0047A0, 0x0047A0),
    row("Vissel Kobe",        plain,   0x9B1B30, 0x1A1A1A, 0x9B1B30, 0x9B1B30),
    row("Yokohama",           hoops,   0x003DA5, 0xFFFFFF, 0xFFFFFF, 0xD7141A),
    row("Iran",               plain,   0xFFFFFF, 0xDA0000, 0xFFFFFF, 0x239F40),
    row("Argentina",          stripes, 0x75AADB, 0xFFFFFF, 0x0B1F3A, 0xFFFFFF),
    row("Australia",          plain,   0xFFCD00, 0x00843D, 0x00843D, 0xFFCD00),
    row("Belgium",            plain,   0xC8102E, 0xF2C500, 0xC8102E, 0xC8102E),
    row("Brazil",             plain,   0xFFDF00, 0x009C3B, 0x002776, 0xFFFFFF),
    row("Colombia",           plain,   0xFCD116, 0x003893, 0x003893, 0xFFFFFF),
    row("Costa Rica",         plain,   0xCE1126, 0x002B7F, 0x002B7F, 0xFFFFFF),
    row("Croatia",            hoops,   0xFFFFFF, 0xD7141A, 0xFFFFFF, 0x171796),
    row("Denmark",            plain,   0xC60C30, 0xFFFFFF, 0xFFFFFF, 0xC60C30),
    row("Egypt",              plain,   0xCE1126, 0xFFFFFF, 0xFFFFFF, 0x1A1A1A),
    row("England",            plain,   0xFFFFFF, 0x0B1F5C, 0x0B1F5C, 0xFFFFFF),
    row("France",             plain,   0x1D2E6E, 0xFFFFFF, 0xFFFFFF, 0xD7141A),
    row("Germany",            plain,   0xFFFFFF, 0x1A1A1A, 0x1A1A1A, 0xFFFFFF),
    row("Morocco",            plain,   0xC1272D, 0x006233, 0x006233, 0xC1272D),
    row("Iceland",            plain,   0x02529C, 0xDC1E35, 0xFFFFFF, 0x02529C),
    row("Japan",              plain,   0x0B2E8A, 0xFFFFFF, 0xFFFFFF, 0x0B2E8A),
    row("Mexico",             plain,   0x006847, 0xFFFFFF, 0xFFFFFF, 0xCE1126),
    row("Nigeria",            plain,   0x008751, 0xFFFFFF, 0x008751, 0x008751),
    row("Panama",             plain,   0xDA121A, 0x072357, 0x072357, 0xDA121A),
    row("Peru",               sash,    0xFFFFFF, 0xD91023, 0xFFFFFF, 0xFFFFFF),
    row("Poland",             plain,   0xFFFFFF, 0xDC143C, 0xDC143C, 0xFFFFFF),
    row("Portugal",           plain,   0xC8102E, 0x046A38, 0x046A38, 0xC8102E),
    row("Russia",             plain,   0xFFFFFF, 0x0039A6, 0x0039A6, 0xD52B1E),
    row("Saudi Arabia",       plain,   0x006C35, 0xFFFFFF, 0xFFFFFF, 0x006C35),
    row("Senegal",            plain,   0xFFFFFF, 0x00853F, 0xFFFFFF, 0xFDEF42),
    row("Serbia",             plain,   0xC6363C, 0x0C4076, 0x0C4076, 0xFFFFFF),
    row("South Korea",        plain,   0xCD2E3A, 0x1A1A1A, 0x1A1A1A, 0xCD2E3A),
    row("Spain",              plain,   0xC60B1E, 0xFFC400, 0x0B1F5C, 0x0B1F5C),
    row("Sweden",             plain,   0xFECC02, 0x006AA7, 0x006AA7, 0xFECC02),
    row("Switzerland",        plain,   0xD52B1E, 0xFFFFFF, 0xFFFFFF, 0xD52B1E),
    row("Tunisia",            halves,  0xE70013, 0xFFFFFF, 0xFFFFFF, 0xE70013),
    row("Uruguay",            plain,   0x5CBFEB, 0x1A1A1A, 0x1A1A1A, 0x1A1A1A),
    row("Bahrain",            plain,   0xCE1126, 0xFFFFFF, 0xCE1126, 0xCE1126),
    row("China",              plain,   0xDE2910, 0xFFDE00, 0xDE2910, 0xDE2910),
    row("India",              plain,   0x1F4E9E, 0xFF9933, 0x1F4E9E, 0x1F4E9E),
    row("Iraq",               plain,   0xFFFFFF, 0x007A3D, 0x007A3D, 0xFFFFFF),
    row("Jordan",             plain,   0xCE1126, 0xFFFFFF, 0xFFFFFF, 0xCE1126),
    row("Kyrgyzstan",         plain,   0xE8112D, 0xFFEF00, 0xE8112D, 0xE8112D),
    row("Lebanon",            plain,   0xFFFFFF, 0xED1C24, 0xFFFFFF, 0x00A651),
    row("North Korea",        plain,   0xED1C27, 0xFFFFFF, 0xFFFFFF, 0xED1C27),
    row("Oman",               halves,  0xDB161B, 0x008000, 0xFFFFFF, 0xDB161B),
    row("Palestine",          plain,   0x1A1A1A, 0x009736, 0xFFFFFF, 0xEE2A35),
    row("Philippines",        plain,   0x0038A8, 0xCE1126, 0x0038A8, 0x0038A8),
    row("Qatar",              plain,   0x8A1538, 0xFFFFFF, 0x8A1538, 0x8A1538),
    row("Syria",              plain,   0xCE1126, 0x1A1A1A, 0xFFFFFF, 0xCE1126),
    row("Thailand",           plain,   0x2D2A6E, 0xFFFFFF, 0x2D2A6E, 0x2D2A6E),
    row("Turkmenistan",       plain,   0x00843D, 0xD22630, 0xFFFFFF, 0x00843D),
    row("United Arab Emirates", plain, 0xFFFFFF, 0x00732F, 0xFFFFFF, 0xFFFFFF),
    row("Uzbekistan",         plain,   0xFFFFFF, 0x0099B5, 0x0099B5, 0xFFFFFF),
    row("Vietnam",            plain,   0xDA251D, 0xFFFF00, 0xDA251D, 0xDA251D),
    row("Yemen",              hoops,   0xCE1126, 0xFFFFFF, 0xFFFFFF, 0x1A1A1A),
};
// clang-format on

/// The night of the palette, for change kits of light teams.
constexpr Color night = Color::hex(0x0B1F3A);
/// Further change shirts, tried in turn when the team's own change kit would still look like the rival's.
constexpr std::array spareChangeShirts{white, night, Color::hex(0xFFB81C), Color::hex(0x14B8B0)};
/// Bright colours that no outfield kit takes for a whole shirt.
constexpr std::array keeperShirts{Color::hex(0x39D353), Color::hex(0xFF7A1A), Color::hex(0x8A2BE2),
                                  Color::hex(0x1A1A1A), Color::hex(0xE6E600)};
/// Two colours nearer than this are taken for one, in the same units as `distance`.
constexpr float alikeBelow = 42;
constexpr float darkBelow = 0.5F;
/// Two shirts that show near colours over more than a third of their front are taken for one: a red shirt and a red
/// and white halved one, or a white one and a sky blue one striped in white.
constexpr float sharedFrom = 0.35F;
/// The collar and the band at the neck, in the trim's colour, as a share of the shirt.
constexpr float collarShare = 0.1F;

/// A colour as the eye spaces colours: lightness and two opposing hues, so that equal steps look equal.
struct Lab {
    float lightness;
    float greenRed;
    float blueYellow;
};

Lab labOf(Color c) {
    const auto linear = [](float v) { return v <= 0.04045F ? v / 12.92F : std::pow((v + 0.055F) / 1.055F, 2.4F); };
    const float r = linear(c.r);
    const float g = linear(c.g);
    const float b = linear(c.b);
    // Against the daylight white.
    const float x = (0.4124F * r + 0.3576F * g + 0.1805F * b) / 0.95047F;
    const float y = 0.2126F * r + 0.7152F * g + 0.0722F * b;
    const float z = (0.0193F * r + 0.1192F * g + 0.9505F * b) / 1.08883F;
    const auto f = [](float t) { return t > 0.008856F ? std::cbrt(t) : 7.787F * t + 16.0F / 116; };
    return {116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
}

/// Red and orange, or blue and navy, come out near; green and blue, or white and sky blue, apart.
float distance(Color a, Color b) {
    const Lab p = labOf(a);
    const Lab q = labOf(b);
    return std::hypot(p.lightness - q.lightness, p.greenRed - q.greenRed, p.blueYellow - q.blueYellow);
}

/// How much of the shirt the pattern paints in the second colour, as the shirt's picture draws it.
float patternShare(KitPattern pattern) {
    switch (pattern) {
    case stripes:
    case halves:
        return 0.5F;
    case hoops:
        return 0.43F; // Two bands of 32 over a shirt of 150.
    case sash:
        return 0.19F; // A band 48 wide across 256.
    case plain:
        break;
    }
    return 0;
}

/// One colour of a shirt and the share of the shirt that shows it.
struct Patch {
    Color colour;
    float share;
};

std::array<Patch, 2> patchesOf(const Kit& kit) {
    const float second = std::min(1.0F, patternShare(kit.pattern) + collarShare);
    return {Patch{kit.shirt, 1 - second}, Patch{kit.second, second}};
}

/// The share of two shirts that shows near colours: each patch of one is matched with the near patches of the other
/// until one of them is used up.
float sharedShare(const Kit& a, const Kit& b) {
    std::array<Patch, 2> left = patchesOf(a);
    std::array<Patch, 2> right = patchesOf(b);
    float shared = 0;
    for (Patch& one : left) {
        for (Patch& other : right) {
            if (distance(one.colour, other.colour) < alikeBelow) {
                const float taken = std::min(one.share, other.share);
                shared += taken;
                one.share -= taken;
                other.share -= taken;
            }
        }
    }
    return shared;
}

/// A change kit: plain, with the home colour at the collar, since a pattern would bring the home colour back over
/// half the shirt.
Kit plainIn(Color shirt, const Kit& home) {
    return {shirt, home.shirt, shirt, shirt, KitPattern::plain};
}

} // namespace

std::span<const TeamKit> teamKits() {
    return kits;
}

const Kit* homeKitOf(std::string_view team) {
    const auto found = std::ranges::find(kits, team, &TeamKit::team);
    return found == kits.end() ? nullptr : &found->home;
}

Kit changeKit(const Kit& home) {
    const bool darkHome = home.shirt.brightness() < darkBelow;
    const Color opposite = darkHome ? white : night;
    // The trim, where it is already the other way round, is the team's own change colour.
    const bool trimIsOpposite = (home.second.brightness() < darkBelow) != darkHome;
    const Kit own = plainIn(trimIsOpposite ? home.second : opposite, home);
    if (!looksAlike(own, home)) {
        return own;
    }
    // A half-white striped or hooped kit shows white over half its front already.
    for (const Color shirt : spareChangeShirts) {
        if (const Kit spare = plainIn(shirt, home); !looksAlike(spare, home)) {
            return spare;
        }
    }
    return own;
}

Kit keeperKit(const Kit& home) {
    const Color change = changeKit(home).shirt;
    const auto score = [&](Color c) {
        return std::min({distance(c, home.shirt), distance(c, home.second), distance(c, change)});
    };
    const Color shirt = *std::ranges::max_element(keeperShirts, {}, score);
    const Color trim = shirt.brightness() < darkBelow ? white : night;
    return {shirt, trim, shirt.darker(0.3F), shirt, KitPattern::plain};
}

bool looksAlike(const Kit& a, const Kit& b) {
    // Both ways round: a patch near both of the other's is matched greedily, and the order could tell.
    return std::max(sharedShare(a, b), sharedShare(b, a)) >= sharedFrom;
}

Kit kitAgainst(const Kit& home, const Kit& rival) {
    if (!looksAlike(home, rival)) {
        return home;
    }
    if (const Kit own = changeKit(home); !looksAlike(own, rival)) {
        return own;
    }
    for (const Color shirt : spareChangeShirts) {
        if (const Kit spare = plainIn(shirt, home); !looksAlike(spare, rival) && !looksAlike(spare, home)) {
            return spare;
        }
    }
    return changeKit(home);
}

} // namespace chaman
