#pragma once

#include <memory>
#include <string_view>

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::Application {

class UnlockablesCollection;

// The game's unlockable frames built in code: drawn rings with their world and screen templates and the
// text that says how to get each.
namespace DefaultUnlockables {

inline constexpr std::string_view Address = "Collections/Unlockables";

std::shared_ptr<UnlockablesCollection> Build();
// Adds the catalogue under Address; each load makes it anew.
void AddTo(Engine::AssetCatalog& catalog);

}  // namespace DefaultUnlockables

}  // namespace Tovak::Application
