/*
 * Draws a particle's start value or colour; a colour blend uses one random factor, so its channels
 * move together.
 */
#include "platform/engine/particles/ParticleSystemModules.h"

#include "platform/core/Random.h"

namespace Tovak::Engine {

float ParticleValue::Evaluate(Core::Random& random) const {
    return min == max ? min : random.Range(min, max);
}

Color ParticleColor::Evaluate(Core::Random& random) const {
    return min == max ? min : Color::Lerp(min, max, static_cast<float>(random.NextDouble()));
}

}  // namespace Tovak::Engine
