/*
 * Supplies the parts of the pop-up queue that need no view type: loading and copying templates,
 * counting what is open or locked, and waiting for both to clear. A request by address becomes a
 * provider that ShowDynamicPopUpNamed calls only after WaitForOtherPopUps has let it through;
 * DestroyPopUp later takes back the copy and its asset handle. closeAnimationFinished_ fires only
 * after _popupsOpened has been lowered, because waiting requests read the count inside that
 * signal. Initialize comes before any request, since it assigns the signals that requests
 * subscribe to.
 */
#include "framework/popups/APopUpService.h"
#include "framework/logging/Log.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/di/Context.h"
#include "platform/engine/ui/Graphic.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework {

namespace {

// The box round the rectangle's corners in world space: an overlay canvas's world is the screen.
Engine::Rect WorldBox(const Engine::RectTransform& rect) {
    // Taking the extremes of all corners gives an upright box even for a rotated or mirrored
    // rectangle.
    const auto corners = rect.WorldCorners();
    float xMin = corners[0].x;
    float yMin = corners[0].y;
    float xMax = corners[0].x;
    float yMax = corners[0].y;
    for (const auto& corner : corners) {
        xMin = std::min(xMin, corner.x);
        yMin = std::min(yMin, corner.y);
        xMax = std::max(xMax, corner.x);
        yMax = std::max(yMax, corner.y);
    }
    return Engine::Rect::MinMaxRect(xMin, yMin, xMax, yMax);
}

// Whether the box reaches over the whole of the other, give or take a pixel of rounding.
bool CoversAll(const Engine::Rect& box, const Engine::Rect& whole) {
    // For a whole from 0 to 100, a box from 0.5 to 99.2 still covers it, while one from 2 to 100
    // does not.
    constexpr float Slack = 1;
    return box.XMin() <= whole.XMin() + Slack && box.YMin() <= whole.YMin() + Slack &&
           box.XMax() >= whole.XMax() - Slack && box.YMax() >= whole.YMax() - Slack;
}

}  // namespace

void APopUpService::Initialize() {
    AMonoService::Initialize();
    *userAction_ = Rx::Subject<Rx::Unit>();
    *closeAnimationFinished_ = Rx::Subject<Rx::Unit>();
    *popUpsUnlocked_ = Rx::Subject<Rx::Unit>();
    // Completing the signals ends the streams still waiting on them. Each disposable holds its own
    // copy of the Subject, so a later Initialize does not change which one it completes.
    for (Rx::Subject<Rx::Unit>* signal : {&*userAction_, &*closeAnimationFinished_, &*popUpsUnlocked_}) {
        Rx::Subject<Rx::Unit> held = *signal;
        DisposeWithService->Add(Rx::Disposable::Create([held] { held.OnCompleted(); }));
    }
}

void APopUpService::Dispose() {
    AMonoService::Dispose();
}

std::shared_ptr<APopUpView> APopUpService::InstantiateUnderContainer(Engine::SceneTemplate& popUpTemplate,
                                                                     const PopUpViewKind& kind) {
    return InstantiateView(popUpTemplate, kind.find);
}

std::shared_ptr<APopUpView> APopUpService::InstantiateView(
    Engine::SceneTemplate& popUpTemplate, const std::function<APopUpView*(Engine::SceneObject&)>& find) {
    Di::OwnContextInstantiator::Copy made;
    if (ownContexts_ != nullptr) {
        made = ownContexts_->InstantiateTemplate(popUpTemplate, _popUpsContainer.Get(),
                                                 "PopUp/" + popUpTemplate.Root().Name());
    } else {
        made.object = instantiator_->InstantiateTemplate(popUpTemplate, _popUpsContainer.Get());
    }
    Engine::SceneObject* object = Engine::SceneObject::From(made.object.get());
    APopUpView* view = object != nullptr ? find(*object) : nullptr;
    // Without a matching view nothing may stay behind: the copy is destroyed first, then the
    // context it was injected from. The null result is what the callers treat as a failed load.
    if (view == nullptr) {
        if (object != nullptr) {
            object->Destroy();
        }
        if (made.context) {
            made.context->Dispose();
        }
        return nullptr;
    }
    if (made.context) {
        // The subscription ends with the view.
        static_cast<void>(view->DestroyedAsObservable().Subscribe(
            [context = made.context](Rx::Unit) { context->Dispose(); }));
    }
    // The pointer addresses the view but shares ownership of the whole copied object, so holding
    // the view keeps its object's memory alive.
    return std::shared_ptr<APopUpView>(made.object, view);
}

