#include "platform/engine/render/WindowTarget.h"

#include <SDL.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <dlfcn.h>
#include <link.h>
#endif

#include "platform/core/Console.h"
#include "platform/engine/scene/World.h"

namespace Tovak::Engine {

namespace {

// The share of the display's usable height a new window takes.
constexpr float DisplayShare = 0.9f;

int FittingHeight() {
    SDL_Rect usable{0, 0, Letterbox::ReferenceWidth / 2, Letterbox::ReferenceHeight / 2};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) {
        return Letterbox::ReferenceHeight / 2;
    }
    const int byHeight = static_cast<int>(static_cast<float>(usable.h) * DisplayShare);
    const int byWidth = static_cast<int>(static_cast<float>(usable.w) * DisplayShare) *
                        Letterbox::ReferenceHeight / Letterbox::ReferenceWidth;
    return std::max(320, std::min(byHeight, byWidth));
}

#if defined(__SANITIZE_ADDRESS__)
// The system's GL driver (Mesa's "dri" module, which libGLX loads for the window's renderer) allocates once
// and keeps the memory in its own globals; it is unloaded when the display closes, before the leak check,
// which then reports that memory with no library name a suppression could match. Kept loaded to the end,
// the memory stays reachable and the suppressions' driver lines apply.
void KeepGraphicsDriverLoaded() {
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void*) {
            const std::string_view path = info->dlpi_name != nullptr ? info->dlpi_name : "";
            if (path.find("/dri/") != std::string_view::npos ||
                path.find("libgallium") != std::string_view::npos) {
                // A second reference that is never given back, on a module already loaded.
                dlopen(info->dlpi_name, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE);
            }
            return 0;
        },
        nullptr);
}
#else
void KeepGraphicsDriverLoaded() {}
#endif

// The name of the GL driver behind an accelerated renderer when it rasterises on the processor (Mesa's
// llvmpipe, softpipe or swrast); empty for a GPU's and for a renderer that is not GL.
std::string SoftwareGlDriver(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || info.name == nullptr ||
        std::string_view(info.name).find("opengl") == std::string_view::npos) {
        return {};
    }
    // The renderer's context is current once it is made.
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int GlRenderer = 0x1F01;
    auto* getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString != nullptr ? getString(GlRenderer) : nullptr;
    if (name == nullptr) {
        return {};
    }
    const std::string driver(reinterpret_cast<const char*>(name));
    for (const char* software : {"llvmpipe", "softpipe", "Software Rasterizer", "swrast"}) {
        if (driver.find(software) != std::string::npos) {
            return driver;
        }
    }
    return {};
}

}  // namespace

std::unique_ptr<WindowTarget> WindowTarget::Open(const std::string& title, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Core::Console::Error(std::string("No window: SDL's video did not start: ") + SDL_GetError());
        return nullptr;
    }
    if (height <= 0) {
        height = FittingHeight();
    }
    const int width = std::max(1, height * Letterbox::ReferenceWidth / Letterbox::ReferenceHeight);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        Core::Console::Error(std::string("The window did not open: ") + SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    // The GPU when there is one, without vsync: the frame loop paces itself.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    if (renderer == nullptr) {
        Core::Console::Log(std::string("No accelerated renderer for the window (") + SDL_GetError() +
                           "); drawing with the software renderer");
    } else if (const std::string driver = SoftwareGlDriver(renderer); !driver.empty()) {
        Core::Console::Log("The window's GL driver draws on the processor (" + driver +
                           "); drawing with the software renderer, only what changed");
        SDL_DestroyRenderer(renderer);
        renderer = nullptr;
    }
    if (renderer == nullptr) {
        // The window's own surface, not a texture of a GL renderer standing in for it: its pixels stay
        // until drawn over, and what changed goes to the display alone.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    }
    if (renderer == nullptr) {
        Core::Console::Error(std::string("The window has no renderer: ") + SDL_GetError());
        SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return nullptr;
    }
    KeepGraphicsDriverLoaded();
    SDL_StartTextInput();
    SDL_RendererInfo info{};
    const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && info.name != nullptr &&
                          std::string_view(info.name) == "software";
    return std::unique_ptr<WindowTarget>(new WindowTarget(window, renderer, software));
}

WindowTarget::WindowTarget(SDL_Window* window, SDL_Renderer* renderer, bool software)
    : window_(window), renderer_(renderer), software_(software) {}

WindowTarget::~WindowTarget() {
    SDL_StopTextInput();
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

int WindowTarget::PixelWidth() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return std::max(width, 1);
}

int WindowTarget::PixelHeight() const {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return std::max(height, 1);
}

void WindowTarget::Present() {
    SDL_RenderPresent(renderer_);
    showing_ = true;
}

void WindowTarget::PresentBands(const std::vector<SDL_Rect>& bands) {
    if (!software_) {
        Present();
        return;
    }
    // The software renderer has drawn on the window's surface (the draw list flushes it); only the bands
    // go to the display.
    SDL_UpdateWindowSurfaceRects(window_, bands.data(), static_cast<int>(bands.size()));
    showing_ = true;
}

bool WindowTarget::ShowsLastFrame() {
    return showing_;
}

bool WindowTarget::TakeEvents() {
    return std::exchange(events_, false);
}

WindowGeometry WindowTarget::Geometry() const {
    WindowGeometry geometry;
    SDL_GetWindowSize(window_, &geometry.windowWidth, &geometry.windowHeight);
    geometry.pixelWidth = PixelWidth();
    geometry.pixelHeight = PixelHeight();
    return geometry;
}

float WindowTarget::Dpi() const {
    float diagonal = 0;
    const int display = SDL_GetWindowDisplayIndex(window_);
    if (display < 0 || SDL_GetDisplayDPI(display, &diagonal, nullptr, nullptr) != 0 || diagonal <= 0) {
        return 96;
    }
    return diagonal;
}

void WindowTarget::Minimize() {
    SDL_MinimizeWindow(window_);
}

void WindowTarget::SetSize(int width, int height, bool fullScreen) {
    SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    if (!fullScreen) {
        SDL_SetWindowSize(window_, width, height);
    }
}

void WindowTarget::FitScreen(World& world) const {
    const Letterbox box = Box();
    if (world.ScreenWidth() != box.width || world.ScreenHeight() != box.height) {
        world.SetScreenSize(box.width, box.height);
    }
}

void WindowTarget::PumpEvents(World& world, int waitMilliseconds) {
    SDL_Event event;
    bool have = waitMilliseconds > 0 ? SDL_WaitEventTimeout(&event, waitMilliseconds) == 1
                                     : SDL_PollEvent(&event) == 1;
    while (have) {
        events_ = true;
        if (event.type == SDL_WINDOWEVENT || event.type == SDL_RENDER_TARGETS_RESET ||
            event.type == SDL_RENDER_DEVICE_RESET) {
            showing_ = false;
        }
        for (const WindowEvent& translated : TranslateSdlEvent(event, Geometry())) {
            if (translated.kind == WindowEvent::Kind::Resized) {
                FitScreen(world);
            }
            ApplyWindowEvent(translated, world.Input(), world.Loop());
        }
        have = SDL_PollEvent(&event) == 1;
    }
}

}  // namespace Tovak::Engine
