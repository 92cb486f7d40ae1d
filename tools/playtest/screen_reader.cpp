/*
 * Works out from the scene's objects what a player could read and use on the screen, and where it
 * lies in pixels. Texts come from text meshes in the world, labels on the canvas and text meshes
 * inside stages; each source drops what is too faint, too small or too well hidden by its own
 * tests. texts() must store the canvas layout before it calls the three collectors, since they all
 * read it, and then sorts their finds into rows. pointOf() and usables() take a layout of their
 * own and leave the stored one alone.
 */
#include "playtest/screen_reader.h"

#include "platform/graphics/camera.h"
#include "platform/graphics/letterbox.h"
#include "platform/graphics/renderer.h"
#include "platform/graphics/text_mesh.h"
#include "platform/graphics/view.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/physics/physics.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/text/text_layout.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphics.h"
#include "platform/ui/joystick.h"
#include "platform/ui/screen_picture.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace chaman {

namespace {

/// Letters that show at less than this share of their strength cannot be read, whether they are faint themselves or
/// under shades; a plate or picture this solid hides all that is under it.
constexpr float faintest = 0.15F;
// Also the least alpha at which an opaque material in the world blocks sight.
constexpr float solid = 0.9F;
/// Letters lower than this on a 720-unit screen cannot be read: the far boards' names, a distant shirt number.
constexpr float smallestLetters = 7;
/// A text turned further than this from the eye is seen edge on: its cosine.
constexpr float edgeOn = 0.26F; // 75 degrees
/// Letters cut down by what clips them to less than this share of their height or width cannot be read.
constexpr float leastShown = 0.6F;
/// A surface this close behind a text, in world units, is what it is written on.
constexpr float writtenOn = 0.03F;

// Only a picture sure to fill its frame counts: another fit, a partial fill or a turn may leave
// part of the frame bare. One that fails here is taken to hide nothing.
bool solidImage(const ui::Image& image) {
    return image.picture && image.fit == ui::Image::Fit::stretch && image.color.a >= solid && image.fillAmount >= 1 &&
           image.rotation == 0;
}

/// The share of what lies beneath the frame that still shows through it: none under a solid page, a little under a
/// dark shade, all of it under a frame that draws nothing.
float seenThrough(const ui::Placed& placed) {
    // The shares of the frame's running components are multiplied, so two plates that each let
    // half through leave a quarter.
    float through = 1;
    for (const auto& component : placed.object->components()) {
        if (!component->running()) {
            continue;
        }
        if (const auto* plate = dynamic_cast<const ui::Plate*>(component.get())) {
            // A plate shaded from one colour to another is judged by its fainter end, so that it
            // is not taken to hide more than it does.
            const float alpha = std::min(plate->look.color.a, plate->look.bottomColor.value_or(plate->look.color).a);
            // Solid alpha is rounded up to 1 before the frame's opacity applies: alpha 0.5 at
            // opacity 0.8 lets 0.6 through, and alpha 0.95 at opacity 0.5 lets 0.5 through.
            through *= 1 - (alpha >= solid ? 1 : alpha) * placed.opacity;
        } else if (const auto* image = dynamic_cast<const ui::Image*>(component.get());
                   image && solidImage(*image) && placed.opacity >= solid) {
            through = 0;
        }
    }
    return through;
}

// An object is not its own ancestor, so callers that mean "this or below" compare the addresses as
// well.
bool isAncestor(const Object& maybe, const Object& of) {
    for (const Object* each = of.parent(); each; each = each->parent()) {
        if (each == &maybe) {
            return true;
        }
    }
    return false;
}

/// Where a segment from `from` to `to` first meets a triangle, as a share of the way, if it does.
std::optional<float> meets(Vec3 from, Vec3 to, Vec3 a, Vec3 b, Vec3 c) {
    constexpr float tiny = 1e-7F;
    const Vec3 way = to - from;
    const Vec3 ab = b - a;
    const Vec3 ac = c - a;
    // The Möller-Trumbore test: u and v are the weights of corners b and c at the crossing, and
    // share is how far along the segment it lies.
    const Vec3 p = glm::cross(way, ac);
    const float det = glm::dot(ab, p);
    // Near zero the segment runs along the triangle's plane or the triangle has no area, and the
    // divisions below would blow up. The sign is not looked at, so a triangle blocks from both
    // sides.
    if (std::abs(det) < tiny) {
        return std::nullopt;
    }
    const Vec3 t = from - a;
    const float u = glm::dot(t, p) / det;
    const Vec3 q = glm::cross(t, ab);
    const float v = glm::dot(way, q) / det;
    const float share = glm::dot(ac, q) / det;
    // Both ends are left out, so a triangle that only touches an end does not count. A segment
    // from z = 0 to z = 4 meets a triangle at z = 1 with a share of 0.25.
    if (u < 0 || v < 0 || u + v > 1 || share <= 0 || share >= 1) {
        return std::nullopt;
    }
    return share;
}

// Narrows the stretch of the segment that lies between the box's faces, axis by axis. If x allows
// 0.2 to 0.4 of the way and y allows 0.5 to 0.7, enter passes leave and the box is missed. A
// segment wholly inside the box crosses it.
bool segmentCrossesBox(Vec3 from, Vec3 to, const Bounds& box) {
    float enter = 0;
    float leave = 1;
    for (int axis = 0; axis < 3; ++axis) {
        const float start = from[axis];
        const float span = to[axis] - start;
        // Without movement along this axis there is nothing to divide by: the segment is between
        // the two faces all the way or never.
        if (std::abs(span) < 1e-9F) {
            if (start < box.min[axis] || start > box.max[axis]) {
                return false;
            }
            continue;
        }
        float near = (box.min[axis] - start) / span;
        float far = (box.max[axis] - start) / span;
        // A segment running towards smaller values meets the max face first.
        if (near > far) {
            std::swap(near, far);
        }
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) {
            return false;
        }
    }
    return true;
}

