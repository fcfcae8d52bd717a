#include "mocks/HostModeRows.h"

#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/ITransparentLoadingScreenService.h"
#include "mocks/HostModeMocks.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/MockVideoBreakService.h"
#include "mocks/MockVideoService.h"
#include "net/IApplicationApiService.h"
#include "platform/di/Container.h"
#include "platform/engine/storage/DataPaths.h"
#include "platform/native/IPermissions.h"
#include "platform/video/IVideoEngine.h"
#include "room/composition/StreamMonoInstaller.h"
#include "room/contracts/NullRoomServices.h"
#include "room/video/StreamService.h"

namespace Tovak::Mock::HostModeRows {

void BindViewerStandIns(Di::Container& container) {
    container.BindInterfacesTo<MockVideoService>().AsSingle();
    container.BindInterfacesTo<MockVideoBreakService>().AsSingle();
    container.BindInterfacesTo<MockBingoStatisticsService>().AsSingle();
    container.BindInterfacesTo<MockAutoBuyService>().AsSingle();
    container.BindInterfacesTo<MockBadBingoPreventionService>().AsSingle();
    // Its null object answers as a host follow that follows nobody.
    container.Bind<Application::IHostFollowViewModel>().To<Application::NullHostFollowViewModel>().AsSingle();
}

void BindStream(Di::Container& container) {
    container
        .Bind<Application::IStreamService, Application::StreamService, Di::IInitializable,
              Core::IDisposable>()
        .FromMethod([](const Di::InjectContext& request) {
            Di::Container& from = *request.container;
            Application::StreamServiceDependencies dependencies;
            dependencies.VideoSdk = from.Resolve<Video::IVideoSdk>();
            dependencies.ApplicationApi = from.Resolve<Net::IApplicationApiService>();
            dependencies.Application = from.Resolve<Framework::IApplicationService>();
            dependencies.LoadingScreen = from.Resolve<Framework::ITransparentLoadingScreenService>();
            dependencies.Permissions = from.Resolve<Native::IPermissions>();
            dependencies.BackgroundVideo = from.Resolve<Engine::DataPaths>()->StreamingAssetsPath() /
                                           Application::StreamMonoInstaller::BackgroundVideoName;
            return std::make_shared<Application::StreamService>(std::move(dependencies));
        })
        .AsSingle()
        .NonLazy();
}

}  // namespace Tovak::Mock::HostModeRows
