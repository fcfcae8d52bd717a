/*
 * Composes the broadcasting scene from a table of rows, run from top to bottom. For a row that
 * names a room feature, the program's binding replaces the table's own; the remaining rows are
 * fixed. BindStream is static and uses no installer settings, so it can serve as a row here and be
 * called elsewhere without an installer.
 */
#include "room/composition/StreamMonoInstaller.h"

#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "net/IApplicationApiService.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/native/IPermissions.h"
#include "platform/video/IVideoEngine.h"
#include "room/composition/RoomSceneRows.h"
#include "room/contracts/NullRoomServices.h"
#include "room/video/StreamService.h"

namespace Tovak::Application {

namespace {

using BingoClient::RoomFeature;
using BingoClient::SceneRow;

// Makes a row that binds the listed contracts to one shared Null instance. The word template is
// needed because the type returned by Bind depends on the template parameters.
template <class Null, class... Contracts>
SceneRow BindNull() {
    return [](Di::Container& container) { container.Bind<Contracts...>().template To<Null>().AsSingle(); };
}

// The viewers' video has no place in a scene that broadcasts: an inert one answers the room controller.
void BindInertVideo(Di::Container& container) {
    container.Bind<IVideoViewModel>().To<NullVideoViewModel>().AsSingle();
}

// One row of the scene: a room feature handed in by the program (its fallback when it is not), or the
// scene's own binding.
struct StreamRow {
    // Empty for a row that the program's feature map cannot replace.
    std::optional<RoomFeature> feature;
    SceneRow binding;
};

}  // namespace

StreamMonoInstaller::StreamMonoInstaller(StreamMonoInstallerSettings settings)
    : settings_(std::move(settings)) {}

void StreamMonoInstaller::BindStream(Di::Container& container) {
    container.Bind<IStreamService, StreamService, Di::IInitializable, Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            StreamServiceDependencies dependencies;
            dependencies.VideoSdk = from.Resolve<Video::IVideoSdk>();
            dependencies.ApplicationApi = from.Resolve<Net::IApplicationApiService>();
            dependencies.Application = from.Resolve<Framework::IApplicationService>();
            dependencies.LoadingScreen = from.Resolve<Framework::ITransparentLoadingScreenService>();
            dependencies.Permissions = from.Resolve<Native::IPermissions>();
            // The path is put together when the service is built, from the streaming assets folder
            // and the file name.
            dependencies.BackgroundVideo = from.Resolve<Engine::DataPaths>()->StreamingAssetsPath() /
                                           StreamMonoInstaller::BackgroundVideoName;
            return std::make_shared<StreamService>(std::move(dependencies));
        })
        .AsSingle()
        .NonLazy();
}

void StreamMonoInstaller::InstallBindings(Di::Container& container) {
    // Checked before the first row runs, so a missing engine part leaves the container without any
    // of this scene's bindings.
    if (!settings_.roundEngine) {
        throw std::logic_error("StreamMonoInstaller: the round engine's part was not handed in");
    }
    // An empty binding marks a feature without a fallback: if the program hands in no TouchInput,
    // nothing is bound for it, whereas a missing Gifts entry still yields NullGiftService.
    const StreamRow rows[] = {
        {RoomFeature::TouchInput, {}},
        {std::nullopt, settings_.roundEngine},
        {RoomFeature::Chat, &RoomSceneRows::BindChat},
        {RoomFeature::Gifts, BindNull<NullGiftService, IGiftService, IGiftViewModel>()},
        {std::nullopt, &BindInertVideo},
        {std::nullopt, &StreamMonoInstaller::BindStream},
        {RoomFeature::HostFollow, &RoomSceneRows::BindHostFollow},
        {RoomFeature::EventGame, {}},
        {RoomFeature::PlayerMessageGame, {}},
    };
    for (const StreamRow& row : rows) {
        SceneRow binding = row.binding;
        if (row.feature) {
            // Uses find because operator[] would add an empty entry to the settings for a missing
            // feature. An entry that is present but empty counts as not handed in, so the fallback
            // stays.
            const auto found = settings_.features.find(*row.feature);
            if (found != settings_.features.end() && found->second) {
                binding = found->second;
            }
        }
        if (binding) {
            binding(container);
        }
    }
}

}  // namespace Tovak::Application
