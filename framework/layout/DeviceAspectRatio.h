#pragma once

#include "platform/engine/device/AspectRatio.h"

namespace Tovak::Engine {
class World;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// The device's screen shape class, detected from the screen's size at the first ask and kept for the rest
// of the process, even when the screen turns later.
class DeviceAspectRatio {
public:
    static Engine::AspectRatio CurrentAspectRatio(int screenWidth, int screenHeight);
    // From the world's screen. A screen of no size yet reads as the reference shape (16:9) and is not kept.
    static Engine::AspectRatio CurrentAspectRatio(const Engine::World& world);
    // Forgets the class, so that the next ask detects it again (for tests).
    static void ResetForTests();
};

}  // namespace Tovak::Framework
