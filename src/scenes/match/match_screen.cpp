#include "art/palette.h"
#include "art/round_button.h"
#include "art/theme.h"
#include "match/pause_manager.h"
#include "match/world_ray.h"
#include "platform/graphics/mesh_builder.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/scene/clock.h"
#include "platform/scene/scene.h"
#include "scenes/match/match_layout.h"
#include "scenes/match/match_parts.h"
#include "scenes/match/score_box.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <map>
#include <optional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

namespace chaman::match_parts {

namespace {

using namespace match_layout;
namespace palette = art::palette;

constexpr float boardZ = -1.2F;
constexpr float boardY = 8.75F;
constexpr float controlsZ = -2.0F;
/// The buttons' lips stand clear of the picture's bottom edge.
constexpr float controlsY = -2.36F;
/// As the control buttons show, in the play plane's units.
constexpr float controlPictureRadius = 0.84F;
/// Nearer than the line-up boards, so that the pause shades them too.
constexpr float pauseZ = -6;
constexpr Color veilColour = palette::night;
constexpr float veilShade = 0.72F;
constexpr float goalsSize = 0.88F;
constexpr float goalsY = -0.2F;
constexpr float medalX = -6.8F;
constexpr float medalY = 5.6F;
constexpr float medalZ = -3.5F;
constexpr float medalScale = 0.7F;

TextStyle digits(float size, Color colour = palette::cream) {
    return {.size = size, .color = colour, .weight = Weight::black, .outline = 0.06F, .outlineColor = palette::night};
}

Object& text(Object& parent, std::string name, Vec3 at, std::string_view shown, TextStyle style) {
    Object& object = parent.addChild(std::move(name), at);
    object.add<TextMesh>(shown, style);
    return object;
}

/// The shirt and trim colours of a kit's picture, whose name begins with them: "kit/#RRGGBB/#RRGGBB/...".
std::optional<std::pair<Color, Color>> coloursOf(const Picture& kit) {
    const std::string& key = kit.key();
    constexpr std::string_view prefix = "kit/#";
    constexpr std::size_t digits = 6;
    constexpr std::size_t secondAt = prefix.size() + digits + 2;
    const auto read = [&key](std::size_t at) -> std::optional<Color> {
        std::uint32_t rgb = 0;
        const char* from = key.data() + at;
        if (key.size() < at + digits || std::from_chars(from, from + digits, rgb, 16).ptr != from + digits) {
            return std::nullopt;
        }
        return Color::hex(rgb);
    };
    if (!key.starts_with(prefix)) {
        return std::nullopt;
    }
    const auto shirt = read(prefix.size());
    const auto second = read(secondAt);
    if (!shirt || !second) {
        return std::nullopt;
    }
    return std::pair{*shirt, *second};
}

/// Each side's score box wears the shirt that its figure wears now, whichever rule dressed it, edged with its trim,
/// and its goals take the darker or the lighter ink, whichever reads on it (see scoreBoxLook). A zero, a small round
/// mark at the middle of the line, stands in the middle of its box, where the taller digits stand low.
class KitColouredBoxes : public Component {
public:
    void onLateUpdate() override {
        for (const auto& [figure, box, goals] :
             {std::tuple{"Player", "PlayerBox", "PlayerGoals"}, std::tuple{"Cpu", "CpuBox", "CpuGoals"}}) {
            const Object* side = scene().root().findDescendant(figure);
            const Object* torso = side ? side->findDescendant("torso") : nullptr;
            const Renderer* shirt = torso ? torso->find<Renderer>() : nullptr;
            const auto colours = shirt && shirt->material() ? coloursOf(shirt->material()->texture) : std::nullopt;
            Object* boxObject = object().findDescendant(box);
            Object* goalsObject = object().findDescendant(goals);
            if (goalsObject) {
                Vec3 at = goalsObject->localPosition();
                at.y = goalsObject->get<TextMesh>().text() == "0" ? zeroY : goalsY;
                goalsObject->setLocalPosition(at);
            }
            if (!colours || !boxObject || !goalsObject) {
                continue;
            }
            const ScoreBoxLook look = scoreBoxLook(colours->first, colours->second);
            boxObject->get<Renderer>().ownMaterial().color = look.fill;
            if (Object* rim = boxObject->findDescendant("rim")) {
                rim->get<Renderer>().ownMaterial().color = look.rim;
            }
            // The outline takes the box's own colour: a dark one round dark ink would fill the zero's ring and
            // make it a blot, where on a dark box the zero reads as a ring.
            TextStyle& figures = goalsObject->get<TextMesh>().style;
            figures.color = look.figures;
            figures.outlineColor = look.fill;
        }
    }

private:
    static constexpr float zeroY = 0.05F;
};

struct Scoreboard {
    Object& playerGoals;
    Object& cpuGoals;
    Object& clock;
};

Scoreboard scoreboard(Object& screen) {
    Object& board = screen.addChild("Scoreboard", {0, boardY, boardZ});
    board.add<Renderer>(MeshBuilder()
                            .color(palette::night.darker(0.3F))
                            .at({0, -0.08F, 0.06F})
                            .roundedBox({7.6F, 1.5F, 0.2F}, 0.4F)
                            .color(palette::night)
                            .at(Vec3{0})
                            .roundedBox({7.4F, 1.4F, 0.2F}, 0.4F)
                            .color(palette::saffron)
                            .at({0, -0.62F, -0.12F})
                            .box({2.6F, 0.08F, 0.02F})
                            .mesh());
    const MeshPtr box = MeshBuilder().color(white).roundedBox({1.8F, 1.15F, 0.2F}, 0.3F).mesh();
    const MeshPtr rim = MeshBuilder().color(white).roundedBox({1.96F, 1.31F, 0.2F}, 0.36F).mesh();
    for (const auto& [name, x, colour] : {std::tuple{"PlayerBox", -2.7F, palette::pomegranate},
                                          std::tuple{"CpuBox", 2.7F, palette::lapis.lighter(0.15F)}}) {
        Object& each = board.addChild(name, {x, 0, -0.06F});
        each.add<Renderer>(box, Material{.color = colour});
        each.addChild("rim", {0, 0, 0.03F}).add<Renderer>(rim, Material{.color = palette::cream});
    }
    // Persian digits stand tall above the baseline: the goals sit low so that a two or a three stays in its box.
    Scoreboard made{text(board, "PlayerGoals", {-2.7F, goalsY, -0.2F}, "0", digits(goalsSize)),
                    text(board, "CpuGoals", {2.7F, goalsY, -0.2F}, "0", digits(goalsSize)),
                    text(board, "GameTime", {0, 0.02F, -0.2F}, "300", digits(0.95F, palette::saffron))};
    board.add<KitColouredBoxes>();
    return made;
}

/// Caps of one width share their mesh, so that they are drawn together.
MeshPtr keyCapMesh(float width) {
    static std::map<float, MeshPtr> made;
    MeshPtr& mesh = made[width];
    if (!mesh) {
        mesh = MeshBuilder()
                   .color(palette::mist.darker(0.35F))
                   .at({0, -0.05F, 0.02F})
                   .roundedBox({width, 0.46F, 0.1F}, 0.1F)
                   .color(palette::cream)
                   .at(Vec3{0})
                   .roundedBox({width - 0.04F, 0.42F, 0.1F}, 0.1F)
                   .mesh();
    }
    return mesh;
}

/// A key cap on a control's top edge, or under its foot, so that the keyboard's player sees it too. It goes with
/// the control.
void hint(Object& button, float radius, std::string_view key, std::string_view arrow, float side = 1) {
    const float width = key.size() > 1 ? 1.1F : 0.5F;
    Object& cap = button.addChild("key", {0, side * (radius + 0.16F), -0.24F});
    cap.add<Renderer>(keyCapMesh(width));
    Object& face = cap.addChild("face", {0, 0.02F, -0.07F});
    if (arrow.empty()) {
        face.add<TextMesh>(key, TextStyle{.size = 0.3F, .color = palette::night, .weight = Weight::black});
    } else {
        face.add<Renderer>(
            MeshBuilder().quad({0.32F, 0.32F}).mesh(),
            Material{.color = palette::night, .texture = art::icon(arrow), .lit = false, .blend = Blend::transparent});
    }
}

float worldRadius(float pictureRadius, float z) {
    return pictureRadius * pictureScale(z);
}

Object& controls(Object& screen) {
    Object& block = screen.addChild("Controls");
    struct Control {
        const char* name;
        float x;
        const char* icon;
        Color colour;
        const char* key;
    };
    const Control all[] = {
        {"Button-Left", -10.6F, "arrow_left", palette::turquoise, ""},
        {"Button-Right", -8.3F, "arrow_right", palette::turquoise, ""},
        {"Button-Shoot", 8.3F, "shoot", palette::pomegranate, "D"},
        {"Button-Jump", 10.6F, "jump", palette::saffron, "فاصله"},
    };
    for (const Control& each : all) {
        const Vec3 at = onPicture(each.x, controlsY, controlsZ);
        const float radius = worldRadius(controlPictureRadius, controlsZ);
        Object& button =
            art::roundButton(block, each.name, at,
                             {.color = each.colour, .icon = art::icon(each.icon), .radius = radius}, layer::button);
        hint(button, radius, each.key, each.key[0] == 0 ? each.icon : "");
    }
    constexpr float pauseRadius = 0.62F;
    Object& pause =
        art::roundButton(block, "Button-Pause", onPicture(-11.3F, boardY, boardZ),
                         {.color = palette::lapis, .icon = art::icon("pause"), .radius = pauseRadius}, layer::button);
    // Under it: above, the picture ends.
    hint(pause, pauseRadius, "P", "", -1);
    return block;
}

Object& pausePlane(Object& screen, bool canRestart) {
    Object& plane = screen.addChild("PausePlane");
    const Vec3 middle = onPicture(0, 3.5F, pauseZ);
    Object& veil = plane.addChild("veil", middle + Vec3{0, 0, 0.2F});
    veil.add<Renderer>(MeshBuilder().color(veilColour.withAlpha(veilShade)).quad({30, 20}).mesh(),
                       Material{.lit = false, .blend = Blend::transparent});
    // It swallows presses, as a panel's shade does: the controls under it wait for the match to go on.
    veil.add<Collider>({.shape = BoxShape{{30, 20, 0.02F}}, .layer = layer::button, .meets = 0});
    // A solid card under the title and the choices, so that no board of the stadium reads through them.
    const float depth = onPicture(1, 0, pauseZ + 0.45F).x;
    plane.addChild("card", onPicture(0, 4.2F, pauseZ + 0.45F))
        .add<Renderer>(MeshBuilder()
                           .color(palette::night.darker(0.35F))
                           .at({0, -0.12F * depth, 0.05F})
                           .roundedBox({10.8F * depth, 6.8F * depth, 0.6F}, 0.5F * depth)
                           .color(palette::lapis.darker(0.25F))
                           .at(Vec3{0})
                           .roundedBox({10.6F * depth, 6.6F * depth, 0.6F}, 0.5F * depth)
                           .color(palette::turquoise)
                           .at({0, 2.35F * depth, -0.04F})
                           .roundedBox({10.6F * depth, 1.5F * depth, 0.6F}, 0.4F * depth)
                           .mesh(),
                       Material{.lit = false});
    text(plane, "title", onPicture(0, 6.6F, pauseZ), "بازی متوقف شد", digits(0.56F));
    struct Choice {
        const char* name;
        const char* icon;
        Color colour;
        const char* caption;
        const char* key;
    };
    // A competition's match is not started again for free: its retries are paid on the result panel. The choices
    // left stand as an even row about the card's middle, the first at the right, each with its key.
    std::vector<Choice> choices{{"Btn-Resume", "resume", palette::saffron, "ادامه", "P"}};
    if (canRestart) {
        choices.push_back({"Btn-Restart", "restart", palette::turquoise, "از نو", "R"});
    }
    choices.push_back({"Btn-Menu", "home", palette::pomegranate, "منو", ""});
    constexpr float apart = 3.2F;
    const float first = apart * static_cast<float>(choices.size() - 1) / 2;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        const Choice& each = choices[i];
        const float x = first - apart * static_cast<float>(i);
        constexpr float radius = 0.62F;
        Object& button =
            art::roundButton(plane, each.name, onPicture(x, 3.6F, pauseZ),
                             {.color = each.colour, .icon = art::icon(each.icon), .radius = radius}, layer::button);
        if (each.key[0] != 0) {
            hint(button, radius, each.key, "");
        }
        // Large and with a thin outline, so that the word reads sharply under its button.
        TextStyle caption = digits(0.44F);
        caption.outline = 0.035F;
        text(plane, "caption", onPicture(x, 1.6F, pauseZ), each.caption, caption);
    }
    return plane;
}

/// The veil shades what is drawn behind it, but the world's texts are drawn after every picture: while paused they
/// are shaded by hand, the pause's own texts left bright.
class ShadedTexts : public Component {
public:
    ShadedTexts(Ref<PauseManager> pause, Ref<Object> plane) : pause_(std::move(pause)), plane_(std::move(plane)) {}

