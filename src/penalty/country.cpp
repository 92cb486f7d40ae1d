/*
 * Maps a nation's number to its enumerator name, its team id and, through the wardrobe, its kit.
 * All three go through one table indexed by the enumerator's value, and `rowOf` is the single
 * place that checks the range. A value outside the table ends as digits, an empty id or an empty
 * picture, never as an error.
 */
#include "penalty/country.h"

#include <array>

namespace chaman {

namespace {
// The rows must stand in the order of the `Country` enumerators, since nothing in a row names its
// enumerator: a nation inserted in only one of the two lists shifts every later name and kit.
struct CountryRow {
    std::string_view name;
    std::string_view team; ///< As our team lists spell it.
};

// clang-format off
constexpr std::array<CountryRow, 32> countries{{
    {"Brazil",               "Brazil"},
    {"Croatia",              "Croatia"},
    {"Mexico",               "Mexico"},
    {"Cameroon",             "Cameroon"},
    {"Spain",                "Spain"},
    {"Netherlands",          "Netherlands"},
    {"Chile",                "Chile"},
    {"Australia",            "Australia"},
    {"Colombia",             "Colombia"},
    {"Greece",               "Greece"},
    {"CoteDivoire",          "Ivory Coast"},
    {"Japan",                "Japan"},
    {"Uruguay",              "Uruguay"},
    {"CostaRica",            "Costa Rica"},
    {"England",              "England"},
    {"Italy",                "Italy"},
    {"Switzerland",          "Switzerland"},
    {"Ecuador",              "Ecuador"},
    {"France",               "France"},
    {"Honduras",             "Honduras"},
    {"Argentina",            "Argentina"},
    {"BosniaAndHerzegovina", "Bosnia and Herzegovina"},
    {"Iran",                 "Iran"},
    {"Nigeria",              "Nigeria"},
    {"Germany",              "Germany"},
    {"Portugal",             "Portugal"},
    {"Ghana",                "Ghana"},
    {"USA",                  "United States"},
    {"Belgium",              "Belgium"},
    {"Algeria",              "Algeria"},
    {"Russia",               "Russia"},
    {"Korea",                "South Korea"},
}};
// clang-format on

const CountryRow* rowOf(Country country) {
    // The table has 32 rows, so 0 to 31 find one; `None`, which is 32, and negative values give
    // null.
    const auto index = static_cast<std::int32_t>(country);
    return index >= 0 && index < static_cast<std::int32_t>(countries.size())
               ? &countries[static_cast<std::size_t>(index)]
               : nullptr;
}
} // namespace

std::string nameOf(Country country) {
    // Asked first because `None` has no row and would otherwise come out as "32".
    if (country == Country::None) {
        return "None";
    }
    if (const CountryRow* row = rowOf(country)) {
        return std::string(row->name);
    }
    // Reached only by values with no enumerator: 40 gives "40".
    return std::to_string(static_cast<std::int32_t>(country));
}

std::string_view teamOf(Country country) {
    const CountryRow* row = rowOf(country);
    // The view points at a string literal, so it stays valid for the whole run.
    return row ? row->team : std::string_view{};
}

Picture Wardrobe::kitOf(Country country) const {
    const std::string_view team = teamOf(country);
    // An unknown nation never reaches the `kit` function, and a wardrobe whose function is not set
    // gives an empty picture instead of throwing.
    return team.empty() || !kit ? Picture{} : kit(team);
}

} // namespace chaman
