// The player in the shop: a small figure of our own that wears the worn ball, boots, head, hair, beard and
// moustache, and the shirt of the worn club.
#include "scenes/menu/shop_preview.h"

#include "art/cosmetics_looks.h"
#include "platform/graphics/mesh_builder.h"

namespace chaman::menu {

namespace {

using namespace art::palette;

constexpr float headRadius = 0.5F;
constexpr Vec3 bootSize{0.26F, 0.18F, 0.44F};

std::vector<MaterialPtr> materials(int count, Material (*make)(int)) {
    std::vector<MaterialPtr> made;
    for (int i = 0; i < count; ++i) {
        made.push_back(makeMaterial(make(i)));
    }
    return made;
}

Objects parts(Object& parent, int first, int last, MeshPtr (*make)(int, float), std::string_view name) {
    Objects made;
    for (int item = first; item <= last; ++item) {
        Object& part = parent.addChild(std::string(name) + std::to_string(item));
        part.add<Renderer>(make(item, headRadius));
        part.hide();
        made.emplace_back(part);
    }
    return made;
}

struct Model {
    PlayerFaceChange::Settings looks;
    Ref<Object> shirt;
};

/// One figure, in a stage of its own: the stage shows only what lies below it.
Model buildModel(Object& stage) {
    Model model;
    Object& root = stage.addChild("player", {0, 0, 0});
    root.setLocalEuler({0, -24, 0});
    Object& shirt = root.addChild("shirt", {0, -0.62F, 0});
    shirt.add<Renderer>(MeshBuilder().capsule(0.42F, 1.15F).mesh(), art::cosmetic::kitMaterial(0));
    model.shirt = shirt;
    root.addChild("shorts", {0, -1.2F, 0})
        .add<Renderer>(MeshBuilder().roundedBox({0.8F, 0.32F, 0.5F}, 0.12F).mesh(), Material{.color = night});
    for (float side : {-1.0F, 1.0F}) {
        root.addChild("leg", {side * 0.2F, -1.55F, 0})
            .add<Renderer>(MeshBuilder().color(cream).capsule(0.12F, 0.5F).mesh());
        root.addChild("arm", {side * 0.5F, -0.6F, 0})
            .setLocalEuler({0, 0, side * 12})
            .add<Renderer>(MeshBuilder().color(Color::hex(0xE0A97E)).capsule(0.11F, 0.7F).mesh());
        Object& boot = root.addChild("boot", {side * 0.2F, -1.86F, -0.08F});
        boot.add<Renderer>(art::cosmetic::bootMesh(bootSize));
        model.looks.shoes[side < 0 ? 0 : 1] = boot;
    }
    Object& head = root.addChild("head", {0, 0.42F, 0});
    Object& heads = head.addChild("heads");
    for (int item = 0; item <= rowOf(Category::head).size(); ++item) {
        Object& one = heads.addChild("head" + std::to_string(item));
        one.add<Renderer>(art::cosmetic::headMesh(item, headRadius));
        one.setShown(item == 0);
        model.looks.heads.emplace_back(one);
    }
    head.addChild("face").add<Renderer>(art::cosmetic::faceFeaturesMesh(headRadius));
    model.looks.hares = parts(head, 1, rowOf(Category::hare).size(), art::cosmetic::hairMesh, "hair");
    model.looks.beards = parts(head, 1, rowOf(Category::beard).size(), art::cosmetic::beardMesh, "beard");
    model.looks.mustaches = parts(head, 1, rowOf(Category::mustache).size(), art::cosmetic::moustacheMesh, "moustache");
    Object& ball = stage.addChild("ball", {0.62F, -1.76F, -0.5F});
    ball.add<Renderer>(MeshBuilder().detail(24).sphere(0.3F).mesh());
    model.looks.ball = ball;
    model.looks.ballMaterials = materials(rowOf(Category::ball).size() + 1, art::cosmetic::ballMaterial);
    model.looks.shoeMaterials = materials(rowOf(Category::shoe).size() + 1, art::cosmetic::bootMaterial);
    return model;
}

} // namespace

void addShopPreview(MenuContext& context, Object& content) {
    MenuParts& parts = context.parts;
    Object& card = art::card(content, ui::topLeft(32, 8, {328, 592}), lapis);
    art::well(card, ui::inset(16, 16, 16, 16));

    Object& whole = ui::addFrame(card, ui::inset(20, 20, 20, 20), "preview");
    whole.add<ui::Stage>({.eye = {0, -0.45F, -7.4F}, .target = {0, -0.45F, 0}, .lens = {.fieldOfView = 28}});
    Model model = buildModel(whole);
    parts.preview->settings() = model.looks;

    auto& sel = parts.selector->settings();
    sel.kitPreview = model.shirt;
    for (int club = 0; club <= rowOf(Category::team).size(); ++club) {
        sel.kitMaterials.push_back(makeMaterial(art::cosmetic::kitMaterial(club)));
    }

    // The face close-up: a second figure, nearer, over the first.
    Object& closeUp = ui::addFrame(card, ui::inset(20, 20, 20, 20), "close-up");
    art::plate(closeUp, ui::fill(), night, 16);
    Object& stage = ui::addFrame(closeUp, ui::fill(), "face");
    stage.add<ui::Stage>({.eye = {0, 0.42F, -4.2F}, .target = {0, 0.32F, 0}, .lens = {.fieldOfView = 30}});
    parts.closeUp->settings() = buildModel(stage).looks;
    closeUp.hide();
    sel.faceCloseUp = closeUp;
}

} // namespace chaman::menu
