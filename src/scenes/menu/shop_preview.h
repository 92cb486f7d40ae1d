#pragma once

#include "scenes/menu/menu_context.h"

#include <optional>

namespace chaman::menu {

/// The ground, the pitch, the nets and the weather as a match shows them, in the preview's card: a corner of the
/// stadium with one goal, wearing the worn items, save for the one item of the open tab whose tile was pressed last.
class WorldPreview : public Component {
public:
    /// Where the view stands for a category: nearer the turf for the pitches, nearer the goal for the nets.
    struct View {
        Vec3 eye;
        Vec3 target;
        float fieldOfView;
    };

    struct Settings {
        Ref<ui::Stage> stage;
        /// In the order of `shown`.
        std::array<View, 4> views;
        Ref<Object> pitch;
        std::vector<MaterialPtr> pitchLooks;
        /// The goal's four panels, the calm and bulged nets first, then its sides and roof.
        std::array<Ref<Object>, 4> net;
        std::array<std::vector<MaterialPtr>, 2> netLooks;
        Objects grounds;
        Objects weathers;
        Ref<ui::Label> caption;
        /// Per category, the ring round each tile's picture, the free default first: the shown item's is shown.
        std::array<Objects, categoryCount> rings;
    };

    explicit WorldPreview(Settings settings) : settings_(std::move(settings)) {}

    /// A tab of the world items opens on what is worn.
    void open(Category category);
    /// A tile pressed: its item is shown in place of the worn one, until another tab opens.
    void look(Category category, int item);
    void onUpdate() override;
    Settings& settings() { return settings_; }

    /// The categories that show on the ground rather than on the player.
    static constexpr std::array<Category, 4> shown{Category::grass, Category::net, Category::stadium,
                                                   Category::weather};

private:
    int itemOf(Category category) const;
    void dress(Category category, int item);
    void aim(Category category);

    Settings settings_;
    Category open_ = Category::grass;
    std::optional<int> looked_;
    std::array<int, 4> dressed_{-1, -1, -1, -1};
    std::string caption_;
};

/// The player in what they wear, at the left of the shop, the close-up of the face that the face tabs bring, and
/// the world view that the world items' tabs bring.
struct ShopPreview {
    Ref<Object> world;
    Ref<WorldPreview> worldPreview;
    Ref<Object> bootsCloseUp; ///< With the boots' tab only.
};
ShopPreview addShopPreview(MenuContext& context, Object& content);

} // namespace chaman::menu
