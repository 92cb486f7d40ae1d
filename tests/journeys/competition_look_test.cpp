// The competitions as a player sees them: no text runs into a button or under an emblem.
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "support/journey.h"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

namespace chaman {
namespace {

/// The two emblems at the banner's ends as the camera shows them: the first the one on the screen's left.
std::array<ScreenRect, 2> emblemsOnScreen(Journey& game) {
    // The scene must already be loaded with a main camera and a "banner emblems" object, since
    // both lookups are dereferenced at once.
    const Camera& camera = *Camera::main(game.scene());
    const Object& emblems = *game.scene().root().findDescendant("banner emblems");
    // Each box starts inside out, low at 1e9 and high at -1e9, so the first corner measured
    // replaces both limits.
    std::array<Vec2, 2> low{Vec2{1e9F}, Vec2{1e9F}};
    std::array<Vec2, 2> high{Vec2{-1e9F}, Vec2{-1e9F}};
    for (const Vertex& corner : emblems.get<Renderer>().mesh()->geometry().vertices) {
        // One mesh holds both emblems, so the sign of a corner's own x, before any transform,
        // tells which emblem it belongs to.
        const std::size_t end = corner.position.x < 0 ? 0 : 1;
        const Vec2 pixel{camera.toScreen(Vec3(emblems.drawnMatrix() * glm::vec4(corner.position, 1)))};
        low[end] = glm::min(low[end], pixel);
        high[end] = glm::max(high[end], pixel);
    }
    std::array<ScreenRect, 2> ends{};
    for (std::size_t end = 0; end < ends.size(); ++end) {
        ends[end] = {low[end].x, low[end].y, high[end].x - low[end].x, high[end].y - low[end].y};
    }
    // The split above was made in the mesh's own space, where negative x need not be the screen's
    // left. Sorting by pixel x gives callers the promised order even if the object is drawn
    // mirrored.
    std::ranges::sort(ends, {}, &ScreenRect::x);
    return ends;
}

/// The banner's name where its letters show, as the player reads it.
std::optional<ScreenRect> nameOnScreen(Journey& game) {
    const Object* banner = game.scene().root().findDescendant("banner");
    // The text is matched by the object that shows it, not by its wording, so the same search
    // serves every competition. With no shown text on the banner the result is empty.
    for (const ShownText& text : game.shownTexts()) {
        if (text.object == banner) {
            return text.rect;
        }
    }
    return std::nullopt;
}

TEST(CompetitionBanner, TheNameOfEveryCompetitionStandsBetweenTheBannersEmblems) {
    // The league and the four cups, the two Asian cups' long names among them, and a friendly.
    for (const auto& [objects, userKey] : std::initializer_list<std::pair<int, std::string_view>>{
             {9, "Winnerdress"},
             {10, "Jamhazfidress"},
             {11, "Afcdress"},
             {12, "Nationaldress"},
             {13, "AsiaNationaldress"},
             {5, "PlayerFriendlydress"},
         }) {
        SCOPED_TRACE(objects);
        Journey game;
        game.set("Objects", objects);
        // Both values are set before the load, so the scene starts with the competition already
        // chosen.
        game.set(userKey, 2);
        game.load("GameFWJANAN");
        const std::optional<ScreenRect> name = nameOnScreen(game);
        // This has to be an ASSERT: it leaves the test before the empty optional is dereferenced
        // below.
        ASSERT_TRUE(name) << "the banner's name can be read";
        const auto [left, right] = emblemsOnScreen(game);
        EXPECT_FALSE(name->overlaps(left));
        EXPECT_FALSE(name->overlaps(right));
        // Not overlapping would also hold for a name above or beside both emblems; these two
        // comparisons pin it between them.
        EXPECT_LT(left.x + left.width, name->x);
        EXPECT_LT(name->x + name->width, right.x);
        // With the left emblem at x 100 and 80 wide and the right one at 700, the gap is 520, so
        // the name must be wider than 260. A name shrunk merely to fit would fail here.
        EXPECT_GT(name->width, (right.x - left.x - left.width) / 2) << "the name still fills the banner";
    }
}

/// Where a mesh shows on the screen: the rectangle about all its corners.
ScreenRect meshOnScreen(Journey& game, const Object& object) {
    const Camera& camera = *Camera::main(game.scene());
    Vec2 low{1e9F};
    Vec2 high{-1e9F};
    for (const Vertex& corner : object.get<Renderer>().mesh()->geometry().vertices) {
        const Vec2 pixel{camera.toScreen(Vec3(object.drawnMatrix() * glm::vec4(corner.position, 1)))};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    // A mesh with no corners gives a hugely negative width, which the medal's minimum size check
    // in the test below rejects.
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

TEST(ResultLook, TheResultsMedalCoversNoTextOfAnyModesResultAtAnySize) {
    struct Mode {
        const char* name;
        std::function<void(Journey&)> reach;
    };
    const auto competition = [](int objects, const char* userKey) {
        // The captures are by value because the returned lambda runs after this call's parameters
        // are gone.
        return [objects, userKey](Journey& game) {
            game.set("Objects", objects);
            game.set(userKey, 2);
            game.load("GameFWJANAN");
        };
    };
    const std::vector<Mode> modes{
        {"quick match", [](Journey& game) { game.load("Game"); }},
        {"big prize",
         [](Journey& game) {
             game.set("jayzebozorgingame", 1);
             game.load("Game");
         }},
        {"league", competition(9, "Winnerdress")},
        {"cup", competition(10, "Jamhazfidress")},
        {"friendly", competition(5, "PlayerFriendlydress")},
    };
    // The real window opens at 1104 x 621.
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}, std::pair{1104, 621}}) {
        // Five modes at three sizes make fifteen matches, each in its own Journey.
        for (const Mode& mode : modes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", mode.name, width, height));
            Journey game(Driver::Settings{.width = width, .height = height});
            mode.reach(game);
            game.playMatch(1, 2);
            game.wait(1);
            const ScreenRect medal = meshOnScreen(game, *game.find("GameFinishPlane").findDescendant("rim"));
            // At a height of 720 the medal must be wider than 72 pixels. Without this, a missing
            // or tiny medal would let the overlap checks pass while proving nothing.
            EXPECT_GT(medal.width, height / 10.0F) << "the medal is seen";
            for (const ShownText& text : game.shownTexts()) {
                EXPECT_FALSE(text.rect.overlaps(medal)) << text.text << " under the medal";
            }
        }
    }
}

/// The texts that run into a button, other than its own: "text under button".
std::vector<std::string> textsUnderButtons(Journey& game) {
    std::vector<std::string> found;
    const std::vector<ShownText> texts = game.shownTexts();
    for (const std::string& button : game.buttons()) {
        const ScreenRect rect = game.where(button);
        for (const ShownText& text : texts) {
            // A text wholly inside a button is taken for its label; only one crossing the edge is
            // reported. For a button from x 100 to 300 on the same row, a text from 120 to 280
            // passes and one from 280 to 340 is listed. A text crossing two buttons is listed once
            // for each.
            if (text.rect.overlaps(rect) && !text.rect.inside(rect)) {
                found.push_back(text.text + " under " + button);
            }
        }
    }
    return found;
}

TEST(CompetitionLook, NoTextRunsUnderAButtonOfTheCompetitions) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{1920, 1080}}) {
        SCOPED_TRACE(width);
        // One Journey walks through all the screens below, so each press relies on the screen the
        // earlier steps left open.
        Journey game(Driver::Settings{.width = width, .height = height});
        game.returnWith(5000, 1000);
        game.set("Team", 3);
        game.press("menu.competitions");
        EXPECT_THAT(textsUnderButtons(game), testing::IsEmpty()) << "tickets";
        game.press("league.buy");
        game.press("league.team.3");
        game.press("league.begin");
        game.set("ghahremaniinmenu", 3);
        // The value was changed while the screen was already open, so the game gets a moment to
        // run before the texts are measured.
        game.wait(0.1F);
        EXPECT_THAT(textsUnderButtons(game), testing::IsEmpty()) << "league";
        game.press("back");
        game.press("jamhazfi.buy");
        game.press("jamhazfi.team.3");
        game.press("jamhazfi.begin");
        game.set("jamhazfiinmenu", 1);
        game.wait(0.1F);
        EXPECT_THAT(textsUnderButtons(game), testing::IsEmpty()) << "cup";
        game.press("back");
        game.press("friendly.buy");
        EXPECT_THAT(textsUnderButtons(game), testing::IsEmpty()) << "friendly";
        game.load("Menu");
        game.press("menu.bigprize");
        game.set("jayzebozorginmenu", 9);
        game.wait(0.1F);
        EXPECT_THAT(textsUnderButtons(game), testing::IsEmpty()) << "big prize";
        // A won league round, with what it pays beside the level's star.
        game.set("Objects", 9);
        game.set("ghahremaniingame", 4);
        game.load("GameFWJANAN");
        // The result is checked first, so that the texts measured next are those of a win and not
        // of another ending.
        EXPECT_EQ(game.playMatch(2, 0), "Player Wins");
        EXPECT_THAT(textsUnderButtons(game), testing::IsEmpty()) << "a won round";
    }
}

} // namespace
} // namespace chaman
