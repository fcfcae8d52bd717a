#pragma once

#include "platform/engine/scene/Component.h"

namespace Tovak::Application {

// The start scene's switch between the production services and the mock ones, set by the program from its
// command line.
class ProjectContextSettings final : public Engine::Component {
public:
    static constexpr bool runsEachFrame = false;

    bool IsProductionProjectContextRequired() const { return _isProductionProjectContextRequired; }

    bool _isProductionProjectContextRequired = false;
};

}  // namespace Tovak::Application
