// The competition's name on the banner over the stands keeps clear of the emblems at its ends, on the screen.
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"
#include "support/journey.h"

#include <algorithm>

namespace chaman {
namespace {

struct Span {
    float left = std::numeric_limits<float>::max();
    float right = std::numeric_limits<float>::lowest();

    void take(float x) {
        left = std::min(left, x);
        right = std::max(right, x);
    }
};

/// Where a point of the object shows across the screen, in pixels.
float screenX(Journey& game, const Object& object, Vec3 local) {
    const Camera* camera = Camera::main(game.scene());
    const glm::vec4 world = object.drawnMatrix() * glm::vec4(local, 1);
    return camera->toScreen(Vec3(world)).x;
}

/// The ink of the banner's name, across the screen.
Span nameOnScreen(Journey& game, TextLayouter& layouter) {
    const Object& banner = *game.scene().root().findDescendant("banner");
    const auto& name = banner.get<TextMesh>();
    const auto layout = layouter.layout(name.text(), name.style, {name.maxWidth, 0});
    const float left = layout->inkTopLeft.x - name.maxWidth / 2;
    Span span;
    for (const float x : {left, left + layout->inkSize.x}) {
        span.take(screenX(game, banner, {x, 0, 0}));
    }
    return span;
}

/// The two emblems at the banner's ends, across the screen: the first the one on the screen's left.
std::pair<Span, Span> emblemsOnScreen(Journey& game) {
    const Object& emblems = *game.scene().root().findDescendant("banner emblems");
    std::vector<Span> ends(2);
    for (const Vertex& corner : emblems.get<Renderer>().mesh()->geometry().vertices) {
        ends[corner.position.x < 0 ? 0 : 1].take(screenX(game, emblems, corner.position));
    }
    std::ranges::sort(ends, {}, &Span::left);
    return {ends[0], ends[1]};
}

TEST(CompetitionBanner, TheNameOfEveryCompetitionStandsBetweenTheBannersEmblems) {
    TextLayouter layouter;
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
        const Span name = nameOnScreen(game, layouter);
        const auto [left, right] = emblemsOnScreen(game);
        constexpr float clearance = 4; // pixels
        EXPECT_LT(left.right + clearance, name.left);
        EXPECT_LT(name.right + clearance, right.left);
        EXPECT_GT(name.right - name.left, (right.left - left.right) / 2) << "the name still fills the banner";
    }
}

} // namespace
} // namespace chaman
