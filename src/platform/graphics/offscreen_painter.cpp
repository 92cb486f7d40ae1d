/*
 * Paints scenes into renderbuffers instead of a window, and can save the result as a PNG. Both
 * ways of drawing first make the painter's own context current, since another may have become so
 * since the last call. Drawing alone goes straight to the plain target and waits for GL. Shooting
 * paints into the multisampled target, resolves that into the plain one, reads the pixels back and
 * turns them the right way up for SDL_image.
 */
#include "platform/graphics/offscreen_painter.h"

#include "platform/graphics/gl.h"
#include "platform/graphics/offscreen_context.h"
#include "platform/graphics/painter.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <optional>
#include <stdexcept>
#include <vector>

namespace chaman {

namespace {

/// Samples a pixel for a picture's smooth edges, as a GPU would give them.
constexpr GLsizei shotSamples = 4;

/// A framebuffer of colour and depth, multisampled or not.
struct Target {
    gl::Framebuffer framebuffer = gl::makeFramebuffer();
    gl::Renderbuffer color = gl::makeRenderbuffer();
    gl::Renderbuffer depth = gl::makeRenderbuffer();

    Target(int width, int height, GLsizei samples) {
        glBindRenderbuffer(GL_RENDERBUFFER, color.get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_RGBA8, width, height);
        glBindRenderbuffer(GL_RENDERBUFFER, depth.get());
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, GL_DEPTH24_STENCIL8, width, height);
        glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color.get());
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth.get());
        if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
            throw std::runtime_error("cannot make an offscreen picture of " + std::to_string(width) + " x " +
                                     std::to_string(height));
        }
    }
};

// Needs a current context. A GPU that allows 8 samples still gets 4.
GLsizei samplesToShoot() {
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    return std::min<GLsizei>(most, shotSamples);
}

} // namespace

struct OffscreenPainter::State {
    glm::ivec2 size;
    // Declared before all that holds GL objects: it is made first, so that they have a current
    // context to be made in, and destroyed last, after they are gone.
    OffscreenContext context;
    Target plain;
    /// Made for the first picture that is shot: a multisampled target of this size holds tens of megabytes, which
    /// drawing alone never needs.
    std::optional<Target> smooth;
    Painter painter;

    // Zero samples make the plain target single-sampled, which lets it take the resolved picture
    // and be read.
    State(int width, int height) : size(width, height), plain(width, height, 0) {}
    // What the members hold belongs to this context, whichever one is current now.
    ~State() { context.makeCurrentQuietly(); }
};

OffscreenPainter::OffscreenPainter(int width, int height) {
    if (width <= 0 || height <= 0) {
        throw std::invalid_argument("an offscreen picture needs a size, not " + std::to_string(width) + " x " +
                                    std::to_string(height));
    }
    state_ = std::make_unique<State>(width, height);
}

OffscreenPainter::~OffscreenPainter() = default;

int OffscreenPainter::draw(Scene& scene) {
    State& s = *state_;
    s.context.makeCurrent();
    glBindFramebuffer(GL_FRAMEBUFFER, s.plain.framebuffer.get());
    const int calls = s.painter.paint(scene, s.size);
    // Without this the call could return while the GPU is still drawing.
    glFinish();
    return calls;
}

void OffscreenPainter::shoot(Scene& scene, const std::filesystem::path& file) {
    State& s = *state_;
    s.context.makeCurrent();
    if (!s.smooth) {
        s.smooth.emplace(s.size.x, s.size.y, samplesToShoot());
    }
    glBindFramebuffer(GL_FRAMEBUFFER, s.smooth->framebuffer.get());
    s.painter.paint(scene, s.size);
    // GL ES cannot read pixels from a multisampled framebuffer, so the blit merges the samples
    // into the plain target first. Such a blit needs equal rectangles and matching colour formats,
    // which both targets have by sharing one size and GL_RGBA8.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.smooth->framebuffer.get());
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, s.plain.framebuffer.get());
    glBlitFramebuffer(0, 0, s.size.x, s.size.y, 0, 0, s.size.x, s.size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, s.plain.framebuffer.get());

    // Four bytes a pixel make each row a multiple of 4, so the pack alignment below adds no
    // padding: 3 pixels give 12 bytes.
    const auto rowBytes = static_cast<std::size_t>(s.size.x) * 4;
    std::vector<std::uint8_t> pixels(rowBytes * static_cast<std::size_t>(s.size.y));
    glPixelStorei(GL_PACK_ALIGNMENT, 4);
    glReadPixels(0, 0, s.size.x, s.size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    glBindFramebuffer(GL_FRAMEBUFFER, 0);

    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, s.size.x, s.size.y, 32, SDL_PIXELFORMAT_ABGR8888);
    if (surface == nullptr) {
        throw std::runtime_error(std::string("cannot hold the picture: ") + SDL_GetError());
    }
    auto* rows = static_cast<std::uint8_t*>(surface->pixels);
    // In a picture 3 rows high, row 0 of the surface takes GL's row 2. Rows are stepped by the
    // surface's pitch, which may be wider than rowBytes.
    for (int y = 0; y < s.size.y; ++y) {
        // GL counts rows from the bottom; a PNG from the top. The picture is opaque whatever GL left in alpha.
        std::uint8_t* row = rows + static_cast<std::ptrdiff_t>(y) * surface->pitch;
        std::memcpy(row, pixels.data() + rowBytes * static_cast<std::size_t>(s.size.y - 1 - y), rowBytes);
        // Alpha is the fourth byte of each pixel: 3, 7, 11 and so on.
        for (std::size_t x = 3; x < rowBytes; x += 4) {
            row[x] = 255;
        }
    }
    const int saved = IMG_SavePNG(surface, file.string().c_str());
    // Freed before the result is looked at, so that a failed save does not leak it.
    SDL_FreeSurface(surface);
    if (saved != 0) {
        throw std::runtime_error("cannot write " + file.string() + ": " + IMG_GetError());
    }
}

} // namespace chaman
