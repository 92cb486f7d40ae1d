#pragma once

#include "platform/ui/button.h"

#include <vector>

namespace chaman::art {

/// Which of a row of tabs is chosen. Choosing one recolours the row; the tabs' own calls say what it shows.
class TabStrip : public Component {
public:
    void add(ui::Button& tab) { tabs_.emplace_back(tab); }
    const std::vector<Ref<ui::Button>>& tabs() const { return tabs_; }

    int chosen() const { return chosen_; }
    void choose(int index);

private:
    std::vector<Ref<ui::Button>> tabs_;
    int chosen_ = -1;
};

} // namespace chaman::art
