#pragma once

#include <memory>

#include "room/contracts/TalkingPointsConfig.h"

namespace Tovak::Application {

// The show's talking points as the host tools read them.
class IShowApiViewModel {
public:
    virtual ~IShowApiViewModel() = default;

    // None: nothing fills the prompts yet.
    virtual std::shared_ptr<const Application::TalkingPointsConfig> TalkingPointsConfig() const = 0;
};

}  // namespace Tovak::Application
