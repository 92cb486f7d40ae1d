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

/// Names, under the player, what is worn of the open tab's items that the figure shows small or not at all: the
/// ball, the club, the commentator, and the field position by its name.
class WornOnTheFigure : public Component {
public:
    explicit WornOnTheFigure(ui::Label& label) : label_(label) {}

    /// The open tab's category; none for the position's tab, which names the chosen position.
    void show(std::optional<Category> category) { category_ = category; }
    void onUpdate() override;

private:
    Ref<ui::Label> label_;
    std::optional<Category> category_;
};

/// The player in what they wear, at the left of the shop, the close-up of the face that the face tabs bring, and
/// the world view that the world items' tabs bring.
struct ShopPreview {
    Ref<Object> world;
    Ref<WorldPreview> worldPreview;
    Ref<Object> bootsCloseUp;  ///< With the boots' tab only.
    Ref<Object> figureCaption; ///< With the tabs of what the figure shows small.
    Ref<WornOnTheFigure> wornOnTheFigure;
};
ShopPreview addShopPreview(MenuContext& context, Object& content);

} // namespace chaman::menu
