// The player in the shop: the game's own figure in the worn ball, boots, head, hair, beard and moustache, and in the
// shirt of the worn club.
#include "scenes/menu/shop_preview.h"

#include "art/ball_look.h"
#include "art/cosmetics_looks.h"
#include "art/figure.h"
#include "kits/team_kits.h"
#include "platform/store/store.h"
#include "scenes/menu/item_names.h"
#include "shared/teams.h"

#include <algorithm>

namespace chaman::menu {

namespace {

using namespace art::palette;
using art::FigureLook;

constexpr float ballScale = 0.6F;
/// The close-up's caption: room for two lines of names over the portrait.
constexpr float captionTop = 8;
constexpr float captionHeight = 64;

std::vector<MaterialPtr> materials(int count, Material (*make)(int)) {
    std::vector<MaterialPtr> made;
    made.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        made.push_back(makeMaterial(make(i)));
    }
    return made;
}

/// The shirt of club item `club` as the figure wears it; a plain training shirt for none.
art::Kit clubKit(int club) {
    const Team* team = DomesticClubNames.at(club);
    const Kit* kit = team ? homeKitOf(team->id) : nullptr;
    if (!kit) {
        return {.shirt = cream, .second = mist, .shorts = night, .socks = cream};
    }
    return {.shirt = kit->shirt,
            .second = kit->second,
            .shorts = kit->shorts,
            .socks = kit->socks,
            .pattern = static_cast<art::KitPattern>(kit->pattern)};
}

/// Sleeves, shorts and socks in the worn club's kit, as the shirt is: the selector dresses the shirt alone. A value
/// that names no club item leaves them as they were, as it leaves the shirt.
class ClubLimbs : public Component {
public:
    ClubLimbs(Object& figure, const FigureLook& look) : look_(look) {
        for (const char* limb : {"armLeft", "armRight", "legLeft", "legRight"}) {
            Object* joint = figure.findDescendant(limb);
            Object* mesh = joint ? joint->findDescendant("mesh") : nullptr;
            if (!mesh) {
                throw std::logic_error("the preview's figure has no " + std::string(limb));
            }
            limbs_.emplace_back(mesh->get<Renderer>());
        }
    }

    void onUpdate() override {
        const int club = store().getInt(rowOf(Category::team).key);
        if (club == worn_ || club < 0 || club > rowOf(Category::team).size()) {
            return;
        }
        worn_ = club;
        look_.kit = clubKit(club);
        const art::FigureMeshes meshes = art::figureMeshes(look_);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            if (Renderer* limb = limbs_[i].get()) {
                limb->setMesh(i < 2 ? meshes.arm : meshes.leg);
            }
        }
    }

private:
    FigureLook look_;
    std::vector<Ref<Renderer>> limbs_;
    int worn_ = 0;
};

/// The chosen field position's number on the sleeve, as the match shows it; none before a position is chosen.
class PositionOnTheSleeve : public Component {
public:
    explicit PositionOnTheSleeve(Object& figure) {
        Object* arm = figure.findDescendant("armRight");
        if (!arm) {
            throw std::logic_error("the preview's figure has no right arm");
        }
        Object& patch = arm->addChild("position");
        patch_ = patch.add<Renderer>(art::cosmetic::positionSleeveMesh());
        patch.hide();
        for (int position = 1; position <= positionCount; ++position) {
            looks_.push_back(makeMaterial(art::cosmetic::positionPatchMaterial(position)));
        }
    }

    void onUpdate() override {
        const int position = store().getInt("Position");
        if (position == shown_) {
            return;
        }
        shown_ = position;
        Renderer* patch = patch_.get();
        if (!patch) {
            return;
        }
        const bool chosen = position >= 1 && position <= positionCount;
        patch->object().setShown(chosen);
        if (chosen) {
            patch->setMaterial(looks_[static_cast<std::size_t>(position - 1)]);
        }
    }

private:
    Ref<Renderer> patch_;
    std::vector<MaterialPtr> looks_;
    int shown_ = 0;
};

struct Model {
    PlayerFaceChange::Settings looks;
    Ref<Object> shirt;
};

