#pragma once

#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/core/Event.h"
#include "platform/rx/ReactiveProperty.h"

namespace Tovak::Application {

// Where a newly unlocked feature's presentation stands: locked or hidden, presenting now, or simply there.
enum class FeatureUnlockStepStates {
    Off = 0,
    Active = 1,
    Seen = 2,
};

// The features unlocked by level, each presented in steps. The screens that own a feature read its steps,
// play the presentation of an Active step (between AnimationStart and AnimationFinish) and set it Seen.
class IFeaturesUnlockService {
public:
    virtual ~IFeaturesUnlockService() = default;

    virtual Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() = 0;
    virtual Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() = 0;
    // A feature's unlock presentation is playing.
    virtual Rx::ReadOnlyReactiveProperty<bool> IsAnimationNow() const = 0;
    virtual void SetStepState(Framework::FeaturesUnlockSteps step, FeatureUnlockStepStates state) = 0;
    // Off for a step never touched.
    virtual FeatureUnlockStepStates CheckStep(Framework::FeaturesUnlockSteps step) const = 0;
    // A view's own unlock presentation has begun; AnimationFinish ends it.
    virtual void AnimationStart() = 0;
    virtual void AnimationFinish() = 0;
    // Holds the presentations of features from level 2 on back (the guided round, a live-show game).
    virtual void PostponeAnimations() = 0;
    // Ends the hold and decides every feature again for the player's level.
    virtual void TryToUpdateLevelStates() = 0;
    // Writes the steps' states to storage now rather than at the session's end.
    virtual void ForceSave() = 0;
};

}  // namespace Tovak::Application
