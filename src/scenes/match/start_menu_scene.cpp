#include "art/cosmetics_looks.h"
#include "art/face.h"
#include "art/figure.h"
#include "art/palette.h"
#include "art/round_button.h"
#include "art/stadium.h"
#include "art/theme.h"
#include "cosmetics/player_face_change.h"
#include "match/game_controller_state.h"
#include "match/heart_beat_animation_effect.h"
#include "match/match_setup.h"
#include "match/menu_controller.h"
#include "platform/audio/audio_source.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/text_mesh.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"
#include "scenes/match/dressing.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/match_parts.h"
#include "scenes/match/match_scene.h"
#include "shared/click.h"
#include "shared/cosmetic_catalogue.h"
#include "shared/scene_names.h"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>
#include <vector>

namespace chaman {

namespace {

namespace palette = art::palette;
using match_layout::layer::button;

constexpr Vec3 eye{0, 1.6F, -8.5F};
constexpr Vec3 figureAt{0, 0.75F, 0};

/// The stadium's big screen in the stands: what is about to be played, a match of as many seconds as its clock
/// counts down from.
void bigScreen(Scene& scene) {
    Object& screen = scene.add("BigScreen", {10.2F, 7.3F, 14});
    screen.add<Renderer>(MeshBuilder()
                             .color(Color::hex(0x1A2236))
                             .roundedBox({9, 4.2F, 0.4F}, 0.3F)
                             .color(Color::hex(0x071022))
                             .at({0, 0, -0.21F})
                             .quad({8.4F, 3.6F})
                             .mesh());
    screen.addChild("title", {0, 1.25F, -0.25F})
        .add<TextMesh>("بازی سریع", TextStyle{.size = 0.7F, .color = palette::cream, .weight = Weight::black});
    const int seconds = GameControllerState{}.gameTime;
    screen.addChild("length", {0, -0.2F, -0.25F})
        .add<TextMesh>(std::to_string(seconds),
                       TextStyle{.size = 1.5F, .color = palette::saffron, .weight = Weight::black});
    screen.addChild("seconds", {0, -1.35F, -0.25F})
        .add<TextMesh>("ثانیه", TextStyle{.size = 0.45F, .color = palette::mist, .weight = Weight::bold});
}

/// The faces that the chooser goes through, as the match wears them under the worn hair, beard and moustache.
std::vector<art::FaceLook> facesAsWorn(const Store& store) {
    const auto value = [&store](Category category) { return store.getInt(rowOf(category).key); };
    std::vector<art::FaceLook> faces;
    for (const art::FaceLook& face : art::avatarFaces()) {
        faces.push_back(
            art::cosmetic::underWorn(face, value(Category::hare), value(Category::beard), value(Category::mustache)));
    }
    return faces;
}

/// Whether the faces still look like different people under what is worn: a head item paints the skin, and a hair,
/// beard or moustache item takes the place of the face's own. The eyes alone are too small to tell one from another.
bool facesDiffer(std::span<const art::FaceLook> faces, bool skinWorn) {
    const auto seen = [skinWorn](const art::FaceLook& face) {
        return std::tuple{skinWorn ? Color{} : face.skin, face.hair == art::bald ? Color{} : face.hairColor, face.hair,
                          face.beard, face.moustache};
    };
    return std::ranges::any_of(faces, [&](const art::FaceLook& face) { return seen(face) != seen(faces.front()); });
}

std::vector<MaterialPtr> bootMaterials() {
    std::vector<MaterialPtr> made;
    for (int item = 0; item <= rowOf(Category::shoe).size(); ++item) {
        made.push_back(makeMaterial(art::cosmetic::bootMaterial(item)));
    }
    return made;
}

} // namespace

void buildStartMenu(Scene& scene) {
    scene.add("Main Camera", eye).add<Camera>({.lens = {.fieldOfView = 50}, .background = Color::hex(0x06122A)});
    art::StadiumLook look;
    art::buildStadium(scene.root(), look)
        .root.add<AudioSource>({.clip = Clip{"crowd/bed"}, .loop = true, .playsWhenActive = true, .volume = 0.4F});
    bigScreen(scene);

    const Store& store = scene.game().store();
    const std::vector<art::FaceLook> faces = facesAsWorn(store);
    // The player, turned towards us, as the match will dress him: the chosen face under the worn items, in the kit
    // of the side about to be played.
    match_parts::Sides sides = match_parts::sidesFor(readMatchSetup(store));
    dressing::dressSides(dressing::readVisit(store), sides);
    Object& stand = scene.add("Preview", figureAt);
    art::FigureLook figureLook;
    figureLook.kit = sides.player.kit;
    figureLook.face = faces[0];
    figureLook.turnToCamera = 70;
    art::Figure figure = art::buildFigure(stand, figureLook);
    figure.animator.hold(art::PoseKind::idle);
    art::cosmetic::addAvatarHairVolumes(figure.hairSlot);
    art::cosmetic::WornParts worn = art::cosmetic::wearOn(stand, faces);
    stand.add<PlayerFaceChange>(PlayerFaceChange::Settings{.beards = std::move(worn.beards),
                                                           .heads = std::move(worn.heads),
                                                           .hares = std::move(worn.hares),
                                                           .mustaches = std::move(worn.moustaches),
                                                           .shoes = worn.boots,
                                                           .shoeMaterials = bootMaterials()});

    Object& menu = scene.add("StartMenu");
    menu.add<AudioSource>();
    auto& controller = menu.add<MenuController>();
    controller.PlayerAvatar = figure.head;
    controller.tapSfx = Clip{"ui/click"};
    for (const art::FaceLook& face : faces) {
        controller.availableAvatars.push_back(art::facePicture(face, art::FaceState::normal));
    }

    Object& previous =
        art::roundButton(scene.root(), "Button-Prev", {2.4F, 1.1F, -1.2F},
                         {.color = palette::turquoise, .icon = art::icon("arrow_right"), .radius = 0.5F}, button);
    Object& next =
        art::roundButton(scene.root(), "Button-Next", {-2.4F, 1.1F, -1.2F},
                         {.color = palette::turquoise, .icon = art::icon("arrow_left"), .radius = 0.5F}, button);
    // When the worn items leave the faces alike, there is nothing to choose: the arrows go, and the words say why.
    const bool choosing = facesDiffer(faces, store.getInt(rowOf(Category::head).key) > 0);
    previous.setShown(choosing);
    next.setShown(choosing);
    Object& start = art::roundButton(scene.root(), "Button-Start", {0, -0.75F, -1.6F},
                                     {.color = palette::saffron, .icon = art::icon("play"), .radius = 0.62F}, button);
    start.add<HeartBeatAnimationEffect>();

    Object& screen = scene.screen();
    art::plate(screen, ui::top(0, 20, {460, 80}), palette::night.withAlpha(0.85F), 24);
    art::label(screen, ui::top(0, 28, {440, 64}),
               choosing ? "چهره‌ات را انتخاب کن" : "چهره‌ات آماده است",
               art::style::title);
    art::plate(screen, ui::bottomRight(24, 24, {400, 88}), palette::night.withAlpha(0.85F), 16);
    art::label(
        screen, ui::bottomRight(36, 32, {376, 72}),
        choosing
            ? "با پیکان‌ها چهره را عوض کن و دکمهٔ زرد را بزن تا بازی شروع شود."
            : "چهره‌ات همان است که در فروشگاه پوشیده‌ای. دکمهٔ زرد را بزن تا بازی شروع شود.",
        art::aligned(art::colored(art::style::caption, palette::cream), Align::right));
    // The arrows and Enter belong to the carousel and its start button, not to the screen's back button.
    scene.canvas().setKeysNavigate(false);
    art::backButton(screen).then([&game = scene.game()] {
        game.requestScene(scene_name::menu);
        playClick(game);
    });
}

} // namespace chaman
