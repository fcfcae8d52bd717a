#pragma once

#include <string>

namespace Tovak::Engine {

// The animator triggers of a selectable's animation transition, one per state.
struct AnimationTriggers {
    std::string normalTrigger = "Normal";
    std::string highlightedTrigger = "Highlighted";
    std::string pressedTrigger = "Pressed";
    std::string selectedTrigger = "Selected";
    std::string disabledTrigger = "Disabled";

    bool operator==(const AnimationTriggers&) const = default;
};

}  // namespace Tovak::Engine
