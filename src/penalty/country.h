#pragma once

#include "platform/graphics/picture.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace chaman {

/// The nations whose kits the trainer's keeper and wall can put on, numbered as the kit setters take them.
enum class Country : std::int32_t {
    Brazil,
    Croatia,
    Mexico,
    Cameroon,
    Spain,
    Netherlands,
    Chile,
    Australia,
    Colombia,
    Greece,
    CoteDivoire,
    Japan,
    Uruguay,
    CostaRica,
    England,
    Italy,
    Switzerland,
    Ecuador,
    France,
    Honduras,
    Argentina,
    BosniaAndHerzegovina,
    Iran,
    Nigeria,
    Germany,
    Portugal,
    Ghana,
    USA,
    Belgium,
    Algeria,
    Russia,
    Korea,
    None,
};

/// The enumerator's own name, such as "Korea"; a value with no enumerator gives its decimal digits.
std::string nameOf(Country country);

/// The nation's id in our team lists, such as "South Korea"; empty for `None` and for a value with no enumerator.
std::string_view teamOf(Country country);

/// Where the kit setters find their pictures, since our kits and numbers are drawn by code and not read from files.
struct Wardrobe {
    /// A team's kit, by its id; no picture for a team that we have no colours for.
    std::function<Picture(std::string_view team)> kit;
    /// A shirt number.
    std::function<Picture(int number)> number;

    /// The kit of that nation, or no picture.
    Picture kitOf(Country country) const;
};

} // namespace chaman
