#include "art/crests_of_competitions.h"
#include "art/palette.h"
#include "art/stadium.h"
#include "match/game_controller_state.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "scenery/scenery_groups.h"
#include "scenes/match/dressing_parts.h"

#include <fmt/format.h>

namespace chaman::dressing {

namespace {

namespace palette = art::palette;
using art::CompetitionEmblem;

struct CompetitionStyle {
    std::string_view name;
    Color main;
    Color second;
    CompetitionEmblem emblem;
};

/// By the user's scenery group: the four friendlies look alike, each competition its own.
CompetitionStyle styleOf(int group) {
    constexpr int firstCompetitionGroup = 8;
    constexpr std::array competitions{
        CompetitionStyle{"لیگ برتر", palette::lapis, palette::saffron, CompetitionEmblem::league},
        CompetitionStyle{"جام حذفی", palette::pomegranate, palette::cream, CompetitionEmblem::domesticCup},
        CompetitionStyle{"جام باشگاه‌های آسیا", Color::hex(0xE8701A), palette::night,
                         CompetitionEmblem::asianClubCup},
        CompetitionStyle{"جام جهانی", Color::hex(0x6A2C91), palette::saffron, CompetitionEmblem::worldCup},
        CompetitionStyle{"جام ملت‌های آسیا", Color::hex(0x0B7A4B), palette::saffron,
                         CompetitionEmblem::asianCup},
    };
    if (group < firstCompetitionGroup) {
        return {"بازی دوستانه", palette::turquoise, palette::cream, CompetitionEmblem::friendly};
    }
    return competitions[static_cast<std::size_t>(group - firstCompetitionGroup) % competitions.size()];
}

// The boards run along the far touchline, in front of the stadium's own, which they replace.
constexpr float boardZ = 9.78F;
constexpr float boardHeight = 0.9F;
constexpr float boardPanel = 4;
constexpr float boardsHalfLength = 32;
constexpr std::array boardNamesX{-19.0F, 0.0F, 19.0F};
constexpr std::array boardEmblemsX{-23.0F, -15.0F, -3.0F, 3.0F, 15.0F, 23.0F};
static_assert(boardEmblemsX[3] == 3.0F, "the boards' names fit between the middle emblems");
// The banner hangs from the upper tiers behind the scoreboard's foot.
constexpr Vec3 bannerAt{0, 8.66F, 16.0F};
constexpr Vec2 bannerSize{12.3F, 2.32F};
/// The banner's emblems and name in its own proportions. The name keeps clear of the emblems: the longest shrinks.
constexpr float bannerEmblem = bannerSize.y * 0.81F;
constexpr float bannerEmblemInset = bannerSize.y * 0.56F;
constexpr float nameGap = 0.25F;
constexpr float bannerNameWidth = bannerSize.x - 2 * (bannerEmblemInset + bannerEmblem / 2 + nameGap);
/// A board's name stands between two emblems; the middle pair is the closest.
constexpr float boardEmblem = 0.8F;
constexpr float boardNameWidth = 2 * (3.0F - boardEmblem / 2 - nameGap);
// The emblem lies on the turf in the centre circle.
constexpr Vec3 turfEmblemAt{0, art::pitchTop + 0.01F, 2.2F};
constexpr float turfEmblemSize = 4.2F;

MeshPtr clothMesh(const CompetitionStyle& style) {
    MeshBuilder mesh;
    int i = 0;
    for (float x = -boardsHalfLength; x < boardsHalfLength; x += boardPanel, ++i) {
        const Color colour = i % 2 == 0 ? style.main : style.main.darker(0.25F);
        mesh.color(colour).quad({x, art::pitchTop + boardHeight, boardZ},
                                {x + boardPanel, art::pitchTop + boardHeight, boardZ},
                                {x + boardPanel, art::pitchTop, boardZ}, {x, art::pitchTop, boardZ});
    }
    // A band of the second colour along the boards' top, and the banner with its hem.
    mesh.color(style.second)
        .quad({-boardsHalfLength, art::pitchTop + boardHeight, boardZ - 0.01F},
              {boardsHalfLength, art::pitchTop + boardHeight, boardZ - 0.01F},
              {boardsHalfLength, art::pitchTop + boardHeight - 0.1F, boardZ - 0.01F},
              {-boardsHalfLength, art::pitchTop + boardHeight - 0.1F, boardZ - 0.01F});
    return mesh.mesh();
}

MeshPtr emblemsMesh() {
    MeshBuilder mesh;
    for (const float x : boardEmblemsX) {
        mesh.at({x, art::pitchTop + boardHeight / 2, boardZ - 0.02F}).quad({boardEmblem, boardEmblem});
    }
    mesh.at(turfEmblemAt, {90, 0, 0}).quad({turfEmblemSize, turfEmblemSize});
    return mesh.mesh();
}

/// At either end of the banner, about its middle.
MeshPtr bannerEmblemsMesh() {
    MeshBuilder mesh;
    for (const float side : {-1.0F, 1.0F}) {
        mesh.at({side * (bannerSize.x / 2 - bannerEmblemInset), 0, 0}).quad({bannerEmblem, bannerEmblem});
    }
    return mesh.mesh();
}

/// The banner says what is played while the sides wait for the kick-off. High balls fly where it hangs, and over the
/// result it would stand over the panel, so once the ball is in play it rolls up to its top edge and is gone; the
/// touchline's boards, or the scoreboard's names, go on saying it.
class RolledUpAtKickOff : public Component {
public:
    void onStart() override { ball_ = scene().findByTag("Ball"); }

