/*
 * Fills the user's stands with fans and flags, and sets up the chant. buildStands turns each
 * section into one crowd of fans with a flag over their middle, starts it hidden and enters it in
 * the audience table at the team's position. The crowds' renderers then go to one StandsRise,
 * which watches the score in the shared match state and lifts or seats them together.
 * buildWornClubFlags raises the same kind of flag from the same sections and seeds, but adds no
 * fans. buildChant stands apart and works through a number kept in the store.
 */
#include "art/crowd.h"
#include "art/palette.h"
#include "art/stadium.h"
#include "crowd/crowd_tables.h"
#include "kits/kit_sets.h"
#include "kits/team_kits.h"
#include "match/game_controller_state.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/scene/game.h"
#include "platform/scene/random.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenery/scenery_groups.h"
#include "scenes/match/dressing_parts.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman::dressing {

namespace {

constexpr std::string_view chantKey = "Tashvigh";

/// The home half of the stands in six groups: two along the pitch, three up the tiers.
constexpr std::array<art::FanSection, standGroups> sections{{
    {.fromX = -47, .toX = -16, .firstTier = 0, .endTier = 3},
    {.fromX = -16, .toX = 0, .firstTier = 0, .endTier = 3},
    {.fromX = -47, .toX = -16, .firstTier = 3, .endTier = 6},
    {.fromX = -16, .toX = 0, .firstTier = 3, .endTier = 6},
    {.fromX = -47, .toX = -16, .firstTier = 6, .endTier = 9},
    {.fromX = -16, .toX = 0, .firstTier = 6, .endTier = 9},
}};
// Each section adds its index, giving seeds 31 to 36. buildStands and buildWornClubFlags must
// derive them alike, or the flags would be placed from other seats than the fans.
constexpr unsigned firstSeed = 31;
constexpr Renderer::Bounce seated{.height = 0.22F, .perSecond = 1.6F};
constexpr Renderer::Bounce risen{.height = 0.7F, .perSecond = 2.6F};
constexpr float riseHeight = 0.35F;
// Shares of one roll from 0 to 1: below 0.1 a fan wears a neutral shirt, from there to 0.4 the
// second colour, and above that the shirt colour, about six fans in ten.
constexpr float neutralShare = 0.1F;
constexpr float secondShare = 0.3F;
constexpr Vec2 flagSize{3.2F, 2.1F};
constexpr float flagAboveFans = 2.6F;

/// A fan with both arms up, holding a scarf in the team's colours over the head, drawn as flat cards like the rest
/// of the crowd. The shirt takes the instance's colour; the scarf is the team's and the same on every fan, so one mesh
/// serves the whole crowd.
MeshPtr scarfFan(Color main, Color second) {
    MeshBuilder mesh = art::fanCards(true, false);
    art::plainPatch(mesh).tint(0);
    constexpr int bars = 5;
    constexpr float width = 1.0F;
    for (int i = 0; i < bars; ++i) {
        // Centre of bar `i`: with five bars over a width of 1 they sit at -0.4, -0.2, 0, 0.2 and
        // 0.4. The odd number of bars puts the main colour at both ends.
        const float x = -width / 2 + (static_cast<float>(i) + 0.5F) * width / bars;
        mesh.color(i % 2 == 0 ? main : second).at({x, 1.36F, -0.12F}).quad({width / bars, 0.16F});
    }
    return mesh.mesh();
}

// `colours` must hold at least two entries, the shirt's first and the second colour next; neither
// index is checked.
std::vector<Renderer::Instance> dressedFans(const art::FanSection& section, unsigned seed,
                                            std::span<const Color> colours) {
    Random random(seed);
    const std::array neutral{Color::hex(0xE8E8E8), Color::hex(0x3A3A48)};
    std::vector<Renderer::Instance> fans = art::fanSeats(section, seed);
    for (Renderer::Instance& fan : fans) {
        const float roll = random.real(0, 1);
        const Color shirt = roll < neutralShare                 ? neutral[random.chance(0.5F) ? 0 : 1]
                            : roll < neutralShare + secondShare ? colours[1]
                                                                : colours[0];
        // Up to 15% black, rolled for each fan, breaks up what would otherwise be flat blocks of
        // one colour.
        fan.color = shirt.mixed(black, random.real(0, 0.15F));
    }
    return fans;
}

// Averages the fans' positions, taken from the translation column of their matrices. With no fans
// it returns zero rather than dividing by zero.
Vec3 middleOf(const std::vector<Renderer::Instance>& fans) {
    Vec3 sum{0};
    for (const Renderer::Instance& fan : fans) {
        sum += Vec3{fan.place[3]};
    }
    return fans.empty() ? sum : sum / static_cast<float>(fans.size());
}

/// The user's fans jump to their feet when the user scores, until the restart.
class StandsRise : public Component {
public:
    explicit StandsRise(std::vector<Ref<Renderer>> fans) : fans_(std::move(fans)) {}

