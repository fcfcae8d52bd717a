#pragma once

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// Live-ops' templates, each under its address: the event views' pop-ups and icon holders as they land. The
// shared widgets (events/EventWidgetTemplates) are parts of those templates, with no address of their own.
namespace LiveOpsTemplates {

void Add(Engine::AssetCatalog& catalog);

}  // namespace LiveOpsTemplates
}  // namespace Tovak::Application::Views
