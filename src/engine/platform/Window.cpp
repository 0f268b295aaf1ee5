#include "engine/platform/Window.h"

#include <SDL.h>
#include <SDL_image.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/core/StartOver.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/platform/WindowRenderer.h"
#include "engine/render/Canvas.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

namespace engine {

namespace {
Window* gWindow = nullptr;

std::optional<Key> keyFor(SDL_Keycode code) {
    switch (code) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Back;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_DELETE:
            return Key::Delete;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}
}  // namespace

struct Window::Impl {
    bool headless = false;
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // headless target
    SDL_Renderer* renderer = nullptr;
    std::unique_ptr<WindowRenderer> drawer;
    DrawList list;
    int width = 0;
    int height = 0;
    std::vector<int> hooks;
    std::map<SDL_FingerID, int> fingers;
    bool textInputOn = false;
    bool hidden = false;     // minimised, or the system sent the client to the background
    bool unfocused = false;  // another window has the focus
    glm::vec4 candidateArea{-1, -1, -1, -1};

    ~Impl() {
        for (int id : hooks) World::instance().removeHook(id);
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        if (window) SDL_DestroyWindow(window);
    }

    bool makeSurface(int w, int h) {
        SDL_Surface* next = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!next) return false;
        drawer.reset();
        if (renderer) SDL_DestroyRenderer(renderer);
        if (surface) SDL_FreeSurface(surface);
        surface = next;
        renderer = SDL_CreateSoftwareRenderer(surface);
        if (!renderer) return false;
        drawer = std::make_unique<WindowRenderer>(renderer);
        width = w;
        height = h;
        screen::setSize(w, h);
        Canvas::rescaleRoots();
        return true;
    }

