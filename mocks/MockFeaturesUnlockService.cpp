/*
 * Accepts the unlock operations without acting on them: afterwards CheckStep still answers Seen
 * and IsAnimationNow still reads false.
 */
#include "mocks/MockFeaturesUnlockService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockFeaturesUnlockService::SetStepState(Framework::FeaturesUnlockSteps,
                                             Application::FeatureUnlockStepStates) {
    Framework::Log::WhoCalledMe(CallerClass);
}
// The animation flag is not raised, so AnimationFinish has nothing to undo and the two need not
// come in pairs.
void MockFeaturesUnlockService::AnimationStart() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockFeaturesUnlockService::AnimationFinish() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockFeaturesUnlockService::PostponeAnimations() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockFeaturesUnlockService::TryToUpdateLevelStates() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
