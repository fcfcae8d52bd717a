/*
 * Binds the factory with AsSingle, so those who resolve it from this container share one instance.
 */
#include "liveops/views/LiveOpsViewsInstaller.h"

#include "liveops/views/popups/OneRewardEventLogicView.h"
#include "platform/di/Container.h"

namespace Tovak::Application::Views {

void LiveOpsViewsInstaller::InstallBindings(Di::Container& container) {
    container.Bind<BaseEventLogicView::Factory>().AsSingle();
}

}  // namespace Tovak::Application::Views
