#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/engine/render/HeadlessTarget.h"

namespace Tovak::Engine {
class SceneRenderer;
class World;
}  // namespace Tovak::Engine

namespace Tovak::Engine::Testing {

// The phone's screen drawn headless, for a test's pictures and pixels: a target at the reference resolution
// (1080 x 1920; Resize for another). Made over a world, it sets the world's screen to the target's size, so
// that layout measures what the pictures show. The world is drawn when asked (Draw, Shoot, Pixels), or in
// every frame's rendering phase as well; the target keeps what was drawn last until the next drawing.
class HeadlessScreen {
public:
    enum class Drawing { WhenAsked, EachFrame };

    // Throws std::runtime_error when the software renderer gives no target.
    explicit HeadlessScreen(World& world, Drawing drawing = Drawing::WhenAsked);
    ~HeadlessScreen();
    HeadlessScreen(const HeadlessScreen&) = delete;
    HeadlessScreen& operator=(const HeadlessScreen&) = delete;

    HeadlessTarget& Target() const { return *target_; }
    // A screen of another size from now on, the world's with it (a player's window, say).
    void Resize(int width, int height);

    // Draws the world as it is now: with the renderer of every frame, or one made for this drawing.
    void Draw();
    // Writes what was drawn last as a PNG file, with the world's layout audited (WriteAuditedScreenshot);
    // true when the picture was written.
    bool Write(const std::filesystem::path& file) const;
    // Draws the world as it is now and writes it.
    bool Shoot(const std::filesystem::path& file);
    // Draws the world as it is now and reads the frame's pixels (IRenderTarget::ReadPixels).
    std::vector<std::uint8_t> Pixels();

private:
    World& world_;
    Drawing drawing_;
    std::unique_ptr<HeadlessTarget> target_;
    // With Drawing::EachFrame.
    std::unique_ptr<SceneRenderer> eachFrame_;
};

}  // namespace Tovak::Engine::Testing