    void onUpdate() override {
        const auto& match = game().state<GameControllerState>();
        // Any change counts, even a drop. A reset from 2-1 to 0-0 marks the user as last scorer,
        // but nobody rises for it without `isGoalTransition`, and the next goal decides afresh. If
        // both scores change in one frame, the user wins.
        if (match.playerGoals != playerGoals_ || match.cpuGoals != cpuGoals_) {
            userScoredLast_ = match.playerGoals != playerGoals_;
            playerGoals_ = match.playerGoals;
            cpuGoals_ = match.cpuGoals;
        }
        const bool up = match.isGoalTransition && userScoredLast_;
        // Bounce and position are touched only when the state flips, not every frame.
        if (up == up_) {
            return;
        }
        up_ = up;
        for (const Ref<Renderer>& each : fans_) {
            if (Renderer* fans = each.get()) {
                fans->bounce = up ? risen : seated;
                Object& stand = fans->object();
                // The position is set outright, not added to, so repeated goals cannot make a
                // stand drift. The flag is a child of the crowd and rises with it.
                stand.setLocalPosition({0, up ? riseHeight : 0, 0});
            }
        }
    }

private:
    std::vector<Ref<Renderer>> fans_;
    int playerGoals_ = 0;
    int cpuGoals_ = 0;
    bool userScoredLast_ = false;
    bool up_ = false;
};

/// A fans' flag on its pole: a cloth in the team's shirt colour with a band of its second, and its crest or flag.
struct FanFlag {
    MeshPtr cloth;
    MeshPtr badge;
    MaterialPtr emblem;
};

// The band and the emblem sit 0.01 and 0.02 in front of the cloth, so that they do not flicker
// against it at equal depth. The pole runs along one side edge and reaches 2 below the cloth.
FanFlag fanFlag(const Team& team, const Kit& home) {
    return {.cloth = MeshBuilder()
                         .color(home.shirt)
                         .quad(flagSize)
                         .color(home.second)
                         .at({0, -flagSize.y / 2 + 0.2F, -0.01F})
                         .quad({flagSize.x, 0.3F})
                         .color(Color::hex(0x5A6478))
                         .rod({-flagSize.x / 2, -flagSize.y / 2 - 2, 0}, {-flagSize.x / 2, flagSize.y / 2, 0}, 0.07F)
                         .mesh(),
            .badge = MeshBuilder().quad({1.5F, 1.2F}).mesh(),
            .emblem = makeMaterial(
                {.texture = emblemOf(team, &home), .lit = false, .blend = Blend::transparent, .twoSided = true})};
}

/// Over the middle of a stand's fans.
void raiseFlag(Object& parent, Vec3 fansMiddle, const FanFlag& look) {
    Object& flag = parent.addChild("flag", fansMiddle + Vec3{0, flagAboveFans, -0.6F});
    flag.add<Renderer>(look.cloth, Material{});
    flag.addChild("emblem", {0, 0.1F, -0.02F}).add<Renderer>(look.badge, look.emblem);
}

// Finds the crowd table by the key of the side's kit set, or null where that set has none. The
// index in `crowdTableKeys` is used directly in `tables`, so both must keep the same order.
CrowdTable* tableOf(SideBuild& build) {
    const std::string_view key = kitSetKeys[static_cast<std::size_t>(build.side.kitSet)].key;
    const auto found = std::ranges::find(crowdTableKeys, key, &CrowdTableKey::key);
    if (found == crowdTableKeys.end()) {
        return nullptr;
    }
    return &build.displays.crowd.tables[static_cast<std::size_t>(found - crowdTableKeys.begin())];
}

} // namespace

