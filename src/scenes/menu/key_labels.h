#pragma once

#include "platform/text/text.h"
#include "shared/store_display.h"

#include <string>
#include <vector>

namespace chaman::menu {

/// Labels that show stored numbers as they are: the statistics and the trophies won.
class KeyLabels : public StoreDisplay {
public:
    struct Shown {
        std::string key;
        Ref<Text> label;
    };

    void add(std::string key, Text& label) { shown_.push_back({std::move(key), label}); }

protected:
    void refresh() override;

private:
    std::vector<Shown> shown_;
};

} // namespace chaman::menu
