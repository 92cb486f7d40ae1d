#pragma once

#include "platform/scene/component.h"

#include <string>
#include <string_view>
#include <vector>

namespace chaman {

/// Named parameters through which rules tell an animation what is going on, without knowing how it looks.
/// Whatever poses the object derives from this class or reads it in onAnimate. A parameter never set reads 0.
class Animator : public Component {
public:
    bool getBool(std::string_view name) const { return getFloat(name) != 0; }
    int getInt(std::string_view name) const { return static_cast<int>(getFloat(name)); }
    float getFloat(std::string_view name) const;

    void setBool(std::string_view name, bool value) { setFloat(name, value ? 1 : 0); }
    void setInt(std::string_view name, int value) { setFloat(name, static_cast<float>(value)); }
    void setFloat(std::string_view name, float value);

private:
    struct Parameter {
        std::string name;
        float value;
    };

    std::vector<Parameter> parameters_;
};

} // namespace chaman
