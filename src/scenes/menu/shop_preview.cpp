// The player in the shop: the game's own figure in the worn ball, boots, head, hair, beard and moustache, and in the
// shirt of the worn club.
#include "scenes/menu/shop_preview.h"

#include "art/ball_look.h"
#include "art/cosmetics_looks.h"
#include "art/crests.h"
#include "art/figure.h"
#include "art/goal_frame.h"
#include "art/stadium.h"
#include "kits/team_kits.h"
#include "platform/graphics/camera.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "scenes/menu/item_names.h"
#include "shared/store_display.h"
#include "shared/teams.h"
#include "shared/worn.h"

#include <fmt/format.h>

#include <algorithm>

namespace chaman::menu {

namespace {

using namespace art::palette;
using art::FigureLook;

constexpr float ballScale = 0.6F;
/// The close-up's caption: room for two lines of names over the portrait.
constexpr float captionTop = 8;
constexpr float captionHeight = 64;
/// The height of the whole figure's boots, which its close-up looks at.
constexpr float bootsY = -1.1F;
/// The world view looks at the left goal from a little behind the match's camera and higher, as a portrait: the
/// turf and the net below, the stands and the ground's roof and lamps above, and its sky over them. The stadiums are
/// seen turned towards the ground's corner, where more of what they build stands, the pitches from above across the
/// goal's area, and the nets from close by.
constexpr WorldPreview::View groundView{.eye = {-1.5F, 2, -13}, .target = {-5.5F, 6, 0}, .fieldOfView = 66};
constexpr WorldPreview::View pitchView{.eye = {-2, 5.5F, -6}, .target = {-6, -1, 6}, .fieldOfView = 60};
constexpr WorldPreview::View stadiumView{.eye = {-1, 2.5F, -13}, .target = {-16, 9, 27}, .fieldOfView = 66};
constexpr WorldPreview::View netView{.eye = {-1.6F, 1.6F, -3.3F}, .target = {-7.2F, 0.6F, 0}, .fieldOfView = 58};
/// The match's floodlit night, as the match lights its scene, for the ground, the turf and the weather's dimming to
/// start from.
constexpr Lighting matchLight{.sunDirection = {0.25F, -0.8F, 0.55F},
                              .sun = {0.5F, 0.48F, 0.42F},
                              .ambient = {0.62F, 0.65F, 0.74F},
                              .rim = {0.3F, 0.34F, 0.42F}};
constexpr float worldCaptionHeight = 88;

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

/// The shirt, sleeves, shorts and socks in the worn club's kit. The selector also dresses the whole figure's shirt,
/// with a club it shows before it is worn; the close-ups' figures have only this. A value that names no club item
/// leaves them as they were.
class ClubLimbs : public Component {
public:
    ClubLimbs(Object& figure, Object& shirt, const FigureLook& look) : look_(look), shirt_(shirt.get<Renderer>()) {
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
        if (Renderer* shirt = shirt_.get()) {
            shirt->setMaterial(makeMaterial({.texture = art::shirtPicture(look_.kit)}));
        }
        const art::FigureMeshes meshes = art::figureMeshes(look_);
        for (std::size_t i = 0; i < limbs_.size(); ++i) {
            if (Renderer* limb = limbs_[i].get()) {
                limb->setMesh(i < 2 ? meshes.arm : meshes.leg);
            }
        }
    }

private:
    FigureLook look_;
    Ref<Renderer> shirt_;
    std::vector<Ref<Renderer>> limbs_;
    int worn_ = 0;
};

/// The chosen field position's number on the sleeve, as the match shows it, and over it the worn club's crest
/// carrying the same number; none before a position is chosen.
class PositionOnTheSleeve : public Component {
public:
    explicit PositionOnTheSleeve(Object& figure) {
        Object* arm = figure.findDescendant("armRight");
        if (!arm) {
            throw std::logic_error("the preview's figure has no right arm");
        }
        Object& patch = arm->addChild("position");
        patch_ = patch.add<Renderer>(art::cosmetic::positionSleeveMesh());
        Object& crest = patch.addChild("club");
        crest_ = crest.add<Renderer>(art::cosmetic::clubSleeveBadgeMesh());
        number_ = crest.addChild("number").add<Renderer>(art::cosmetic::clubSleeveNumberMesh());
        patch.hide();
        for (int position = 1; position <= positionCount; ++position) {
            looks_.push_back(makeMaterial(art::cosmetic::positionPatchMaterial(position)));
            numbers_.push_back(makeMaterial(art::cosmetic::positionNumberMaterial(position)));
        }
        for (int club = 1; club <= rowOf(Category::team).size(); ++club) {
            const Team* team = DomesticClubNames.at(club);
            const Kit* kit = team ? homeKitOf(team->id) : nullptr;
            crests_.push_back(kit ? makeMaterial({.texture = art::crestPicture(team->id, kit->shirt, kit->second),
                                                  .blend = Blend::transparent,
                                                  .twoSided = true})
                                  : nullptr);
        }
    }

