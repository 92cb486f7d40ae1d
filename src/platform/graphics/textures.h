#pragma once

#include "platform/graphics/gl.h"
#include "platform/graphics/picture.h"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace chaman {

struct Pixels;

/// Pictures as GL textures, kept for as long as the painter lives so that a scene that comes back finds its
/// pictures ready. Pictures for the screen are rasterised at the size shown, rounded up to a few fixed steps
/// so that small changes of size reuse one texture. What has not been drawn for a while goes when the whole
/// grows too large.
class Textures {
public:
    struct Shown {
        GLuint name = 0;
        glm::ivec2 size{0}; ///< In texels; their proportions are the picture's own.
    };

    /// Says what went wrong with a picture, once for each.
    explicit Textures(std::function<void(const std::string&)> fault);

    /// For the world: at the picture's own size, repeating, with mipmaps. Zero if it cannot be read.
    GLuint material(const Picture& picture);
    /// For the screen: sharp at `pixels`, whether the picture keeps its proportions inside them or is stretched to fill
    /// them.
    Shown shown(const Picture& picture, glm::vec2 pixels, bool stretched);
    /// One opaque white texel, for what has no texture.
    GLuint white() const { return white_.get(); }

    /// Lets textures that have not been used for long go, when there are too many.
    void endFrame();

    /// Rounds a length in pixels up to the step that serves it; the steps are a quarter of an octave apart.
    static int sizeStep(float pixels);

private:
    struct Entry {
        gl::Texture texture;
        glm::ivec2 size{0};
        std::size_t bytes = 0;
        long lastUsed = 0;
    };

    Entry* find(const std::string& id);
    Entry* make(const std::string& id, const Picture& picture, glm::ivec2 fit, bool forWorld);
    const std::string* bytesOf(const Picture& picture);
    float proportions(const Picture& picture);

    std::function<void(const std::string&)> fault_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, std::string> bytes_;
    std::unordered_map<std::string, float> proportions_;
    std::unordered_set<std::string> broken_;
    gl::Texture white_;
    GLint worldMinFilter_;
    std::size_t totalBytes_ = 0;
    long frame_ = 0;
};

} // namespace chaman
