#include "economy/views/rewards/RewardItemIcons.h"

#include <map>
#include <string_view>

#include "framework/ui/ViewKit.h"
#include "platform/engine/render/DrawnSprites.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common.pb.h"

namespace Tovak::Application::Views {
namespace {

namespace Palette = Framework::ViewKit::Palette;
using Ext = Api::ItemIdExtensions;

std::shared_ptr<Engine::Sprite> Mark(std::string_view glyph, Engine::Color disc,
                                     Engine::Color ink = Engine::Color::White()) {
    Engine::SpriteStyle style{.name = "", .shape = Engine::SpriteShape::Icon, .width = 192, .height = 192};
    style.glyph = glyph;
    style.glyphColor = ink;
    style.disc = disc;
    return Engine::DrawnSprites::Draw(style);
}

std::shared_ptr<Engine::Sprite> Draw(Api::ItemId item) {
    switch (item) {
        case Api::Coins:
            return Engine::DrawnSprites::Find("Icons/Coin");
        case Api::BingoCredits:
            return Engine::DrawnSprites::Find("Icons/Credits");
        case Api::Xp:
            return Mark("\u2605", Palette::Purple);
        case Api::LuckyCoins:
            return Mark("\u2618", Palette::Green);
        case Api::DiveVoded:
            return Mark("$", Palette::Teal);
        case Api::GoldenBallTokens:
            return Mark("\u25CF", Engine::Color::FromBytes(0xE0, 0xA8, 0x00));
        case Api::LeaguePoints:
            return Mark("\u265B", Palette::Blue);
        default:
            break;
    }
    if (Ext::IsAutoDaub(item)) {
        return Mark("\u25F7", Palette::Blue);
    }
    if (Ext::IsBooster(item)) {
        return Mark("\u26A1", Palette::Pink);
    }
    if (Ext::IsAnyEgg(item)) {
        return Mark("\u25C9", Engine::Color::FromBytes(0xF5, 0xE6, 0xC8), Engine::Color::FromBytes(0xB0, 0x7A, 0x2E));
    }
    if (Ext::IsMomentsPack(item)) {
        return Mark("\u2660", Palette::Teal);
    }
    return Mark("\u2666", Palette::Purple);
}

}  // namespace

std::shared_ptr<Engine::Sprite> RewardItemIcon(Api::ItemId item) {
    static std::map<int, std::shared_ptr<Engine::Sprite>> drawn;
    auto found = drawn.find(item);
    if (found == drawn.end()) {
        found = drawn.emplace(item, Draw(item)).first;
    }
    return found->second;
}

}  // namespace Tovak::Application::Views