/// One figure, in a stage of its own: the stage shows only what lies below it.
Model buildModel(Object& stage) {
    Object& holder = stage.addChild("player");
    // A bare head under the worn hair: the face picture draws no hair of its own.
    const art::FaceLook face{.hair = art::bald};
    const art::FigureLook look{.kit = clubKit(0), .face = face, .facing = 1, .turnToCamera = 70};
    const art::Figure figure = art::buildFigure(holder, look);
    holder.add<ClubLimbs>(holder, look);
    holder.add<PositionOnTheSleeve>(holder);
    art::cosmetic::WornParts worn = art::cosmetic::wearOn(holder, face);
    Model model;
    model.shirt = figure.shirt.object();
    model.looks.heads = std::move(worn.heads);
    model.looks.hares = std::move(worn.hares);
    model.looks.beards = std::move(worn.beards);
    model.looks.mustaches = std::move(worn.moustaches);
    model.looks.shoes = worn.boots;

    Object& ball = stage.addChild("ball", {0.62F, -0.92F, -0.9F});
    ball.setLocalScale(Vec3{ballScale});
    ball.add<Renderer>(art::ballMesh());
    model.looks.ball = ball;
    model.looks.ballMaterials = materials(rowOf(Category::ball).size() + 1, art::cosmetic::ballMaterial);
    model.looks.shoeMaterials = materials(rowOf(Category::shoe).size() + 1, art::cosmetic::bootMaterial);
    return model;
}

/// Names the hair, beard and moustache that the selection keys wear, as the close-up shows them.
class WornOnTheFace : public Component {
public:
    explicit WornOnTheFace(ui::Label& label) : label_(label) {}

    void onUpdate() override {
        std::string text;
        for (const Category category : {Category::hare, Category::beard, Category::mustache}) {
            const int value = store().getInt(rowOf(category).key);
            if (wearable(category, value)) {
                text += (text.empty() ? "" : "، ") + itemName(category, value);
            }
        }
        if (ui::Label* label = label_.get(); label && label->text() != text) {
            label->setText(text);
        }
    }

private:
    Ref<ui::Label> label_;
};

} // namespace

void addShopPreview(MenuContext& context, Object& content) {
    MenuParts& parts = context.parts;
    Object& card = art::card(content, ui::topLeft(32, 8, {328, 592}), lapis);
    art::well(card, ui::inset(16, 16, 16, 16));

    Object& whole = ui::addFrame(card, ui::inset(20, 20, 20, 20), "preview");
    // The whole figure with its ball, filling the card from head to boots.
    whole.add<ui::Stage>({.eye = {0.1F, -0.05F, -10}, .target = {0.1F, -0.05F, 0}, .lens = {.fieldOfView = 21}});
    Model model = buildModel(whole);
    parts.preview->settings() = model.looks;

    auto& sel = parts.selector->settings();
    sel.kitPreview = model.shirt;
    for (int club = 0; club <= rowOf(Category::team).size(); ++club) {
        sel.kitMaterials.push_back(makeMaterial({.texture = art::shirtPicture(clubKit(club))}));
    }

    // The face close-up: a second figure, nearer, over the first.
    Object& closeUp = ui::addFrame(card, ui::inset(20, 20, 20, 20), "close-up");
    art::plate(closeUp, ui::fill(), night, 16);
    // A portrait below the caption, so that no tall hair reaches under its words: the head in its upper middle,
    // the shoulders down to the card's edge.
    Object& stage = ui::addFrame(closeUp, ui::inset(captionTop + captionHeight, 0, 0, 0), "face");
    const float headY = art::proportionsOf(art::Build::bigHeaded).headY;
    stage.add<ui::Stage>(
        {.eye = {0, headY - 0.06F, -5.6F}, .target = {0, headY - 0.12F, 0}, .lens = {.fieldOfView = 32}});
    parts.closeUp->settings() = buildModel(stage).looks;
    // The face, not the feet: its ball stays out of the portrait.
    parts.closeUp->settings().ball->hide();
    // Over the head, what the face wears, by name.
    ui::Label& worn = art::label(closeUp, ui::topStrip(captionTop, captionHeight, 12), "",
                                 art::aligned(art::sized(art::style::body, 22), Align::centre));
    closeUp.add<WornOnTheFace>(worn);
    closeUp.hide();
    sel.faceCloseUp = closeUp;
}

} // namespace chaman::menu
