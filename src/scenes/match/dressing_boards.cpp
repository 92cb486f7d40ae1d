#include "art/crests.h"
#include "art/palette.h"
#include "kits/team_kits.h"
#include "match/game_controller_state.h"
#include "match/pause_manager.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/body.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "rosters/roster_table.h"
#include "scenery/scenery_groups.h"
#include "scenes/match/dressing_parts.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/score_box.h"
#include "shared/keys.h"

#include <algorithm>
#include <array>

namespace chaman::dressing {

namespace {

namespace palette = art::palette;
using match_layout::onPicture;

// Beside the scoreboard, which stands at y 8.75 and z -1.2 and is 7.6 wide.
constexpr float badgeY = 8.75F;
constexpr float badgeZ = -1.25F;
constexpr float flagX = 4.75F;
constexpr Vec2 flagSize{1.2F, 0.9F};
constexpr float nameX = 7.3F;
constexpr float nameWidth = 3.4F;
/// The names whose crests the user's own side and the computer's wear where no club is named: a shield with a ball
/// and a disc with a star.
constexpr std::string_view userCrest = "you";
constexpr std::string_view cpuCrest = "cpu";

TextStyle badgeText(float size) {
    return {.size = size,
            .color = palette::cream,
            .weight = Weight::black,
            .outline = 0.06F,
            .outlineColor = palette::night};
}

/// Shows its line-up before the kick-off and while the match is paused. The ball is held still until the start
/// whistle has blown; once it is first let go the boards leave the pitch to the players.
class LineUpShow : public Component {
public:
    LineUpShow(Ref<Object> panel, Ref<PauseManager> pause, Ref<Body> ball)
        : panel_(std::move(panel)), pause_(std::move(pause)), ball_(std::move(ball)) {}

    void onUpdate() override {
        const Body* ball = ball_.get();
        // The kick-off holds the ball from its first frame on; before that a free ball means nothing yet.
        if (ball == nullptr ||
            (clock().sinceLoad() > game().state<GameControllerState>().startDelay && !ball->kinematic())) {
            kickedOff_ = true;
        }
        const PauseManager* pause = pause_.get();
        const bool shown = !kickedOff_ || (pause != nullptr && pause->isPaused());
        if (Object* panel = panel_.get()) {
            panel->setShown(shown);
        }
    }

private:
    Ref<Object> panel_;
    Ref<PauseManager> pause_;
    Ref<Body> ball_;
    bool kickedOff_ = false;
};

/// Draws the outfield players' names as one text, for one draw call: the line-up board writes each name into a
/// text of its own, which stays hidden.
class JoinedLines : public Component {
public:
    JoinedLines(std::vector<Ref<Text>> lines, Ref<Text> shown) : lines_(std::move(lines)), shown_(std::move(shown)) {}

