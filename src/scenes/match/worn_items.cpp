// What the user wears and chose in the shop, in the match: the ball, the pitch, the nets, the ground, the weather,
// the user's own face and boots, the field position's number and boot pieces with the worn club's marks, and the
// commentator with the zones that start the lines.
#include "art/cosmetics_looks.h"
#include "art/crests.h"
#include "art/figure.h"
#include "art/stadium.h"
#include "kits/team_kits.h"
#include "match/player_controller.h"
#include "platform/graphics/text_mesh.h"
#include "platform/physics/collider.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "presentation/commentary_triggers.h"
#include "presentation/shop_item_in_game.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/match_parts.h"
#include "shared/teams.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman::match_parts {

namespace {

/// The ball's commentary triggers and the zones meet each other alone, and no finger's ray.
constexpr Layers commentaryLayer = 1U << 12;
constexpr float exchangeFrom = 7;
constexpr float exchangeTo = 14.4F;
constexpr Vec3 zoneSize{1.4F, 14, 6};
/// Five holders a side, from the middle towards the goal; the last three lie in the shooting zone.
constexpr std::array<float, 5> holderX{2, 4.5F, 8, 10.5F, 13};
/// One against one, nobody passes: the ball going forward is met by the centre's line and then by the shots'.
constexpr std::array<std::string_view, 5> passLines{"", "", "", "", ""};
constexpr std::array<std::string_view, 5> shootLines{"", "", "shot", "fine_strike", "so_close"};
constexpr std::array<std::string_view, 5> computerShootLines{"", "", "what_a_defence", "keeper_saves", "hit_the_post"};

template <class T> std::vector<T> each(int count, auto make) {
    std::vector<T> made;
    made.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        made.push_back(make(i));
    }
    return made;
}

Object* named(Object& root, std::string_view name) {
    return root.findDescendant(name);
}

Collider::Settings zone(Vec3 size) {
    return {.shape = BoxShape{size},
            .trigger = true,
            .layer = commentaryLayer,
            .meets = commentaryLayer,
            .catchesRays = false};
}

/// One object under `parent` for each item, and the free default as an empty one.
Objects itemObjects(Object& parent, int items, const std::function<void(Object&, int)>& dress, bool fromOne = false) {
    Objects made;
    for (int item = fromOne ? 1 : 0; item <= items; ++item) {
        Object& one = parent.addChild(fmt::format("{}{}", parent.name(), item));
        dress(one, item);
        one.hide();
        made.emplace_back(one);
    }
    return made;
}

/// The user's figure wears the face items and the boots over the face chosen before the match. The worn hair, beard
/// and moustache take the place of those that the chosen face paints, in every picture of it that the match shows.
ShopItemInGame::Body dressFigure(Object& player, const Store& store) {
    const auto value = [&store](Category category) { return store.getInt(rowOf(category).key); };
    std::vector<art::FaceLook> faces;
    for (const art::FaceLook& face : art::avatarFaces()) {
        faces.push_back(
            art::cosmetic::underWorn(face, value(Category::hare), value(Category::beard), value(Category::mustache)));
    }
    if (auto* controller = player.find<PlayerController>()) {
        controller->availableAvatars.clear();
        for (const art::FaceLook& face : faces) {
            controller->availableAvatars.push_back(
                {art::facePicture(face, art::FaceState::normal), art::facePicture(face, art::FaceState::wince)});
        }
    }
    // Nor does the chosen face's hair volume stand out from under a worn hair.
    if (Object* head = player.findDescendant("head"); head && value(Category::hare) > 0) {
        for (const auto& child : head->children()) {
            if (child->name() == "hair") {
                child->hide();
            }
        }
    }
    art::cosmetic::WornParts worn = art::cosmetic::wearOn(player, faces);
    return {.beards = std::move(worn.beards),
            .heads = std::move(worn.heads),
            .hares = std::move(worn.hares),
            .mustaches = std::move(worn.moustaches),
            .shoes = worn.boots};
}

/// The worn club, for its marks beside the position's pieces; plain colours and no crest while none is worn.
struct ClubLook {
    Color main = Color::hex(0x14213D);
    Color second = Color::hex(0xFFF7E6);
    Picture crest;
};

ClubLook clubLook(const Store& store) {
    const Team* team = DomesticClubNames.at(store.getInt(rowOf(Category::team).key));
    const Kit* kit = team ? homeKitOf(team->id) : nullptr;
    if (!kit) {
        return {};
    }
    return {.main = kit->shirt, .second = kit->second, .crest = art::crestPicture(team->id, kit->shirt, kit->second)};
}