    void onUpdate() override {
        const bool finished = game().state<GameControllerState>().gameIsFinished;
        rolling_ = rolling_ || finished || (ball_ && !ball_->get<Body>().kinematic());
        if (!rolling_) {
            return;
        }
        rolled_ = finished ? 1 : std::min(1.0F, rolled_ + clock().delta() / rollSeconds);
        object().setLocalScale({1, smoothStep(1, 0, rolled_), 1});
        if (rolled_ >= 1) {
            object().hide();
        }
    }

private:
    static constexpr float rollSeconds = 0.6F;

    Ref<Object> ball_;
    bool rolling_ = false;
    float rolled_ = 0;
};

/// The banner's cloth and hem, hung from its top edge, which it rolls up to.
Object& hangBanner(Object& parent, const CompetitionStyle& style) {
    constexpr float hem = 0.25F;
    const Vec3 top = bannerAt + Vec3{0, bannerSize.y / 2 + hem, 0};
    Object& banner = parent.addChild("hanging banner", top);
    MeshBuilder cloth;
    cloth.color(style.second).at(bannerAt - top + Vec3{0, 0, 0.02F}).quad(bannerSize + Vec2{2 * hem, 2 * hem});
    cloth.color(style.main).at(bannerAt - top).quad(bannerSize);
    banner.addChild("banner cloth").add<Renderer>(cloth.mesh(), Material{.lit = false});
    banner.add<RolledUpAtKickOff>();
    return banner;
}

/// Where a part of the banner stands on it, `ahead` nearer the camera than the cloth.
Vec3 onBanner(const Object& banner, float ahead) {
    return bannerAt - banner.localPosition() + Vec3{0, 0, -ahead};
}

TextStyle nameStyle(const CompetitionStyle& style, float size) {
    return {.size = size,
            .color = style.second,
            .weight = Weight::black,
            .outline = 0.05F,
            .outlineColor = style.main.darker(0.4F)};
}

} // namespace

void buildCompetitionLook(SideBuild& build) {
    const CompetitionStyle style = styleOf(build.side.group);
    // The goal counters' slot holds the competition's own things about the pitch: its boards, banner and emblem.
    Object& look = build.slot(scenery_slot::goalCounters, build.scene.root(), "Competition");
    look.addChild("cloth").add<Renderer>(clothMesh(style), Material{.lit = false});
    const MaterialPtr emblem = makeMaterial(
        {.texture = art::competitionEmblem(style.emblem, style.main, style.second), .blend = Blend::cutout});
    look.addChild("emblems").add<Renderer>(emblemsMesh(), emblem);
    for (const float x : boardNamesX) {
        look.addChild("board", {x, art::pitchTop + boardHeight / 2, boardZ - 0.03F})
            .add<TextMesh>(style.name, nameStyle(style, 0.55F), boardNameWidth);
    }
    Object& banner = hangBanner(look, style);
    banner.addChild("banner emblems", onBanner(banner, 0.03F)).add<Renderer>(bannerEmblemsMesh(), emblem);
    banner.addChild("banner", onBanner(banner, 0.04F))
        .add<TextMesh>(style.name, nameStyle(style, bannerSize.y * 0.53F), bannerNameWidth);
    if (Object* boards = build.scene.root().findDescendant("boards")) {
        boards->hide(); // The stadium's own boards would only show through.
    }
}

void buildStageBanner(Scene& scene, int stage, int stages) {
    const CompetitionStyle style{"", palette::night, palette::saffron, CompetitionEmblem::friendly};
    Object& banner = hangBanner(scene.add("Stage banner"), style);
    banner.addChild("banner", onBanner(banner, 0.04F))
        .add<TextMesh>(fmt::format("جایزهٔ بزرگ: مرحلهٔ {} از {}", stage, stages), nameStyle(style, bannerSize.y * 0.45F),
                       bannerSize.x - 1.0F);
}

} // namespace chaman::dressing