    void onUpdate() override {
        bool changed = last_.size() != lines_.size();
        last_.resize(lines_.size());
        for (std::size_t i = 0; i < lines_.size(); ++i) {
            const Text* line = lines_[i].get();
            const std::string& now = line ? line->text() : empty_;
            if (now != last_[i]) {
                last_[i] = now;
                changed = true;
            }
        }
        Text* shown = shown_.get();
        if (!changed || shown == nullptr) {
            return;
        }
        std::string joined;
        for (const std::string& line : last_) {
            joined += joined.empty() ? line : "\n" + line;
        }
        shown->setText(joined);
    }

private:
    std::vector<Ref<Text>> lines_;
    Ref<Text> shown_;
    std::vector<std::string> last_;
    std::string empty_;
};

// The line-up stands in picture units before the pause's veil, in a column at each side of its buttons.
constexpr float lineUpZ = -5.3F;
constexpr float columnX = 9.0F;
constexpr Vec2 columnSize{5.0F, 8.2F};
constexpr float columnMiddleY = 4.15F;
constexpr float headerY = 7.6F;
constexpr float firstRowY = 6.85F;
constexpr float rowSpacing = 0.66F;
constexpr float nameSize = 0.4F;
/// The font's own spacing of lines at that size.
constexpr float lineHeight = 0.575F;

/// The line-up's card, with a band of the team's shirt colour under its name. It is solid: the stadium's boards
/// would read through a see-through one.
void card(Object& panel, Vec3 at, Color shirt) {
    panel.addChild("card", at)
        .add<Renderer>(MeshBuilder()
                           .color(palette::night)
                           .quad(columnSize)
                           .color(shirt)
                           .at({0, columnSize.y / 2 - 0.45F, -0.01F})
                           .quad({columnSize.x, 0.9F})
                           .mesh(),
                       Material{.lit = false});
}

/// The computer's crests where it is no team, one for each of its looks. The names are picked so that no two share
/// an outline and a device, and the first six wear six devices.
constexpr std::array opponentCrests{cpuCrest,
                                    std::string_view{"cpu1"},
                                    std::string_view{"cpu3"},
                                    std::string_view{"cpu4"},
                                    std::string_view{"cpu7"},
                                    std::string_view{"cpu15"},
                                    std::string_view{"cpu0"},
                                    std::string_view{"cpu5"},
                                    std::string_view{"cpu6"}};

std::string_view opponentCrest(int opponent) {
    return opponentCrests[static_cast<std::size_t>(std::max(opponent, 0)) % opponentCrests.size()];
}

} // namespace

void buildBadge(SideBuild& build) {
    const float side = build.computer ? 1.0F : -1.0F;
    KitSet& set = build.kitSet();
    // Beside the scoreboard, with the screen's furniture, whatever the camera does.
    Object& badge = match_layout::screenLayer(build.scene).addChild(build.computer ? "CpuBadge" : "PlayerBadge");
    if (build.team()) {
        const Materials flags =
            build.only({.texture = emblemOf(*build.team(), build.home()), .lit = false, .blend = Blend::transparent});
        Object& flag = build.slot(scenery_slot::flag, badge, "flag", {side * flagX, badgeY, badgeZ});
        flag.add<Renderer>(MeshBuilder().quad(flagSize).mesh(), flags[static_cast<std::size_t>(build.side.value - 1)]);
        set.flag = flag;
        set.flagMaterials = flags;
    }
    Object& name = build.slot(scenery_slot::teamLabel, badge, "name", {side * nameX, badgeY, badgeZ});
    set.label = name.add<TextMesh>(build.team() ? build.team()->label : "", badgeText(0.5F), nameWidth);
}

void buildMatchBadges(Scene& scene, const match_parts::Sides& sides, const Team* wornClub, bool named) {
    // Each side's own crest, in the colours that its figure wears: the worn club's crest, or else one of the user's
    // own, so that the board is dressed with a club or without one.
    const Kit* club = wornClub ? homeKitOf(wornClub->id) : nullptr;
    const std::string userName = scene.game().store().getString(key::playerName);
    struct Badge {
        const char* object;
        float side;
        Picture crest;
        std::string name;
    };
    const Badge badges[] = {
        {"PlayerBadge", -1,
         club ? art::crestPicture(wornClub->id, club->shirt, club->second)
              : art::crestPicture(userCrest, sides.player.kit.shirt, sides.player.kit.second),
         club ? std::string(wornClub->label) : (userName.empty() ? "شما" : userName)},
        {"CpuBadge", 1, art::crestPicture(opponentCrest(sides.opponent), sides.cpu.kit.shirt, sides.cpu.kit.second),
         "حریف"},
    };
    for (const Badge& each : badges) {
        Object& badge = match_layout::screenLayer(scene).addChild(each.object);
        badge.addChild("flag", {each.side * flagX, badgeY, badgeZ})
            .add<Renderer>(MeshBuilder().quad(flagSize).mesh(),
                           makeMaterial({.texture = each.crest, .lit = false, .blend = Blend::transparent}));
        if (named) {
            badge.addChild("name", {each.side * nameX, badgeY, badgeZ})
                .add<TextMesh>(each.name, badgeText(0.5F), nameWidth);
        }
    }
}

void buildLineUp(SideBuild& build) {
    RosterBoard* board = build.rosterBoard();
    const RosterRow* row = build.team() ? rosterOf(build.team()->id) : nullptr;
    if (!board || !row) {
        return; // No line-up to read: no empty card either.
    }
    const float side = build.computer ? 1.0F : -1.0F;
    // Picture units shrink with the depth, so that the column shows as drawn.
    const float scale = match_layout::pictureScale(lineUpZ);
    Object& parent =
        build.slot(scenery_slot::roster, match_layout::screenLayer(build.scene),
                   build.computer ? "CpuLineUp" : "PlayerLineUp", onPicture(0, match_layout::pictureCamera.y, lineUpZ));
    parent.setLocalScale(Vec3{scale});
    Object& panel = parent.addChild("panel");
    const auto at = [&](float y) { return Vec3{side * columnX, y - match_layout::pictureCamera.y, 0}; };
    card(panel, at(columnMiddleY) + Vec3{0, 0, 0.05F}, build.home() ? build.home()->shirt : palette::lapis);
    // The team's name stands on the band of its shirt: in dark ink on a light shirt.
    TextStyle teamStyle = badgeText(0.46F);
    if (const Kit* home = build.home(); home != nullptr && match_parts::inkOn(home->shirt) != teamStyle.color) {
        teamStyle.color = match_parts::inkOn(home->shirt);
        teamStyle.outlineColor = palette::cream;
    }
    panel.addChild("team", at(headerY) + Vec3{0, 0, -0.02F})
        .add<TextMesh>(build.team()->label, teamStyle, columnSize.x - 0.4F);
    const auto label = [&](int slot) { return row->slots[static_cast<std::size_t>(slot)].label; };
    TextStyle keeperStyle = badgeText(nameSize);
    keeperStyle.color = palette::saffron; // The keeper heads the list.
    std::vector<Ref<Text>> labels{
        panel.addChild("keeper", at(firstRowY)).add<TextMesh>(label(0), keeperStyle, columnSize.x - 0.5F)};
    Object& names = panel.addChild("names");
    names.hide();
    for (int slot = 1; slot < lineUpSize; ++slot) {
        labels.emplace_back(names.addChild("name").add<TextMesh>(label(slot), badgeText(nameSize)));
    }
    const float columnMiddle = firstRowY - rowSpacing - lineHeight * (lineUpSize - 2) / 2.0F;
    Object& column = panel.addChild("column", at(columnMiddle));
    column.add<JoinedLines>(std::vector<Ref<Text>>(labels.begin() + 1, labels.end()),
                            column.add<TextMesh>("", badgeText(nameSize), columnSize.x - 0.5F));
    board->labels = std::move(labels);
    Object* pause = build.scene.root().findDescendant("PauseManager");
    Object* ball = build.scene.root().findDescendant("Ball");
    parent.add<LineUpShow>(panel, pause ? Ref<PauseManager>(pause->find<PauseManager>()) : Ref<PauseManager>{},
                           ball ? Ref<Body>(ball->find<Body>()) : Ref<Body>{});
}

} // namespace chaman::dressing
