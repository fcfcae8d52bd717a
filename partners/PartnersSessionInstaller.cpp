/*
 * Binds PartnersService as a single instance and layers PartnersTutorialService over its
 * IPartnersViewModel, so calls on the model meet the tutorial first and reach the service through
 * it.
 */
#include "partners/PartnersSessionInstaller.h"

#include "economy/contracts/IRewardViewModel.h"
#include "economy/contracts/IStoreService.h"
#include "framework/contracts/IGenericPopUpViewModel.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/contracts/ITransparentLoadingScreenViewModel.h"
#include "framework/images/IImageService.h"
#include "net/IEventStatusService.h"
#include "net/IPartnersApiService.h"
#include "partners/PartnersService.h"
#include "partners/PartnersTutorialService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void PartnersSessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<PartnersService>().AsSingle();
    // The decorator takes the bound IPartnersViewModel as its constructor dependency.
    container.Decorate<IPartnersViewModel>().With<PartnersTutorialService>();
}

}  // namespace Tovak::Application
