#pragma once

#include <vector>

#include "platform/engine/math/Vector3.h"

namespace Tovak::Core {
class Random;
}  // namespace Tovak::Core

namespace Tovak::Tween::Detail {

// A punch: a push by `punch` that swings back and forth `vibrato` times (at least once) over t from 0 to
// 1, dying away evenly to rest at the end: punch * (1 - t) * sin(2 pi * vibrato * t), the swings to the
// other side scaled by `elasticity` (0: never past the start; 1: as far as forwards).
Engine::Vector3 PunchOffset(Engine::Vector3 punch, int vibrato, float elasticity, float t);

// A shake's stops: from rest through `vibrato` random offsets (at least one) and back to rest. Each offset
// points roughly opposite the one before, off by up to `randomness` degrees (0 to 180), and is scaled
// axis by axis by `strength`; with fadeOut the offsets shrink evenly towards the end. The directions lie
// in the axes that `strength` moves: along one axis they alternate, in two they turn in that plane, in
// three in space.
std::vector<Engine::Vector3> ShakeStops(Engine::Vector3 strength, int vibrato, float randomness, bool fadeOut,
                                        Core::Random& random);
// The offset at t (0 to 1) on straight lines from stop to stop, evenly spaced in time.
Engine::Vector3 ShakeOffset(const std::vector<Engine::Vector3>& stops, float t);

}  // namespace Tovak::Tween::Detail
