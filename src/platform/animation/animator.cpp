/*
 * Keeps the parameters as floats in one list searched by name; the bool and int accessors convert
 * on top of these two methods.
 */
#include "platform/animation/animator.h"

#include <algorithm>

namespace chaman {

float Animator::getFloat(std::string_view name) const {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    return found == parameters_.end() ? 0 : found->value;
}

// The first set adds the name; later ones overwrite its value.
void Animator::setFloat(std::string_view name, float value) {
    const auto found = std::ranges::find(parameters_, name, &Parameter::name);
    if (found == parameters_.end()) {
        parameters_.push_back({std::string(name), value});
    } else {
        found->value = value;
    }
}

} // namespace chaman
