/*
 * Loads the offer's template, makes its view and puts two snap anchors on the cards or frees them.
 * OnStart begins the load and then subscribes to the offer's running state; the load's outcome
 * comes back to Loaded or to the error handler, and both end in EndLoading. The loading_ flag ties
 * these steps together: it bars a second load while one runs and pairs the raising of the player's
 * mark with one lowering. Init has to run before OnStart, which uses the injected services
 * unchecked.
 */
#include "bingo/views/luckydaub/LuckyDaubContainer.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/rx/Observable.h"

namespace Tovak::BingoClient {

void LuckyDaubContainer::Init(std::shared_ptr<ILuckyDaubService> luckyDaubService,
                              std::shared_ptr<Application::IPlayerViewModel> playerViewModel,
                              std::shared_ptr<Di::Instantiator> instantiator) {
    _luckyDaubService = std::move(luckyDaubService);
    _playerViewModel = std::move(playerViewModel);
    _instantiator = std::move(instantiator);
}

void LuckyDaubContainer::OnStart() {
    ADisposableView::OnStart();
    LoadView();
    Engine::Ref<LuckyDaubContainer> self(this);
    _luckyDaubService->IsLuckyDaubRoutineInProgress()
        .Subscribe([self](bool active) {
            if (self) {
                self->UpdateLuckyDaubState(active);
            }
        })
        .AddTo(DisposeOnDestroy());
}

void LuckyDaubContainer::OnDestroy() {
    // The subscription ends first, so a late result can't make a new view while the old one is
    // being torn down.
    _loadingOperationDisposable->Dispose();
    // A load cut short lowers its mark too, or the game's join would wait for it forever.
    EndLoading();
    if (Engine::SceneObject* instance = instance_->Get(); instance != nullptr && !instance->IsDestroyed()) {
        instance->Destroy();
    }
    // The object made from the template goes before the asset behind it is released.
    _assetReference.ReleaseAsset();
    ADisposableView::OnDestroy();
}

void LuckyDaubContainer::LoadView() {
    if (LuckyDaubView* view = _assetView.Get()) {
        Framework::Log::Warn("View " + view->Object().Name() +
                             " is already instantiated, probably test scenario.");
        return;
    }
    if (loading_) {
        return;
    }
    // Flag and mark go up before the load is asked for, so EndLoading has both to lower even when
    // the request itself throws.
    loading_ = true;
    _playerViewModel->SetLoadingAdditionalContent(true);
    Engine::AssetHandle<Engine::SceneTemplate> handle;
    try {
        handle = _assetReference.LoadAssetAsync(Framework::AssetLoadingHelper::Assets());
    } catch (...) {
        // A throw here means there is no handle to subscribe to, so neither callback below would
        // ever lower the mark.
        Framework::Log::Error("[LuckyDaubContainer] The offer's view could not be loaded",
                              std::current_exception());
        EndLoading();
        return;
    }
    Engine::Ref<LuckyDaubContainer> self(this);
    *_loadingOperationDisposable = handle.ToObservable().Subscribe(
        [self](const std::shared_ptr<Engine::SceneTemplate>& asset) {
            if (self) {
                self->Loaded(asset);
            }
        },
        [self](std::exception_ptr error) {
            Framework::Log::Error("[LuckyDaubContainer] The offer's view could not be loaded", error);
            if (self) {
                self->EndLoading();
            }
        });
}

void LuckyDaubContainer::Loaded(const std::shared_ptr<Engine::SceneTemplate>& asset) {
    // Both throws below are caught in this method, so a missing template or view is logged and
    // EndLoading still runs.
    try {
        if (asset == nullptr) {
            throw std::runtime_error("the load of \"" + _assetReference.Address() + "\" gave no template");
        }
        std::shared_ptr<LuckyDaubView> view =
            _instantiator->InstantiateComponent<LuckyDaubView>(*asset, &Object());
        if (view == nullptr) {
            throw std::runtime_error("\"" + _assetReference.Address() + "\" holds no lucky daub view");
        }
        // Only a view made here is recorded in instance_, so OnDestroy leaves a view placed by the
        // scene alone.
        _assetView = view.get();
        *instance_ = &view->Object();
    } catch (...) {
        Framework::Log::Error("[LuckyDaubContainer] The offer's view could not be made",
                              std::current_exception());
    }
    EndLoading();
}

void LuckyDaubContainer::EndLoading() {
    // Repeat calls do nothing: OnDestroy after a finished load finds the flag down and doesn't
    // touch the player's mark.
    if (loading_) {
        loading_ = false;
        _playerViewModel->SetLoadingAdditionalContent(false);
    }
}

Engine::SceneObject* LuckyDaubContainer::FlyingTokensAnchor() const {
    Framework::TransformSnap* snap = _flyingTokensSnap.Get();
    return snap != nullptr ? &snap->Object() : nullptr;
}

Engine::SceneObject* LuckyDaubContainer::LandingFxsAnchor() const {
    Framework::TransformSnap* snap = _landingFxsSnap.Get();
    return snap != nullptr ? &snap->Object() : nullptr;
}

void LuckyDaubContainer::UpdateLuckyDaubState(bool active) {
    for (Framework::TransformSnap* snap : {_flyingTokensSnap.Get(), _landingFxsSnap.Get()}) {
        if (snap == nullptr) {
            continue;
        }
        // With no cards to follow, a running offer frees the anchor just as an ended one does.
        if (Engine::Transform* cards = _cardsContainer.Get(); active && cards != nullptr) {
            snap->SnapTo(*cards);
        } else {
            snap->Free();
        }
    }
}

}  // namespace Tovak::BingoClient