    void onUpdate() override {
        const std::array<int, 2> worn{store().getInt("Position"), store().getInt(rowOf(Category::team).key)};
        Renderer* patch = patch_.get();
        if (worn == shown_ || !patch) {
            return;
        }
        shown_ = worn;
        const auto [position, club] = worn;
        const bool chosen = position >= 1 && position <= positionCount;
        patch->object().setShown(chosen);
        if (!chosen) {
            return;
        }
        patch->setMaterial(looks_[static_cast<std::size_t>(position - 1)]);
        const bool clubbed =
            club >= 1 && club <= static_cast<int>(crests_.size()) && crests_[static_cast<std::size_t>(club - 1)];
        if (Renderer* crest = crest_.get()) {
            crest->object().setShown(clubbed);
            if (clubbed) {
                crest->setMaterial(crests_[static_cast<std::size_t>(club - 1)]);
            }
        }
        if (Renderer* number = number_.get()) {
            number->setMaterial(numbers_[static_cast<std::size_t>(position - 1)]);
        }
    }

private:
    Ref<Renderer> patch_;
    Ref<Renderer> crest_;
    Ref<Renderer> number_;
    std::vector<MaterialPtr> looks_;
    std::vector<MaterialPtr> numbers_;
    std::vector<MaterialPtr> crests_;
    std::array<int, 2> shown_{0, 0};
};

/// Every face that the figure may show: each avatar face under each mix of worn hair, beard and moustache.
std::vector<art::FaceLook> everyFaceUnderWorn() {
    std::vector<art::FaceLook> faces;
    for (const art::FaceLook& face : art::avatarFaces()) {
        for (int worn = 0; worn < 8; ++worn) {
            faces.push_back(art::cosmetic::underWorn(face, worn & 1, worn >> 1 & 1, worn >> 2 & 1));
        }
    }
    return faces;
}

/// The figure's face is the player's own, the one last chosen before a match, under the hair, beard and moustache
/// worn, as the match shows it.
class OwnFace : public StoreDisplay {
public:
    explicit OwnFace(Ref<Renderer> face) : face_(std::move(face)) {}

protected:
    void refresh() override {
        const auto avatars = art::avatarFaces();
        const int chosen = store().getInt("selectedAvatar");
        const auto value = [this](Category category) { return store().getInt(rowOf(category).key); };
        const art::FaceLook face = art::cosmetic::underWorn(
            avatars[chosen >= 0 && chosen < static_cast<int>(avatars.size()) ? static_cast<std::size_t>(chosen) : 0],
            value(Category::hare), value(Category::beard), value(Category::mustache));
        if (Renderer* renderer = face_.get()) {
            renderer->ownMaterial().texture = art::facePicture(face, art::FaceState::normal);
        }
    }

private:
    Ref<Renderer> face_;
};

struct Model {
    PlayerFaceChange::Settings looks;
    Ref<Object> shirt;
};

/// One figure, in a stage of its own: the stage shows only what lies below it.
Model buildModel(Object& stage) {
    Object& holder = stage.addChild("player");
    // A bare head to build on: the face and its hair volume follow the player's own face.
    const art::FigureLook look{.kit = clubKit(0), .face = {.hair = art::bald}, .facing = 1, .turnToCamera = 70};
    const art::Figure figure = art::buildFigure(holder, look);
    holder.add<ClubLimbs>(holder, figure.shirt.object(), look);
    holder.add<PositionOnTheSleeve>(holder);
    holder.add<OwnFace>(figure.face);
    art::cosmetic::addAvatarHairVolumes(figure.hairSlot);
    art::cosmetic::WornParts worn = art::cosmetic::wearOn(holder, everyFaceUnderWorn());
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

/// An item's name with its words held together, so that a caption of several names wraps between them.
std::string unbroken(std::string name) {
    static constexpr std::string_view noBreakSpace = "\u00A0";
    for (std::size_t at = name.find(' '); at != std::string::npos; at = name.find(' ', at + noBreakSpace.size())) {
        name.replace(at, 1, noBreakSpace);
    }
    return name;
}

/// Names what the selection keys wear of the categories that a close-up shows: the face and what grows on it, or
/// the boots.
class WornInTheCloseUp : public Component {
public:
    WornInTheCloseUp(ui::Label& label, std::vector<Category> categories)
        : label_(label), categories_(std::move(categories)) {}

    void onUpdate() override {
        std::string text;
        for (const Category category : categories_) {
            const int value = store().getInt(rowOf(category).key);
            if (wearable(category, value)) {
                text += (text.empty() ? "" : "، ") + unbroken(itemName(category, value));
            }
        }
        if (ui::Label* label = label_.get(); label && label->text() != text) {
            label->setText(text);
        }
    }

private:
    Ref<ui::Label> label_;
    std::vector<Category> categories_;
};

/// A close-up over the whole figure: a second figure, nearer, under a caption that names what it shows.
Object& closeUp(MenuContext& context, Object& card, std::string name, const ui::Stage::Settings& view,
                std::vector<Category> named) {
    Object& frame = ui::addFrame(card, ui::inset(20, 20, 20, 20), std::move(name));
    art::plate(frame, ui::fill(), night, 16);
    // The figure below the caption, so that no tall hair reaches under its words.
    Object& stage = ui::addFrame(frame, ui::inset(captionTop + captionHeight, 0, 0, 0), "face");
    stage.add<ui::Stage>(view);
    Model model = buildModel(stage);
    // The face or the feet, not the ball: it stays out of the picture.
    model.looks.ball->hide();
    if (named.front() == Category::shoe) {
        frame.add<PlayerFaceChange>(std::move(model.looks));
    } else {
        context.parts.closeUp->settings() = std::move(model.looks);
    }
    ui::Label& worn = art::label(frame, ui::topStrip(captionTop, captionHeight, 12), "",
                                 art::aligned(art::sized(art::style::body, 22), Align::centre));
    frame.add<WornInTheCloseUp>(worn, std::move(named));
    frame.hide();
    return frame;
}

/// The corner of the stadium, in a stage of its own, with each ground and weather built and hidden.
Object& buildWorld(Object& card, WorldPreview::Settings& parts) {
    Object& world = ui::addFrame(card, ui::inset(20, 20, 20, 20), "ground view");
    art::plate(world, ui::fill(), art::StadiumLook{}.skyTop, 16);
    Object& stage = ui::addFrame(world, ui::fill(), "ground stage");
    parts.stage = stage.add<ui::Stage>({.eye = groundView.eye,
                                        .target = groundView.target,
                                        .lens = {.fieldOfView = groundView.fieldOfView},
                                        .lighting = matchLight});
    // In the order of WorldPreview::shown: pitch, net, stadium, weather.
    parts.views = {pitchView, netView, stadiumView, groundView};
    // The home stands in the worn club's colours, as a quick match's are.
    art::StadiumLook look;
    const Team* club = DomesticClubNames.at(card.scene().game().store().getInt(rowOf(Category::team).key));
    if (const Kit* kit = club ? homeKitOf(club->id) : nullptr) {
        look.homeFans = {kit->shirt, kit->second, kit->shirt};
    }
    const art::Stadium stadium = art::buildStadium(stage, look);
    parts.pitch = stadium.pitch.object();
    art::layTurf(stadium.pitch.object());
    parts.pitchLooks = materials(rowOf(Category::grass).size() + 1, art::cosmetic::grassMaterial);
    const art::GoalFrame goal = art::buildGoal(stage, -1);
    parts.net = {goal.netCalm, goal.netBulged, goal.netSides.object(), goal.root.findDescendant("netRoof")};
    for (std::size_t set = 0; set < parts.netLooks.size(); ++set) {
        for (int item = 0; item <= rowOf(Category::net).size(); ++item) {
            parts.netLooks[set].push_back(makeMaterial(art::cosmetic::netMaterial(item, set == 1)));
        }
    }
    Object& grounds = stadium.root.addChild("Stadiums");
    for (int item = 0; item <= rowOf(Category::stadium).size(); ++item) {
        Object& ground = grounds.addChild(fmt::format("Stadiums{}", item));
        art::cosmetic::dressGround(ground, item, stadium.root);
        ground.hide();
        parts.grounds.emplace_back(ground);
    }
    Object& weathers = stage.addChild("Weathers");
    for (int item = 0; item <= rowOf(Category::weather).size(); ++item) {
        Object& weather = weathers.addChild(fmt::format("Weathers{}", item));
        art::cosmetic::addWeather(weather, item);
        weather.hide();
        parts.weathers.emplace_back(weather);
    }
    // Over the sky, the name of what it shows, and how to see another.
    Object& strip = ui::addFrame(world, ui::topStrip(0, worldCaptionHeight, 0), "caption");
    art::plate(strip, ui::fill(), night.withAlpha(0.78F), 16);
    parts.caption =
        art::label(strip, ui::inset(6, 10, 6, 10), "", art::aligned(art::sized(art::style::body, 22), Align::centre));
    return world;
}

} // namespace

void WorldPreview::open(Category category) {
    open_ = category;
    looked_.reset();
    aim(category);
}

void WorldPreview::look(Category category, int item) {
    open_ = category;
    looked_ = item;
    aim(category);
}

void WorldPreview::aim(Category category) {
    const auto found = std::ranges::find(shown, category);
    ui::Stage* stage = settings_.stage.get();
    if (found == shown.end() || !stage) {
        return;
    }
    const View& view = settings_.views[static_cast<std::size_t>(found - shown.begin())];
    stage->view.eye = view.eye;
    stage->view.target = view.target;
    stage->view.lens.fieldOfView = view.fieldOfView;
}

int WorldPreview::itemOf(Category category) const {
    if (looked_ && category == open_) {
        return *looked_;
    }
    return store().getInt(rowOf(category).key);
}

void WorldPreview::dress(Category category, int item) {
    switch (category) {
    case Category::grass:
        setWornMaterial(settings_.pitch, settings_.pitchLooks, category, item);
        break;
    case Category::net:
        for (std::size_t panel = 0; panel < settings_.net.size(); ++panel) {
            setWornMaterial(settings_.net[panel], settings_.netLooks[panel / 2], category, item);
        }
        break;
    case Category::stadium:
        showWorn(settings_.grounds, category, item);
        break;
    default:
        showWorn(settings_.weathers, category, item);
        break;
    }
}

void WorldPreview::onUpdate() {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const Category category = shown[i];
        const int item = itemOf(category);
        if (item != dressed_[i] && wearable(category, item)) {
            dressed_[i] = item;
            dress(category, item);
        }
    }
    const int item = dressed_[static_cast<std::size_t>(std::ranges::find(shown, open_) - shown.begin())];
    for (std::size_t i = 0; i < settings_.rings[static_cast<std::size_t>(open_)].size(); ++i) {
        setShown(settings_.rings[static_cast<std::size_t>(open_)][i], static_cast<int>(i) == item);
    }
    const bool worn = item == store().getInt(rowOf(open_).key);
    std::string caption = itemName(open_, item) + (worn ? "، " + std::string(useWords(open_).inUse) : "") +
                          "\nروی هر کالا بزن تا اینجا ببینی‌اش";
    if (ui::Label* label = settings_.caption.get(); label && caption != caption_) {
        caption_ = std::move(caption);
        label->setText(caption_);
    }
}

void WornOnTheFigure::onUpdate() {
    std::string text;
    if (category_) {
        const int value = store().getInt(rowOf(*category_).key);
        if (wearable(*category_, value)) {
            text = unbroken(itemName(*category_, value)) + "، " + std::string(useWords(*category_).inUse);
        }
    } else {
        const int position = store().getInt(positionKey);
        text = position >= 1 && position <= positionCount
                   ? "پست " + unbroken(std::string(positionName(position))) + "، انتخاب‌شده"
                   : "هنوز پستی انتخاب نشده";
    }
    if (ui::Label* label = label_.get(); label && label->text() != text) {
        label->setText(text);
    }
}

ShopPreview addShopPreview(MenuContext& context, Object& content) {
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

    // The face close-up: the head in the portrait's upper middle, the shoulders down to the card's edge, and room
    // at either side for the widest hair.
    const float headY = art::proportionsOf(art::Build::bigHeaded).headY;
    sel.faceCloseUp =
        closeUp(context, card, "close-up",
                {.eye = {0, headY - 0.06F, -6.1F}, .target = {0, headY - 0.12F, 0}, .lens = {.fieldOfView = 32}},
                {Category::head, Category::hare, Category::beard, Category::mustache});
    // The boots' close-up: both boots from the shins down, the turf's line low in the picture.
    Object& boots = closeUp(
        context, card, "boots close-up",
        {.eye = {0.05F, bootsY + 0.45F, -3.4F}, .target = {0.05F, bootsY + 0.15F, 0}, .lens = {.fieldOfView = 18}},
        {Category::shoe});

    // Under the boots, clear of the figure and its ball.
    Object& caption = ui::addFrame(card, ui::bottomStrip(24, 52, 24), "figure caption");
    art::plate(caption, ui::fill(), night.withAlpha(0.78F), 14);
    auto& wornOnTheFigure = caption.add<WornOnTheFigure>(
        art::label(caption, ui::inset(4, 8, 4, 8), "", art::aligned(art::sized(art::style::body, 22), Align::centre)));
    caption.hide();

    WorldPreview::Settings world;
    Object& view = buildWorld(card, world);
    view.hide();
    auto& preview = view.add<WorldPreview>(std::move(world));
    return {view, preview, boots, caption, wornOnTheFigure};
}

} // namespace chaman::menu
