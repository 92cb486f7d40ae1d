#include "platform/host/window.h"

#include "platform/graphics/gl.h"
#include "platform/graphics/painter.h"
#include "platform/host/assets.h"
#include "platform/host/window_size.h"
#include "platform/input/input.h"
#include "platform/scene/clock.h"
#include "platform/scene/game.h"
#include "platform/scene/scene.h"
#include "platform/store/store.h"
#include "platform/ui/canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_syswm.h>

#include <algorithm>
#include <optional>
#include <set>
#include <stdexcept>

namespace chaman {

namespace {

/// However long the machine stalls, the game catches up with at most this many updates before it draws.
constexpr int mostFramesToCatchUp = 8;
constexpr int smoothEdgeSamples = 4;
/// 1 while the player wants the game to fill the screen.
constexpr std::string_view fullScreenKey = "FullScreen";

class DesktopHost : public Host {
public:
    void openUrl(const std::string& url) override {
        // The desktop's handler is started directly, never through a shell.
        if (SDL_OpenURL(url.c_str()) != 0) {
            SDL_Log("could not open a link: %s", SDL_GetError());
        }
    }
    void keepAwake() override { SDL_DisableScreenSaver(); }
};

/// F11, or Alt with Enter: the keys that switch between the window and the full screen.
bool switchesFullScreen(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    return code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT) != 0);
}

std::optional<Key> keyOf(SDL_Keycode code) {
    if (code >= SDLK_a && code <= SDLK_z) {
        return static_cast<Key>(code - SDLK_a);
    }
    switch (code) {
    case SDLK_LEFT:
        return Key::left;
    case SDLK_RIGHT:
        return Key::right;
    case SDLK_UP:
        return Key::up;
    case SDLK_DOWN:
        return Key::down;
    case SDLK_SPACE:
        return Key::space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
        return Key::enter;
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return Key::escape;
    case SDLK_BACKSPACE:
        return Key::backspace;
    case SDLK_TAB:
        return Key::tab;
    default:
        return Key::other;
    }
}

#ifdef SDL_VIDEO_DRIVER_X11
/// The few calls of the display server's library that SDL leaves out; the library is the one SDL itself has loaded.
struct ServerCalls {
    int (*attributes)(Display*, ::Window, XWindowAttributes*) = nullptr;
    Atom (*atom)(Display*, const char*, Bool) = nullptr;
    int (*change)(Display*, ::Window, Atom, Atom, int, int, const unsigned char*, int) = nullptr;
    int (*flush)(Display*) = nullptr;

    static const ServerCalls& get() {
        static const ServerCalls calls = [] {
            ServerCalls loaded;
            void* const library = SDL_LoadObject("libX11.so.6");
            if (library == nullptr) {
                return loaded;
            }
            const auto find = [library]<typename Call>(Call& call, const char* name) {
                call = reinterpret_cast<Call>(SDL_LoadFunction(library, name));
            };
            find(loaded.attributes, "XGetWindowAttributes");
            find(loaded.atom, "XInternAtom");
            find(loaded.change, "XChangeProperty");
            find(loaded.flush, "XFlush");
            return loaded;
        }();
        return calls;
    }
};

std::optional<SDL_SysWMinfo> serverWindow(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
        return std::nullopt;
    }
    return info;
}
#endif

/// The window's size as the display server has it, where SDL can say which server that is. Without a window
/// manager a switch to the full screen is never made, though SDL takes it as made and reports the screen's size; the
/// picture must follow the window that is really there.
std::optional<WindowSize> serverSize(SDL_Window* window) {
#ifdef SDL_VIDEO_DRIVER_X11
    const std::optional<SDL_SysWMinfo> info = serverWindow(window);
    const ServerCalls& calls = ServerCalls::get();
    XWindowAttributes attributes{};
    if (!info || calls.attributes == nullptr ||
        calls.attributes(info->info.x11.display, info->info.x11.window, &attributes) == 0) {
        return std::nullopt;
    }
    return WindowSize{attributes.width, attributes.height};
#else
    (void)window;
    return std::nullopt;
#endif
}

/// Names the window on its frame and in the task bar in UTF-8, whatever the machine's locale. SDL turns the name
/// into the locale's letters first, and in a plain locale the frame shows a mangled Latin word.
void nameWindow(SDL_Window* window, const std::string& title) {
    SDL_SetWindowTitle(window, title.c_str());
#ifdef SDL_VIDEO_DRIVER_X11
    const std::optional<SDL_SysWMinfo> info = serverWindow(window);
    const ServerCalls& calls = ServerCalls::get();
    if (!info || calls.atom == nullptr || calls.change == nullptr || calls.flush == nullptr) {
        return;
    }
    Display* display = info->info.x11.display;
    const Atom utf8 = calls.atom(display, "UTF8_STRING", False);
    const auto* letters = reinterpret_cast<const unsigned char*>(title.data());
    const int length = static_cast<int>(title.size());
    for (const char* property : {"_NET_WM_NAME", "_NET_WM_ICON_NAME", "WM_NAME", "WM_ICON_NAME"}) {
        calls.change(display, info->info.x11.window, calls.atom(display, property, False), utf8, 8, PropModeReplace,
                     letters, length);
    }
    calls.flush(display);
#endif
}

} // namespace

