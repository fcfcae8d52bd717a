#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "app/contracts/testing/FakePlayerViewModel.h"
#include "app/overlaypopups/OverlayPopUpService.h"
#include "app/overlaypopups/OverlayPopUpTemplates.h"
#include "app/tests/GenericPopUpFixture.h"
#include "collections/contracts/testing/FakeMomentsShadowService.h"
#include "economy/contracts/testing/FakeStoreViewModel.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakePlayerService.h"
#include "framework/contracts/testing/PopUpJournal.h"
#include "framework/popups/GenericPopUpTemplate.h"
#include "framework/popups/PopUpIconView.h"
#include "framework/popups/PopUpTextView.h"
#include "framework/popups/PopUpTimerView.h"
#include "framework/ui/ViewKit.h"
#include "net/testing/FakeApplicationApiService.h"
#include "platform/engine/animation/Animator.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::Application::Testing {

// A stand-in's template: the pop-up's animator, its text, icon and timer parts and the view T, which writes
// to the journal when it has one. Copies are named after the template.
template <class T>
std::shared_ptr<Engine::SceneTemplate> StandIn(const std::string& name,
                                               const Framework::PopUpJournal& journal) {
    auto popUp = Engine::SceneTemplate::Create<Engine::RectTransform>(name);
    {
        Engine::SceneObject& root = popUp->Root();
        namespace ViewKit = Framework::ViewKit;
        root.AddComponent<Engine::Animator>(Framework::MakePopUpAnimatorController());
        auto& texts = root.AddComponent<Framework::PopUpTextView>();
        texts._titleText = &ViewKit::AddLabel(ViewKit::Inset(root, "Title", 0), "Template title", 40,
                                              Engine::Color::White());
        texts._descriptionText = &ViewKit::AddLabel(ViewKit::Inset(root, "Description", 0), "Template text",
                                                    30, Engine::Color::White());
        auto& icons = root.AddComponent<Framework::PopUpIconView>();
        icons._iconImage =
            &ViewKit::AddImage(ViewKit::Inset(root, "Icon", 0), "UI/Panel", Engine::Color::White());
        auto& timer = root.AddComponent<Framework::PopUpTimerView>();
        timer._timerText =
            &ViewKit::AddLabel(ViewKit::Inset(root, "Timer", 0), "", 30, Engine::Color::White());
        auto& view = root.AddComponent<T>();
        if constexpr (requires { view.journal; }) {
            view.journal = journal;
        }
    }
    return popUp;
}

// The overlay pop-up service (the gatekeeper and the shell's own pop-ups) on its own container of the generic
// pop-up fixture's canvas, its own templates registered, and any other registered by the test
// (RegisterStandIn); with the recording fakes that the features' pop-up openers stand on, for the tests that
// make one over the gatekeeper (Gatekeeper()).
struct OverlayPopUpFixture : GenericPopUpFixture {
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Framework::FakePlayerService> player = std::make_shared<Framework::FakePlayerService>();
    std::shared_ptr<FakePlayerViewModel> playerViewModel = std::make_shared<FakePlayerViewModel>();
    std::shared_ptr<FakeStoreViewModel> store = std::make_shared<FakeStoreViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> application =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Net::Testing::FakeApplicationApiService> api =
        std::make_shared<Net::Testing::FakeApplicationApiService>();
    std::shared_ptr<FakeMomentsShadowService> moments = std::make_shared<FakeMomentsShadowService>();
    Framework::PopUpJournal journal = std::make_shared<std::vector<std::string>>();
    std::unique_ptr<Di::Context> overlay = popUps->CreateChild("OverlayPopUps");
    Engine::SceneObject* overlayContainer = nullptr;
    OverlayPopUpService* service = nullptr;

    OverlayPopUpFixture() {
        OverlayPopUpTemplates::Add(*catalog);
        Di::Container& bindings = overlay->Container();
        bindings.Bind<Framework::IInventoryViewModel>().FromInstance(
            std::static_pointer_cast<Framework::IInventoryViewModel>(inventory));
        bindings.Bind<Framework::IPlayerService>().FromInstance(
            std::static_pointer_cast<Framework::IPlayerService>(player));
        bindings.Bind<IPlayerViewModel>().FromInstance(
            std::static_pointer_cast<IPlayerViewModel>(playerViewModel));
        bindings.Bind<IStoreViewModel>().FromInstance(std::static_pointer_cast<IStoreViewModel>(store));
        bindings.Bind<Framework::IApplicationService>().FromInstance(
            std::static_pointer_cast<Framework::IApplicationService>(application));
        bindings.Bind<Net::IApplicationApiService>().FromInstance(
            std::static_pointer_cast<Net::IApplicationApiService>(api));
        bindings.Bind<IMomentsShadowService>().FromInstance(
            std::static_pointer_cast<IMomentsShadowService>(moments));
        overlay->Start();
        overlayContainer = &canvas.CreateChild<Engine::RectTransform>("OverlayPopUps").Object();
        auto& rect = overlayContainer->TransformAs<Engine::RectTransform>();
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        service = &Engine::AddInjectedComponent<OverlayPopUpService>(*overlayContainer, bindings);
        service->_popUpsContainer = overlayContainer;
        service->Initialize();
    }
    ~OverlayPopUpFixture() {
        if (service != nullptr) {
            service->Dispose();
        }
        overlay->Dispose();
    }

    // The gatekeeper, for a feature's pop-up opener; the fixture keeps it.
    std::shared_ptr<Framework::IOverlayPopUpViewModel> Gatekeeper() const {
        return std::shared_ptr<Framework::IOverlayPopUpViewModel>(service, [](auto*) {});
    }

    // Registers the stand-in T under the address; its copies are named `name`.
    template <class T>
    void RegisterStandIn(std::string_view address, const std::string& name) {
        catalog->Add<Engine::SceneTemplate>(std::string(address), StandIn<T>(name, journal));
    }

    // The live overlay pop-ups (not destroyed) by name, oldest first.
    std::vector<Framework::APopUpView*> Live(const std::string& name) const {
        std::vector<Framework::APopUpView*> found;
        for (Engine::SceneObject* child : overlayContainer->Children()) {
            if (child->Name() == name && !child->IsDestroyed()) {
                found.push_back(child->GetComponent<Framework::APopUpView>());
            }
        }
        return found;
    }
    // The open overlay pop-up of the name as T, or null.
    template <class T = Framework::APopUpView>
    T* OpenPopUp(const std::string& name) const {
        for (Framework::APopUpView* view : Live(name)) {
            if (!view->IsClosed()) {
                return dynamic_cast<T*>(view);
            }
        }
        return nullptr;
    }
    // Lets a request reach its pop-up (the load and the opening take a few frames).
    void Settle() { Frames(4); }
};

// Counts a stream's values, its completion and its error.
struct Outcome {
    int values = 0;
    bool completed = false;
    bool failed = false;
    Rx::Disposable subscription;

    void Watch(const Rx::Observable<Rx::Unit>& stream) {
        subscription =
            stream.Subscribe([this](Rx::Unit) { ++values; }, [this](std::exception_ptr) { failed = true; },
                             [this] { completed = true; });
    }
};

}  // namespace Tovak::Application::Testing
