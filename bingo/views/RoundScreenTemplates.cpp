/*
 * Ties four template addresses to the functions that build them, so that the catalog can produce a
 * scene template from its address. The lambdas put the building off until a load, so a builder's
 * change shows at the next load.
 */
#include "bingo/views/RoundScreenTemplates.h"

#include "bingo/views/CardViewTemplate.h"
#include "bingo/views/purchase/PurchaseTemplates.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/scene/SceneTemplate.h"

namespace Tovak::BingoClient::RoundScreenTemplates {

void Add(Engine::AssetCatalog& catalog) {
    catalog.Add<Engine::SceneTemplate>(CardView, [] { return BuildCardViewTemplate(); });
    catalog.Add<Engine::SceneTemplate>(SpeedCardView, [] { return BuildSpeedCardViewTemplate(); });
    catalog.Add<Engine::SceneTemplate>(BuyCardsView, [] { return BuildBuyCardsViewTemplate(); });
    catalog.Add<Engine::SceneTemplate>(CardPackageView, [] { return BuildCardPackageViewTemplate(); });
}

}  // namespace Tovak::BingoClient::RoundScreenTemplates
