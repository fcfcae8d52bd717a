/*
 * Draws a world on an off-screen target, to be saved as an audited picture or read back as pixels.
 * Resize makes the target and, when drawing each frame, the renderer kept with it; Draw uses that
 * renderer or a temporary one.
 */
#include "platform/engine/testing/HeadlessScreen.h"

#include <stdexcept>

#include "platform/engine/render/SceneRenderer.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/testing/AuditedScreenshot.h"

namespace Tovak::Engine::Testing {

HeadlessScreen::HeadlessScreen(World& world, Drawing drawing) : world_(world), drawing_(drawing) {
    Resize(Letterbox::ReferenceWidth, Letterbox::ReferenceHeight);
}

HeadlessScreen::~HeadlessScreen() = default;

void HeadlessScreen::Resize(int width, int height) {
    // The renderer goes before the target it draws on.
    eachFrame_.reset();
    target_ = HeadlessTarget::Create(width, height);
    if (target_ == nullptr) {
        throw std::runtime_error("No headless target: SDL's software renderer could not be made");
    }
    // The world takes its size from the target's box, not from the arguments, and has it before
    // the lasting renderer is made.
    world_.SetScreenSize(target_->Box().width, target_->Box().height);
    if (drawing_ == Drawing::EachFrame) {
        eachFrame_ = std::make_unique<SceneRenderer>(world_, *target_);
    }
}

void HeadlessScreen::Draw() {
    if (eachFrame_ != nullptr) {
        eachFrame_->DrawFrame();
    } else {
        SceneRenderer(world_, *target_, false).DrawFrame();
    }
}

// Does not draw: the file shows the last frame drawn, so call Draw first or use Shoot.
bool HeadlessScreen::Write(const std::filesystem::path& file) const {
    return WriteAuditedScreenshot(world_, *target_, file);
}

bool HeadlessScreen::Shoot(const std::filesystem::path& file) {
    Draw();
    return Write(file);
}

std::vector<std::uint8_t> HeadlessScreen::Pixels() {
    Draw();
    return target_->ReadPixels();
}

}  // namespace Tovak::Engine::Testing