Rx::Observable<Rx::Unit> APopUpService::ShowPopUpFromAddress(const std::string& address,
                                                             const PopUpViewKind& kind,
                                                             DoBeforeOpen<APopUpView> doBeforeOpen,
                                                             bool showImmediately,
                                                             std::optional<Rx::Observable<Rx::Unit>> ready) {
    using Pair = InstancePair<APopUpView>;
    // Nothing loads when this is built; each subscription to the created stream starts a load of
    // its own.
    InstanceProvider<APopUpView> load = [this, address, kind]() {
        return Rx::Observable<>::Create<Pair>([this, address, kind](Rx::Observer<Pair> observer) {
            Engine::AssetHandle<Engine::SceneTemplate> handle =
                AssetLoadingHelper::Assets().LoadAssetAsync<Engine::SceneTemplate>(address);
            // Shared by both callbacks and the cancel action, so that the handle is released once:
            // after a finished load, cancelling leaves it alone.
            auto ended = std::make_shared<bool>(false);
            auto loading = handle.ToObservable().Subscribe(
                [this, observer, handle, ended, kind](const std::shared_ptr<Engine::SceneTemplate>& loaded) {
                    *ended = true;
                    std::shared_ptr<APopUpView> instance = InstantiateUnderContainer(*loaded, kind);
                    // The handle is released here, so the pair carries an empty one and the
                    // disposer has nothing left to release.
                    if (instance == nullptr) {
                        handle.Release();
                        observer.OnNext(Pair(nullptr, {}));
                    } else {
                        // The handle travels with the instance and keeps the asset loaded until
                        // DestroyPopUp releases it.
                        observer.OnNext(Pair(instance, handle));
                    }
                    observer.OnCompleted();
                },
                [observer, handle, ended](std::exception_ptr error) {
                    *ended = true;
                    // A failed load is logged and passed on as a null instance, not as an error;
                    // ShowDynamicPopUpNamed then frees the slot and throws NullReferenceException.
                    LogError(error);
                    handle.Release();
                    observer.OnNext(Pair(nullptr, {}));
                    observer.OnCompleted();
                });
            return Rx::Disposable::Create([loading, handle, ended] {
                // Unsubscribing comes first, so neither callback can run on a handle that has been
                // released.
                loading.Dispose();
                if (!*ended) {
                    Framework::Log::Info("Operation released");
                    handle.Release();
                }
            });
        });
    };
    // Called once the request holds its turn: what the pop-up waits for comes first.
    InstanceProvider<APopUpView> provider = ready ? InstanceProvider<APopUpView>([load, ready = *ready]() {
        // Take(1) starts a single load even if the stream yields three times. If it ends without a
        // value, load is never called and the request's cancel-or-terminate step gives the slot
        // back.
        return ready.Take(1).SelectMany([load](Rx::Unit) { return load(); });
    })
                                                  : load;
    return ShowDynamicPopUpNamed<APopUpView>(
        PopUpTypeNames::Dotted(kind.typeName), PopUpTypeNames::Unqualified(kind.typeName), provider,
        &APopUpService::DestroyInstance<APopUpView>, std::move(doBeforeOpen), showImmediately);
}

// The counterpart of ShowPopUp for a pop-up in the scene: ShowPopUp raises the count and this
// subscription lowers it. Register a pop-up once, as a second registration would take the count
// from 1 to -1 on one close.
void APopUpService::Register(APopUpView* popUp) {
    if (popUp == nullptr) {
        return;
    }
    DisposeWithService->Add(popUp->CloseAnimationFinishedAsObservable().Subscribe([this](Rx::Unit) {
        --_popupsOpened;
        closeAnimationFinished_->OnNext(Rx::Unit());
    }));
    // A confirm counts as the player's closing action only if CloseOnConfirm is set at that
    // moment. ShowPopUp's stream takes the first such signal.
    DisposeWithService->Add(
        popUp->ClosedAsObservable()
            .Merge(popUp->ConfirmedAsObservable().Where([popUp](Rx::Unit) { return popUp->CloseOnConfirm; }))
            .Subscribe([this](Rx::Unit) { userAction_->OnNext(Rx::Unit()); }));
}