    void refreshSize() {
        if (headless) return;
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer, &w, &h);
        width = w;
        height = h;
        screen::setSize(w, h);
        Canvas::rescaleRoots();
    }

    // Window coordinates (top-left origin, points) to screen pixels (lower-left origin).
    glm::vec2 toScreen(int x, int y) const {
        int ww = width, wh = height;
        if (window) SDL_GetWindowSize(window, &ww, &wh);
        const float sx = ww > 0 ? static_cast<float>(width) / ww : 1.f;
        const float sy = wh > 0 ? static_cast<float>(height) / wh : 1.f;
        return {x * sx, height - y * sy};
    }

    // The input method's candidate list goes under the field; SDL wants window points from the top left.
    void placeCandidates(glm::vec4 area) {
        if (area == candidateArea) return;
        candidateArea = area;
        int ww = width, wh = height;
        SDL_GetWindowSize(window, &ww, &wh);
        const float sx = width > 0 ? static_cast<float>(ww) / width : 1.f;
        const float sy = height > 0 ? static_cast<float>(wh) / height : 1.f;
        SDL_Rect r{static_cast<int>(area.x * sx), static_cast<int>((height - area.y - area.w) * sy),
                   static_cast<int>(area.z * sx), static_cast<int>(area.w * sy)};
        SDL_SetTextInputRect(&r);
    }

    // The application is in the background while the window is out of sight or has lost the focus; it comes back
    // when both are over. The world hears only the changes.
    void setBackground(bool& flag, bool value) {
        flag = value;
        World::instance().setApplicationPaused(hidden || unfocused);
    }

    int fingerId(SDL_FingerID id) {
        if (auto it = fingers.find(id); it != fingers.end()) return it->second;
        int next = 1;  // 0 is the mouse
        for (auto& [k, v] : fingers) next = std::max(next, v + 1);
        fingers[id] = next;
        return next;
    }

    void handle(const SDL_Event& e) {
        Input& in = Input::instance();
        switch (e.type) {
            case SDL_QUIT:
                // The window closed, or the process was asked to end (SIGINT, SIGTERM): say which, since both
                // end the game as a player's quit does.
                log::info("quit: the window was closed or the process was asked to end");
                World::instance().requestQuit();
                break;
            case SDL_WINDOWEVENT:
                switch (e.window.event) {
                    case SDL_WINDOWEVENT_SIZE_CHANGED:
                        refreshSize();
                        break;
                    // Minimised or without the focus is the desktop's way of going to the background. Hidden
                    // alone is not: a new window is hidden and shown again once as the desktop maps it.
                    case SDL_WINDOWEVENT_MINIMIZED:
                        setBackground(hidden, true);
                        break;
                    case SDL_WINDOWEVENT_RESTORED:
                    case SDL_WINDOWEVENT_MAXIMIZED:
                    case SDL_WINDOWEVENT_SHOWN:
                        setBackground(hidden, false);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_LOST:
                        setBackground(unfocused, true);
                        break;
                    case SDL_WINDOWEVENT_FOCUS_GAINED:
                        setBackground(unfocused, false);
                        break;
                    default:
                        break;
                }
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                setBackground(hidden, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                setBackground(hidden, false);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    in.mouseDown(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                    in.mouseUp(toScreen(e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which != SDL_TOUCH_MOUSEID) in.mouseMove(toScreen(e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                in.wheel({e.wheel.preciseX, e.wheel.preciseY});
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                const glm::vec2 p{e.tfinger.x * width, height - e.tfinger.y * height};
                const int id = fingerId(e.tfinger.fingerId);
                if (e.type == SDL_FINGERDOWN) in.fingerDown(id, p);
                if (e.type == SDL_FINGERMOTION) in.fingerMove(id, p);
                if (e.type == SDL_FINGERUP) {
                    in.fingerUp(id, p);
                    fingers.erase(e.tfinger.fingerId);
                }
                break;
            }
            case SDL_KEYDOWN:
                if (auto key = keyFor(e.key.keysym.sym)) in.pressKey(*key);
                break;
            case SDL_TEXTINPUT:
                in.typeText(e.text.text);
                in.compose({});
                break;
            case SDL_TEXTEDITING:
                in.compose(e.edit.text);
                break;
            default:
                break;
        }
    }
};

Window::Window(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
Window::~Window() = default;

Window* Window::current() { return gWindow; }

Window* Window::open(const WindowOptions& options) {
    // Starting over closes a window left open, so that the next open makes one with its own options.
    static const bool named = onStartOver([] { close(); });
    (void)named;
    if (gWindow) return gWindow;
    auto impl = std::make_unique<Impl>();
    impl->headless = options.headless;
    if (options.headless) {
        if (!impl->makeSurface(options.width, options.height)) {
            log::error("cannot make a drawing surface: {}", SDL_GetError());
            return nullptr;
        }
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
            log::error("no display: {}", SDL_GetError());
            return nullptr;
        }
        impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        options.width, options.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!impl->window) {
            log::error("cannot open a window: {}", SDL_GetError());
            return nullptr;
        }
        impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_PRESENTVSYNC);
        if (!impl->renderer) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
        if (!impl->renderer) {
            log::error("cannot draw in the window: {}", SDL_GetError());
            return nullptr;
        }
        impl->drawer = std::make_unique<WindowRenderer>(impl->renderer);
        SDL_StopTextInput();
        impl->refreshSize();
    }
    gWindow = new Window(std::move(impl));
    if (options.installHooks) {
        auto& world = World::instance();
        gWindow->impl_->hooks.push_back(world.addHook(Phase::Input, "window events", [] {
            if (gWindow) gWindow->pumpEvents();
        }));
        Input::instance().install();
        gWindow->impl_->hooks.push_back(world.addHook(Phase::Draw, "draw", [] {
            if (gWindow) gWindow->draw();
        }));
    }
    return gWindow;
}

void Window::close() {
    delete gWindow;
    gWindow = nullptr;
}

bool Window::headless() const { return impl_->headless; }
int Window::width() const { return impl_->width; }
int Window::height() const { return impl_->height; }

void Window::resize(int width, int height) {
    if (width <= 0 || height <= 0) return;
    if (impl_->headless) {
        if (!impl_->makeSurface(width, height)) log::error("cannot resize the drawing surface: {}", SDL_GetError());
        return;
    }
    SDL_SetWindowSize(impl_->window, width, height);
    impl_->refreshSize();
}

void Window::pumpEvents() {
    if (impl_->headless) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) impl_->handle(e);
    Input& in = Input::instance();
    const bool wanted = in.textInputWanted();
    if (wanted != impl_->textInputOn) {
        impl_->textInputOn = wanted;
        wanted ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    if (wanted) impl_->placeCandidates(in.textInputArea());
}

void Window::handleEvent(const SDL_Event& event) { impl_->handle(event); }

void Window::draw() {
    impl_->list.build();
    // Nobody sees a headless frame's pixels: a capture draws its own.
    if (impl_->headless) return;
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    impl_->drawer->render(impl_->list, impl_->height);
    SDL_RenderPresent(impl_->renderer);
}

const DrawList& Window::lastDrawList() const { return impl_->list; }

const DrawList& Window::buildDrawList() {
    impl_->list.build();
    return impl_->list;
}

Shared<Texture> Window::capture() { return capture(buildDrawList()); }

Shared<Texture> Window::capture(const DrawList& list, const Rect* region) {
    // The windowed back buffer is undefined after presenting, so draw again without presenting.
    SDL_SetRenderDrawColor(impl_->renderer, 0, 0, 0, 255);
    SDL_RenderClear(impl_->renderer);
    impl_->drawer->render(list, impl_->height, region);
    SDL_RenderFlush(impl_->renderer);
    auto shot = Shared<Texture>::make(impl_->width, impl_->height, "screenshot");
    auto& pixels = shot->modify();
    const int pitch = impl_->width * 4;
    if (impl_->headless) {
        const auto* src = static_cast<const std::uint8_t*>(impl_->surface->pixels);
        for (int y = 0; y < impl_->height; ++y)
            std::copy_n(src + y * impl_->surface->pitch, pitch,
                        pixels.begin() + static_cast<std::ptrdiff_t>(y) * pitch);
        return shot;
    }
    if (SDL_RenderReadPixels(impl_->renderer, nullptr, SDL_PIXELFORMAT_RGBA32, pixels.data(), pitch) != 0) {
        log::error("cannot read the window's pixels: {}", SDL_GetError());
        return nullptr;
    }
    return shot;
}

bool Window::screenshot(const std::string& path) {
    auto shot = capture();
    return shot && shot->savePng(path);
}

}  // namespace engine
