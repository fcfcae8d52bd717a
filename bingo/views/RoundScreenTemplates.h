#pragma once

namespace Tovak::Engine {
class AssetCatalog;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::RoundScreenTemplates {

// The asset addresses of the round screen's templates.
inline constexpr const char* CardView = "Bingo/CardView";
inline constexpr const char* SpeedCardView = "Bingo/SpeedCardView";
inline constexpr const char* BuyCardsView = "Bingo/BuyCardsView";
// The scripted tutorial's package button.
inline constexpr const char* CardPackageView = "Bingo/CardPackageView";

// Registers the builder of each template under its address: each load builds the template anew, which the
// container then copies and injects.
void Add(Engine::AssetCatalog& catalog);

}  // namespace Tovak::BingoClient::RoundScreenTemplates