/// Whether the mesh of a solid renderer lies across the segment.
bool blocksSight(const Renderer& renderer, Vec3 from, Vec3 to) {
    const Material* material = renderer.material().get();
    // A renderer without a material passes this test and blocks sight like a solid one.
    if (material && (material->blend != Blend::opaque || material->color.a < solid)) {
        return false;
    }
    // The box is tried first, in world space, to spare most meshes the walk over their triangles.
    // Instanced renderers never block.
    if (renderer.instances() != nullptr || !segmentCrossesBox(from, to, renderer.bounds())) {
        return false;
    }
    // Moving the segment into the mesh's space once is cheaper than moving each vertex out of it,
    // and a matrix of this kind does not change whether they meet.
    const Mat4 toLocal = glm::inverse(renderer.object().drawnMatrix());
    const Vec3 localFrom{toLocal * glm::vec4{from, 1}};
    const Vec3 localTo{toLocal * glm::vec4{to, 1}};
    const Geometry& geometry = renderer.mesh()->geometry();
    // Indices are taken in threes; the bound leaves out an incomplete triple at the end and copes
    // with an empty list.
    for (std::size_t i = 0; i + 2 < geometry.indices.size(); i += 3) {
        const Vec3 a = geometry.vertices[geometry.indices[i]].position;
        const Vec3 b = geometry.vertices[geometry.indices[i + 1]].position;
        const Vec3 c = geometry.vertices[geometry.indices[i + 2]].position;
        if (meets(localFrom, localTo, a, b, c)) {
            return true;
        }
    }
    return false;
}

/// Objects of the world, not of the screen, that are shown.
void eachShown(const Object& object, const Object& skip, const std::function<void(const Object&)>& visit) {
    // The starting object is visited without a look at whether it is active, so the caller answers
    // for that. An inactive child is left out with everything below it.
    visit(object);
    for (const auto& child : object.children()) {
        if (child->active() && child.get() != &skip) {
            eachShown(*child, skip, visit);
        }
    }
}

