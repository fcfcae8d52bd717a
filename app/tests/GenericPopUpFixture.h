/*
 * Sets up what the pop-up tests drive: fakes for HTTP, Facebook, support and URL opening, a real
 * image service, a memory log and a child injection context that binds them. The constructor wires
 * these up first, then adds the service to a full-canvas container, builds its views and
 * initializes it. A test calls the service through generic, finds the view with Open, acts on it,
 * and runs FinishClose before it looks for the same kind again. The destructor disposes the
 * service before the parts it uses.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/contracts/testing/FakeSupportService.h"
#include "app/popups/GenericPopUpService.h"
#include "app/popups/GenericPopUpViews.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/images/ImageService.h"
#include "framework/logging/Log.h"
#include "framework/logging/LogScope.h"
#include "framework/tests/LogFixture.h"
#include "framework/tests/PopUpFixture.h"
#include "platform/core/Random.h"
#include "platform/engine/device/Device.h"
#include "platform/logging/MemoryAppender.h"
#include "platform/logging/Repository.h"
#include "platform/native/testing/FakeUrlOpener.h"

namespace Tovak::Application::Testing {

// The generic pop-up service with its ten views on the pop-up fixture's canvas, the image service with the
// system icons loaded, a recording support desk and URL opener, and the log (analytics too) captured as
// "LEVEL|logger|message".
struct GenericPopUpFixture : Framework::Testing::PopUpFixture {
    // The random suffix gives each fixture its own folder, so tests running side by side do not
    // delete each other's files.
    std::filesystem::path folder = std::filesystem::temp_directory_path() /
                                   ("vandrel-popups-" + std::to_string(Core::Random::Shared().NextUInt64()));
    std::shared_ptr<Framework::FakeHttpApiRequestService> http =
        std::make_shared<Framework::FakeHttpApiRequestService>();
    std::shared_ptr<Framework::FakeFacebookService> facebook =
        std::make_shared<Framework::FakeFacebookService>();
    std::shared_ptr<Framework::ImageService> images = std::make_shared<Framework::ImageService>(
        http, facebook, Framework::DefaultAssetCollections::Build(*catalog),
        Framework::ImageServiceSettings{folder});
    std::shared_ptr<FakeSupportService> support = std::make_shared<FakeSupportService>();
    std::shared_ptr<Native::FakeUrlOpener> urls = std::make_shared<Native::FakeUrlOpener>();
    std::shared_ptr<Engine::Device> device =
        std::make_shared<Engine::Device>(world, std::filesystem::path(), Engine::DeviceFacts{});
    // Null until the constructor has created the log scope and fetched the appender from it.
    std::shared_ptr<Logging::MemoryAppender> log;
    // Ends the log before the clock it stamps events with.
    std::optional<Framework::LogScope> logScope;
    std::unique_ptr<Di::Context> popUps = context->CreateChild("GenericPopUps");
    // Both raw pointers are non-owning: the canvas tree holds the object and its component, so the
    // destructor disposes the service but deletes nothing.
    Engine::SceneObject* genericContainer = nullptr;
    GenericPopUpService* generic = nullptr;

    GenericPopUpFixture() {
        // The log starts before the image service and the pop-up service, so lines they write
        // while starting are captured too.
        logScope.emplace(Framework::Testing::kMemoryConfig, nullptr, &driver.Clock());
        log = logScope->Appender<Logging::MemoryAppender>("memory");
        images->Initialize();
        // The subscription is dropped at once, so this counts on the icons being loaded by the
        // time Subscribe returns.
        images->LoadSystemIcons().Subscribe().Dispose();
        Di::Container& bindings = popUps->Container();
        bindings.Bind<Framework::IImageService>().FromInstance(
            std::static_pointer_cast<Framework::IImageService>(images));
        bindings.Bind<ISupportService>().FromInstance(std::static_pointer_cast<ISupportService>(support));
        bindings.Bind<Native::IUrlOpener>().FromInstance(std::static_pointer_cast<Native::IUrlOpener>(urls));
        bindings.Bind<Engine::Device>().FromInstance(device);
        popUps->Start();
        genericContainer = &canvas.CreateChild<Engine::RectTransform>("GenericPopUps").Object();
        auto& rect = genericContainer->TransformAs<Engine::RectTransform>();
        // Anchors in opposite corners with a zero size delta stretch the container over the whole
        // canvas.
        rect.SetAnchors({0, 0}, {1, 1});
        rect.SetSizeDelta({0, 0});
        generic = &Engine::AddInjectedComponent<GenericPopUpService>(*genericContainer, bindings);
        // The container and the views are in place before Initialize runs.
        generic->_popUpsContainer = genericContainer;
        BuildGenericPopUpViews(*generic);
        generic->Initialize();
    }
    ~GenericPopUpFixture() {
        generic->Dispose();
        popUps->Dispose();
        images->Dispose();
        logScope.reset();
        // With an error code remove_all reports a failure instead of throwing; an exception
        // leaving a destructor would end the process.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // The open pop-up of the kind ("ErrorPopUp", "ExitPopUp" ...), or null.
    Framework::GenericPopUpView* Open(const std::string& name) const {
        // The first live child of that name decides. One that is closed but still animating out
        // gives null, which is why tests finish a close before they reopen a kind.
        for (Engine::SceneObject* child : genericContainer->Children()) {
            if (child->Name() == name && !child->IsDestroyed()) {
                auto* view = child->GetComponent<Framework::GenericPopUpView>();
                return view->IsClosed() ? nullptr : view;
            }
        }
        return nullptr;
    }
    // Unlike Open, this also counts a pop-up that is closed but not yet destroyed.
    std::size_t Live(const std::string& name) const {
        std::size_t count = 0;
        for (Engine::SceneObject* child : genericContainer->Children()) {
            count += child->Name() == name && !child->IsDestroyed() ? 1 : 0;
        }
        return count;
    }
    // The close animation, 0.17 s and a frame, and the frame that destroys the pop-up.
    void FinishClose() {
        Seconds(0.18);
        Frames(2);
    }
    std::vector<std::string> LogLines() const { return log->Texts(); }
};

}  // namespace Tovak::Application::Testing
