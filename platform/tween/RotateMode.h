#pragma once

namespace Tovak::Tween {

// How a rotation tween reads its end angles (Euler angles in degrees, applied z, x, then y).
enum class RotateMode {
    // To the angles, each axis the short way round (never more than 180 degrees).
    Fast,
    // To the angles as given, through full circles: from 0 to 720 turns twice, to -90 turns back by 90.
    FastBeyond360,
    // A turn by the angles, added about the world's axes to the rotation at the start.
    WorldAxisAdd,
    // A turn by the angles, added about the object's own axes to the rotation at the start.
    LocalAxisAdd,
};

}  // namespace Tovak::Tween