struct Window::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Painter> painter;
    Vec2 pixels{0};
    Vec2 points{0};
    bool typing = false;
    bool fullScreen = false;
    /// Filling the screen by a frameless window as large as the display, where no window manager makes the switch.
    bool stretched = false;
    /// Where the window stood, and how large it was, before it was stretched over the display.
    SDL_Rect windowed{};
    /// The keys whose press switched the full screen: the game never saw them go down, so it is not told they rose.
    std::set<SDL_Keycode> switching;

    /// A position in the window's points, from the top left, as pixels from the bottom left.
    Vec2 fromTop(float x, float y) const {
        const Vec2 scale = points.x > 0 ? pixels / points : Vec2{1};
        return {x * scale.x, pixels.y - y * scale.y};
    }

    void measure(Input& input);
    /// Fills the screen or goes back to the window, and tells the save what really came of it.
    void setFullScreen(bool on, Store& store);
    bool fillScreen();
    void stretchOverDisplay(const SDL_Rect& display);
    void leaveFullScreen();
    /// Passes one of the window's events on to the game.
    void pass(const SDL_Event& event, Game& game);
    void passTouch(const SDL_TouchFingerEvent& finger, Input& input) const;
    void passWindowEvent(const SDL_WindowEvent& change, Game& game);
    /// Opens the desktop's text input while a field that wants the keyboard has it, and closes it after.
    void followTyping(Game& game);
};

void Window::State::measure(Input& input) {
    int width = 0;
    int height = 0;
    SDL_GL_GetDrawableSize(window, &width, &height);
    pixels = {static_cast<float>(width), static_cast<float>(height)};
    SDL_GetWindowSize(window, &width, &height);
    points = {static_cast<float>(width), static_cast<float>(height)};
    // The server counts in pixels, as many as the window's points where SDL knows the server.
    if (const std::optional<WindowSize> real = serverSize(window); real && real->width > 0 && real->height > 0) {
        pixels = points = {static_cast<float>(real->width), static_cast<float>(real->height)};
    }
    input.setScreenSize(pixels);
}

namespace {

/// However long the window manager takes to fill the screen, the game waits no longer than this before it stretches
/// the window itself.
constexpr Uint32 fullScreenWaitMs = 400;

/// Whether the window, as the display server has it, covers the whole of `display`, waiting a little for a window
/// manager that is still busy with it.
bool covers(SDL_Window* window, const SDL_Rect& display) {
    const Uint32 since = SDL_GetTicks();
    while (true) {
        std::optional<WindowSize> real = serverSize(window);
        if (!real) {
            // Where the server cannot be asked, SDL's word is all there is.
            int width = 0;
            int height = 0;
            SDL_GetWindowSize(window, &width, &height);
            real = WindowSize{width, height};
        }
        if (real->width >= display.w && real->height >= display.h) {
            return true;
        }
        if (SDL_GetTicks() - since >= fullScreenWaitMs) {
            return false;
        }
        SDL_Delay(10);
        SDL_PumpEvents();
    }
}

} // namespace

bool Window::State::fillScreen() {
    SDL_Rect display{};
    if (SDL_GetDisplayBounds(std::max(SDL_GetWindowDisplayIndex(window), 0), &display) != 0) {
        return false;
    }
    SDL_GetWindowPosition(window, &windowed.x, &windowed.y);
    SDL_GetWindowSize(window, &windowed.w, &windowed.h);
    if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0 && covers(window, display)) {
        return true;
    }
    // No window manager made the switch: the server takes a frameless window as large as the display as it is.
    SDL_SetWindowFullscreen(window, 0);
    stretchOverDisplay(display);
    if (covers(window, display)) {
        stretched = true;
        return true;
    }
    leaveFullScreen();
    return false;
}

void Window::State::stretchOverDisplay(const SDL_Rect& display) {
    SDL_SetWindowBordered(window, SDL_FALSE);
    SDL_SetWindowPosition(window, display.x, display.y);
    SDL_SetWindowSize(window, display.w, display.h);
}

