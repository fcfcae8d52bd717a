/*
 * Fills whichever of the two host interfaces is still unbound with a do-nothing object, so call it
 * after binding real ones.
 */
#include "host/contracts/HostNulls.h"

#include "host/contracts/NullHostServices.h"
#include "platform/di/BindUnlessBound.h"

namespace Tovak::HostApplication {

void BindHostNulls(Di::Container& container) {
    Di::BindUnlessBound<NullHostApplicationViewModel, IHostApplicationViewModel>(container);
    Di::BindUnlessBound<BingoClient::NullHostModeService, BingoClient::IHostModeService>(container);
}

}  // namespace Tovak::HostApplication
