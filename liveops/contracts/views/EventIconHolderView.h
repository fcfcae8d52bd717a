#pragma once

#include "platform/engine/scene/Component.h"

namespace Tovak::Application {

// The holder of the live events' icons on the top bar, which the bar only shows and hides; a stand-in until
// the events' icons exist.
class EventIconHolderView final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;
};

}  // namespace Tovak::Application
