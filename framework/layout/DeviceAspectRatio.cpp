/*
 * Keeps the detected class in one function-local static, so all callers in the process share it.
 * Once it is set, the sizes passed in are ignored.
 */
#include "framework/layout/DeviceAspectRatio.h"

#include <optional>

#include "platform/engine/scene/World.h"

namespace Tovak::Framework {

namespace {

std::optional<Engine::AspectRatio>& Detected() {
    static std::optional<Engine::AspectRatio> detected;
    return detected;
}

}  // namespace

Engine::AspectRatio DeviceAspectRatio::CurrentAspectRatio(int screenWidth, int screenHeight) {
    std::optional<Engine::AspectRatio>& detected = Detected();
    if (!detected) {
        // Checked while nothing is held yet: a 0 × 0 ask after a detection still returns the
        // detected class.
        if (screenWidth <= 0 || screenHeight <= 0) {
            return Engine::AspectRatio::Ratio16X9;
        }
        detected = Engine::DetectAspectRatio(screenWidth, screenHeight);
    }
    return *detected;
}

Engine::AspectRatio DeviceAspectRatio::CurrentAspectRatio(const Engine::World& world) {
    return CurrentAspectRatio(world.ScreenWidth(), world.ScreenHeight());
}

void DeviceAspectRatio::ResetForTests() {
    Detected().reset();
}

}  // namespace Tovak::Framework