void Window::State::leaveFullScreen() {
    SDL_SetWindowFullscreen(window, 0);
    if (stretched || (SDL_GetWindowFlags(window) & SDL_WINDOW_BORDERLESS) != 0) {
        SDL_SetWindowSize(window, windowed.w, windowed.h);
        SDL_SetWindowPosition(window, windowed.x, windowed.y);
        SDL_SetWindowBordered(window, SDL_TRUE);
    }
    stretched = false;
}

void Window::State::setFullScreen(bool on, Store& store) {
    if (on) {
        fullScreen = fillScreen();
        if (!fullScreen) {
            SDL_Log("could not fill the screen: %s", SDL_GetError());
        }
    } else {
        leaveFullScreen();
        fullScreen = false;
    }
    // The save keeps what the window really did, so that the next start opens as the player last saw it.
    store.setInt(fullScreenKey, fullScreen ? 1 : 0);
}

void Window::State::pass(const SDL_Event& event, Game& game) {
    Input& input = game.input();
    switch (event.type) {
    case SDL_QUIT:
        game.host().quit();
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        if (event.type == SDL_KEYDOWN ? switchesFullScreen(event.key) : switching.erase(event.key.keysym.sym) > 0) {
            // The game never sees these keys, so Alt+Enter presses nothing.
            if (event.type == SDL_KEYDOWN && event.key.repeat == 0) {
                switching.insert(event.key.keysym.sym);
                setFullScreen(!fullScreen, game.store());
                measure(input);
            }
        } else if (event.key.repeat == 0) {
            input.reportKey(*keyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
        }
        break;
    case SDL_TEXTINPUT:
        input.reportText(event.text.text);
        break;
    case SDL_MOUSEMOTION:
        input.reportMouseMove(fromTop(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)));
        break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT) {
            input.reportMouseMove(fromTop(static_cast<float>(event.button.x), static_cast<float>(event.button.y)));
            input.reportMouseButton(event.type == SDL_MOUSEBUTTONDOWN);
        }
        break;
    case SDL_MOUSEWHEEL:
        input.reportWheel(static_cast<float>(event.wheel.y));
        break;
    case SDL_FINGERDOWN:
    case SDL_FINGERMOTION:
    case SDL_FINGERUP:
        passTouch(event.tfinger, input);
        break;
    case SDL_WINDOWEVENT:
        passWindowEvent(event.window, game);
        break;
    default:
        break;
    }
}

void Window::State::passTouch(const SDL_TouchFingerEvent& finger, Input& input) const {
    const Vec2 at{finger.x * pixels.x, (1 - finger.y) * pixels.y};
    const Touch::Phase phase = finger.type == SDL_FINGERDOWN ? Touch::Phase::began
                               : finger.type == SDL_FINGERUP ? Touch::Phase::ended
                                                             : Touch::Phase::moved;
    input.reportTouch(static_cast<int>(finger.fingerId % 1000000), phase, at);
}

void Window::State::passWindowEvent(const SDL_WindowEvent& change, Game& game) {
    if (change.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
        // A window manager keeps the window from shrinking below the smallest size; without one the game does.
        if (!fullScreen && (change.data1 < smallestWindow.width || change.data2 < smallestWindow.height)) {
            SDL_SetWindowSize(window, std::max<int>(change.data1, smallestWindow.width),
                              std::max<int>(change.data2, smallestWindow.height));
        }
        measure(game.input());
    } else if (change.event == SDL_WINDOWEVENT_FOCUS_LOST || change.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        const bool lost = change.event == SDL_WINDOWEVENT_FOCUS_LOST;
        if (lost) {
            game.input().reportAllReleased();
        }
        if (Scene* scene = game.scene()) {
            scene->notifyApplicationPause(lost);
        }
    }
}

void Window::State::followTyping(Game& game) {
    const bool wantsTyping = game.scene() != nullptr && game.scene()->canvas().fieldWithKeyboard() != nullptr;
    if (wantsTyping != typing) {
        typing = wantsTyping;
        typing ? SDL_StartTextInput() : SDL_StopTextInput();
    }
}

namespace {

/// The game's own icon on the window's frame and in the task bar; a window without one is still a window.
void setIcon(SDL_Window* window) {
    constexpr int iconSize = 64;
    SDL_RWops* file = SDL_RWFromFile(assetPath("icon/chaman.svg").c_str(), "rb");
    if (file == nullptr) {
        return;
    }
    SDL_Surface* icon = IMG_LoadSizedSVG_RW(file, iconSize, iconSize);
    SDL_RWclose(file);
    if (icon != nullptr) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
}

} // namespace

