/*
 * Logs the caller for each tutorial operation and returns. No body touches the stored state or
 * raises an event, so code that waits for a tutorial event after one of these calls keeps waiting.
 */
#include "mocks/MockTutorialService.h"

#include "framework/logging/Log.h"

namespace Tovak::Mock {

void MockTutorialService::IncrementTutorialStep() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::SkipTutorial() {
    Framework::Log::WhoCalledMe(CallerClass);
}
// The stored state stays as it was: on a new object, CurrentState still gives NeverRun after this
// call.
void MockTutorialService::FinishTutorial() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::JoinTutorial() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::CloseLiveComingSoonPopup() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::TriggerTutorialFinish() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::TriggerTutorial() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::PlayTutorial() {
    Framework::Log::WhoCalledMe(CallerClass);
}
void MockTutorialService::SetHostLoading() {
    Framework::Log::WhoCalledMe(CallerClass);
}

}  // namespace Tovak::Mock
