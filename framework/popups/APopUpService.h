#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>

#include "framework/AMonoService.h"
#include "framework/assets/AssetLoadingHelper.h"
#include "framework/contracts/IOverlayPopUpViewModel.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/logging/Log.h"
#include "framework/popups/APopUpView.h"
#include "framework/popups/PopUpTypeNames.h"
#include "platform/di/Instantiator.h"
#include "platform/di/OwnContextInstantiator.h"
#include "platform/engine/assets/AssetHandle.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/math/Rect.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/rx/Observable.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Unit.h"

namespace Tovak::Framework {

// The error a pop-up request ends with when its template gave no instance.
class NullReferenceException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The gatekeeper that shows one pop-up at a time. A request waits until no pop-up of this service is open
// and pop-ups are not locked, reserves the slot, obtains its pop-up (a copy of a template, or of one loaded
// from an asset), lets the caller fill it, opens it and gives the caller a stream that fires once when the
// player closes or confirms it. The slot is freed when the pop-up's close animation has ended, or when the
// request ends before its pop-up opened (its subscriber left, or the asset load, the caller's filling or
// the opening failed), or when the opened pop-up is destroyed before its close animation ended. Waiting
// requests are tried in the order they began to wait.
class APopUpService : public AMonoService {
public:
    template <class T>
    using InstancePair = std::pair<std::shared_ptr<T>, Engine::AssetHandle<Engine::SceneTemplate>>;
    template <class T>
    using InstanceProvider = std::function<Rx::Observable<InstancePair<T>>()>;
    template <class T>
    using InstanceDisposer = std::function<void(const InstancePair<T>&)>;
    template <class T>
    using DoBeforeOpen = std::function<void(T&)>;

    // The parent under which pop-ups are made.
    Engine::Ref<Engine::SceneObject> _popUpsContainer;
    using Level = Di::Level<APopUpService>;
    using References = Engine::References<&APopUpService::_popUpsContainer>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator,
              Di::Optional<ITransparentLoadingScreenViewModel> transparentLoadingScreen,
              Di::Optional<Di::OwnContextInstantiator> ownContexts = {}) {
        instantiator_ = std::move(instantiator);
        transparentLoadingScreen_ = std::move(transparentLoadingScreen);
        ownContexts_ = std::move(ownContexts);
    }
    using Injection = Di::Method<&APopUpService::Init>;

    void Initialize() override;
    void Dispose() override;

    template <class T>
    Rx::Observable<Rx::Unit> ShowPopUpFromTemplate(std::shared_ptr<Engine::SceneTemplate> popUpTemplate,
                                                   DoBeforeOpen<T> doBeforeOpen = {},
                                                   bool showImmediately = false);
    template <class T>
    Rx::Observable<Rx::Unit> ShowPopUpFromAssetReference(
        const Engine::AssetReference<Engine::SceneTemplate>& reference, DoBeforeOpen<T> doBeforeOpen = {},
        bool showImmediately = false);
    // A copy of the template loaded from the address, whose view the kind finds: loaded on demand, released
    // after the close animation. With `ready` given, the request's turn, once it has come, waits for it to
    // yield before the template loads (no other pop-up opens meanwhile); ended without a value, the turn is
    // given up.
    Rx::Observable<Rx::Unit> ShowPopUpFromAddress(
        const std::string& address, const PopUpViewKind& kind, DoBeforeOpen<APopUpView> doBeforeOpen = {},
        bool showImmediately = false, std::optional<Rx::Observable<Rx::Unit>> ready = std::nullopt);
    template <class T>
    Rx::Observable<Rx::Unit> ShowDynamicPopUp(InstanceProvider<T> provider, InstanceDisposer<T> disposer,
                                              DoBeforeOpen<T> doBeforeOpen, bool showImmediately) {
        return ShowDynamicPopUpNamed<T>(PopUpTypeNames::Qualified<T>(), PopUpTypeNames::Short<T>(),
                                        std::move(provider), std::move(disposer), std::move(doBeforeOpen),
                                        showImmediately);
    }
    template <class T>
    Rx::Observable<Rx::Unit> RegisterDynamic(std::shared_ptr<T> instance,
                                             Engine::AssetHandle<Engine::SceneTemplate> handle,
                                             InstanceDisposer<T> disposer) {
        return RegisterDynamicNamed<T>(PopUpTypeNames::Qualified<T>(), std::move(instance), std::move(handle),
                                       std::move(disposer));
    }
    template <class T>
    static void DestroyInstance(const InstancePair<T>& pair) {
        DestroyPopUp(pair.first.get(), pair.second);
    }

    // A pop-up that lives in the scene.
    template <class T>
    Rx::Observable<Rx::Unit> ShowPopUp(T& popUp, DoBeforeOpen<T> doBeforeOpen = {});
    void Register(APopUpView* popUp);