void Window::open(const Settings& settings, int samples) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 1 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 1 ? samples : 0);
    WindowSize size{settings.width, settings.height};
    if (size.width <= 0 || size.height <= 0) {
        SDL_Rect usable{};
        // A display that cannot say how large it is gets the size that the menus are laid out on.
        size = SDL_GetDisplayUsableBounds(0, &usable) == 0 ? fittedWindowSize({usable.w, usable.h})
                                                           : WindowSize{1280, 720};
    }
    state_->window =
        SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                         size.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (state_->window == nullptr) {
        throw std::runtime_error(std::string("The game's window could not be opened: ") + SDL_GetError());
    }
    nameWindow(state_->window, settings.title);
    SDL_SetWindowMinimumSize(state_->window, smallestWindow.width, smallestWindow.height);
    setIcon(state_->window);
    state_->context = SDL_GL_CreateContext(state_->window);
    if (state_->context == nullptr) {
        throw std::runtime_error(std::string("This machine cannot draw the game: it needs OpenGL ES 3.0 (") +
                                 SDL_GetError() + ")");
    }
}

void Window::close() {
    state_->painter.reset();
    if (state_->context != nullptr) {
        SDL_GL_DeleteContext(state_->context);
        state_->context = nullptr;
    }
    if (state_->window != nullptr) {
        SDL_DestroyWindow(state_->window);
        state_->window = nullptr;
    }
}

Window::Window(const Settings& settings) : state_(std::make_unique<State>()) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        throw std::runtime_error(std::string("There is no display to open a window on: ") + SDL_GetError());
    }
    // With no display SDL falls back on drivers that show nothing; a window that nobody can see is no use.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || driver != asked)) {
        SDL_Quit();
        throw std::runtime_error("There is no display to open a window on.");
    }
    try {
        open(settings, 1);
        // A GPU draws smooth edges almost for free; it needs a window made for them. A software rasteriser draws
        // every sample, so there they would cost more than they give.
        if (!gl::drawsInSoftware()) {
            close();
            try {
                open(settings, smoothEdgeSamples);
            } catch (const std::runtime_error&) {
                close();
                open(settings, 1);
            }
        }
        SDL_GL_SetSwapInterval(1);
        state_->painter = std::make_unique<Painter>();
    } catch (const std::exception&) {
        close();
        SDL_Quit();
        throw;
    }
}

Window::~Window() {
    close();
    SDL_Quit();
}

std::filesystem::path Window::saveFolder() {
    // An empty data folder's name stands for none, which SDL would take for the root.
    const char* data = SDL_getenv("XDG_DATA_HOME");
    if (data == nullptr || *data != '\0') {
        if (char* path = SDL_GetPrefPath("", "chaman")) {
            std::filesystem::path folder = path;
            SDL_free(path);
            return folder;
        }
    }
    // SDL gives up on a data folder that is not a folder, a file say; the rules that name it fall back on the one
    // in the home folder. If even that cannot be made, the save says so when it cannot be written there.
    const char* home = SDL_getenv("HOME");
    std::filesystem::path folder =
        std::filesystem::path(home != nullptr && *home != '\0' ? home : "/") / ".local" / "share" / "chaman";
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    return folder;
}

std::unique_ptr<Host> Window::makeHost() {
    return std::make_unique<DesktopHost>();
}

void Window::notify(const std::string& title, const std::string& message) {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), message.c_str(), nullptr) != 0) {
        SDL_Log("%s: %s", title.c_str(), message.c_str());
    }
}

void Window::run(Game& game, const std::function<void()>& shown) {
    State& state = *state_;
    if (game.store().getInt(fullScreenKey) == 1) {
        state.setFullScreen(true, game.store());
    }
    state.measure(game.input());
    const auto draw = [&state](Scene& scene) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        state.painter->paint(scene, glm::ivec2{state.pixels});
    };

    const Uint64 ticksPerSecond = SDL_GetPerformanceFrequency();
    Uint64 previous = SDL_GetPerformanceCounter();
    double owed = 0;
    while (!game.host().quitRequested()) {
        for (SDL_Event event; SDL_PollEvent(&event) != 0;) {
            state.pass(event, game);
        }

        const Uint64 now = SDL_GetPerformanceCounter();
        owed = std::min(owed + static_cast<double>(now - previous) / static_cast<double>(ticksPerSecond),
                        static_cast<double>(mostFramesToCatchUp) / Clock::framesPerSecond);
        previous = now;
        const int due = static_cast<int>(owed * Clock::framesPerSecond);
        if (due == 0) {
            SDL_Delay(1);
            continue;
        }
        for (int i = 0; i < due; ++i) {
            game.runFrame(i + 1 == due ? std::function<void(Scene&)>(draw) : std::function<void(Scene&)>{});
        }
        owed -= static_cast<double>(due) / Clock::framesPerSecond;

        state.followTyping(game);
        SDL_GL_SwapWindow(state.window);
        if (shown) {
            shown();
        }
    }
}

} // namespace chaman