// Stopped components are passed over, so a running one behind a stopped one of the same type is
// still found. Types derived from T count too; the result is null if none runs.
template <class T> const T* running(const Object& object) {
    for (const auto& component : object.components()) {
        if (const auto* found = dynamic_cast<const T*>(component.get()); found && found->running()) {
            return found;
        }
    }
    return nullptr;
}

/// Where a button in the world shows: around what a ray can hit, or what is drawn of it.
ScreenRect worldButtonRect(const Object& object, const Camera& camera) {
    // The collider goes before the renderer because it is what a press has to hit. With neither,
    // the rectangle is the object's position with no width or height.
    const Collider* collider = running<Collider>(object);
    const Renderer* renderer = running<Renderer>(object);
    const std::optional<Bounds> bounds = collider   ? std::optional(collider->bounds())
                                         : renderer ? std::optional(renderer->bounds())
                                                    : std::nullopt;
    Vec2 low = Vec2{camera.toScreen(object.drawnPosition())};
    Vec2 high = low;
    // The three bits of the number pick min or max for x, y and z: corner 5, binary 101, is max x,
    // min y, max z.
    for (int corner = 0; bounds && corner < 8; ++corner) {
        const Vec3 point{(corner & 1) != 0 ? bounds->max.x : bounds->min.x,
                         (corner & 2) != 0 ? bounds->max.y : bounds->min.y,
                         (corner & 4) != 0 ? bounds->max.z : bounds->min.z};
        const Vec2 pixel{camera.toScreen(point)};
        low = glm::min(low, pixel);
        high = glm::max(high, pixel);
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Whether a finger on the button's middle would reach it: the screen takes no press there, and the ray through it
/// meets the button before anything else.
bool hitsFirst(Scene& scene, const Object& button, const Camera& camera) {
    const Vec3 pixel = camera.toScreen(button.drawnPosition());
    // A middle no further than the near plane is not in the picture, and the canvas takes a press
    // before the world does.
    if (pixel.z <= camera.lens.nearPlane || scene.canvas().blocks(Vec2{pixel})) {
        return false;
    }
    const std::optional<RayHit> hit = scene.physics().castRay(camera.rayThrough(Vec2{pixel}));
    // A hit on a collider further down the button's own tree counts as a hit on the button.
    return hit && hit->collider != nullptr &&
           (&hit->collider->object() == &button || isAncestor(button, hit->collider->object()));
}

} // namespace

bool ScreenRect::contains(Vec2 point) const {
    // The edges belong to the rectangle.
    return point.x >= x && point.x <= x + width && point.y >= y && point.y <= y + height;
}

bool ScreenRect::overlaps(const ScreenRect& other) const {
    // Strict, unlike contains(): two rectangles that share only an edge do not overlap.
    return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
}

bool ScreenRect::inside(const ScreenRect& other) const {
    // Edges may touch, so a rectangle is inside itself.
    return x >= other.x && y >= other.y && x + width <= other.x + other.width && y + height <= other.y + other.height;
}

// What the collectors share. The scene and the layouter are held by reference and must outlive the
// reader. The placed frames are in drawing order, later ones on top, which the cover tests rely
// on; they are empty until texts() fills them.
struct ScreenReader::Impl {
    Scene& scene;
    TextLayouter& layouter;
    std::vector<ui::Placed> placed;

    ui::Canvas& canvas() const { return scene.canvas(); }
    // Pixels to one canvas unit, measured on the letterboxed picture and not on the whole screen:
    // a picture twice as many pixels wide as the canvas has units gives 2.
    float perUnit() const { return Letterbox::in(scene.game().input().screenSize()).size.x / ui::screenSize.x; }

    ScreenRect toScreen(const ui::Rect& units) const {
        // Canvas units run down from the top and pixels up from the bottom, so the lower left
        // corner in units becomes the rectangle's origin.
        const Vec2 bottomLeft = canvas().toPixels({units.topLeft.x, units.bottomRight().y});
        const float scale = perUnit();
        return {bottomLeft.x, bottomLeft.y, units.size.x * scale, units.size.y * scale};
    }

    /// Whether the frames drawn from the `first` on leave too little of that point of the screen to read what a
    /// text of that strength says there.
    bool coveredAt(Vec2 units, std::size_t first, float strength = 1) const {
        // Strength shrinks with each frame over the point: letters at 0.5 under one shade that
        // lets half through keep 0.25 and can be read, under two they keep 0.125 and cannot. The
        // loop stops once that is settled.
        for (std::size_t i = first; i < placed.size() && strength >= faintest; ++i) {
            if (placed[i].visible().contains(units)) {
                strength *= seenThrough(placed[i]);
            }
        }
        return strength < faintest;
    }

    void screenLabels(std::vector<ShownText>& into) const;
    void worldTexts(std::vector<ShownText>& into) const;
    void stageTexts(std::vector<ShownText>& into) const;
    /// The rectangle on the screen of a text in the world, through a projection to pixels; none if a corner lies
    /// behind the eye.
    std::optional<ScreenRect> projectedText(const Object& object, const TextMesh& words,
                                            const std::function<std::optional<Vec2>(Vec3)>& project) const;
    bool hiddenInWorld(const Object& text, Vec3 eye, Vec3 point) const;
};

void ScreenReader::Impl::screenLabels(std::vector<ShownText>& into) const {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const ui::Placed& frame = placed[i];
        const ui::Label* label = running<ui::Label>(*frame.object);
        const ui::Rect visible = frame.visible();
        // The frame's opacity and the text's own alpha are multiplied, so two mild fades can
        // together make a label unreadable.
        if (!label || label->text().empty() || visible.empty() || frame.opacity * label->style.color.a < faintest) {
            continue;
        }
        // The text is laid out at its unscaled size, and the ink found there is then scaled back
        // up into the frame.
        const auto layout = layouter.layout(label->text(), label->style, frame.rect.size / frame.scale);
        const ui::Rect whole{frame.rect.topLeft + layout->inkTopLeft * frame.scale, layout->inkSize * frame.scale};
        // A layout that reports no ink falls back to the visible frame, and then the test for
        // clipped letters is left out.
        const ui::Rect ink = whole.empty() ? visible : whole.intersection(frame.clip);
        // Letters 40 units high with 20 left by the clip show half, less than leastShown, and are
        // dropped; either direction alone is enough.
        if (ink.empty() ||
            (!whole.empty() && (ink.size.x < leastShown * whole.size.x || ink.size.y < leastShown * whole.size.y))) {
            continue;
        }
        // Starts after the label's own frame, since only later frames lie over it, and judges the
        // whole text by the middle of its ink.
        if (coveredAt(ink.centre(), i + 1, frame.opacity * label->style.color.a)) {
            continue;
        }
        into.push_back({label->text(), toScreen(ink), frame.object, false});
    }
}

