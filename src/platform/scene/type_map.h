#pragma once

#include <memory>
#include <typeinfo>
#include <utility>
#include <vector>

namespace chaman {

/// Holds at most one value of each type, made when it is first asked for.
class TypeMap {
public:
    template <class T> T& get() {
        for (const auto& [type, value] : values_) {
            if (type == &typeid(T)) {
                return *static_cast<T*>(value.get());
            }
        }
        const auto value = std::make_shared<T>();
        values_.emplace_back(&typeid(T), value);
        return *value;
    }

private:
    std::vector<std::pair<const std::type_info*, std::shared_ptr<void>>> values_;
};

} // namespace chaman
