#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/IControlMinigame.h"

namespace Tovak::Framework {

// Records "ForceEnableMiniGame" and "DisableMiniGame" in calls, which a test may share with other fakes.
class FakeControlMinigame final : public IControlMinigame {
public:
    void ForceEnableMiniGame() override { calls->emplace_back("ForceEnableMiniGame"); }
    void DisableMiniGame() override { calls->emplace_back("DisableMiniGame"); }

    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Framework