/// With a field position chosen, a shirt that carries a number, as a competition's do, carries the position's, the
/// one on its sleeve's badge. The shirt's number comes with the match's dressing, after the worn items.
class PositionOnTheChest : public Component {
public:
    explicit PositionOnTheChest(Ref<Object> torso) : torso_(std::move(torso)) {}

    void onLateUpdate() override {
        const int position = store().getInt(positionKey);
        Object* torso = torso_.get();
        Object* number = torso ? torso->findDescendant("number") : nullptr;
        Text* shown = number ? number->find<TextMesh>() : nullptr;
        if (position < 1 || position > positionCount || !shown) {
            return;
        }
        const std::string digits = std::to_string(art::cosmetic::positionShirtNumber(position));
        if (shown->text() != digits) {
            shown->setText(digits);
        }
    }

private:
    Ref<Object> torso_;
};

/// Each field position shows its shirt number on a badge on the sleeve and its piece on both boots. With every piece
/// goes the worn club's mark, which the club rule switches on for all alike: the club's crest over the badge, carrying
/// the same number, and a stripe in its colours along each boot. None of it lies on the shirt's front, where the crest
/// of the team being played belongs, or over the bought boots.
void dressPosition(ShopItemInGame::Settings& items, Object& player, const ClubLook& club) {
    Object* arm = player.findDescendant("armRight");
    const std::array<Object*, 2> boots{items.bodies[0].shoes[0].get(), items.bodies[0].shoes[1].get()};
    if (!arm || !boots[0] || !boots[1]) {
        throw std::logic_error("the player is not a jointed figure");
    }
    const MeshPtr patch = art::cosmetic::positionSleeveMesh();
    const MeshPtr badge = art::cosmetic::clubSleeveBadgeMesh();
    const MeshPtr badgeNumber = art::cosmetic::clubSleeveNumberMesh();
    const MaterialPtr crest = makeMaterial({.texture = club.crest, .blend = Blend::transparent, .twoSided = true});
    const MeshPtr clubBoot = art::cosmetic::clubBootMesh(club.main, club.second);
    for (int position = 1; position <= positionCount; ++position) {
        Object& item = arm->addChild(fmt::format("position{}", position));
        item.add<Renderer>(patch, makeMaterial(art::cosmetic::positionPatchMaterial(position)));
        item.hide();
        items.positionItems.emplace_back(item);
        Object& block = item.addChild("club");
        // With no club worn the blocks stay hidden, and there is no crest to carry.
        if (club.crest) {
            block.add<Renderer>(badge, crest);
            block.addChild("number").add<Renderer>(badgeNumber,
                                                   makeMaterial(art::cosmetic::positionNumberMaterial(position)));
        }
        block.hide();
        items.positionItemsBlock.emplace_back(block);
        const MeshPtr piece = art::cosmetic::positionBootMesh(position);
        for (Object* boot : boots) {
            Object& bootItem = boot->addChild(fmt::format("position{}", position));
            bootItem.add<Renderer>(piece);
            bootItem.hide();
            items.shoesPositionItems.emplace_back(bootItem);
            Object& bootBlock = bootItem.addChild("club");
            bootBlock.add<Renderer>(clubBoot);
            bootBlock.hide();
            items.shoesPositionItemsBlock.emplace_back(bootBlock);
        }
    }
}

/// A commentator's eleven: five holders a side, each with a pass zone and a shoot zone, and the centre's zone.
Objects addCommentator(Object& parent, int commentator, std::array<Objects, 2>& pass, std::array<Objects, 2>& shoot) {
    const auto clip = [commentator](std::string_view line) {
        return Clip{fmt::format("commentary/{}/{}", commentator, line)};
    };
    Object& group = parent.addChild(fmt::format("commentator {}", commentator));
    Objects parts;
    for (std::size_t side = 0; side < 2; ++side) {
        const float sign = side == 0 ? 1.0F : -1.0F;
        const auto& shots = side == 0 ? shootLines : computerShootLines;
        for (std::size_t i = 0; i < holderX.size(); ++i) {
            Object& holder = group.addChild("holder", {sign * holderX[i], 3, 0});
            Object& passZone = holder.addChild("pass");
            Object& shootZone = holder.addChild("shoot");
            if (!passLines[i].empty()) {
                passZone.add<Collider>(zone(zoneSize));
                passZone.add<ReporterPassSound>(clip(passLines[i]));
            }
            if (!shots[i].empty()) {
                shootZone.add<Collider>(zone(zoneSize));
                shootZone.add<ReporterShootSound>(clip(shots[i]));
            }
            shootZone.hide();
            pass[side].emplace_back(passZone);
            shoot[side].emplace_back(shootZone);
            parts.emplace_back(holder);
        }
    }
    Object& centre = group.addChild("centre", {0, 3, 0});
    centre.add<Collider>(zone(zoneSize));
    centre.add<ReporterSound>(clip("good_chance"));
    parts.emplace_back(centre);
    for (const Ref<Object>& part : parts) {
        part->hide();
    }
    return parts;
}

