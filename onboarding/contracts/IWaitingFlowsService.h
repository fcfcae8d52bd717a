#pragma once

namespace Tovak::Onboarding {

// The flows that wait for the player's first steps.
class IWaitingFlowsService {
public:
    virtual ~IWaitingFlowsService() = default;
};

}  // namespace Tovak::Onboarding
