#pragma once

#include "shared/show.h"
#include "shared/store_display.h"

namespace chaman {

/// The trophy scene: the cup of the competition just won, and the way back to the menu.
class CupShow : public StoreDisplay {
public:
    static constexpr int trophies = 5;

    struct Settings {
        Objects trophies; ///< League, knockout cup, Asian club cup, nations cup, Asian nations cup.
    };

    CupShow() = default;
    explicit CupShow(Settings settings) : settings_(std::move(settings)) {}

    /// Back to the menu; the next visit shows no trophy unless a competition chooses one again.
    void CupShowRestart();

protected:
    void refresh() override;

private:
    Settings settings_;
};

} // namespace chaman
