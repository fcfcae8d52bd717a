/*
 * Registers the eggs service and the egg notification service in a dependency injection container,
 * each as one shared instance reached through the interfaces it implements.
 */
#include "collections/eggs/EggsSessionInstaller.h"

#include "collections/contracts/popups/ICollectionsPopUps.h"
#include "collections/eggs/EggsNotificationService.h"
#include "collections/eggs/EggsService.h"
#include "economy/contracts/popups/IEconomyPopUps.h"
#include "framework/contracts/IApplicationService.h"
#include "framework/contracts/IInventoryViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ILocalNotificationService.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "net/IEggsApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void EggsSessionInstaller::InstallBindings(Di::Container& container) {
    // One instance for the whole container: the notifications have to listen to the same eggs
    // object that other consumers resolve, or they would miss its events.
    container.BindInterfacesTo<EggsService>().AsSingle();
    container.BindInterfacesTo<EggsNotificationService>().AsSingle();
}

}  // namespace Tovak::Application
