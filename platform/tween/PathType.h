#pragma once

namespace Tovak::Tween {

// How a path joins its points.
enum class PathType {
    // Straight lines from point to point.
    Linear,
    // A smooth curve through every point (uniform Catmull-Rom; the ends are continued by mirroring).
    CatmullRom,
    // Quadratic Bezier curves: after the start, the waypoints are a control point and an end point in
    // turn, each pair one curve from the end before; a last point without a partner is reached straight.
    QuadraticBezier,
};

// Which way an object that follows a path turns to face along it (see Tweener::SetOrientToPath).
enum class PathMode {
    Ignore,          // it does not turn
    Full3D,          // its forward axis (z) along the path, its up as close to the world's up as it goes
    TopDown2D,       // its forward axis along the path in the x-z plane, turning about y only
    Sidescroller2D,  // its right axis (x) along the path in the x-y plane, turning about z only
};

}  // namespace Tovak::Tween
