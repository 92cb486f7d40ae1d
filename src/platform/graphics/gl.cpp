/*
 * Wraps raw GL calls so that names have owners and failures become exceptions. A program is built
 * by compiling two shaders, linking them and keeping only the program, with the driver's log
 * carried in the exception. Apart from the heap setting, which touches only the C library, the
 * functions need a current context.
 */
#include "platform/graphics/gl.h"

#include <algorithm>
#include <cstdio>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <stdexcept>
#include <vector>

namespace chaman::gl {

namespace {

std::string logOf(GLuint name, bool program) {
    GLint length = 0;
    (program ? glGetProgramiv : glGetShaderiv)(name, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed byte, so that a log of length 0 still reads as an empty string.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    (program ? glGetProgramInfoLog : glGetShaderInfoLog)(name, length, nullptr, log.data());
    return log.data();
}

GLuint compile(GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled != GL_TRUE) {
        // Read before the shader is deleted, as its log goes with it.
        const std::string log = logOf(shader, false);
        glDeleteShader(shader);
        throw std::runtime_error("a shader did not compile: " + log);
    }
    return shader;
}

} // namespace

namespace {

// All the generators share one signature, so the caller names the handle type, and that type
// decides how the name is deleted.
template <class Name> Name generated(void (*generate)(GLsizei, GLuint*)) {
    GLuint name = 0;
    generate(1, &name);
    return Name(name);
}

} // namespace

Buffer makeBuffer() {
    return generated<Buffer>(glGenBuffers);
}

VertexArray makeVertexArray() {
    return generated<VertexArray>(glGenVertexArrays);
}

Texture makeTexture() {
    return generated<Texture>(glGenTextures);
}

Framebuffer makeFramebuffer() {
    return generated<Framebuffer>(glGenFramebuffers);
}

Renderbuffer makeRenderbuffer() {
    return generated<Renderbuffer>(glGenRenderbuffers);
}

void floatAttribute(GLuint location, GLint parts, GLsizei stride, std::size_t offset, GLuint divisor) {
    glEnableVertexAttribArray(location);
    // GL takes an offset into the bound buffer in the place of a pointer.
    glVertexAttribPointer(location, parts, GL_FLOAT, GL_FALSE, stride,
                          reinterpret_cast<const void*>(offset)); // NOLINT(performance-no-int-to-ptr)
    // A fresh vertex array already has divisor 0; one set earlier at this location is left as it
    // was.
    if (divisor != 0) {
        glVertexAttribDivisor(location, divisor);
    }
}

Program makeProgram(const std::string& vertexSource, const std::string& fragmentSource) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    GLuint fragment = 0;
    try {
        fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    } catch (...) {
        // The vertex shader is a bare name without a handle, so it has to be deleted by hand
        // before the exception goes on.
        glDeleteShader(vertex);
        throw;
    }
    Program program(glCreateProgram());
    glAttachShader(program.get(), vertex);
    glAttachShader(program.get(), fragment);
    glLinkProgram(program.get());
    // GL only marks an attached shader for deletion and frees it with the program, so this is
    // right even before the link is checked.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program.get(), GL_LINK_STATUS, &linked);
    if (linked != GL_TRUE) {
        // The handle deletes the program as the exception leaves.
        throw std::runtime_error("shaders did not link: " + logOf(program.get(), true));
    }
    return program;
}

void requireEs3() {
    const auto* version = reinterpret_cast<const char*>(glGetString(GL_VERSION));
    int major = 0;
    int minor = 0;
    // "OpenGL ES 3.2" reads as 3 and 2 and passes. A desktop string such as "4.6.0" does not match
    // the prefix, so it is refused despite its higher number.
    if (version == nullptr || std::sscanf(version, "OpenGL ES %d.%d", &major, &minor) != 2 || major < 3) {
        throw std::runtime_error(std::string("Chaman draws with OpenGL ES 3.0, and this context offers ") +
                                 (version ? version : "nothing"));
    }
}

void giveBackLargeBlocks() {
#ifdef __GLIBC__
    // Fixing the threshold also stops the heap from raising it each time such a block is freed.
    constexpr int quarterMiB = 256 << 10;
    mallopt(M_MMAP_THRESHOLD, quarterMiB);
#endif
}

bool drawsInSoftware() {
    const auto* renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // A missing name counts as a GPU. The names are searched for anywhere in the string, because
    // drivers add details around them.
    const std::string name = renderer == nullptr ? "" : renderer;
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos ||
           name.find("SwiftShader") != std::string::npos;
}

} // namespace chaman::gl
