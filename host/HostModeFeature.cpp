/*
 * Describes host mode as a feature with two scenes that differ only in their builder. Nothing is
 * bound when the feature is made: each scene carries an install function, which hands the room's
 * installer two rows to run, one for the stream control and one for the collections.
 */
#include "host/HostModeFeature.h"

#include <memory>
#include <stdexcept>
#include <utility>

#include "collections/contracts/ICollectionsHostService.h"
#include "collections/contracts/ICollectionsService.h"
#include "framework/contracts/IAudioService.h"
#include "host/CollectionsHostService.h"
#include "host/HostModeService.h"
#include "net/IBingoApiService.h"
#include "net/IHostApiService.h"
#include "net/ILiveShowViewModel.h"
#include "net/IStreamApiService.h"
#include "platform/di/Container.h"
#include "room/contracts/IStreamService.h"

namespace Tovak::BingoClient {

void HostModeRows::BindHostModeService(Di::Container& container) {
    // One instance answers to all four types, so the object that is initialized and disposed is
    // the one the screens use. NonLazy has it built without waiting for a screen to ask for it.
    container.Bind<IHostModeService, HostModeService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            // Taken from the request, so the factory captures nothing and keeps no reference to
            // the container passed in above.
            Di::Container& from = *request.container;
            return std::make_shared<HostModeService>(
                from.Resolve<Net::ILiveShowViewModel>(), from.Resolve<Net::IHostApiService>(),
                from.Resolve<Net::IStreamApiService>(), from.Resolve<Application::IStreamService>(),
                from.Resolve<Framework::IAudioService>());
        })
        .AsSingle()
        .NonLazy();
}

void HostModeRows::BindCollectionsHost(Di::Container& container) {
    container
        .Bind<Application::ICollectionsHostService, CollectionsHostService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            return std::make_shared<CollectionsHostService>(from.Resolve<Net::IBingoApiService>(),
                                                            from.Resolve<Application::ICollectionsService>());
        })
        .AsSingle();
}

namespace {

Application::FeatureScene HostModeScene(const HostModeSceneOptions& options,
                                        std::function<void(Engine::Scene&)> build) {
    Application::FeatureScene scene;
    scene.build = std::move(build);
    // The options are captured by copy, because install runs after the caller's reference may be
    // gone. The inner row copies its two functions again for the same reason.
    scene.install = [options](Di::Container& container, Engine::Scene& loaded) {
        SceneRow hostMode = [standIns = options.standIns, stream = options.stream](Di::Container& into) {
            standIns(into);
            stream(into);
            HostModeRows::BindHostModeService(into);
        };
        options.installRoom(container, loaded, std::move(hostMode), &HostModeRows::BindCollectionsHost);
    };
    return scene;
}

}  // namespace

Application::Feature HostModeFeature(const HostModeSceneOptions& options) {
    // Checked here, so a missing installer fails while the program is composed and not as an empty
    // function call when a scene loads.
    if (!options.installRoom || !options.standIns || !options.stream) {
        throw std::logic_error(
            "HostModeFeature: the room's installers, the stand-ins and the stream service are needed");
    }
    Application::Feature feature;
    feature.name = "host mode";
    feature.scenes.emplace("HostGameMode", HostModeScene(options, options.build));
    // Without a 4:3 builder both scenes get their own copy of build; the choice is made now, not
    // at loading.
    feature.scenes.emplace("HostGameMode43",
                           HostModeScene(options, options.build43 ? options.build43 : options.build));
    return feature;
}

}  // namespace Tovak::BingoClient