    void onUpdate() override {
        const PauseManager* pause = pause_.get();
        const bool paused = pause != nullptr && pause->isPaused();
        if (paused == shaded_) {
            return;
        }
        shaded_ = paused;
        if (paused) {
            shade(scene().root());
            return;
        }
        for (const Kept& kept : kept_) {
            if (Text* text = kept.text.get()) {
                text->style.color = kept.color;
                text->style.outlineColor = kept.outline;
            }
        }
        kept_.clear();
    }

private:
    struct Kept {
        Ref<Text> text;
        Color color;
        Color outline;
    };

    void shade(const Object& object) {
        if (const Object* plane = plane_.get(); plane == &object) {
            return;
        }
        for (const auto& component : object.components()) {
            if (auto* text = dynamic_cast<TextMesh*>(component.get())) {
                kept_.push_back({*text, text->style.color, text->style.outlineColor});
                text->style.color = text->style.color.mixed(veilColour, veilShade);
                text->style.outlineColor = text->style.outlineColor.mixed(veilColour, veilShade);
            }
        }
        for (const auto& child : object.children()) {
            shade(*child);
        }
    }

    Ref<PauseManager> pause_;
    Ref<Object> plane_;
    std::vector<Kept> kept_;
    bool shaded_ = false;
};

/// The result's medal grows in as its panel slides up, rather than hanging in the air before the card comes.
class MedalPop : public Component {
public:
    void onUpdate() override {
        grown_ = std::min(1.0F, grown_ + Clock::frameLength / growSeconds);
        const float t = grown_ * grown_ * (3 - 2 * grown_);
        object().setLocalScale(Vec3{medalScale * t});
    }
    void onRunningChanged() override { grown_ = 0; }

private:
    static constexpr float growSeconds = 0.35F;
    float grown_ = 0;
};

Object& finishPlane(Object& screen) {
    // The medal stands on the result card's top left corner, over the player's side of the score: the middle above
    // the card is the competition's banner, which the player reads with the result.
    Object& plane = screen.addChild("GameFinishPlane", onPicture(medalX, medalY, medalZ));
    plane.add<MedalPop>();
    // A solid rim behind the see-through picture: the medal has an edge, and no board reads through it.
    plane.addChild("rim", {0, 0, 0.03F})
        .add<Renderer>(MeshBuilder().detail(48).color(palette::cream).disc(1.15F).mesh(), Material{.lit = false});
    plane.addChild("image").add<Renderer>(MeshBuilder().quad({2.2F, 2.2F}).mesh(),
                                          Material{.lit = false, .blend = Blend::transparent});
    return plane;
}

/// A control held down, by a finger, the mouse or its key, sinks and darkens, so that the player sees what he holds.
class HeldButtons : public Component {
public:
    void onUpdate() override {
        std::vector<std::string> under;
        for (const Touch& touch : input().touches()) {
            if (touch.phase != Touch::Phase::ended) {
                under.emplace_back(nameUnder(scene(), touch.position));
            }
        }
        if (input().mouseHeld()) {
            under.emplace_back(nameUnder(scene(), input().mousePosition()));
        }
        for (const auto& [name, key] : keys) {
            Object* button = object().findDescendant(name);
            if (button == nullptr) {
                continue;
            }
            const bool held = input().held(key) || std::ranges::find(under, name) != under.end();
            button->setLocalScale(Vec3{held ? heldScale : 1.0F});
            button->get<Renderer>().ownMaterial().color = held ? Color{heldShade, heldShade, heldShade} : white;
        }
    }

private:
    static constexpr float heldScale = 0.86F;
    static constexpr float heldShade = 0.72F;
    static constexpr std::array<std::pair<std::string_view, Key>, 4> keys{{{"Button-Left", Key::left},
                                                                           {"Button-Right", Key::right},
                                                                           {"Button-Shoot", Key::d},
                                                                           {"Button-Jump", Key::space}}};
};

Object& shade(Object& screen) {
    Object& veil = screen.addChild("Shade", onPicture(0, 3.5F, -3));
    veil.add<Renderer>(MeshBuilder().color(palette::night.withAlpha(0.55F)).quad({30, 20}).mesh(),
                       Material{.lit = false, .blend = Blend::transparent});
    veil.hide();
    return veil;
}

} // namespace

} // namespace chaman::match_parts