std::optional<ScreenRect>
ScreenReader::Impl::projectedText(const Object& object, const TextMesh& words,
                                  const std::function<std::optional<Vec2>(Vec3)>& project) const {
    const auto layout = layouter.layout(words.text(), words.style, {words.maxWidth, 0});
    const Mat4 place = object.drawnMatrix();
    // The layout counts x from the left of a box maxWidth wide, while the mesh has that box
    // centred on the object: with a width of 4, ink starting at 1 lies at -1.
    const float left = layout->inkTopLeft.x - words.maxWidth / 2;
    const float top = layout->inkTopLeft.y;
    // Extremes the wrong way round, so that the first corner sets both.
    Vec2 low{std::numeric_limits<float>::max()};
    Vec2 high{std::numeric_limits<float>::lowest()};
    for (int corner = 0; corner < 4; ++corner) {
        const float x = left + ((corner & 1) != 0 ? layout->inkSize.x : 0);
        const float y = top + ((corner & 2) != 0 ? layout->inkSize.y : 0);
        // Layout y grows downwards and the object's y upwards, hence the minus.
        const std::optional<Vec2> pixel = project(Vec3{place * glm::vec4{x, -y, 0, 1}});
        if (!pixel) {
            return std::nullopt;
        }
        low = glm::min(low, *pixel);
        high = glm::max(high, *pixel);
    }
    // Upright around all four corners, so a tilted text gets a larger rectangle than its letters
    // fill.
    return ScreenRect{low.x, low.y, high.x - low.x, high.y - low.y};
}

