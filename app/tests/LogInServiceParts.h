/*
 * Assembles a LogInService with recording fakes for most of its surroundings and real image,
 * preference, device and application objects. Start gathers the collaborators, injects the pop-ups
 * and scene services, hooks up the two screen events and only then initialises; Stop disposes the
 * service and drops it. The fakes live as long as the parts, so their records run on across a Stop
 * and a new Start. Session and storage come from the caller, which lets the same parts serve a
 * scripted session and a real one.
 */
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/login/LogInService.h"
#include "economy/contracts/testing/FakeXsollaService.h"
#include "framework/assets/DefaultAssetCollections.h"
#include "framework/contracts/testing/FakeApplicationService.h"
#include "framework/contracts/testing/FakeClosableManagerViewModel.h"
#include "framework/contracts/testing/FakeGenericPopUpViewModel.h"
#include "framework/contracts/testing/FakeHttpApiRequestService.h"
#include "framework/contracts/testing/FakeInventoryViewModel.h"
#include "framework/contracts/testing/FakeLoadingScreens.h"
#include "framework/contracts/testing/FakeSocialServices.h"
#include "framework/contracts/testing/FakeUnlockablesService.h"
#include "framework/images/ImageService.h"
#include "framework/storage/JsonSerializer.h"
#include "net/IApplicationApiService.h"
#include "platform/core/TestDriver.h"
#include "platform/core/testing/TempDirectory.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/assets/AssetSystem.h"
#include "platform/engine/assets/AssetTypeRegistry.h"
#include "platform/engine/device/Application.h"
#include "platform/engine/device/Device.h"
#include "platform/engine/scene/World.h"
#include "platform/engine/storage/PreferencesStore.h"
#include "platform/rx/Subject.h"

namespace Tovak::Application::Testing {

// The log-in service over the shell's fakes on the test's driver, for any session. Pop-ups stay open until
// the test closes them (ClosePopUps); the device is online; the navigator's calls stand for the scenes.
struct LogInServiceParts {
    explicit LogInServiceParts(Core::TestDriver& on) : driver(on) {
        assets.AddCatalog(catalog);
        device->SetInternetReachability(Engine::NetworkReachability::ReachableViaLocalAreaNetwork);
        // The fake gives this stream out as the closing of its pop-ups, so whatever waits for one
        // goes on only when ClosePopUps fires. A test that wants pop-ups to close at once replaces
        // the result.
        popUps->result = popUpClosed.AsObservable();
        images->Initialize();
    }
    // The service uses the images, so it goes first. They are initialised once in the constructor
    // and stay usable between a Stop and the next Start.
    ~LogInServiceParts() {
        Stop();
        images->Dispose();
    }

    // Makes and starts the service on the session, with the storage given (the session's own, when real);
    // the failure report goes to the request layer given, the recording fake without one.
    void Start(std::shared_ptr<Net::IApplicationApiService> session,
               std::shared_ptr<Framework::IKeyValueStorage> storage,
               std::shared_ptr<Framework::IHttpApiRequestService> reports = nullptr) {
        // Filled anew on every call, because the struct is moved into the service. Call Stop
        // before starting again: the assignment below replaces the pointer without disposing the
        // earlier service.
        LogInCollaborators collaborators;
        collaborators.facebook = facebook;
        collaborators.api = std::move(session);
        collaborators.images = images;
        collaborators.storage = std::move(storage);
        collaborators.http = reports != nullptr ? std::move(reports) : http;
        collaborators.unlockables = unlockables;
        collaborators.webShop = webShop;
        collaborators.json = std::make_shared<Framework::JsonSerializer>();
        collaborators.inventory = inventory;
        collaborators.device = device;
        collaborators.preferences = preferences;
        // Plain addresses, so the application and the driver's clock must outlive the service. The
        // destructor's Stop and the order of the members see to that.
        collaborators.application = &application;
        collaborators.clock = &driver.Clock();
        service = std::make_shared<LogInService>(std::move(collaborators));
        service->Inject(popUps);
        // Each base has its own Init, so the calls name the base they mean. Both have to come
        // before Initialize, which starts work that uses these services.
        service->ASceneService::Init(navigator, transparent, loading);
        service->AClosableSceneService::Init(closables);
        (void)service->SelectLogInMethod().Add([this] { methodsShown++; });
        (void)service->ValidateAge().Add([this](int maxAge, bool locked) {
            // Recorded as "99" for an open gate with a highest age of 99, and as "99 locked" for a
            // locked one.
            ageGates.push_back(std::to_string(maxAge) + (locked ? " locked" : ""));
        });
        // Last, so that a screen or age gate raised during the start already finds its handlers.
        service->Initialize();
    }
    void Stop() {
        // May be called at any time and repeatedly: tests, fixture destructors and the parts' own
        // destructor all do so.
        if (service != nullptr) {
            service->Dispose();
            service.reset();
        }
    }