namespace chaman::match_layout {

Object& screenLayer(Scene& scene) {
    if (Object* made = scene.root().findDescendant("ScreenLayer")) {
        return *made;
    }
    Object& screen = scene.add("ScreenLayer", cameraAt - pictureShrink * pictureCamera);
    screen.setLocalScale(Vec3{pictureShrink});
    return screen;
}

} // namespace chaman::match_layout

namespace chaman::match_parts {

void nameSides(Scene& scene, std::string_view player, std::string_view cpu) {
    // Where a team's badge names it, beside the scoreboard; the player's side is the left, as on the pitch.
    constexpr float nameX = 7.3F;
    constexpr float nameWidth = 3.4F;
    Object& screen = screenLayer(scene);
    for (const auto& [x, name, shown] : {std::tuple{-nameX, "PlayerName", player}, std::tuple{nameX, "CpuName", cpu}}) {
        screen.addChild(name, {x, boardY, boardZ - 0.05F}).add<TextMesh>(shown, digits(0.5F), nameWidth);
    }
}

Screen buildScreen(Scene& scene, bool canRestart) {
    Object& screen = screenLayer(scene);
    const Scoreboard board = scoreboard(screen);
    Object& block = controls(screen);
    block.add<HeldButtons>();
    Object& pause = pausePlane(screen, canRestart);
    auto& pauses = scene.add("PauseManager").add<PauseManager>();
    pauses.pausePlane = pause;
    pauses.canRestart = canRestart;
    scene.add("ShadedTexts").add<ShadedTexts>(pauses, pause);
    Object& veil = shade(screen);
    Object& finish = finishPlane(screen);
    return {block, veil, finish, *finish.findDescendant("image"), board.playerGoals, board.cpuGoals, board.clock};
}

} // namespace chaman::match_parts
