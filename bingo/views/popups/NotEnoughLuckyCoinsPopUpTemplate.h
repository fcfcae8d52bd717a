#pragma once

#include <memory>

namespace Tovak::Engine {
class SceneTemplate;
}  // namespace Tovak::Engine

namespace Tovak::BingoClient::NotEnoughLuckyCoinsPopUpTemplate {

// The lucky-coin packs the pop-up's store list offers: the store's product id and the coins it grants.
struct Pack {
    const char* id;
    int amount;
};
inline constexpr Pack Packs[] = {
    {"com.tovak.luckycoins.50", 50},
    {"com.tovak.luckycoins.150", 150},
    {"com.tovak.luckycoins.400", 400},
};

// The pop-up in the round screen's pop-up look: the title, the text and a row of three packs, each a tile
// with its coins, its amount and a buy button carrying the store's price; the biggest marked best value.
std::shared_ptr<Engine::SceneTemplate> Build();

}  // namespace Tovak::BingoClient::NotEnoughLuckyCoinsPopUpTemplate