    // Closes whatever is waiting at this moment. A subject does not replay, so a pop-up opened
    // afterwards needs a call of its own.
    void ClosePopUps() { popUpClosed.OnNext(Rx::Unit{}); }
    // Searches the whole list of calls, which nothing here clears, so it stays true after a later
    // Stop and Start.
    bool LoggedIn() const {
        return std::find(navigator->calls.begin(), navigator->calls.end(), "LogInSuccessful") !=
               navigator->calls.end();
    }
    // Looks at the latest registration only. The manager holds weak references, so an entry counts
    // just as long as its closable is alive.
    bool Registered() const {
        return !closables->closables.empty() && !closables->closables.back().expired();
    }

    // The members below are built from its loop, so the reference must stay ahead of them, and the
    // test's driver must outlive the parts.
    Core::TestDriver& driver;
    Engine::World world{driver.Loop()};
    Engine::Application application{driver.Loop()};
    std::shared_ptr<Engine::AssetTypeRegistry> types = std::make_shared<Engine::AssetTypeRegistry>();
    Engine::AssetSystem assets{driver.Loop(), types};
    std::shared_ptr<Engine::AssetCatalog> catalog = std::make_shared<Engine::AssetCatalog>();
    // Declared before the images and the preferences, which both keep their files in it.
    Core::TempDirectory folder;

    std::shared_ptr<Framework::FakeFacebookService> facebook =
        std::make_shared<Framework::FakeFacebookService>();
    std::shared_ptr<Framework::FakeHttpApiRequestService> http =
        std::make_shared<Framework::FakeHttpApiRequestService>();
    // Its initialiser uses the request fake, the Facebook fake, the catalog and the folder, so all
    // four must be declared above it.
    std::shared_ptr<Framework::ImageService> images = std::make_shared<Framework::ImageService>(
        http, facebook, Framework::DefaultAssetCollections::Build(*catalog),
        Framework::ImageServiceSettings{folder.Path()});
    std::shared_ptr<Framework::FakeUnlockablesService> unlockables =
        std::make_shared<Framework::FakeUnlockablesService>();
    std::shared_ptr<FakeXsollaService> webShop = std::make_shared<FakeXsollaService>();
    std::shared_ptr<Framework::FakeInventoryViewModel> inventory =
        std::make_shared<Framework::FakeInventoryViewModel>();
    std::shared_ptr<Engine::Device> device =
        std::make_shared<Engine::Device>(world, std::filesystem::path(), Engine::DeviceFacts{});
    // The file lies in this instance's own folder, so a first-log-in mark set in one set of parts
    // does not show in another.
    std::shared_ptr<Engine::PreferencesStore> preferences =
        std::make_shared<Engine::PreferencesStore>(folder / "preferences.json");
    std::shared_ptr<Framework::FakeGenericPopUpViewModel> popUps =
        std::make_shared<Framework::FakeGenericPopUpViewModel>();
    std::shared_ptr<Framework::FakeApplicationService> navigator =
        std::make_shared<Framework::FakeApplicationService>();
    std::shared_ptr<Framework::FakeTransparentLoadingScreenService> transparent =
        std::make_shared<Framework::FakeTransparentLoadingScreenService>();
    std::shared_ptr<Framework::FakeLoadingScreenService> loading =
        std::make_shared<Framework::FakeLoadingScreenService>();
    std::shared_ptr<Framework::FakeClosableManagerViewModel> closables =
        std::make_shared<Framework::FakeClosableManagerViewModel>();
    Rx::Subject<Rx::Unit> popUpClosed;

    std::shared_ptr<LogInService> service;
    // Counts on across restarts; tests set it back to zero to count from a given point.
    int methodsShown = 0;
    std::vector<std::string> ageGates;
};

}  // namespace Tovak::Application::Testing
