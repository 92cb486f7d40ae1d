/*
 * Opens a GL ES 3.0 window, shows one black frame and holds SDL's resources until the object goes.
 */
#include "platform/host/bare_window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <stdexcept>
#include <string>

namespace chaman {

struct BareWindow::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;

    // The context goes before its window, and SDL itself last. Null checks let a half-built state
    // be released as well.
    ~State() {
        if (context != nullptr) {
            SDL_GL_DeleteContext(context);
        }
        if (window != nullptr) {
            SDL_DestroyWindow(window);
        }
        SDL_Quit();
    }
};

BareWindow::BareWindow(int width, int height) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        throw std::runtime_error(std::string("there is no display: ") + SDL_GetError());
    }
    // Made only once SDL has started, since its destructor quits SDL. From here on, a throw
    // releases whatever exists so far.
    state_ = std::make_unique<State>();
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    state_->window =
        SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, SDL_WINDOW_OPENGL);
    if (state_->window == nullptr) {
        throw std::runtime_error(std::string("no window: ") + SDL_GetError());
    }
    state_->context = SDL_GL_CreateContext(state_->window);
    if (state_->context == nullptr) {
        throw std::runtime_error(std::string("no GL ES 3.0: ") + SDL_GetError());
    }
    SDL_GL_SetSwapInterval(1);
    glViewport(0, 0, width, height);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(state_->window);
}

// Defaulted here, where State is complete, because unique_ptr needs that to delete it.
BareWindow::~BareWindow() = default;

} // namespace chaman
