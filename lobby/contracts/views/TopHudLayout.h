#pragma once

namespace Tovak::Application::Views {

// The top bar's height on the 1080 x 1920 canvas, in layout units: the overlay places the bar over the
// lobby and the rooms, which lay out their own parts under it.
inline constexpr float TopHudHeight = 250;

}  // namespace Tovak::Application::Views
