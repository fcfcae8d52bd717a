#include "mocks/HostModeRows.h"

#include "mocks/HostModeMocks.h"
#include "mocks/MockBingoStatisticsService.h"
#include "mocks/MockVideoBreakService.h"
#include "mocks/MockVideoService.h"
#include "platform/di/Container.h"
#include "room/composition/StreamMonoInstaller.h"
#include "room/contracts/NullRoomServices.h"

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

// Forwarding keeps a single definition of the stream row: a change to the installer's binding
// reaches host mode without an edit here.
void BindStream(Di::Container& container) {
    Application::StreamMonoInstaller::BindStream(container);
}

}  // namespace Tovak::Mock::HostModeRows
