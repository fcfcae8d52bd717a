#include "liveops/views/LiveOpsTemplates.h"

namespace Tovak::Application::Views::LiveOpsTemplates {

void Add(Engine::AssetCatalog&) {
    // No live-ops view has an address of its own yet: the event pop-ups, the icon holders and the collection
    // bars register here when they land.
}

}  // namespace Tovak::Application::Views::LiveOpsTemplates
