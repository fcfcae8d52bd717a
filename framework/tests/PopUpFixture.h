/*
 * Builds everything a pop-up service needs to run in a test and offers helpers to look at the
 * result. The constructor binds the fakes, starts the context, and only then injects and
 * initialises the service on a container that fills the canvas. Tests ask the service for pop-ups,
 * move time on with Frames or Seconds, and find the live copies by name under that container. Time
 * moves only when a test steps the driver.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/contracts/testing/FakeAudioService.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/logging/testing/LogCapture.h"
#include "framework/popups/APopUpService.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/GenericPopUpView.h"
#include "platform/core/TestDriver.h"
#include "platform/di/Container.h"
#include "platform/di/Context.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/injection/SceneInjection.h"
#include "platform/engine/scene/Scene.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/ui/Canvas.h"
#include "platform/engine/ui/CanvasScaler.h"
#include "platform/engine/ui/RectTransform.h"

namespace Tovak::Framework::Testing {

// Adds nothing, so the tests see the behaviour of APopUpService itself.
class TestPopUpService final : public APopUpService {};

// A canvas with a gatekeeper under it, injected from a context with the recording fakes, and an asset
// system with its own catalogue.
struct PopUpFixture {
    // Member order matters: the world and the asset system take the driver's loop when they are
    // constructed, and the canvas needs the scene.
    Core::TestDriver driver;
    Engine::World world{driver.Loop()};
    Engine::Scene& scene = world.CreateScene("Main");
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    std::shared_ptr<FakeAudioService> audio = std::make_shared<FakeAudioService>();
    std::shared_ptr<FakeClosableManagerViewModel> closables =
        std::make_shared<FakeClosableManagerViewModel>();
    std::shared_ptr<FakeTransparentLoadingScreenViewModel> loading =
        std::make_shared<FakeTransparentLoadingScreenViewModel>();
    std::unique_ptr<Di::Context> context = Di::Context::CreateRoot("PopUps");
    // Declared ahead of the service's creation in the constructor body, so it also catches what
    // the service logs while starting.
    Framework::LogCapture console;
    Engine::SceneObject& canvas = scene.CreateObject<Engine::RectTransform>("Canvas").Object();
    Engine::SceneObject* container = nullptr;
    TestPopUpService* service = nullptr;

    PopUpFixture() {
        assets.AddCatalog(catalog);
        canvas.AddComponent<Engine::Canvas>();
        canvas.AddComponent<Engine::CanvasScaler>();
        Di::Container& bindings = context->Container();
        bindings.Bind<IAudioService>().FromInstance(std::static_pointer_cast<IAudioService>(audio));
        bindings.Bind<IClosableManagerViewModel>().FromInstance(
            std::static_pointer_cast<IClosableManagerViewModel>(closables));
        bindings.Bind<ITransparentLoadingScreenViewModel>().FromInstance(
            std::static_pointer_cast<ITransparentLoadingScreenViewModel>(loading));
        // The fakes are bound before the start, and the service is injected from these bindings
        // after it.
        context->Start();
        container = &canvas.CreateChild<Engine::RectTransform>("PopUps").Object();
        auto& rect = container->TransformAs<Engine::RectTransform>();
        // Anchors at opposite corners with no size added make the container as large as the
        // canvas, whatever the screen size.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        service = &Engine::AddInjectedComponent<TestPopUpService>(*container, bindings);
        // Set by hand before Initialize(), so the service starts with its container known.
        service->_popUpsContainer = container;
        service->Initialize();
    }
    // The destructor body runs before any member is destroyed, so the service is disposed while
    // its context, fakes and world still exist.
    ~PopUpFixture() { service->Dispose(); }

    // A generic pop-up template whose copies are named after it.
    static std::shared_ptr<Engine::SceneTemplate> Template(const std::string& name) {
        auto popUp = BuildGenericPopUpTemplate();
        popUp->Root().SetName(name);
        return popUp;
    }

    // The live pop-ups under the container, by name.
    GenericPopUpView* Find(const std::string& name) const {
        // A destroyed child can still be listed, so it is skipped. With equal names the first live
        // one wins, and null means none; callers that use the result directly count on it being
        // there.
        for (Engine::SceneObject* child : container->Children()) {
            if (child->Name() == name && !child->IsDestroyed()) {
                return child->GetComponent<GenericPopUpView>();
            }
        }
        return nullptr;
    }
    // Open means shown and its animator at "state" 1.
    bool IsOpen(const std::string& name) const {
        GenericPopUpView* popUp = Find(name);
        return popUp != nullptr && !popUp->IsClosed() &&
               popUp->Animator()->GetInteger(APopUpView::StateParameterName) == 1;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            driver.Step();
        }
    }
    // One single frame of the given length, unlike Frames: work that needs a following frame is
    // still pending afterwards.
    void Seconds(double seconds) { driver.Step(Core::TimeSpan::FromSeconds(seconds)); }
};

}  // namespace Tovak::Framework::Testing
