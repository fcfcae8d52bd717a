#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "framework/ADisposableService.h"
#include "onboarding/contracts/IFeaturesUnlockService.h"
#include "platform/di/Declarations.h"

namespace Tovak::Framework {
class IFileStorage;
class IInventoryViewModel;
}  // namespace Tovak::Framework

namespace Tovak::Application {

// Decides when the player is introduced to each feature that opens at a level: every step of a feature is
// Off below its level, Active when the level is reached (unless a feature configured at the same level with
// a lower priority number is still being presented, or presentations are postponed) and Seen once the
// screen has presented it or the player is past the level. The states are kept in the file
// "FeaturesUnlockStepListKey" (touched steps only), read at start and written at the end of the session and
// on ForceSave; with the server's switch off every step reads Seen and nothing is written.
class FeaturesUnlockService final : public Framework::ADisposableService, public IFeaturesUnlockService {
public:
    using Interfaces = Di::Interfaces<IFeaturesUnlockService>;
    using Dependencies = Di::Dependencies<Framework::IFileStorage, Framework::IInventoryViewModel>;

    static constexpr std::string_view FeaturesUnlockStepListKey = "FeaturesUnlockStepListKey";

    FeaturesUnlockService(std::shared_ptr<Framework::IFileStorage> storage,
                          std::shared_ptr<Framework::IInventoryViewModel> inventory);

    void Initialize() override;
    void Dispose() override;

    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToActiveState() override { return onChangeToActive_; }
    Core::Event<Framework::FeaturesUnlockSteps>& OnChangeToSeenState() override { return onChangeToSeen_; }
    Rx::ReadOnlyReactiveProperty<bool> IsAnimationNow() const override { return isAnimationNow_.AsReadOnly(); }
    void SetStepState(Framework::FeaturesUnlockSteps step, FeatureUnlockStepStates state) override;
    FeatureUnlockStepStates CheckStep(Framework::FeaturesUnlockSteps step) const override;
    void AnimationStart() override;
    void AnimationFinish() override;
    void PostponeAnimations() override { isPostponed_ = true; }
    void TryToUpdateLevelStates() override;
    void ForceSave() override;

private:
    using Steps = std::vector<Framework::FeaturesUnlockSteps>;

    void LoadTable();
    void FillPriorities();
    void UpdateLevelStates();
    // Applies the level rule to one feature's steps; true when it turned a step Seen.
    bool StepStateLevelCheck(int targetLevel, const Steps& steps);
    bool Blocked(Framework::FeaturesUnlockSteps step) const;
    void UpdatePrioritiesActives(Framework::FeaturesUnlockSteps seen);
    FeatureUnlockStepStates& Touch(Framework::FeaturesUnlockSteps step);
    void Store();

    std::shared_ptr<Framework::IFileStorage> storage_;
    std::shared_ptr<Framework::IInventoryViewModel> inventory_;
    bool enabled_ = false;
    std::map<Framework::FeaturesUnlockSteps, FeatureUnlockStepStates> stepStates_;
    std::optional<std::map<Framework::FeaturesUnlockSteps, Steps>> priorities_;
    int prevCachedLevel_ = -1;
    bool isPostponed_ = false;
    int animationsNow_ = 0;
    Rx::ReactiveProperty<bool> isAnimationNow_{false};
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToActive_;
    Core::Event<Framework::FeaturesUnlockSteps> onChangeToSeen_;
};

}  // namespace Tovak::Application