bool ScreenReader::Impl::hiddenInWorld(const Object& text, Vec3 eye, Vec3 point) const {
    const float length = glm::distance(eye, point);
    // Closer than this, the shortened line of sight below would have no length or point backwards.
    if (length <= writtenOn) {
        return false;
    }
    // Stops short of the text so that the board it is written on does not hide it: at a distance
    // of 3 the line ends after 0.99 of the way.
    const Vec3 end = eye + (point - eye) * (1 - writtenOn / length);
    bool hidden = false;
    eachShown(scene.root(), canvas().root(), [&](const Object& object) {
        // The objects that carry the text do not count as hiding it. The walk cannot be broken
        // off, so once something hides the text the remaining visits return at once.
        if (hidden || &object == &text || isAncestor(object, text)) {
            return;
        }
        if (const Renderer* renderer = running<Renderer>(object); renderer && renderer->mesh()) {
            hidden = blocksSight(*renderer, eye, end);
        }
    });
    return hidden;
}

void ScreenReader::Impl::worldTexts(std::vector<ShownText>& into) const {
    const Camera* camera = Camera::main(scene);
    if (!camera) {
        return;
    }
    const Letterbox picture = Letterbox::in(scene.game().input().screenSize());
    const ScreenRect shown{picture.origin.x, picture.origin.y, picture.size.x, picture.size.y};
    const Vec3 eye = camera->object().drawnPosition();
    // A direction, so its fourth component is 0 and the camera's position stays out of it.
    const Vec3 looking = Vec3{camera->object().drawnMatrix() * glm::vec4{axis::forward, 0}};
    const auto project = [&](Vec3 point) -> std::optional<Vec2> {
        const Vec3 pixel = camera->toScreen(point);
        return pixel.z > camera->lens.nearPlane ? std::optional<Vec2>(Vec2{pixel}) : std::nullopt;
    };
    // The canvas is left out, as its labels are read by screenLabels().
    eachShown(scene.root(), canvas().root(), [&](const Object& object) {
        const TextMesh* words = running<TextMesh>(object);
        if (!words || words->text().empty() || words->style.color.a < faintest) {
            return;
        }
        const Vec3 at = object.drawnPosition();
        const Vec3 facing = Vec3{object.drawnMatrix() * glm::vec4{axis::forward, 0}};
        // Written to be read from in front of it, along its own forward, and not seen edge on.
        const Vec3 sight = camera->lens.orthographic ? looking : at - eye;
        // The dot product of two unit vectors is the cosine of the angle between them. A text seen
        // from behind gives a negative one and is dropped with those seen edge on.
        if (glm::dot(glm::normalize(facing), glm::normalize(sight)) < edgeOn) {
            return;
        }
        const std::optional<ScreenRect> rect = projectedText(object, *words, project);
        // These tests need only the rectangle, so they come before the costly walk through the
        // world. Dividing by perUnit() turns pixels into the units of smallestLetters.
        if (!rect || !shown.contains(rect->centre()) || rect->height / perUnit() < smallestLetters) {
            return;
        }
        // The middle of the letters, brought back into the world at the depth of the object; the
        // object's own position may lie away from its letters.
        const Vec3 middle = camera->toWorld(rect->centre(), camera->toScreen(at).z);
        // The whole canvas is drawn over the world, so every frame from 0 on can cover the text.
        if (coveredAt(canvas().toUnits(rect->centre()), 0, words->style.color.a) ||
            hiddenInWorld(object, eye, middle)) {
            return;
        }
        into.push_back({words->text(), *rect, &object, true});
    });
}