    void SetPopUpsLocked(bool isLocked);
    bool ArePopUpsLocked() const { return _popUpsLockedRefCount > 0; }
    bool IsAnyPopupOpened() const { return _popupsOpened > 0; }
    int OpenedCount() const { return _popupsOpened; }
    int LockCount() const { return _popUpsLockedRefCount; }
    // The box round what the pop-ups live under the container draw (their active graphics that show), less
    // each that covers the whole container (a dim); none while none is open or none draws.
    std::optional<Engine::Rect> OpenPopUpsContentRect() const;
    Rx::Observable<Rx::Unit> WaitForAllPopUps();
    Rx::Observable<Rx::Unit> WaitForOtherPopUps(bool startWaiting, bool showImmediately);

protected:
    APopUpService() = default;
    APopUpService(const APopUpService& other)
        : AMonoService(other), _popUpsContainer(other._popUpsContainer) {}

private:
    // One request's part in the slot: reserved, then handed on to the opened pop-up's close cycle.
    struct Reservation {
        bool reserved = false;
        bool handedOver = false;
        std::function<void()> giveBack;
    };

    static void DestroyPopUp(APopUpView* instance, const Engine::AssetHandle<Engine::SceneTemplate>& handle);
    // A copy of the template under the container with its view as T (its own class may derive from T); none,
    // the copy destroyed, when the copy has no T.
    template <class T>
    std::shared_ptr<T> InstantiateUnderContainer(Engine::SceneTemplate& popUpTemplate) {
        return std::static_pointer_cast<T>(InstantiateView(
            popUpTemplate,
            [](Engine::SceneObject& object) -> APopUpView* { return object.GetComponent<T>(); }));
    }
    // The same with the view the kind finds.
    std::shared_ptr<APopUpView> InstantiateUnderContainer(Engine::SceneTemplate& popUpTemplate,
                                                          const PopUpViewKind& kind);
    // A copy whose root carries installers is injected from a context of its own, a child of the service's,
    // which ends when the pop-up is destroyed (by its disposer at the latest), so that openings do not pile
    // up; any other copy is injected from the service's context.
    std::shared_ptr<APopUpView> InstantiateView(Engine::SceneTemplate& popUpTemplate,
                                                const std::function<APopUpView*(Engine::SceneObject&)>& find);
    // ShowDynamicPopUp and RegisterDynamic with the view's class named for the log: qualified, and short.
    template <class T>
    Rx::Observable<Rx::Unit> ShowDynamicPopUpNamed(std::string qualifiedName, std::string shortName,
                                                   InstanceProvider<T> provider, InstanceDisposer<T> disposer,
                                                   DoBeforeOpen<T> doBeforeOpen, bool showImmediately);
    template <class T>
    Rx::Observable<Rx::Unit> RegisterDynamicNamed(std::string qualifiedName, std::shared_ptr<T> instance,
                                                  Engine::AssetHandle<Engine::SceneTemplate> handle,
                                                  InstanceDisposer<T> disposer);
    void SetWaitingActivity(bool active) const;
    static void LogError(std::exception_ptr error);

    std::shared_ptr<Di::Instantiator> instantiator_;
    std::shared_ptr<Di::OwnContextInstantiator> ownContexts_;
    std::shared_ptr<ITransparentLoadingScreenViewModel> transparentLoadingScreen_;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> userAction_;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> closeAnimationFinished_;
    Engine::NotCopied<Rx::Subject<Rx::Unit>> popUpsUnlocked_;
    int _popUpsLockedRefCount = 0;
    int _popupsOpened = 0;
};

template <class T>
Rx::Observable<Rx::Unit> APopUpService::ShowPopUpFromTemplate(
    std::shared_ptr<Engine::SceneTemplate> popUpTemplate, DoBeforeOpen<T> doBeforeOpen,
    bool showImmediately) {
    InstanceProvider<T> provider = [this, popUpTemplate]() {
        return Rx::Observable<>::Defer([this, popUpTemplate]() {
            std::shared_ptr<T> instance =
                popUpTemplate ? InstantiateUnderContainer<T>(*popUpTemplate) : nullptr;
            return Rx::Observable<>::Return(InstancePair<T>(instance, {}));
        });
    };
    return ShowDynamicPopUp<T>(provider, &APopUpService::DestroyInstance<T>, std::move(doBeforeOpen),
                               showImmediately);
}

template <class T>
Rx::Observable<Rx::Unit> APopUpService::ShowPopUpFromAssetReference(
    const Engine::AssetReference<Engine::SceneTemplate>& reference, DoBeforeOpen<T> doBeforeOpen,
    bool showImmediately) {
    DoBeforeOpen<APopUpView> prepare;
    if (doBeforeOpen) {
        prepare = [doBeforeOpen = std::move(doBeforeOpen)](APopUpView& view) {
            doBeforeOpen(static_cast<T&>(view));
        };
    }
    return ShowPopUpFromAddress(reference.Address(), PopUpViewKind::Of<T>(), std::move(prepare),
                                showImmediately);
}

