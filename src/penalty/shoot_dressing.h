#pragma once

#include "penalty/dressing_steps.h"
#include "platform/scene/component.h"

#include <array>

namespace chaman {

namespace ui {
class Image;
}

/// Dresses the shooting practice every frame from the store: the cheer, the user's and the computer's practice
/// lists, and, for the keys that pick a team of each list, its object, kit, flag and name.
class ShootTraningItemChangeInGame : public Component {
public:
    static constexpr std::size_t lists = 4; ///< Clubs at home, clubs in Asia, nations, nations of Asia.
    static constexpr std::size_t teams = 16;
    static constexpr std::size_t cheers = 5;
    static constexpr std::size_t kitParts = 6;
    static constexpr std::size_t userContent = 9;
    static constexpr std::size_t cpuContent = 2;

    /// The user's side of one list.
    struct Player {
        Ref<Text> textchange;
        Ref<ui::Image> flag;
        dressing::Materials flagmat;
        dressing::Group content;
        dressing::Group teams; ///< One object a team.
    };
    /// The computer's side of one list.
    struct Cpu {
        Ref<Text> textchange;
        std::vector<Ref<Renderer>> dress;
        dressing::Materials mat;
        Ref<ui::Image> flag;
        dressing::Materials flagmat;
        dressing::Group content;
    };
    struct Settings {
        std::array<Player, lists> player; ///< In the order of the lists above.
        std::array<Cpu, lists> cpu;
        dressing::Group Tashvigh;
    };

    /// The team lists of the four lists, in their order.
    static const std::array<const TeamList*, lists>& teamLists();

    /// Refuses lists too short for the table.
    explicit ShootTraningItemChangeInGame(Settings settings);

    Settings s;

    void onUpdate() override;

private:
    void dressPlayer(std::size_t list, int value);
    void dressCpu(std::size_t list, int value);
};

} // namespace chaman