std::optional<Engine::Rect> APopUpService::OpenPopUpsContentRect() const {
    const Engine::SceneObject* container = _popUpsContainer.Get();
    const auto* containerRect =
        container != nullptr ? dynamic_cast<const Engine::RectTransform*>(&container->Transform()) : nullptr;
    if (_popupsOpened < 1 || containerRect == nullptr) {
        return std::nullopt;
    }
    const Engine::Rect whole = WorldBox(*containerRect);
    std::optional<Engine::Rect> content;
    for (const Engine::SceneObject* child : container->Children()) {
        // Only live children with a pop-up view on their own root count; anything else under the
        // container is passed over.
        if (child->IsDestroyed() || !child->ActiveInHierarchy() ||
            child->GetComponent<APopUpView>() == nullptr) {
            continue;
        }
        for (const Engine::Graphic* graphic : child->GetComponentsInChildren<Engine::Graphic>()) {
            const auto* rect = dynamic_cast<const Engine::RectTransform*>(&graphic->Object().Transform());
            if (rect == nullptr || !graphic->IsActiveAndEnabled() || !(graphic->DrawnColor().a > 0)) {
                continue;
            }
            const Engine::Rect drawn = WorldBox(*rect);
            if (CoversAll(drawn, whole)) {
                continue;
            }
            // The box grows to take in each graphic: (0,0)-(10,10) joined with (5,5)-(20,8) gives
            // (0,0)-(20,10).
            content = content ? Engine::Rect::MinMaxRect(std::min(content->XMin(), drawn.XMin()),
                                                         std::min(content->YMin(), drawn.YMin()),
                                                         std::max(content->XMax(), drawn.XMax()),
                                                         std::max(content->YMax(), drawn.YMax()))
                              : drawn;
        }
    }
    return content;
}

void APopUpService::SetPopUpsLocked(bool isLocked) {
    if (isLocked) {
        ++_popUpsLockedRefCount;
        return;
    }
    // Locks are counted, so two locks need two unlocks: from 2 the count drops to 1 without a
    // signal, from 1 to 0 with one. An unlock at 0 leaves the count at 0 and signals as well.
    const int next = _popUpsLockedRefCount - 1;
    _popUpsLockedRefCount = next > 0 ? next : 0;
    if (next <= 0) {
        popUpsUnlocked_->OnNext(Rx::Unit());
    }
}

Rx::Observable<Rx::Unit> APopUpService::WaitForAllPopUps() {
    Framework::Log::Info(fmt::format("Waiting for {} popup", _popupsOpened));
    // The count is read when the method is called, not when the caller subscribes.
    if (_popupsOpened < 1) {
        return Rx::Observable<>::ReturnUnit();
    }
    // The check waits a frame after each close, since a queued request may take the slot during
    // the same signal. If the count goes from 1 to 0 and back to 1, the wait goes on.
    return closeAnimationFinished_->SelectMany([](Rx::Unit) { return Rx::Observable<>::NextFrame(); })
        .Where([this](Rx::Unit) { return _popupsOpened < 1; })
        .Take(1);
}

Rx::Observable<Rx::Unit> APopUpService::WaitForOtherPopUps(bool startWaiting, bool showImmediately) {
    // Deferred, so that the counts are read for each subscriber when it subscribes.
    return Rx::Observable<>::Defer([this, startWaiting, showImmediately]() {
        // The count is tested again on each close: when several requests wait, the first one
        // served can raise it to 1 at once, and the next then keeps waiting.
        Rx::Observable<Rx::Unit> othersClosed =
            _popupsOpened > 0 && !showImmediately
                ? closeAnimationFinished_->Where([this](Rx::Unit) { return _popupsOpened < 1; }).Take(1)
                : Rx::Observable<>::ReturnUnit();
        return othersClosed.SelectMany([this, startWaiting, showImmediately](Rx::Unit) {
            // The lock is looked at only after the others have closed, so one taken during that
            // wait still holds the request back. showImmediately passes both waits.
            Rx::Observable<Rx::Unit> unlocked = _popUpsLockedRefCount >= 1 && !showImmediately
                                                    ? popUpsUnlocked_->Take(1)
                                                    : Rx::Observable<>::ReturnUnit();
            return unlocked.Do([this, startWaiting](Rx::Unit) {
                // Switched on only when the request's turn has come; ShowDynamicPopUpNamed
                // switches it off once the instance arrives or the slot is given back.
                if (startWaiting) {
                    SetWaitingActivity(true);
                }
            });
        });
    });
}

void APopUpService::DestroyPopUp(APopUpView* instance,
                                 const Engine::AssetHandle<Engine::SceneTemplate>& handle) {
    // The close cycle also ends when the pop-up is destroyed from elsewhere, so the object may
    // already be gone while its handle still needs releasing.
    if (instance != nullptr && !instance->IsDestroyed()) {
        instance->Object().Destroy();
    }
    if (handle.IsValid()) {
        handle.Release();
    }
}

void APopUpService::SetWaitingActivity(bool active) const {
    // The loading screen is an optional dependency; without one, pop-ups open with no waiting
    // indicator.
    if (transparentLoadingScreen_ != nullptr) {
        transparentLoadingScreen_->SetWaitingActivityActive(active);
    }
}

void APopUpService::LogError(std::exception_ptr error) {
    Log::Error(error);
}

}  // namespace Tovak::Framework
