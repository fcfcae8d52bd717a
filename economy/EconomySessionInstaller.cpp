/*
 * Forwards the session's container to EconomyOverlayRows, which holds the actual list of bindings.
 */
#include "economy/EconomySessionInstaller.h"

#include "economy/EconomyOverlayRows.h"

namespace Tovak::Application {

void EconomySessionInstaller::InstallBindings(Di::Container& container) {
    EconomyOverlayRows(container);
}

}  // namespace Tovak::Application
