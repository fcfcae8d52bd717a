#pragma once

#include "framework/ADisposableService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/core/CallerName.h"
#include "platform/di/Declarations.h"

namespace Tovak::Mock {

// Feature unlocks of a composition without them (the test scenes): every step reads as seen, nothing is
// stored, nothing animates and no event is raised; the presentation operations log their names.
class MockFeaturesUnlockService final : public Framework::ADisposableService,
                                        public Application::IFeaturesUnlockService {
public:
    static constexpr Core::ClassTag CallerClass{"MockFeaturesUnlockService"};
    using Interfaces = Di::Interfaces<Application::IFeaturesUnlockService>;

    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() override {
        return onChangeToActive_;
    }
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() override { return onChangeToSeen_; }
    Rx::ReadOnlyReactiveProperty<bool> IsAnimationNow() const override {
        return isAnimationNow_.AsReadOnly();
    }
    void SetStepState(Framework::FeaturesUnlockSteps step,
                      Application::FeatureUnlockStepStates state) override;
    Application::FeatureUnlockStepStates CheckStep(Framework::FeaturesUnlockSteps) const override {
        return Application::FeatureUnlockStepStates::Seen;
    }
    void AnimationStart() override;
    void AnimationFinish() override;
    void PostponeAnimations() override;
    void TryToUpdateLevelStates() override;
    void ForceSave() override {}

private:
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToActive_;
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToSeen_;
    Rx::ReactiveProperty<bool> isAnimationNow_{false};
};

}  // namespace Tovak::Mock
