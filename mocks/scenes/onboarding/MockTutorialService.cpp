/*
 * Answers the tutorial's commands by logging the call and doing nothing else. No step is counted
 * and no state changes here, so the commands may come in any order and any number of times, and
 * finishing or skipping triggers nothing further from these bodies.
 */
#include "mocks/scenes/onboarding/MockTutorialService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockTutorialService::IncrementTutorialStep() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::SkipTutorial() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::FinishTutorial() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::JoinTutorial() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::CloseLiveComingSoonPopup() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::TriggerTutorialFinish() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::TriggerTutorial() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::PlayTutorial() {
    Framework::Log::WhoCalledMe();
}
void MockTutorialService::SetHostLoading() {
    Framework::Log::WhoCalledMe();
}

}  // namespace Tovak::Mock
