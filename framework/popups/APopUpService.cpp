#include "framework/popups/APopUpService.h"

#include <fmt/format.h>

namespace Tovak::Framework {

void APopUpService::Initialize() {
    AMonoService::Initialize();
    *userAction_ = Rx::Subject<Rx::Unit>();
    *closeAnimationFinished_ = Rx::Subject<Rx::Unit>();
    *popUpsUnlocked_ = Rx::Subject<Rx::Unit>();
    for (Rx::Subject<Rx::Unit>* signal : {&*userAction_, &*closeAnimationFinished_, &*popUpsUnlocked_}) {
        Rx::Subject<Rx::Unit> held = *signal;
        DisposeWithService->Add(Rx::Disposable::Create([held] { held.OnCompleted(); }));
    }
}

void APopUpService::Dispose() {
    AMonoService::Dispose();
}

void APopUpService::Register(APopUpView* popUp) {
    if (popUp == nullptr) {
        return;
    }
    DisposeWithService->Add(popUp->CloseAnimationFinishedAsObservable().Subscribe([this](Rx::Unit) {
        --_popupsOpened;
        closeAnimationFinished_->OnNext(Rx::Unit());
    }));
    DisposeWithService->Add(
        popUp->ClosedAsObservable()
            .Merge(popUp->ConfirmedAsObservable().Where([popUp](Rx::Unit) { return popUp->CloseOnConfirm; }))
            .Subscribe([this](Rx::Unit) { userAction_->OnNext(Rx::Unit()); }));
}

void APopUpService::SetPopUpsLocked(bool isLocked) {
    if (isLocked) {
        ++_popUpsLockedRefCount;
        return;
    }
    const int next = _popUpsLockedRefCount - 1;
    _popUpsLockedRefCount = next > 0 ? next : 0;
    if (next <= 0) {
        popUpsUnlocked_->OnNext(Rx::Unit());
    }
}

Rx::Observable<Rx::Unit> APopUpService::WaitForAllPopUps() {
    Core::Console::Log(fmt::format("Waiting for {} popup", _popupsOpened));
    if (_popupsOpened < 1) {
        return Rx::Observable<>::ReturnUnit();
    }
    return closeAnimationFinished_->SelectMany([](Rx::Unit) { return Rx::Observable<>::NextFrame(); })
        .Where([this](Rx::Unit) { return _popupsOpened < 1; })
        .Take(1);
}

Rx::Observable<Rx::Unit> APopUpService::WaitForOtherPopUps(bool startWaiting, bool showImmediately) {
    return Rx::Observable<>::Defer([this, startWaiting, showImmediately]() {
        Rx::Observable<Rx::Unit> othersClosed =
            _popupsOpened > 0 && !showImmediately
                ? closeAnimationFinished_->Where([this](Rx::Unit) { return _popupsOpened < 1; }).Take(1)
                : Rx::Observable<>::ReturnUnit();
        return othersClosed.SelectMany([this, startWaiting, showImmediately](Rx::Unit) {
            Rx::Observable<Rx::Unit> unlocked = _popUpsLockedRefCount >= 1 && !showImmediately
                                                    ? popUpsUnlocked_->Take(1)
                                                    : Rx::Observable<>::ReturnUnit();
            return unlocked.Do([this, startWaiting](Rx::Unit) {
                if (startWaiting) {
                    SetWaitingActivity(true);
                }
            });
        });
    });
}

void APopUpService::DestroyPopUp(APopUpView* instance,
                                 const Engine::AssetHandle<Engine::SceneTemplate>& handle) {
    if (instance != nullptr && !instance->IsDestroyed()) {
        instance->Object().Destroy();
    }
    if (handle.IsValid()) {
        handle.Release();
    }
}

void APopUpService::SetWaitingActivity(bool active) const {
    if (transparentLoadingScreen_ != nullptr) {
        transparentLoadingScreen_->SetWaitingActivityActive(active);
    }
}

void APopUpService::LogError(std::exception_ptr error) {
    Log::Error(error);
}

}  // namespace Tovak::Framework
