#include "platform/scene/game.h"

#include "platform/adverts/house_adverts.h"
#include "platform/audio/audio.h"
#include "platform/host/host.h"
#include "platform/input/input.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"

#include <algorithm>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace chaman {

namespace {

/// Gives what the old scene held back to the system, so that the game's memory follows the scene that it shows
/// rather than the largest that it has shown. A few milliseconds, once a change.
void returnFreedMemory() {
#ifdef __GLIBC__
    malloc_trim(0);
#endif
}

} // namespace

Game::Settings::Settings(std::vector<SceneRecipe> recipes) : scenes(std::move(recipes)) {}
Game::Settings::Settings(Settings&&) noexcept = default;
Game::Settings::~Settings() = default;

Game::Game(Settings settings)
    : recipes_(std::move(settings.scenes)), random_(settings.seed),
      store_(settings.store ? std::move(settings.store) : std::make_unique<Store>()),
      host_(settings.host ? std::move(settings.host) : std::make_unique<RecordingHost>()),
      adverts_(settings.adverts ? std::move(settings.adverts) : std::make_unique<HouseAdverts>()),
      input_(std::make_unique<Input>()), audio_(std::make_unique<Audio>(log_)) {}

Game::~Game() {
    // The scene's components may still use the services while they are destroyed.
    scene_.reset();
}

bool Game::hasScene(std::string_view name) const {
    return std::any_of(recipes_.begin(), recipes_.end(), [name](const SceneRecipe& each) { return each.name == name; });
}

void Game::requestScene(std::string_view name) {
    const auto found =
        std::find_if(recipes_.begin(), recipes_.end(), [name](const SceneRecipe& each) { return each.name == name; });
    if (found == recipes_.end()) {
        log_.fault("there is no scene \"" + std::string(name) + "\"");
        return;
    }
    requested_ = static_cast<std::size_t>(found - recipes_.begin());
}

void Game::requestScene(int buildPosition) {
    if (buildPosition < 0 || buildPosition >= static_cast<int>(recipes_.size())) {
        log_.fault("there is no scene at build position " + std::to_string(buildPosition));
        return;
    }
    requested_ = static_cast<std::size_t>(buildPosition);
}

void Game::changeScene() {
    if (!requested_) {
        return;
    }
    const SceneRecipe& recipe = recipes_[*requested_];
    requested_.reset();
    // The old scene ends before the new one is built, so nothing of it can reach the new one.
    scene_.reset();
    returnFreedMemory();
    scene_ = std::make_unique<Scene>(*this, std::string(recipe.name));
    try {
        recipe.build(*scene_);
    } catch (const std::exception& error) {
        log_.fault("building \"" + std::string(recipe.name) + "\": " + error.what());
    }
    scene_->wake();
}

void Game::runFrame(const std::function<void(Scene&)>& draw) {
    adverts_->update();
    input_->beginFrame();
    if (scene_) {
        Scene& scene = *scene_;
        scene.runFrame(draw ? std::function<void()>([&draw, &scene] { draw(scene); }) : std::function<void()>{});
    }
    audio_->endFrame();
    store_->commit();
    changeScene();
}

} // namespace chaman
