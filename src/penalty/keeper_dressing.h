#pragma once

#include "penalty/dressing_steps.h"
#include "platform/scene/component.h"

namespace chaman {

namespace ui {
class Image;
}

/// Dresses the keeping practice every frame from the store: the cheer, the computer's side, the user's keeper in
/// one of the trainer's sixteen clubs, and the computer's flag and name for a club at home or in Asia.
class GoalerTraningItemChangeInGame : public Component {
public:
    static constexpr std::size_t clubs = 16;
    static constexpr std::size_t cheers = 5;
    static constexpr std::size_t kitParts = 6;

    struct Settings {
        Ref<Text> PlayerTraningtextchange;
        Ref<Text> CpuTraningtextchange;
        Ref<Text> CpuTraningAfctextchange;
        Ref<ui::Image> PlayerTraningflag;
        dressing::Materials PlayerTraningflagmat;
        std::vector<Ref<Renderer>> PlayerTraningdress;
        dressing::Materials PlayerTraningmat;
        Ref<ui::Image> CpuTraningflag;
        dressing::Materials CpuTraningflagmat;
        Ref<ui::Image> CpuTraningAfcflag;
        dressing::Materials CpuTraningAfcflagmat;
        dressing::Group CpuTraningContent;
        dressing::Group CpuTraningAfcContent;
        dressing::Group A;
        dressing::Group Tashvigh;
    };

    /// Refuses lists too short for the table.
    explicit GoalerTraningItemChangeInGame(Settings settings);

    Settings s;

    void onUpdate() override;
};

} // namespace chaman
