#pragma once

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/core/Event.h"

namespace Tovak::Application {

// Where a newly unlocked feature's presentation stands.
enum class FeatureStepState {
    Off = 0,
    Active = 1,
    Seen = 2,
};

// The features unlocked by level, each presented in steps.
class IFeaturesUnlockService {
public:
    virtual ~IFeaturesUnlockService() = default;

    virtual FeatureStepState CheckStep(Framework::FeaturesUnlockSteps step) const = 0;
    virtual void SetStepState(Framework::FeaturesUnlockSteps step, FeatureStepState state) = 0;
    virtual Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() = 0;
    virtual Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() = 0;
    // A feature's unlock animation is playing.
    virtual bool IsAnimationNow() const = 0;
    // A view's own unlock animation has begun; AnimationFinish ends it.
    virtual void AnimationStart() = 0;
    // A view's own unlock animation is over.
    virtual void AnimationFinish() = 0;
    // Writes the steps' states to storage now rather than at the next save.
    virtual void ForceSave() = 0;
    // Holds the unlock animations back while something else (a live-show game) is on screen.
    virtual void PostponeAnimations() = 0;
    // Brings the steps up to the player's level, playing the animations held back.
    virtual void TryToUpdateLevelStates() = 0;
};

}  // namespace Tovak::Application
