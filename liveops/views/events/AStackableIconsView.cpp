/*
 * Runs the timing for a column of event icons and leaves the icons themselves to the derived
 * class. Start leads to IconStart, at once or after a delay; RefreshIcons and enabling lead to
 * RefreshIconsInternal on the next frame; disabling leads to DisposeAll. Two serial subscriptions,
 * one for the pending refresh and one for the delayed start, hold at most one job each.
 * ShowHintIfActive and OnHintClicked undo each other's work on the hint and the guide's hand.
 */
#include "liveops/views/events/AStackableIconsView.h"

#include <utility>

#include "framework/Config.h"
#include "framework/contracts/FeaturesUnlockSteps.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {

AStackableIconsView::AStackableIconsView() = default;
// Takes only the settings and the hint references. The injected services stay null until Init runs
// on the copy, and no subscription carries over.
AStackableIconsView::AStackableIconsView(const AStackableIconsView& other)
    : Framework::ADisposableView(other),
      _delayedStart(other._delayedStart),
      _iconScale(other._iconScale),
      _transformSiblingIndex(other._transformSiblingIndex),
      _featureUnlockHintObject(other._featureUnlockHintObject),
      _featureUnlockHint(other._featureUnlockHint) {}
AStackableIconsView::~AStackableIconsView() = default;

void AStackableIconsView::Init(std::shared_ptr<Framework::IApplicationService> applicationService,
                               Di::Optional<IFeaturesUnlockService> featuresUnlockService,
                               Di::Optional<IPostTutorialService> postTutorialService,
                               Di::Optional<Framework::IImageViewModel> imageViewModel,
                               std::shared_ptr<Di::Instantiator> container) {
    _applicationService = std::move(applicationService);
    _featuresUnlockService = std::move(featuresUnlockService);
    _postTutorialService = std::move(postTutorialService);
    _imageViewModel = std::move(imageViewModel);
    _container = std::move(container);
}

void AStackableIconsView::OnStart() {
    ADisposableView::OnStart();
    if (_featureUnlockHint) {
        Keep(_featureUnlockHint->OnClick().Connect([this] { OnHintClicked(); }));
    }
    if (_featureUnlockHintObject) {
        // Hidden before IconStart can run, so a hint that IconStart turns on through
        // ShowHintIfActive stays on.
        _featureUnlockHintObject->SetActive(false);
    }
    if (!_delayedStart) {
        IconStart();
        return;
    }
    // OnDisable leaves this timer running and only OnDestroy stops it, so IconStart can come while
    // the container is inactive; MayBuild gives false then.
    delayedStart_->Set(
        Rx::Observable<>::Timer(Framework::Config::HudIconAppearDelay).Subscribe([this](std::int64_t) {
            IconStart();
        }));
}

void AStackableIconsView::OnEnable() {
    ADisposableView::OnEnable();
    RefreshIcons();
}

void AStackableIconsView::OnDisable() {
    // Cancelled before DisposeAll, or a pending refresh could build icons on a disabled container.
    // An empty Set keeps the slot usable for the next OnEnable; after Dispose it would cancel
    // whatever is put into it.
    refresh_->Set(Rx::Disposable());
    DisposeAll();
    ADisposableView::OnDisable();
}

void AStackableIconsView::OnDestroy() {
    connections_->clear();
    refresh_->Dispose();
    delayedStart_->Dispose();
    ADisposableView::OnDestroy();
}

void AStackableIconsView::OnHintClicked() {
    if (_featureUnlockHintObject) {
        _featureUnlockHintObject->SetActive(false);
    }
    if (_featuresUnlockService) {
        _featuresUnlockService->SetStepState(Framework::FeaturesUnlockSteps::EventsIconHint,
                                             FeatureUnlockStepStates::Seen);
        _featuresUnlockService->AnimationFinish();
    }
    if (_postTutorialService) {
        _postTutorialService->SetHandsActive(true, 0);
    }
}

// Two notices in one frame give two refreshes; the second finds the icons the first made.
void AStackableIconsView::RefreshIcons() {
    // Set drops the subscription held before, so a second call before the next frame replaces the
    // first and one refresh runs.
    refresh_->Set(Rx::Observable<>::NextFrame().Subscribe([this](Rx::Unit) {
        RefreshIconsInternal();
        if (_applicationService == nullptr) {
            return;
        }
        const Framework::ApplicationState state = _applicationService->State();
        if (state == Framework::ApplicationState::HostGameMode) {
            return;
        }
        const auto room = _applicationService->CurrentRoomGame();
        // Hides the icons that this same callback has just refreshed. A slot room reported while
        // the state is Lobby leaves them showing.
        if (state != Framework::ApplicationState::Lobby && room.has_value() &&
            room->GameType == Api::game_type_slot) {
            RefreshIconsVisibilityInternal(false);
        }
    }));
}

bool AStackableIconsView::MayBuild() const {
    // A missing unlock service counts as not seen, and a step that is merely Active gives false
    // too.
    return _featuresUnlockService != nullptr &&
           _featuresUnlockService->CheckStep(Framework::FeaturesUnlockSteps::EventsShow) ==
               FeatureUnlockStepStates::Seen &&
           Object().ActiveInHierarchy();
}

void AStackableIconsView::ShowHintIfActive() {
    if (_featuresUnlockService == nullptr ||
        _featuresUnlockService->CheckStep(Framework::FeaturesUnlockSteps::EventsIconHint) !=
            FeatureUnlockStepStates::Active) {
        return;
    }
    if (_featureUnlockHintObject) {
        _featureUnlockHintObject->SetActive(true);
    }
    if (_postTutorialService) {
        _postTutorialService->SetHandsActive(false, 0);
    }
}

}  // namespace Tovak::Application::Views
