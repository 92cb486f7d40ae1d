// Every text of the menus, the competitions and the result panels as a player reads it: inside the screen, inside
// the tile or plate that holds it, and drawn at reading size once it has shrunk to fit.
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "support/journey.h"

#include <fmt/format.h>

#include <unordered_map>

namespace chaman {
namespace {

using testing::IsEmpty;

/// What a text may stand on: the nearest frame above it that is drawn as a plate or pressed as a button.
const Object* holderOf(const Object& text) {
    for (const Object* above = text.parent(); above != nullptr; above = above->parent()) {
        if (above->find<ui::Plate>() != nullptr || above->find<ui::Button>() != nullptr) {
            return above;
        }
    }
    return nullptr;
}

bool within(const Object& object, const Object* root) {
    for (const Object* above = &object; above != nullptr; above = above->parent()) {
        if (above == root) {
            return true;
        }
    }
    return root == nullptr;
}

/// Texts on the screen that run out of the window or out of their holder: "text outside its holder". Only those
/// under `root`, when one is given.
std::vector<std::string> strayTexts(Journey& game, Vec2 window, const Object* root = nullptr) {
    const float pixels = window.y / ui::screenSize.y;
    std::unordered_map<const Object*, ScreenRect> placed;
    for (const ui::Placed& each : game.scene().canvas().layout()) {
        const ui::Rect& rect = each.rect;
        placed[each.object] = {rect.topLeft.x * pixels, window.y - rect.bottomRight().y * pixels, rect.size.x * pixels,
                               rect.size.y * pixels};
    }
    constexpr float slack = 1;
    const ScreenRect screen{-slack, -slack, window.x + 2 * slack, window.y + 2 * slack};
    std::vector<std::string> stray;
    for (const ShownText& text : game.shownTexts()) {
        if (text.inWorld || text.object == nullptr || !within(*text.object, root)) {
            continue;
        }
        if (!text.rect.inside(screen)) {
            stray.push_back(text.text + " outside the window");
            continue;
        }
        const Object* holder = holderOf(*text.object);
        const auto found = holder ? placed.find(holder) : placed.end();
        if (found == placed.end()) {
            continue;
        }
        const ScreenRect& box = found->second;
        if (!text.rect.inside({box.x - slack, box.y - slack, box.width + 2 * slack, box.height + 2 * slack})) {
            stray.push_back(fmt::format("{} outside its {}", text.text, holder->name()));
        }
    }
    return stray;
}

/// Texts under `root` drawn smaller than a child can read: "text at 17.5".
std::vector<std::string> smallTexts(Journey& game, TextLayouter& layouter, const Object* root = nullptr) {
    constexpr float smallest = 20;
    constexpr float slack = 0.25F;
    std::vector<std::string> small;
    for (const ui::Placed& placed : game.scene().canvas().layout()) {
        const auto* label = placed.object->find<ui::Label>();
        if (label == nullptr || !label->running() || label->text().empty() || placed.opacity <= 0 ||
            placed.rect.intersection(placed.clip).empty() || !within(*placed.object, root)) {
            continue;
        }
        const float size = layouter.layout(label->text(), label->style, placed.rect.size / placed.scale)->size;
        if (size * placed.scale < smallest - slack) {
            small.push_back(fmt::format("{} at {:.1f}", label->text(), size * placed.scale));
        }
    }
    return small;
}

/// Pairs of texts under `root` that a player reads one over the other: "A over B".
std::vector<std::string> overlappingTexts(Journey& game, const Object* root = nullptr) {
    std::vector<ShownText> texts;
    for (const ShownText& text : game.shownTexts()) {
        if (!text.inWorld && text.object != nullptr && within(*text.object, root)) {
            texts.push_back(text);
        }
    }
    std::vector<std::string> overlapping;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            if (texts[i].rect.overlaps(texts[j].rect)) {
                overlapping.push_back(fmt::format("{} over {}", texts[i].text, texts[j].text));
            }
        }
    }
    return overlapping;
}

