#pragma once

#include <functional>
#include <memory>

#include "app/composition/OutsideServices.h"
#include "app/contracts/Features.h"
#include "framework/assets/AssetCollections.h"
#include "framework/images/ImageService.h"
#include "net/HttpApiSettings.h"
#include "net/HttpTransport.h"
#include "net/SessionSettings.h"

namespace Tovak::Core {
class FrameLoop;
class IClock;
}  // namespace Tovak::Core

namespace Tovak::Di {
class Container;
}  // namespace Tovak::Di

namespace Tovak::Engine {
class Application;
class DataPaths;
class PreferencesStore;
class Resources;
class Scene;
class SceneLoader;
class SceneRegistry;
class SceneTemplate;
class World;
}  // namespace Tovak::Engine

namespace Tovak::Native {
class IKeystore;
class IVibrator;
}  // namespace Tovak::Native

namespace Tovak::Application {

// What the program hands the app-wide composition: its engine, the outside services (local ones in the
// programs, fakes in tests), the settings of the connection, and the features whose app-wide installers run
// after the shell's own services. Everything it points to outlives the app-wide context.
struct ApplicationComposition {
    Engine::World* world = nullptr;
    Engine::SceneLoader* scenes = nullptr;
    const Engine::SceneRegistry* registry = nullptr;
    Engine::Application* application = nullptr;
    Core::FrameLoop* loop = nullptr;
    const Core::IClock* clock = nullptr;
    // The scene that carries the settings object; the app-wide objects that survive scene loads start here.
    Engine::Scene* startScene = nullptr;
    std::shared_ptr<Engine::Resources> resources;
    std::shared_ptr<Engine::PreferencesStore> preferences;
    std::shared_ptr<Engine::DataPaths> dataPaths;
    std::shared_ptr<Native::IKeystore> keystore;
    std::shared_ptr<Native::IVibrator> vibrator;
    OutsideServices outside;

    // The UI input's event system, copied once in the production branch; none builds a plain one.
    std::shared_ptr<Engine::SceneTemplate> eventSystemTemplate;
    // The audio sub-context (its installer binds the audio service); none builds the standard one.
    std::shared_ptr<Engine::SceneTemplate> audioContextTemplate;
    // The loading screens, copied once under the app-wide object that survives scene loads and injected from
    // the app-wide context when it starts; none shows none.
    std::shared_ptr<Engine::SceneTemplate> loadingScreenTemplate;
    Framework::ApplicationAssetCollection assetCollection;
    Framework::ImageServiceSettings imageSettings;
    Net::HttpApiSettings httpSettings;
    // Tests and test programs only: the HTTP layer's one extra trusted certificate, for a loopback back end.
    Net::HttpTransportOptions httpTransportOptions;
    Net::SessionSettings sessionSettings;

    // Whether logging is configured from the "LogConfigRelease" resource (a test that reads the log turns
    // it off).
    bool configureLogging = true;
    // A release build has no mock branch: a missing or false settings object stops the start-up.
    bool releaseBuild = false;
    // The hosts' program: the services of both branches, the event system and the mock support desk only,
    // none of the player's navigator, inventory, player, session, sign-in or store (its host scene binds its
    // own); never refused.
    bool hostApplication = false;

    // The features the program hands in, as it hands them to the scenes.
    Features features;

    // The mock branch's support desk and Facebook services, from the mocks.
    std::function<void(Di::Container&)> mockSupportDesk;
    std::function<void(Di::Container&)> mockFacebook;
};

}  // namespace Tovak::Application