template <class T>
Rx::Observable<Rx::Unit> APopUpService::ShowDynamicPopUpNamed(
    std::string qualifiedName, std::string shortName, InstanceProvider<T> provider,
    InstanceDisposer<T> disposer, DoBeforeOpen<T> doBeforeOpen, bool showImmediately) {
    if (!provider) {
        return Rx::Observable<>::ReturnUnit();
    }
    Framework::Log::Info("[POPUP] Show " + qualifiedName);
    return Rx::Observable<>::Defer(
        [this, qualifiedName, shortName, provider, disposer, doBeforeOpen, showImmediately]() {
            auto reservation = std::make_shared<Reservation>();
            auto obtained = std::make_shared<InstancePair<T>>();
            const Core::LivenessToken alive = Token();
            reservation->giveBack = [this, alive, disposer, obtained] {
                if (!alive.IsAlive()) {
                    return;
                }
                --_popupsOpened;
                SetWaitingActivity(false);
                disposer(*obtained);
                closeAnimationFinished_->OnNext(Rx::Unit());
            };
            return WaitForOtherPopUps(true, showImmediately)
                .SelectMany([this, provider, reservation](Rx::Unit) {
                    ++_popupsOpened;
                    reservation->reserved = true;
                    return provider();
                })
                .SelectMany([this, qualifiedName, shortName, disposer, doBeforeOpen, reservation,
                             obtained](const InstancePair<T>& pair) {
                    *obtained = pair;
                    SetWaitingActivity(false);
                    if (pair.first == nullptr) {
                        reservation->reserved = false;
                        --_popupsOpened;
                        disposer(pair);
                        closeAnimationFinished_->OnNext(Rx::Unit());
                        throw NullReferenceException("PopUp " + shortName +
                                                     " instance is null, possibly failed to load");
                    }
                    Framework::Log::Info("[POPUP] Showed " + qualifiedName + " - '" +
                                         pair.first->Object().Name() + "'");
                    if (doBeforeOpen) {
                        doBeforeOpen(*pair.first);
                    }
                    pair.first->Open();
                    reservation->handedOver = true;
                    // From here the close cycle owns the instance; the request keeps no hold on it.
                    *obtained = InstancePair<T>();
                    return RegisterDynamicNamed<T>(qualifiedName, pair.first, pair.second, disposer);
                })
                .DoOnError([](std::exception_ptr error) { LogError(error); })
                .DoOnCancelOrTerminate([reservation] {
                    if (reservation->reserved && !reservation->handedOver) {
                        reservation->reserved = false;
                        reservation->giveBack();
                    }
                });
        });
}

template <class T>
Rx::Observable<Rx::Unit> APopUpService::RegisterDynamicNamed(
    std::string qualifiedName, std::shared_ptr<T> instance, Engine::AssetHandle<Engine::SceneTemplate> handle,
    InstanceDisposer<T> disposer) {
    if (instance == nullptr) {
        return Rx::Observable<>::ReturnUnit();
    }
    const std::string name = instance->Object().Name();
    const Core::LivenessToken alive = Token();
    // The close cycle, independent of the caller: the first end of the close animation, or the pop-up's
    // destruction before it (a scene unloaded mid-close), frees the slot once.
    auto cycle = std::make_shared<Rx::Disposable>();
    *cycle = instance->CloseAnimationFinishedAsObservable()
                 .Merge(instance->DestroyedAsObservable())
                 .Take(1)
                 .Subscribe([this, alive, instance, handle, disposer, qualifiedName, name, cycle](Rx::Unit) {
                     Framework::Log::Info("[POPUP] Closed " + qualifiedName + " - '" + name + "'");
                     cycle->Dispose();
                     if (!alive.IsAlive()) {
                         DestroyInstance<T>(InstancePair<T>(instance, handle));
                         return;
                     }
                     --_popupsOpened;
                     disposer(InstancePair<T>(instance, handle));
                     closeAnimationFinished_->OnNext(Rx::Unit());
                 });
    T* popUp = instance.get();
    return instance->ClosedAsObservable()
        .Merge(instance->ConfirmedAsObservable().Where([popUp](Rx::Unit) { return popUp->CloseOnConfirm; }))
        .Take(1);
}

template <class T>
Rx::Observable<Rx::Unit> APopUpService::ShowPopUp(T& popUp, DoBeforeOpen<T> doBeforeOpen) {
    Engine::Ref<T> target = &popUp;
    return Rx::Observable<>::Defer([this, target, doBeforeOpen]() {
               return WaitForOtherPopUps(false, false).SelectMany([this, target, doBeforeOpen](Rx::Unit) {
                   if (doBeforeOpen) {
                       doBeforeOpen(target.Value());
                   }
                   target->Open();
                   ++_popupsOpened;
                   return userAction_->Take(1);
               });
           })
        .Catch([](std::exception_ptr error) {
            LogError(error);
            return Rx::Observable<>::ReturnUnit();
        });
}

}  // namespace Tovak::Framework
