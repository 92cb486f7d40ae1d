#pragma once

#include <glm/vec2.hpp>

#include <memory>

namespace chaman {

class Scene;

/// Turns a scene into pixels in whatever GL ES 3.0 context is current: the world as the main camera sees it,
/// letterboxed to 16:9, and the user interface over it. The window and the offscreen painter both draw with one.
/// It keeps meshes, textures and text between frames and across scenes, so make one for a context and keep it.
class Painter {
public:
    /// Throws std::runtime_error unless the current context is GL ES 3.0 or newer.
    Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;
    ~Painter();

    /// Into the framebuffer that is bound, `size` pixels large. Returns the number of draw calls.
    int paint(Scene& scene, glm::ivec2 size);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
