/*
 * Opens a hidden one-pixel SDL window to hang a GL ES 3.0 context on. The constructor starts
 * video, sets the attributes, then makes window and context, and keeps each result in State, so
 * that a step that throws leaves the earlier ones to State's destructor. makeCurrent throws where
 * it fails, while makeCurrentQuietly returns false.
 */
#include "platform/graphics/offscreen_context.h"

#include "platform/graphics/gl.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

namespace chaman {

struct OffscreenContext::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoStarted = false;

    // The context goes before its window, and the window before the video subsystem under it.
    ~State() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        // SDL counts the starts of video, so this gives back only the one made here.
        if (videoStarted) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
        }
    }
};

namespace {

[[noreturn]] void fail(const std::string& what) {
    throw std::runtime_error("cannot draw offscreen: " + what + " (Chaman needs OpenGL ES 3.0)");
}

} // namespace

OffscreenContext::OffscreenContext() : state_(std::make_unique<State>()) {
    // A game that already has a display keeps it; otherwise no display is needed at all.
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    }
    const bool started = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Put back even if the start failed, so that a later start of video elsewhere picks its driver
    // as usual.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (!started) {
        fail(SDL_GetError());
    }
    state_->videoStarted = true;
    // These count only for windows and contexts made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    state_->window = SDL_CreateWindow("Chaman offscreen", 0, 0, 1, 1, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (state_->window == nullptr) {
        fail(SDL_GetError());
    }
    state_->context = SDL_GL_CreateContext(state_->window);
    if (state_->context == nullptr) {
        fail(SDL_GetError());
    }
    makeCurrent();
    gl::requireEs3();
}

OffscreenContext::~OffscreenContext() = default;

void OffscreenContext::makeCurrent() {
    if (!makeCurrentQuietly()) {
        fail(SDL_GetError());
    }
}

bool OffscreenContext::makeCurrentQuietly() noexcept {
    return SDL_GL_MakeCurrent(state_->window, state_->context) == 0;
}

} // namespace chaman