class CompetitionTexts : public testing::TestWithParam<Vec2> {
protected:
    void SetUp() override {
        game = std::make_unique<Journey>(
            Driver::Settings{.width = static_cast<int>(GetParam().x), .height = static_cast<int>(GetParam().y)});
    }

    void check(std::string_view screen, const Object* root = nullptr) {
        EXPECT_THAT(strayTexts(*game, GetParam(), root), IsEmpty()) << screen;
        EXPECT_THAT(smallTexts(*game, layouter, root), IsEmpty()) << screen;
        EXPECT_THAT(overlappingTexts(*game, root), IsEmpty()) << screen;
    }

    /// The result panel in view, whose texts are ours; the match's own controls are not.
    const Object* panel(std::string_view name) { return &game->find(name); }

    TextLayouter layouter;
    std::unique_ptr<Journey> game;
};

TEST_P(CompetitionTexts, TheTicketsAndEveryCompetitionsPage) {
    Journey& g = *game;
    g.returnWith(5000, 1000);
    g.set("team5", 1);
    g.press("menu.competitions");
    check("tickets wanting a club");
    g.set("Team", 3);
    g.set("friendly", 1);
    g.wait(0.1F);
    check("tickets on sale and held");
    g.press("league.buy");
    check("league's clubs, one bought and not worn");
    g.press("league.team.1.locked");
    check("a locked club's reason");
    g.press("confirm.no");
    g.press("league.team.3");
    g.press("league.begin");
    g.set("ghahremaniinmenu", 3);
    g.set("ghahremaniinmenudraw", 2);
    g.set("ghahremaniinmenulose", 3);
    g.wait(0.1F);
    check("league's ladder");
    g.press("back");
    g.press("jamhazfi.buy");
    g.press("jamhazfi.team.3");
    g.press("jamhazfi.begin");
    g.set("jamhazfiinmenu", 2);
    g.wait(0.1F);
    check("cup's bracket");
    g.press("back");
    g.press("friendly.enter");
    for (const int list : {1, 2, 3, 4}) {
        g.press(fmt::format("friendly.user.list.{}", list));
        g.press(fmt::format("friendly.cpu.list.{}", list));
        check(fmt::format("friendly's list {}", list));
    }
    g.load("Menu");
    g.set("jayzebozorginmenu", 9);
    g.wait(0.1F);
    check("main page with a prize waiting");
    g.press("menu.bigprize");
    check("big prize waiting");
    g.set("LevupUpdateAmount", 5);
    g.load("Menu");
    g.press("menu.showcase");
    g.press("showcase.club.6");
    check("showcase");
}

TEST_P(CompetitionTexts, TheResultPanelsOfACup) {
    Journey& g = *game;
    g.returnWith(5000, 1000);
    g.set("TokenAmount", 60); // all three retries beside the way out
    g.set("Team", 3);
    g.press("menu.competitions");
    g.press("jamhazfi.buy");
    g.press("jamhazfi.team.3");
    g.press("jamhazfi.begin");
    g.press("jamhazfi.play.1");
    EXPECT_EQ(g.playMatch(0, 1), "CPU Wins");
    check("a lost stage", panel("LosePanel"));
    g.press("result.retry.tokens");
    EXPECT_EQ(g.playMatch(1, 1), "Draw!");
    check("a drawn stage", panel("DrawPanel"));
    g.press("result.replay");
    EXPECT_EQ(g.playMatch(2, 0), "Player Wins");
    g.press("result.star");
    check("a won stage with its point taken", panel("WinPanel"));
}

INSTANTIATE_TEST_SUITE_P(Windows, CompetitionTexts, testing::Values(Vec2{1280, 720}, Vec2{1920, 1080}),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.x, info.param.y); });

} // namespace
} // namespace chaman
