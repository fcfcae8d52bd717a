/*
 * Moves the tutorial through its states and reports each step through events, analytics and server
 * requests. Initialize either follows the server's progress or marks the tutorial as finished at
 * once. TriggerTutorial opens the run, and FinishTutorial is the common end that SkipTutorial and
 * TriggerTutorialFinish both reach. Requests are not waited for; their subscriptions belong to the
 * service.
 */
#include "onboarding/TutorialService.h"

#include <google/protobuf/empty.pb.h>

#include <exception>
#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/analytics/AnalyticsEvent.h"
#include "framework/contracts/IClosableManagerViewModel.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IPlayerService.h"
#include "framework/logging/Log.h"
#include "net/IApplicationApiService.h"
#include "protocol/api/UpdateTutorialCheckpointRequest.pb.h"
#include "protocol/common/FTUE.pb.h"

namespace Tovak::Application {

namespace {

using Framework::AnalyticsEvent;
using Framework::AnalyticsHook;
using Framework::HttpApiMethod;
using Framework::TutorialState;

constexpr const char* FinishPath = "profile/set-finished-tutorial";
constexpr const char* CheckpointPath = "profile/set-tutorial-checkpoint";

}  // namespace

TutorialService::TutorialService(Dependencies dependencies) : deps_(std::move(dependencies)) {
    onStateChanged_.Raise(currentState_);
}

void TutorialService::Initialize() {
    AService::Initialize();
    isTutorialTriggered_ = false;
    DisposeWithService->Add(deps_.Inventory->UpdateInventory(false).Subscribe(
        [] {},
        [](std::exception_ptr error) {
            Framework::Log::Error("Tutorial: the inventory refresh failed", error);
        }));
    const Api::FTUE* ftue = deps_.PlayerView->FtueStatus();
    // A player without a tutorial status is treated like one whose tutorial is disabled.
    if (ftue != nullptr && ftue->tutorial_enabled()) {
        // The id is kept so that exactly this handler can be removed. It captures this, so it must
        // not stay registered after the service; the removal holds its own pointer to the API.
        const Core::EventHandlerId id = deps_.Api->OnAPIAuthorized().Add([this] { OnApiAuthorized(); });
        DisposeWithService->Add(
            Rx::Disposable::Create([api = deps_.Api, id] { api->OnAPIAuthorized().Remove(id); }));
        // Authorisation may have happened before the handler was added, so the current values are
        // read once right away.
        OnApiAuthorized();
        return;
    }
    // With the tutorial disabled, nothing is sent to the server and OnTutorialFinished is not
    // raised.
    deps_.Player->FirstTimeLoadComplete();
    SetCurrentState(TutorialState::SceneFinished);
    isTutorialFinished_ = true;
}

void TutorialService::OnApiAuthorized() {
    isTutorialFinished_ = deps_.Api->IsTutorialFinished();
    // The checkpoint number is cast straight to the enum, so both numberings must agree: an
    // unfinished tutorial at checkpoint 0 gets the state whose value is 0.
    SetCurrentState(isTutorialFinished_ ? TutorialState::Passed
                                        : static_cast<TutorialState>(deps_.Api->TutorialCheckpoint()));
}

void TutorialService::SetCurrentState(TutorialState state) {
    // Stored before the event, so handlers that read CurrentState see the new state. Setting the
    // same state again still raises the event.
    currentState_ = state;
    onStateChanged_.Raise(state);
}

void TutorialService::SkipTutorial() {
    FinishTutorial();
    AnalyticsEvent::Send(AnalyticsHook::tutorial_skip,
                         Framework::AnalyticsData{{"step_number", tutorialStep_}});
}

void TutorialService::FinishTutorial() {
    if (deps_.ClosableManager) {
        deps_.ClosableManager->SetClosableActive(true);
    }
    deps_.Player->FirstTimeLoadComplete();
    // Set before the event and before the server answers. A failed request does not clear it.
    isTutorialFinished_ = true;
    onTutorialFinished_.Raise();
    auto finish = deps_.Api->SendApiRequest<google::protobuf::Empty>(FinishPath, HttpApiMethod::POST);
    // Sets checkpoint_ to 1 immediately, while the request itself waits for its turn in the chain.
    auto checkpoint = CheckpointRequest(1);
    // Nobody waits for the chain; a failed finish ends it before the checkpoint.
    DisposeWithService->Add(finish.AsUnitObservable()
                                .ContinueWith(checkpoint)
                                .Subscribe([] {},
                                           [](std::exception_ptr error) {
                                               Framework::Log::Error("The tutorial's finish was not stored",
                                                                     error);
                                           }));
}

// A failed checkpoint is turned into a plain completion, so subscribers see no error from it.
Rx::Observable<Rx::Unit> TutorialService::CheckpointRequest(int value) {
    checkpoint_ = value;
    Api::UpdateTutorialCheckpointRequest request;
    request.set_step(value);
    // Made when subscribed, so that nothing goes before the chain gets there.
    return Rx::Observable<>::Defer([api = deps_.Api, request] {
               return api
                   ->SendApiRequest<google::protobuf::Empty>(CheckpointPath, request, HttpApiMethod::POST)
                   .AsUnitObservable();
           })
        .Catch([](std::exception_ptr) { return Rx::Observable<>::Empty<Rx::Unit>(); });
}

void TutorialService::JoinTutorial() {
    // The counter starts at 1; joining makes it 2 and playing makes it 3, which a skip then
    // reports unless IncrementTutorialStep added more.
    ++tutorialStep_;
    AnalyticsEvent::Send(AnalyticsHook::tut_step2_press_play);
    onTutorialJoin_.Raise();
}

void TutorialService::CloseLiveComingSoonPopup() {
    SetCurrentState(TutorialState::AllPopupsFinished);
    DisposeWithService->Add(CheckpointRequest(0).Subscribe());
}

void TutorialService::TriggerTutorialFinish() {
    // Without a TriggerTutorial since Initialize, the call does nothing.
    if (!isTutorialTriggered_) {
        return;
    }
    SetCurrentState(TutorialState::SceneFinished);
    // The state changes either way, but a tutorial already finished is not sent to the server
    // again.
    if (!isTutorialFinished_) {
        FinishTutorial();
    }
}

void TutorialService::TriggerTutorial() {
    if (deps_.ClosableManager) {
        // Closing stays off until FinishTutorial turns it back on.
        deps_.ClosableManager->SetClosableActive(false);
    }
    onTutorialTriggered_.Raise();
    isTutorialTriggered_ = true;
    AnalyticsEvent::Send(AnalyticsHook::tut_step1_welcome);
}

void TutorialService::PlayTutorial() {
    ++tutorialStep_;
    SetCurrentState(TutorialState::SceneStarted);
    onTutorialPlayed_.Raise();
}

}  // namespace Tovak::Application
