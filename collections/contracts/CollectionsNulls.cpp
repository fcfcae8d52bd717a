/*
 * Fills the gaps in a container with fallback bindings, so that the collections' interfaces
 * resolve even where no feature installer has bound them.
 */
#include "collections/contracts/CollectionsNulls.h"

#include "collections/contracts/NullCollectionsServices.h"
#include "collections/contracts/popups/CollectionsPopUpService.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::Application {

// Order matters: run this after the installers that bind the real services, because an interface
// still unbound at this point receives its fallback.
void BindCollectionsNulls(Di::Container& container) {
    Di::BindUnlessBound<NullMomentsAlbumLoader, IMomentsAlbumLoader>(container);
    Di::BindUnlessBound<NullCollectionsService, ICollectionsService>(container);
    Di::BindUnlessBound<NullCellTransformRequester, ICellTransformRequester>(container);
    Di::BindUnlessBound<NullMomentsShadowService, IMomentsShadowService>(container);
    Di::BindUnlessBound<NullMomentsViewModel, IMomentsViewModel>(container);
    Di::BindUnlessBound<NullEggsViewModel, IEggsViewModel>(container);
    Di::BindUnlessBound<CollectionsPopUpService, ICollectionsPopUps>(container);
}

}  // namespace Tovak::Application