void buildStands(SideBuild& build) {
    CrowdTable* table = tableOf(build);
    const Kit* home = build.home();
    // Leaves before anything is added to the scene. Past this point the side is taken to have a
    // team, which is dereferenced for the flag.
    if (!table || !home) {
        return;
    }
    const std::array colours{home->shirt, home->second};
    const MeshPtr fan = scarfFan(home->shirt, home->second);
    const FanFlag flag = fanFlag(*build.team(), *home);
    Object& stands = build.scene.add("UserStands");
    std::vector<Ref<Renderer>> risers;
    // The stored value counts from 1 and the table from 0: the list's first team, value 1, goes to
    // position 0.
    const auto position = static_cast<std::size_t>(build.side.value - 1);
    for (std::size_t i = 0; i < sections.size(); ++i) {
        Object& parent = build.slot(scenery_slot::stands + static_cast<int>(i), stands, "stand");
        Object& crowd = parent.addChild("crowd");
        crowd.hide();
        Renderer& fans = crowd.add<Renderer>(fan, art::fanMaterial());
        fans.editInstances() = dressedFans(sections[i], firstSeed + static_cast<unsigned>(i), colours);
        fans.bounce = seated;
        risers.emplace_back(fans);
        const Vec3 middle = middleOf(*fans.instances());
        raiseFlag(crowd, middle, flag);

        Objects& members = table->stands[i];
        // Sized to the whole list because a crowd is looked up by its team's position, though only
        // this visit's team gets one.
        members.resize(static_cast<std::size_t>(build.list().size()));
        members[position] = crowd;
    }
    // Placed on the root, which stays shown here, rather than on one of the crowds, which start
    // hidden.
    stands.add<StandsRise>(std::move(risers));
}

void buildWornClubFlags(Scene& scene, const Team& club) {
    const Kit* home = homeKitOf(club.id);
    if (!home) {
        return;
    }
    const FanFlag flag = fanFlag(club, *home);
    Object& flags = scene.add("UserFlags");
    for (std::size_t i = 0; i < sections.size(); ++i) {
        raiseFlag(flags, middleOf(art::fanSeats(sections[i], firstSeed + static_cast<unsigned>(i))), flag);
    }
}

void buildChant(Scene& scene, const Side& user, ItemChangeInGame& kits) {
    Store& store = scene.game().store();
    // With a team the number is written first and read back below. Without one, whatever the store
    // already holds is used.
    if (user.team) {
        store.setInt(chantKey, cheerFor(*kitSetKeys[static_cast<std::size_t>(user.kitSet)].list, user.value));
    }
    const int chosen = store.getInt(chantKey);
    // A number outside 1 to `chants` builds no chant, which also keeps the index below in range.
    if (chosen < 1 || chosen > ItemChangeInGame::chants) {
        return;
    }
    Object& chants = scene.add("Chants");
    kits.Tashvigh.resize(ItemChangeInGame::chants);
    Object& chant = chants.addChild(fmt::format("chant{}", chosen));
    // Hidden before the source is added, since the source plays when its object is active.
    chant.hide();
    chant.add<AudioSource>(
        {.clip = Clip{fmt::format("chant/{}", chosen)}, .loop = true, .playsWhenActive = true, .volume = 0.42F});
    // Chant numbers start at 1: chant 3 goes to entry 2, and the other entries get no chant here.
    kits.Tashvigh[static_cast<std::size_t>(chosen - 1)] = chant;
}

} // namespace chaman::dressing