void ScreenReader::Impl::stageTexts(std::vector<ShownText>& into) const {
    for (std::size_t i = 0; i < placed.size(); ++i) {
        const ui::Stage* stage = running<ui::Stage>(*placed[i].object);
        const ui::Rect box = placed[i].rect;
        if (!stage || placed[i].visible().empty()) {
            continue;
        }
        // The picture takes its proportions from the whole frame, not the clipped part, so
        // clipping does not move the texts within it.
        const View view = View::looking(stage->view.eye, stage->view.target, stage->view.lens, box.size.x / box.size.y);
        const auto project = [&](Vec3 point) -> std::optional<Vec2> {
            const Vec3 onPicture = view.toPicture(point);
            if (onPicture.z <= stage->view.lens.nearPlane) {
                return std::nullopt;
            }
            // The picture runs from -1 to 1 with y upwards, the box from its top left with y
            // downwards: (-1, 1) falls on the top left corner and (0, 0) on the middle.
            const Vec2 units = box.topLeft + Vec2{(onPicture.x + 1) / 2, (1 - onPicture.y) / 2} * box.size;
            return canvas().toPixels(units);
        };
        for (const auto& child : placed[i].object->children()) {
            if (!child->active()) {
                continue;
            }
            eachShown(*child, canvas().root(), [&](const Object& object) {
                const TextMesh* words = running<TextMesh>(object);
                if (!words || words->text().empty()) {
                    return;
                }
                const std::optional<ScreenRect> rect = projectedText(object, *words, project);
                // The frame's visible part stands in for the screen here, and cover is sought only
                // among frames after the stage's own.
                if (rect && rect->height / perUnit() >= smallestLetters &&
                    placed[i].visible().contains(canvas().toUnits(rect->centre())) &&
                    !coveredAt(canvas().toUnits(rect->centre()), i + 1)) {
                    into.push_back({words->text(), *rect, &object, true});
                }
            });
        }
    }
}

ScreenReader::ScreenReader(Scene& scene, TextLayouter& layouter)
    : impl_(std::make_unique<Impl>(Impl{scene, layouter, {}})) {}

// Defined here, where Impl is complete, because the owning pointer needs the full type to destroy
// it.
ScreenReader::~ScreenReader() = default;

std::vector<ShownText> ScreenReader::texts() {
    // Taken anew on each call, since frames may have moved, and before the collectors, which would
    // otherwise read an old layout.
    impl_->placed = impl_->canvas().layout();
    std::vector<ShownText> all;
    impl_->worldTexts(all);
    impl_->screenLabels(all);
    impl_->stageTexts(all);
    // Rows from the top, and each row from the right. A text is on the row of the first one whose letters stand
    // at the height of its middle, or that has its middle at the height of its own letters: the goals in their boxes
    // beside a taller clock read as one line.
    std::stable_sort(all.begin(), all.end(), [](const ShownText& a, const ShownText& b) {
        // Pixels count upwards, so y plus height is the top edge and the greater one comes first.
        return a.rect.y + a.rect.height > b.rect.y + b.rect.height;
    });
    const auto sameRow = [](const ScreenRect& a, const ScreenRect& b) {
        const auto within = [](float y, const ScreenRect& r) { return y >= r.y && y <= r.y + r.height; };
        return within(b.centre().y, a) || within(a.centre().y, b);
    };
    for (std::size_t first = 0; first < all.size();) {
        std::size_t end = first + 1;
        // Each text is compared with the first of the row, not with its neighbour, so a staircase
        // does not run together. With spans 100 to 120, 92 to 108 and 84 to 100, the second joins
        // the first, but the third starts a new row although it would fit the second.
        while (end < all.size() && sameRow(all[first].rect, all[end].rect)) {
            ++end;
        }
        std::stable_sort(all.begin() + static_cast<long>(first), all.begin() + static_cast<long>(end),
                         [](const ShownText& a, const ShownText& b) { return a.rect.centre().x > b.rect.centre().x; });
        first = end;
    }
    return all;
}

