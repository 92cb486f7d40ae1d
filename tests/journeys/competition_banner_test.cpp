// The competition's name on the banner over the stands keeps clear of the emblems at its ends, on the screen.
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/renderer.h"
#include "platform/scene/scene.h"
#include "support/journey.h"

#include <algorithm>

namespace chaman {
namespace {

/// The two emblems at the banner's ends as the camera shows them: the first the one on the screen's left.
std::array<ScreenRect, 2> emblemsOnScreen(Journey& game) {
    const Camera& camera = *Camera::main(game.scene());
    const Object& emblems = *game.scene().root().findDescendant("banner emblems");
    std::array<Vec2, 2> low{Vec2{1e9F}, Vec2{1e9F}};
    std::array<Vec2, 2> high{Vec2{-1e9F}, Vec2{-1e9F}};
    for (const Vertex& corner : emblems.get<Renderer>().mesh()->geometry().vertices) {
        const std::size_t end = corner.position.x < 0 ? 0 : 1;
        const Vec2 pixel{camera.toScreen(Vec3(emblems.drawnMatrix() * glm::vec4(corner.position, 1)))};
        low[end] = glm::min(low[end], pixel);
        high[end] = glm::max(high[end], pixel);
    }
    std::array<ScreenRect, 2> ends{};
    for (std::size_t end = 0; end < ends.size(); ++end) {
        ends[end] = {low[end].x, low[end].y, high[end].x - low[end].x, high[end].y - low[end].y};
    }
    std::ranges::sort(ends, {}, &ScreenRect::x);
    return ends;
}

/// The banner's name where its letters show, as the player reads it.
std::optional<ScreenRect> nameOnScreen(Journey& game) {
    const Object* banner = game.scene().root().findDescendant("banner");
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
        game.set(userKey, 2);
        game.load("GameFWJANAN");
        const std::optional<ScreenRect> name = nameOnScreen(game);
        ASSERT_TRUE(name) << "the banner's name can be read";
        const auto [left, right] = emblemsOnScreen(game);
        EXPECT_FALSE(name->overlaps(left));
        EXPECT_FALSE(name->overlaps(right));
        EXPECT_LT(left.x + left.width, name->x);
        EXPECT_LT(name->x + name->width, right.x);
        EXPECT_GT(name->width, (right.x - left.x - left.width) / 2) << "the name still fills the banner";
    }
}

} // namespace
} // namespace chaman
