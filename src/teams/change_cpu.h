#pragma once

#include "platform/graphics/renderer.h"
#include "shared/show.h"

#include <array>
#include <string_view>
#include <vector>

namespace chaman {

/// The club gallery: the user picks the computer's club, "Cpudress", and sees the club's player in its kit.
/// Each club also has a page of its own, opened by its edit button in place of the list.
class ChangeCpu : public Component {
public:
    static constexpr int clubs = 16;
    static constexpr int partCount = 6; ///< Head, mask, hat, right shoe, left shoe, glasses.

    struct ClubPlayer {
        Ref<Object> root;
        std::array<Ref<Object>, partCount> parts;
        Ref<Object> edit;   ///< The button that opens its page.
        Ref<Object> detail; ///< Its page.
    };

    struct Settings {
        Ref<Renderer> dress;
        std::vector<MaterialPtr> kits; ///< A club each, in the gallery's order.
        std::array<ClubPlayer, clubs> players;
        Ref<Object> teamPanel;
    };

    ChangeCpu() = default;
    explicit ChangeCpu(Settings settings) : settings_(std::move(settings)) {}
    Settings& settings() { return settings_; }

    void onStep() override;

    /// `Club(1)` is persepolis: "Cpudress" = 1.
    void Club(int club);
    /// `Edit(2)` is estghlaledit: opens the club's page.
    void Edit(int club);
    /// `Back(2)` is estghlalback: closes it.
    void Back(int club);

    /// The gallery's own order, which is not that of any team list: "nassaji" is 9 here.
    static std::string_view clubWord(int club);

private:
    bool valid(int club);
    void show(int club);

    Settings settings_;
};

} // namespace chaman
