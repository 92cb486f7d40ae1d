#pragma once

#include <filesystem>
#include <memory>

namespace chaman {

class Scene;

/// Draws scenes into a picture of its own, with a GL context that needs no display.
class OffscreenPainter {
public:
    /// Throws std::runtime_error if there is no GL ES 3.0.
    OffscreenPainter(int width, int height);
    ~OffscreenPainter();

    /// Writes a PNG, with the smooth edges that a GPU gives. Throws if it cannot be written.
    void shoot(Scene& scene, const std::filesystem::path& file);
    /// Draws as the window would on this machine and waits until that is done. Returns the number of draw calls.
    int draw(Scene& scene);

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace chaman
