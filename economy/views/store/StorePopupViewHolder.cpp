/*
 * Opens the store on request and takes it down again after it closes. A request goes straight to
 * the live pop-up, or waits in pending_ while the template loads and is played one frame after the
 * instance is made. The delayed steps share popUpSteps_, and a release drops them together with
 * the instance and the template.
 */
#include "economy/views/store/StorePopupViewHolder.h"

#include <cstdint>

#include "economy/views/store/StorePopupView.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/core/TimeSpan.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::Application::Views {

using Framework::AssetLoadingHelper;

void StorePopupViewHolder::OnStart() {
    ADisposableView::OnStart();
    *onOpen_ = storeViewModel_->OnOpen().Connect(
        [this](Framework::StoreType storeType, bool activate) { OpenStorePopup(storeType, activate); });
}

// The signal goes first, so that no opening can arrive for a view that is being taken down.
void StorePopupViewHolder::OnDestroy() {
    *onOpen_ = {};
    Release();
    ADisposableView::OnDestroy();
}

StorePopupView* StorePopupViewHolder::Popup() const {
    return _storePopupView.Get();
}

void StorePopupViewHolder::OpenStorePopup(Framework::StoreType storeType, bool activateRewardedVideoOffer) {
    if (StorePopupView* popUp = _storePopupView.Get()) {
        popUp->Open(storeType, activateRewardedVideoOffer);
        return;
    }
    // pending_ doubles as the sign of a load under way, so it has to be read before it is
    // overwritten. Coins asked for and then Packs during one load gives a single load that opens
    // Packs.
    const bool loading = pending_.has_value();
    pending_ = std::make_pair(storeType, activateRewardedVideoOffer);
    if (loading) {
        return;
    }
    AssetLoadingHelper::LoadSceneObjectAsync(
        _storePopupViewReference, [this](std::shared_ptr<Engine::SceneTemplate> source) { Loaded(std::move(source)); },
        [this] {
            // Without the reset each later opening would take the load for still running and only
            // wait.
            pending_.reset();
            Framework::Log::Error("StorePopupViewHolder: the store pop-up '" + _storePopupViewReference +
                                  "' did not load");
        },
        CancelOnDestroy());
}

void StorePopupViewHolder::Loaded(std::shared_ptr<Engine::SceneTemplate> source) {
    loaded_ = std::move(source);
    const std::shared_ptr<Di::ISceneObject> made = instantiator_->InstantiateTemplate(*loaded_, &Object());
    Engine::SceneObject* object = Engine::SceneObject::From(made.get());
    StorePopupView* popUp = object != nullptr ? object->GetComponent<StorePopupView>() : nullptr;
    if (popUp == nullptr) {
        Framework::Log::Error("StorePopupViewHolder: the store template has no StorePopupView");
        if (object != nullptr) {
            object->Destroy();
        }
        pending_.reset();
        Release();
        return;
    }
    object->SetActive(false);
    _storePopupView = popUp;
    popUpSteps_->Add(Rx::Observable<>::TimerFrame(1).Subscribe([this](std::int64_t) {
        StorePopupView* shown = _storePopupView.Get();
        if (shown == nullptr || !pending_) {
            return;
        }
        // Copied out first, since the reset ends the stored pair.
        const auto [storeType, activate] = *pending_;
        pending_.reset();
        shown->Object().SetActive(true);
        shown->Open(storeType, activate);
        popUpSteps_->Add(Rx::Observable<>::TimerFrame(1).Subscribe([this](std::int64_t) {
            if (StorePopupView* filled = _storePopupView.Get()) {
                filled->PopulateStores();
            }
        }));
    }));
    // The timer runs on unscaled time, so the release comes even while game time stands still.
    popUpSteps_->Add(popUp->ClosedAsObservable()
                         .Take(1)
                         .SelectMany([](Rx::Unit) {
                             return Rx::Observable<>::Timer(Core::TimeSpan::FromSeconds(StoreCloseAnimationDuration),
                                                            Core::TimeKind::Unscaled);
                         })
                         .Subscribe([this](std::int64_t) { Release(); }));
}

// Serves a close, a failed template and the view's own end, so either part may be missing. The
// steps are cleared and not disposed, so that the next pop-up can add its own.
void StorePopupViewHolder::Release() {
    if (StorePopupView* popUp = _storePopupView.Get()) {
        popUp->Object().Destroy();
    }
    _storePopupView.Reset();
    if (loaded_ != nullptr) {
        AssetLoadingHelper::ReleaseAsset(loaded_);
        loaded_.reset();
    }
    popUpSteps_->Clear();
}

}  // namespace Tovak::Application::Views
