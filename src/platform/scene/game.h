#pragma once

#include "platform/scene/log.h"
#include "platform/scene/random.h"
#include "platform/scene/type_map.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace chaman {

class Adverts;
class Audio;
class Host;
class Input;
class Scene;
class Store;

struct SceneRecipe {
    std::string_view name;
    std::function<void(Scene&)> build;
};

/// Owns everything: the store, the services, the class-wide state and the running scene.
/// It needs no window; whoever has one feeds input() and draws scene() between frames.
class Game {
public:
    /// What is left empty gets a stand-in that touches nothing outside the process.
    struct Settings {
        std::vector<SceneRecipe> scenes; ///< By build position.
        std::uint64_t seed = 1;
        std::unique_ptr<Store> store;
        std::unique_ptr<Host> host;
        std::unique_ptr<Adverts> adverts;

        explicit Settings(std::vector<SceneRecipe> recipes);
        Settings(Settings&&) noexcept;
        ~Settings();
    };

    explicit Game(Settings settings);
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;
    ~Game();

    Store& store() { return *store_; }
    Host& host() { return *host_; }
    Adverts& adverts() { return *adverts_; }
    Input& input() { return *input_; }
    Audio& audio() { return *audio_; }
    Random& random() { return random_; }
    Log& log() { return log_; }

    /// Class-wide state: the game's one value of type T, made when first asked for and kept across scenes.
    template <class T> T& state() { return state_.get<T>(); }

    /// Null until the first scene is loaded.
    Scene* scene() { return scene_.get(); }
    bool hasScene(std::string_view name) const;

    /// Takes effect at the end of the frame; the last request wins. An unknown scene is a fault and changes nothing.
    void requestScene(std::string_view name);
    void requestScene(int buildPosition);
    bool sceneRequested() const { return requested_.has_value(); }
    /// Carries out a request now. Only between frames.
    void changeScene();

    /// A sixtieth of a second. `draw`, if given, shows the scene at the point of the frame where drawing belongs.
    void runFrame(const std::function<void(Scene&)>& draw = {});

private:
    std::vector<SceneRecipe> recipes_;
    Log log_;
    Random random_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<Host> host_;
    std::unique_ptr<Adverts> adverts_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<Audio> audio_;
    TypeMap state_;
    std::unique_ptr<Scene> scene_;
    std::optional<std::size_t> requested_;
};

} // namespace chaman