void addCommentary(Scene& scene, Object& ball, ShopItemInGame::Settings& items) {
    for (const std::string_view tag : {commentary_tag::computerSide, commentary_tag::playerSide, commentary_tag::pass,
                                       commentary_tag::shoot, commentary_tag::centre}) {
        Object& trigger = ball.addChild(std::string(tag));
        trigger.setTag(tag);
        trigger.add<Collider>({.shape = SphereShape{0.5F},
                               .trigger = true,
                               .layer = commentaryLayer,
                               .meets = commentaryLayer,
                               .catchesRays = false});
    }
    Object& commentary = scene.add("commentary");
    std::array<Objects, 2> pass;
    std::array<Objects, 2> shoot;
    for (int commentator = 1; commentator <= commentators; ++commentator) {
        items.reporters[static_cast<std::size_t>(commentator - 1)] =
            addCommentator(commentary, commentator, pass, shoot);
    }
    const Vec3 size{exchangeTo - exchangeFrom, 20, 10};
    const float middle = (exchangeFrom + exchangeTo) / 2;
    Object& player = commentary.addChild("player's shooting zone", {middle, 3, 0});
    player.add<Collider>(zone(size));
    player.add<ExchangeTriggerSoundP>(pass[0], shoot[0]);
    Object& computer = commentary.addChild("computer's shooting zone", {-middle, 3, 0});
    computer.add<Collider>(zone(size));
    computer.add<ExchangeTriggerSoundC>(pass[1], shoot[1]);
}

} // namespace

void dressWornItems(Scene& scene, Object& ball, Object& player) {
    ShopItemInGame::Settings items;
    items.ball = named(ball, "look");
    items.ballMaterials = each<MaterialPtr>(rowOf(Category::ball).size() + 1,
                                            [](int i) { return makeMaterial(art::cosmetic::ballMaterial(i)); });
    items.bodies[0] = dressFigure(player, scene.game().store());
    dressPosition(items, player, clubLook(scene.game().store()));
    if (Object* torso = player.findDescendant("torso")) {
        player.add<PositionOnTheChest>(*torso);
    }
    items.shoeMaterials = each<MaterialPtr>(rowOf(Category::shoe).size() + 1,
                                            [](int i) { return makeMaterial(art::cosmetic::bootMaterial(i)); });
    Object& stadium = *named(scene.root(), "Stadium");
    items.grass = named(stadium, "pitch");
    // The pitch item is the turf's only colour, so that no mowing of the stadium's own shows through it.
    art::layTurf(*items.grass);
    items.grassMaterials = each<MaterialPtr>(rowOf(Category::grass).size() + 1,
                                             [](int i) { return makeMaterial(art::cosmetic::grassMaterial(i)); });
    for (std::size_t goal = 0; goal < goalCount; ++goal) {
        Object& frame = *named(scene.root(), goal == 0 ? "GoalLeft" : "GoalRight");
        items.nets[goal] = {named(frame, "netCalm"), named(frame, "netBulged"), named(frame, "net"),
                            named(frame, "netRoof")};
    }
    for (std::size_t set = 0; set < 2; ++set) {
        items.netMaterials[set] = each<MaterialPtr>(rowOf(Category::net).size() + 1, [set](int i) {
            return makeMaterial(art::cosmetic::netMaterial(i, set == 1));
        });
    }
    Object& dressings = stadium.addChild("Stadiums");
    items.stadiums = itemObjects(dressings, rowOf(Category::stadium).size(),
                                 [&stadium](Object& one, int item) { art::cosmetic::dressGround(one, item, stadium); });
    // Until a rule picks a ground, and under a stored value that names none, the default keeps its floodlights.
    items.stadiums.front()->show();
    Object& weathers = scene.add("Weathers");
    items.weathers = itemObjects(weathers, rowOf(Category::weather).size(), art::cosmetic::addWeather);
    addCommentary(scene, ball, items);
    scene.add("worn items").add<ShopItemInGame>(std::move(items));
    scene.add("ChangePlayer").add<ChangePlayer>();
}

} // namespace chaman::match_parts
