#pragma once

#include <memory>
#include <string>

#include "platform/engine/render/IRenderTarget.h"
#include "platform/engine/render/WindowEvent.h"

struct SDL_Window;

namespace Tovak::Engine {

class World;

// Draws in a portrait, resizable SDL2 window through SDL's 2D renderer (the accelerated one when there is
// one, without vsync, else the software one over the window's surface, with a console line saying so). An
// accelerated renderer whose GL driver rasterises on the processor (llvmpipe under a virtual display) is
// left for the software one too: that draws the pixels the headless target does, and its window surface
// keeps them, so a frame that changed in a few bands of rows is drawn and sent to the display in those
// alone (see KeepsPixels), where GL would draw and present the whole window. Its
// events go to the world's input and the frame loop's lifecycle (see TranslateSdlEvent), and the world's
// screen is kept to the letterbox in the window. Main thread only; one window at a time.
class WindowTarget final : public IRenderTarget {
public:
    // Null, with the reason on the console, when SDL has no video driver or cannot open the window. A
    // height of 0 picks one that fits the display.
    static std::unique_ptr<WindowTarget> Open(const std::string& title, int height = 0);
    ~WindowTarget() override;
    WindowTarget(const WindowTarget&) = delete;
    WindowTarget& operator=(const WindowTarget&) = delete;

    SDL_Renderer* Renderer() const override { return renderer_; }
    int PixelWidth() const override;
    int PixelHeight() const override;
    void Present() override;
    // Until a window event (uncovered, resized, shown, restored) or a reset of the renderer's targets says
    // that the window's pixels have to be drawn anew.
    bool ShowsLastFrame() override;
    // Any event PumpEvents has fed since the last call.
    bool TakeEvents() override;
    // When it draws with SDL's software renderer.
    bool KeepsPixels() const override { return software_; }
    void PresentBands(const std::vector<SDL_Rect>& bands) override;

    WindowGeometry Geometry() const;
    // The display's dots per inch; 96 when SDL does not know.
    float Dpi() const;
    void Minimize();
    // Full screen on the display, or a window of that size in pixels; the resize that follows fits the
    // world's screen to it (PumpEvents).
    void SetSize(int width, int height, bool fullScreen);

    // Feeds the events that came since the last call to the world's input and its loop, and keeps the
    // world's screen to the letterbox. With waitMilliseconds above 0 it waits that long for a first event.
    void PumpEvents(World& world, int waitMilliseconds = 0);
    // Sets the world's screen to the letterbox of the window's pixels.
    void FitScreen(World& world) const;

private:
    WindowTarget(SDL_Window* window, SDL_Renderer* renderer, bool software);

    SDL_Window* window_;
    SDL_Renderer* renderer_;
    // Whether the window shows the frame presented last.
    bool showing_ = false;
    bool events_ = true;
    // Drawn by SDL's software renderer over the window's own surface, which keeps its pixels.
    bool software_;
};

}  // namespace Tovak::Engine
