/*
 * Maps six booster items to a fixed mark, ink and disc colour, and gives nothing for other items,
 * so a caller needs a fallback of its own.
 */
#include "framework/assets/PowerUpLooks.h"

#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {

std::optional<PowerUpLook> FindPowerUpLook(Api::ItemId item) {
    const Engine::Color white = Engine::Color::White();
    const Engine::Color ink = Engine::Color::FromBytes(0x3A, 0x21, 0x6E);
    const Engine::Color gold = Engine::Color::FromBytes(0xFF, 0xC1, 0x07);
    switch (item) {
        case Api::SingleDaubBooster:
            // The mark is a string literal, so the view in the result stays valid after the
            // return.
            return PowerUpLook{"\u2714", white, Engine::Color::FromBytes(0x1E, 0x88, 0xE5)};
        case Api::DoubleDaubBooster:
            return PowerUpLook{"\u2726", white, Engine::Color::FromBytes(0x00, 0xAC, 0xC1)};
        case Api::TripleDaubBooster:
            return PowerUpLook{"\u2739", white, Engine::Color::FromBytes(0xD8, 0x1B, 0x60)};
        case Api::InstantWinBooster:
            // This look and the coin booster's share ink and disc, so only the mark tells them
            // apart.
            return PowerUpLook{"\u26A1", ink, gold};
        case Api::CoinBooster:
            return PowerUpLook{"$", ink, gold};
        case Api::LuckyRocketBooster:
            return PowerUpLook{"\u27A4", white, Engine::Color::FromBytes(0xE5, 0x39, 0x35)};
        default:
            return std::nullopt;
    }
}

}  // namespace Tovak::Framework
