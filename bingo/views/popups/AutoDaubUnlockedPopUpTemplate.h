#pragma once

#include <memory>

namespace Tovak::Engine {
class AssetCatalog;
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::AutoDaubUnlockedPopUpTemplate {

// The free daub hint's reward pop-up in the round screen's pop-up look: the title, the text, the reward
// (a gold disc with the hint's check and its payout line) and COLLECT.
std::shared_ptr<Engine::SceneTemplate> Build();

// Registers the builder under AutoDaubUnlockedPopUpView::TemplateAddress.
void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::BingoClient::AutoDaubUnlockedPopUpTemplate
