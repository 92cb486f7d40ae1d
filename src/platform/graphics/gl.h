#pragma once

// For the platform's drawing alone: nothing outside platform/ includes this.
#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>

namespace chaman::gl {

/// Owns one GL name and deletes it with `Delete`.
template <void (*Delete)(GLuint)> class Handle {
public:
    Handle() = default;
    explicit Handle(GLuint name) : name_(name) {}
    Handle(Handle&& other) noexcept : name_(std::exchange(other.name_, 0)) {}
    Handle& operator=(Handle&& other) noexcept {
        if (this != &other) {
            reset();
            name_ = std::exchange(other.name_, 0);
        }
        return *this;
    }
    ~Handle() { reset(); }

    GLuint get() const { return name_; }
    explicit operator bool() const { return name_ != 0; }
    void reset() {
        if (name_ != 0) {
            Delete(name_);
            name_ = 0;
        }
    }

private:
    GLuint name_ = 0;
};

inline void deleteBuffer(GLuint name) {
    glDeleteBuffers(1, &name);
}
inline void deleteVertexArray(GLuint name) {
    glDeleteVertexArrays(1, &name);
}
inline void deleteTexture(GLuint name) {
    glDeleteTextures(1, &name);
}
inline void deleteFramebuffer(GLuint name) {
    glDeleteFramebuffers(1, &name);
}
inline void deleteRenderbuffer(GLuint name) {
    glDeleteRenderbuffers(1, &name);
}
inline void deleteProgram(GLuint name) {
    glDeleteProgram(name);
}

using Buffer = Handle<deleteBuffer>;
using VertexArray = Handle<deleteVertexArray>;
using Texture = Handle<deleteTexture>;
using Framebuffer = Handle<deleteFramebuffer>;
using Renderbuffer = Handle<deleteRenderbuffer>;
using Program = Handle<deleteProgram>;

Buffer makeBuffer();
VertexArray makeVertexArray();
Texture makeTexture();
Framebuffer makeFramebuffer();
Renderbuffer makeRenderbuffer();

/// Feeds attribute `location` of the bound vertex array with `parts` floats, `offset` bytes into each `stride` of the
/// bound buffer. A divisor of 1 steps it once an instance instead of once a vertex.
void floatAttribute(GLuint location, GLint parts, GLsizei stride, std::size_t offset, GLuint divisor = 0);

/// Compiles and links; throws std::runtime_error with the driver's log if that fails.
Program makeProgram(const std::string& vertexSource, const std::string& fragmentSource);

/// Throws std::runtime_error unless the current context is OpenGL ES 3.0 or newer.
void requireEs3();

/// Whether the current context is drawn by the processor rather than a GPU: there every sample and every texel
/// read is paid for in full.
bool drawsInSoftware();

/// A processor that draws keeps every texture and buffer in the game's own heap. This has blocks of a quarter MiB
/// and more mapped on their own, so that a texture or mesh let go gives its memory back to the system at once
/// rather than raising the heap's high water for good.
void giveBackLargeBlocks();

} // namespace chaman::gl
