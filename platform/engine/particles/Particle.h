#pragma once

#include "platform/engine/math/Color.h"
#include "platform/engine/math/Vector3.h"

namespace Tovak::Engine {

// One live particle of a particle system, in the system's simulation space.
struct Particle {
    Vector3 position;
    Vector3 velocity;
    float startLifetime = 0;
    // Seconds left; a particle whose remaining lifetime reaches 0 dies.
    float remainingLifetime = 0;
    float startSize = 1;
    Color startColor = Color::White();
};

}  // namespace Tovak::Engine
