/*
 * Puts the cell transform requester and the collections service into the session's container as
 * single instances behind their interfaces, then hands the same container to the moments installer
 * for its own bindings.
 */
#include "collections/CollectionsSessionInstaller.h"

#include "collections/CellTransformRequester.h"
#include "collections/CollectionsService.h"
#include "collections/moments/MomentsSessionInstaller.h"
#include "framework/contracts/IKeyValueStorage.h"
#include "framework/images/IImageService.h"
#include "net/ICollectionApiService.h"
#include "platform/di/Container.h"

namespace Tovak::Application {

void CollectionsSessionInstaller::InstallBindings(Di::Container& container) {
    container.BindInterfacesTo<CellTransformRequester>().AsSingle();
    container.BindInterfacesTo<CollectionsService>().AsSingle();
    MomentsSessionInstaller().InstallBindings(container);
}

}  // namespace Tovak::Application
