/*
 * Builds a scene in which the real BingoPopUpService runs against fakes, so that tests can request
 * pop-ups, step frames and look at what opened. The constructor fills the asset catalogue, binds
 * the fakes in a context, starts it, and then injects and initializes the service on a container
 * under the canvas. Tests set state on the fakes, call the service, let frames pass with Frames or
 * FinishClosing, and find the pop-ups by name among the container's children. Answers counts what
 * a request's stream yields.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/contracts/testing/FakePlayerProfileViewModel.h"
#include "app/contracts/testing/FakePlayerViewModel.h"
#include "bingo/contracts/testing/FakeBingoViewModel.h"
#include "bingo/contracts/testing/FakeGameViewModel.h"
#include "bingo/contracts/testing/FakePowerUpsStore.h"
#include "bingo/views/RoundScreen.h"
#include "bingo/views/popups/BingoPopUpService.h"
#include "bingo/views/popups/BingoPopUpTemplates.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "economy/views/popups/FeatureRewardPopUpTemplates.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeKeyValueStorage.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/popups/PopUpTextView.h"
#include "onboarding/contracts/testing/FakeOnboardingServices.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/testing/SceneFixture.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/native/testing/FakeUrlOpener.h"
#include "protocol/common.pb.h"
#include "room/contracts/testing/FakeChatViewModel.h"

namespace Tovak::BingoClient::Testing {

// The round screen with a canvas over it holding the bingo pop-up service, injected from a context with
// the recording fakes, and an asset catalogue with the round screen's pop-ups.
struct BingoPopUpFixture {
    // Members are built in the order they are declared and destroyed in reverse. The scene fixture
    // comes first because the screen, the asset system and the canvas are made from its scene and
    // loop.
    Engine::Testing::SceneFixture f;
    RoundScreen screen = RoundScreen::Build(f.scene);
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{f.driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    // The fakes are kept under their concrete types so that tests can set their fields and read
    // what they recorded; the context gets the same objects as interfaces.
    std::shared_ptr<FakeBingoViewModel> round = std::make_shared<FakeBingoViewModel>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakeKeyValueStorage> preferences =
        std::make_shared<Framework::FakeKeyValueStorage>();
    std::shared_ptr<FakePowerUpsStore> store = std::make_shared<FakePowerUpsStore>();
    // The store's catalogue and purchases, for the pop-ups with a store list.
    std::shared_ptr<Application::FakeStoreViewModel> storeViewModel =
        std::make_shared<Application::FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeAudioService> audio = std::make_shared<Framework::FakeAudioService>();
    std::shared_ptr<FakeGameViewModel> game = std::make_shared<FakeGameViewModel>();
    std::shared_ptr<Application::FakePlayerViewModel> player =
        std::make_shared<Application::FakePlayerViewModel>();
    std::shared_ptr<Application::FakePlayerProfileViewModel> profile =
        std::make_shared<Application::FakePlayerProfileViewModel>();
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> genericPopUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Application::FakeWaitingFlowsService> waitingFlows =
        std::make_shared<Application::FakeWaitingFlowsService>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Native::FakeUrlOpener> urlOpener = std::make_shared<Native::FakeUrlOpener>();
    std::shared_ptr<Application::FakeChatViewModel> chat = std::make_shared<Application::FakeChatViewModel>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("BingoPopUps");
    // In place before the constructor body runs, so the service's messages are captured from its
    // creation on.
    Framework::LogCapture console;
    Engine::SceneObject& canvas = f.scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    // Both pointers are set in the constructor and own nothing; the objects belong to the scene.
    Engine::SceneObject* container = nullptr;
    BingoPopUpService* service = nullptr;

    BingoPopUpFixture() {
        BingoPopUpTemplates::Add(*catalog);
        // The log-in prompt, which the economy's views build.
        catalog->Add<Engine::SceneTemplate>(BingoPopUpTemplates::LogInPromptPopUp, [] {
            return Application::Views::FeatureRewardPopUpTemplates::BuildLogInPromptPopUp();
        });
        // The catalogue is handed over once its templates are in, and before a pop-up can be
        // requested.
        assets.AddCatalog(catalog);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Di::Container& bindings = context->Container();
        // The cast shares ownership with the fixture's pointer, so a value a test sets on the fake
        // is what the service reads through the interface.
        bindings.Bind<IBingoViewModel>().FromInstance(std::static_pointer_cast<IBingoViewModel>(round));
        bindings.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        bindings.Bind<Framework::IKeyValueStorage>().FromInstance(
            std::static_pointer_cast<Framework::IKeyValueStorage>(preferences));
        bindings.Bind<IPowerUpsStore>().FromInstance(std::static_pointer_cast<IPowerUpsStore>(store));
        bindings.Bind<Framework::IAudioService>().FromInstance(
            std::static_pointer_cast<Framework::IAudioService>(audio));
        bindings.Bind<IGameViewModel>().FromInstance(std::static_pointer_cast<IGameViewModel>(game));
        Bind<Application::IPlayerViewModel>(player);
        Bind<Application::IPlayerProfileViewModel>(profile);
        Bind<Framework::IGenericPopUpViewModel>(genericPopUps);
        Bind<Application::IWaitingFlowsService>(waitingFlows);
        Bind<Framework::IApplicationService>(application);
        Bind<Native::IUrlOpener>(urlOpener);
        Bind<Application::IChatViewModel>(chat);
        Bind<Application::IStoreViewModel>(storeViewModel);
        // The bindings above are made before the context starts, and the service is injected from
        // it only afterwards.
        context->Start();
        container = &canvas.CreateChild<Engine::RectTransform>("PopUps").Object();
        auto& rect = container->TransformAs<Engine::RectTransform>();
        // Anchors on opposite corners with no size delta stretch the container over the canvas,
        // which a pop-up's backdrop needs to cover the whole screen.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        // Injection has to come before Initialize, and so does the container, since the field is
        // assigned by hand here.
        service = &Engine::AddInjectedComponent<BingoPopUpService>(*container, bindings);
        service->_popUpsContainer = container;
        service->Initialize();
    }
    // The destructor body runs before the members go, so the service is disposed while its scene,
    // context and fakes still exist.
    ~BingoPopUpFixture() { service->Dispose(); }

    template <class Interface, class Fake>
    void Bind(const std::shared_ptr<Fake>& fake) {
        // The interface is named by the caller and the fake's type is deduced, as in
        // Bind<Native::IUrlOpener>(urlOpener).
        context->Container().Bind<Interface>().FromInstance(std::static_pointer_cast<Interface>(fake));
    }

    // The live pop-up of the name under the container, as its view type.
    template <class T = Framework::APopUpView>
    T* Find(const std::string& name) const {
        // Looks at direct children only and passes over destroyed ones that are still listed. Null
        // means that no live pop-up has the name, which is also the case for a request still
        // waiting its turn.
        for (Engine::SceneObject* child : container->Children()) {
            if (child->Name() == name && !child->IsDestroyed()) {
                return child->GetComponent<T>();
            }
        }
        return nullptr;
    }
    // A pop-up playing its close animation can still be found, but it no longer counts as open
    // here.
    bool IsOpen(const std::string& name) const {
        Framework::APopUpView* popUp = Find(name);
        return popUp != nullptr && !popUp->IsClosed();
    }
    // The pop-up must be live, as the result of Find is used unchecked. A pop-up without a
    // description reads as an empty string.
    std::string Description(const std::string& name) const {
        return Find(name)->Text->Description().value_or("");
    }
    // Requests open over frames, not within the call, so tests step two to four frames before they
    // look for a pop-up.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            f.driver.Step();
        }
    }
    // Past a close animation (0.17 s and a frame) and the next request's opening.
    void FinishClosing() {
        // One long step of 0.18 s passes the 0.17 s animation at once, and the short frames after
        // it let the close end and the next request open.
        f.driver.Step(Core::TimeSpan::FromSeconds(0.18));
        Frames(3);
    }
};

// Records each yield of a pop-up's stream.
struct Answers {
    // Stays 0 while the pop-up is open, so a test can tell a pending request from an answered one.
    int count = 0;
    Rx::Disposable subscription;

    // The callback captures this, so the object must stay where it is while the stream can still
    // yield; tests keep it as a local beside the fixture.
    void Watch(const Rx::Observable<Rx::Unit>& stream) {
        subscription = stream.Subscribe([this](Rx::Unit) { ++count; });
    }
};

}  // namespace Tovak::BingoClient::Testing
