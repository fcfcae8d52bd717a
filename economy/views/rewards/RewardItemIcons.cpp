#include "economy/views/rewards/RewardItemIcons.h"

#include <map>
#include <string_view>

#include "framework/assets/DefaultAssetCollections.h"
#include "platform/engine/render/DrawnSprites.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Application::Views {
namespace {

using Engine::Color;

// Each power-up with a mark of its own, as the bingo room's booster bar draws it, so that a row of them
// tells them apart; none for any other item.
std::shared_ptr<Engine::Sprite> PowerUpMark(Api::ItemId item) {
    struct Mark {
        Api::ItemId item;
        std::string_view glyph;
        Color ink;
        Color disc;
    };
    const Color gold = Color::FromBytes(0xFF, 0xC1, 0x07);
    const Color ink = Color::FromBytes(0x3A, 0x21, 0x6E);
    const Mark marks[] = {
        {Api::SingleDaubBooster, "\u2714", Color::White(), Color::FromBytes(0x1E, 0x88, 0xE5)},
        {Api::DoubleDaubBooster, "\u2726", Color::White(), Color::FromBytes(0x7E, 0x57, 0xC2)},
        {Api::TripleDaubBooster, "\u2739", Color::White(), Color::FromBytes(0xD8, 0x1B, 0x60)},
        {Api::InstantWinBooster, "\u26A1", ink, gold},
        {Api::CoinBooster, "$", ink, gold},
    };
    for (const Mark& mark : marks) {
        if (mark.item == item) {
            Engine::SpriteStyle style{.name = "", .shape = Engine::SpriteShape::Icon, .width = 192, .height = 192};
            style.glyph = mark.glyph;
            style.glyphColor = mark.ink;
            style.disc = mark.disc;
            return Engine::DrawnSprites::Draw(style);
        }
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Engine::Sprite> RewardItemIcon(Api::ItemId item) {
    static std::map<int, std::shared_ptr<Engine::Sprite>> drawn;
    auto found = drawn.find(item);
    if (found == drawn.end()) {
        std::shared_ptr<Engine::Sprite> mark = PowerUpMark(item);
        found = drawn.emplace(item, mark != nullptr ? mark : Framework::DefaultAssetCollections::DrawItemIcon(item)).first;
    }
    return found->second;
}

}  // namespace Tovak::Application::Views
