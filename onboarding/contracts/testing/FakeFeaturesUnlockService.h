#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "onboarding/contracts/IFeaturesUnlockService.h"

namespace Tovak::Application {

// Steps a test sets (every step Off until then; SetStepState moves one), recorded as lines
// ("SetStepState(50, 2)", "AnimationStart", "AnimationFinish", "ForceSave", "PostponeAnimations",
// "TryToUpdateLevelStates") in calls, which a test may share with other fakes. Also the
// null object bound until the feature lands.
class FakeFeaturesUnlockService final : public IFeaturesUnlockService {
public:
    FeatureUnlockStepStates CheckStep(Framework::FeaturesUnlockSteps step) const override {
        const auto found = steps.find(step);
        return found == steps.end() ? FeatureUnlockStepStates::Off : found->second;
    }
    void SetStepState(Framework::FeaturesUnlockSteps step, FeatureUnlockStepStates state) override {
        calls->push_back("SetStepState(" + std::to_string(static_cast<int>(step)) + ", " +
                         std::to_string(static_cast<int>(state)) + ")");
        steps[step] = state;
    }
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() override { return onChangeToActive; }
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() override { return onChangeToSeen; }
    Rx::ReadOnlyReactiveProperty<bool> IsAnimationNow() const override { return isAnimationNow.AsReadOnly(); }
    void AnimationStart() override { calls->emplace_back("AnimationStart"); }
    void AnimationFinish() override { calls->emplace_back("AnimationFinish"); }
    void ForceSave() override { calls->emplace_back("ForceSave"); }
    void PostponeAnimations() override { calls->emplace_back("PostponeAnimations"); }
    void TryToUpdateLevelStates() override { calls->emplace_back("TryToUpdateLevelStates"); }

    std::map<Framework::FeaturesUnlockSteps, FeatureUnlockStepStates> steps;
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToActive;
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToSeen;
    Rx::ReactiveProperty<bool> isAnimationNow{false};
    std::shared_ptr<std::vector<std::string>> calls = std::make_shared<std::vector<std::string>>();
};

}  // namespace Tovak::Application
