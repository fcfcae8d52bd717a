/*
 * Shows and hides the guided round's banners, end panel and power-up hint as the guide service
 * raises its events. OnStart waits for the player's addressables, then SetUp either destroys the
 * object or connects the handlers, and from there OnStepSet picks what each step shows. Delayed
 * changes go through After into one of three timer slots, where a new timer replaces the one
 * before it. Init has to come before OnStart, which uses the player at once.
 */
#include "onboarding/views/guide/PostTutorialSceneView.h"

#include <fmt/format.h>

#include <utility>

#include "app/contracts/IPlayerViewModel.h"
#include "framework/utils/NumberExtensions.h"
#include "onboarding/contracts/IPostTutorialService.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/Label.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

namespace {

// All in seconds: a Delay runs before its graphic appears, a Shown is how long it stays unless
// something hides it earlier.
constexpr double Step2Delay = 1;
constexpr double Step3Shown = 5;
constexpr double Step4Shown = 5;
constexpr double Step5Delay = 2;
constexpr double PowerUpHintDelay = 2.25;
constexpr double PowerUpHintShown = 5.75;

}  // namespace

void PostTutorialSceneView::Init(std::shared_ptr<IPostTutorialService> postTutorial,
                                 std::shared_ptr<IPlayerViewModel> player) {
    postTutorial_ = std::move(postTutorial);
    player_ = std::move(player);
}

void PostTutorialSceneView::OnStart() {
    ADisposableView::OnStart();
    Engine::Ref<PostTutorialSceneView> self(this);
    player_->WaitForAddressablesLoaded()
        .Subscribe([self](Rx::Unit) {
            // The view can be destroyed before the signal comes, so the reference is tested first.
            if (self) {
                self->SetUp();
            }
        })
        .AddTo(DisposeOnDestroy());
}

void PostTutorialSceneView::SetUp() {
    if (!postTutorial_->IsActiveNow()) {
        Object().Destroy();
        return;
    }
    // From here on OnDestroy ends the guide; after the early return above the flag stays false, so
    // a view that removed itself ends nothing.
    setUp_ = true;
    Show(_camera, false);
    Show(_powerUpHint, false);
    IPostTutorialService& guide = *postTutorial_;
    connections_->push_back(guide.PostFtueFinished().Connect([this] { OnFinished(); }));
    connections_->push_back(guide.StepSet().Connect([this](int step) { OnStepSet(step); }));
    connections_->push_back(guide.PlaceSet().Connect([this](int place) { OnPlaceSet(place); }));
    connections_->push_back(guide.BingoClicked().Connect([this] { Show(_step5Graphics, false); }));
    connections_->push_back(guide.FirstCardDaubed().Connect([this] { Show(_step4Graphics, false); }));
    connections_->push_back(guide.Step4GraphicsTriggered().Connect([this] { OnStep4GraphicsTriggered(); }));
    connections_->push_back(guide.PowerUpActivated().Connect([this] { OnPowerUpActivated(); }));
    if (_completeButton) {
        connections_->push_back(_completeButton->OnClick().Connect([this] { Complete(); }));
    }
    if (_step3Button) {
        connections_->push_back(_step3Button->OnClick().Connect([this] { Show(_step3Graphics, false); }));
    }
}

void PostTutorialSceneView::OnDestroy() {
    // The handlers and timer actions capture this, so they are dropped before the guide is told to
    // end.
    connections_->clear();
    pendingStep_->Dispose();
    pendingStep4_->Dispose();
    pendingPowerUp_->Dispose();
    if (setUp_) {
        postTutorial_->PostTutorialEnd();
    }
    ADisposableView::OnDestroy();
}

void PostTutorialSceneView::After(double seconds, Rx::SerialDisposable& slot, std::function<void()> action) {
    slot.Set(Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(seconds), Core::TimeKind::Scaled)
                 .Subscribe([action = std::move(action)](std::int64_t) { action(); }));
}

void PostTutorialSceneView::Show(const Engine::Ref<Engine::SceneObject>& graphics, bool shown) {
    if (graphics) {
        graphics->SetActive(shown);
    }
}

// Leaves the overlay root and the power-up hint as they are, so the hint can outlast a change of
// step.
void PostTutorialSceneView::HideStepGraphics() {
    for (const Engine::Ref<Engine::SceneObject>* graphics :
         {&_step2Graphics, &_step3Graphics, &_step4Graphics, &_step5Graphics, &_step6Graphics}) {
        Show(*graphics, false);
    }
}

void PostTutorialSceneView::OnStepSet(int step) {
    lastStep_ = step;
    HideStepGraphics();
    // An empty disposable cancels the pending timer and keeps the slot usable, which Dispose would
    // not: step 3 coming 0.5 s after step 2 means the step 2 banner never appears.
    pendingStep_->Set(Rx::Disposable());
    switch (step) {
        case 2:
            Show(_camera, true);
            After(Step2Delay, *pendingStep_, [this] { Show(_step2Graphics, true); });
            break;
        case 3:
            Show(_step3Graphics, true);
            After(Step3Shown, *pendingStep_, [this] { Show(_step3Graphics, false); });
            break;
        case 4:
            // Shows nothing yet: it only lets the next Step4GraphicsTriggered bring up the banner.
            step4Shown_ = false;
            break;
        case 5:
            After(Step5Delay, *pendingStep_, [this] {
                // The hint lies within the step 5 banner's area (1460 to 1580 inside 1438 to 1590
                // from the top), so it goes first.
                Show(_powerUpHint, false);
                if (lastStep_ == 5) {
                    Show(_step5Graphics, true);
                }
            });
            break;
        case 6:
            Show(_step6Graphics, true);
            break;
        default:
            break;
    }
}

void PostTutorialSceneView::OnPlaceSet(int place) {
    if (_endText) {
        _endText->SetText(fmt::format(fmt::runtime(_endTextFormat), Framework::ToStringWithOrdinalSuffix(place)));
    }
}

void PostTutorialSceneView::OnStep4GraphicsTriggered() {
    // Further triggers neither show the banner again nor extend its 5 s until step 4 is set anew.
    if (step4Shown_) {
        return;
    }
    step4Shown_ = true;
    Show(_step4Graphics, true);
    After(Step4Shown, *pendingStep4_, [this] { Show(_step4Graphics, false); });
}

void PostTutorialSceneView::OnPowerUpActivated() {
    Show(_powerUpHint, false);
    if (postTutorial_->CurrentStep() > 5) {
        powerUpUsed_ = true;
    }
}

void PostTutorialSceneView::TriggerPowerUpHint() {
    After(PowerUpHintDelay, *pendingPowerUp_, [this] {
        if (powerUpUsed_) {
            return;
        }
        Show(_powerUpHint, true);
        // Reuses the slot of the wait that has just fired, so the hint goes 8 s after the call
        // (2.25 + 5.75), and a new call at either stage replaces the running timer.
        After(PowerUpHintShown, *pendingPowerUp_, [this] { Show(_powerUpHint, false); });
    });
}

void PostTutorialSceneView::Complete() {
    Show(_step6Graphics, false);
    // OnStepSet has no case for 7, so that step just clears the graphics.
    postTutorial_->TrySetStep(7);
    postTutorial_->UnlockHud();
}

void PostTutorialSceneView::OnFinished() {
    lastStep_ = 0;
    pendingStep_->Set(Rx::Disposable());
    HideStepGraphics();
    Show(_powerUpHint, false);
    Show(_camera, false);
}

}  // namespace Tovak::Application::Views