// Looks for the object among the canvas frames, then inside a stage, and last in the world of the
// main camera. None comes back without a camera, or if the point is no further than the near
// plane.
std::optional<Vec2> ScreenReader::pointOf(const Object& object) const {
    const std::vector<ui::Placed> placed = impl_->canvas().layout();
    if (const auto found = std::ranges::find(placed, &object, &ui::Placed::object); found != placed.end()) {
        const ScreenRect rect = impl_->toScreen(found->rect);
        return rect.centre();
    }
    for (const ui::Placed& each : placed) {
        const ui::Stage* stage = running<ui::Stage>(*each.object);
        // An object in a stage has to go through the stage's own view; the main camera would put
        // it elsewhere.
        if (stage && isAncestor(*each.object, object)) {
            const View view = View::looking(stage->view.eye, stage->view.target, stage->view.lens,
                                            each.rect.size.x / each.rect.size.y);
            const Vec3 onPicture = view.toPicture(object.drawnPosition());
            if (onPicture.z <= stage->view.lens.nearPlane) {
                return std::nullopt;
            }
            return impl_->canvas().toPixels(each.rect.topLeft +
                                            Vec2{(onPicture.x + 1) / 2, (1 - onPicture.y) / 2} * each.rect.size);
        }
    }
    const Camera* camera = Camera::main(impl_->scene);
    if (!camera) {
        return std::nullopt;
    }
    const Vec3 pixel = camera->toScreen(object.drawnPosition());
    if (pixel.z <= camera->lens.nearPlane) {
        return std::nullopt;
    }
    return Vec2{pixel};
}

// Gathers canvas controls first, then world buttons, then picture buttons and joysticks. Only the
// first kind carries its control; the others have a null one.
std::vector<ScreenReader::Usable> ScreenReader::usables() {
    Impl& s = *impl_;
    std::vector<Usable> found;
    for (ui::Control* control : s.canvas().reachableControls()) {
        // Usables are told apart by name, so a control without one is left out.
        if (!control->object().name().empty()) {
            found.push_back({control->object().name(), s.toScreen(s.canvas().visibleRect(*control)), control});
        }
    }
    const std::vector<ui::Placed> placed = s.canvas().layout();
    const Camera* camera = Camera::main(s.scene);
    eachShown(s.scene.root(), s.canvas().root(), [&](const Object& object) {
        // Without a camera no world button is listed; with one, only those that a press on their
        // middle would reach.
        if (camera && running<ui::WorldButton>(object) && hitsFirst(s.scene, object, *camera)) {
            found.push_back({object.name(), worldButtonRect(object, *camera), nullptr});
        }
    });
    for (const ui::Placed& each : placed) {
        const auto* picture = running<ui::ScreenPicture>(*each.object);
        if (picture && running<ui::PictureButton>(*each.object) && picture->color.a > 0 &&
            !s.canvas().blocks(picture->rect.centre())) {
            // Already in pixels, so it must not go through toScreen() as the joystick's frame
            // does.
            const ui::PixelRect& rect = picture->rect;
            found.push_back({each.object->name(), {rect.corner.x, rect.corner.y, rect.size.x, rect.size.y}, nullptr});
        }
        // A joystick under a panel's shade takes no finger.
        if (running<ui::Joystick>(*each.object) && !each.object->name().empty() && !each.visible().empty() &&
            !s.canvas().blocks(s.canvas().toPixels(each.visible().centre()))) {
            found.push_back({each.object->name(), s.toScreen(each.visible()), nullptr});
        }
    }
    return found;
}

} // namespace chaman
