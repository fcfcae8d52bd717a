#include "bingo/views/RoundScreenSprites.h"

#include <map>
#include <optional>
#include <string>

#include "framework/assets/PowerUpLooks.h"
#include "platform/engine/graphics/Sprite.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::BingoClient::RoundScreenSprites {

namespace {

using Engine::Color;
using Engine::SpriteShape;
using Engine::SpriteStyle;

SpriteStyle Icon(std::string_view name, int size, std::string_view glyph, Color glyphColor, Color disc) {
    SpriteStyle style{name, SpriteShape::Icon, size, size};
    style.glyph = glyph;
    style.glyphColor = glyphColor;
    style.disc = disc;
    return style;
}

// A power-up's icon in the look every screen gives it.
SpriteStyle PowerUpIcon(std::string_view name, int size, Api::ItemId item) {
    const std::optional<Framework::PowerUpLook> look = Framework::FindPowerUpLook(item);
    return Icon(name, size, look->glyph, look->ink, look->disc);
}

std::vector<SpriteStyle> MakeStyles() {
    const Color gold = Color::FromBytes(0xFF, 0xC1, 0x07);
    const Color ink = Color::FromBytes(0x3A, 0x21, 0x6E);
    return {
        {"Card/Panel", SpriteShape::Panel, 160, 160, 40, 0, 48},
        {"Card/Cell", SpriteShape::Panel, 92, 92, 18},
        {"Card/Daub", SpriteShape::Disc, 84, 84},
        {"Card/AutoDaub", SpriteShape::Ring, 84, 84, 0, 9},
        Icon("Card/Check", 60, "\u2713", Color::White(), Color::Clear()),
        {"Card/Highlight", SpriteShape::Ring, 96, 96, 0, 7},
        {"Card/Missing", SpriteShape::Frame, 92, 92, 18, 6},
        {"Card/Shape", SpriteShape::Panel, 92, 92, 18},
        {"Card/Letter", SpriteShape::Disc, 84, 84},
        Icon("Card/Star", 80, "\u2605", gold, Color::Clear()),
        // A booster's daub and the free centre: a gold ball the size of a daub, a pale star in it, so the
        // cell reads as daubed with its number over it.
        Icon("Card/BoosterDaub", 84, "\u2605", Color(1, 1, 1, 0.45f), gold),
        {"Card/Button", SpriteShape::Pill, 256, 96, 0, 0, 44},
        {"Card/Badge", SpriteShape::Pill, 128, 64, 0, 0, 30},
        Icon("Card/Trophy1", 110, "\u265B", Color::White(), gold),
        Icon("Card/Trophy2", 110, "\u265B", Color::White(), Color::FromBytes(0x9E, 0xA7, 0xB3)),
        Icon("Card/Trophy3", 110, "\u265B", Color::White(), Color::FromBytes(0xC0, 0x7B, 0x3F)),
        {"Card/Dial", SpriteShape::Ring, 120, 120, 0, 10},
        {"Card/Arrow", SpriteShape::Pill, 12, 56, 0, 0, 0},
        PowerUpIcon("Items/DoubleDaub", 80, Api::DoubleDaubBooster),
        PowerUpIcon("Items/TripleDaub", 80, Api::TripleDaubBooster),
        // The coin booster's mark, also the card's coin prize.
        PowerUpIcon("Items/Coins", 80, Api::CoinBooster),
        Icon("Items/GoldenBall", 80, "\u2605", Color::White(), Color::FromBytes(0xFF, 0xA0, 0x00)),
        Icon("Items/EventItem", 80, "\u2665", Color::White(), Color::FromBytes(0xEC, 0x40, 0x7A)),
        Icon("Items/Pet", 80, "\u263A", Color::White(), Color::FromBytes(0x26, 0xA6, 0x9A)),
        // The card's round marks: the partners event's token and the pull-tab party's ticket.
        Icon("Items/PartnersToken", 80, "\u2691", Color::White(), Color::FromBytes(0x29, 0x79, 0xFF)),
        Icon("Items/PullTabToken", 80, "\u2736", ink, Color::FromBytes(0x66, 0xBB, 0x6A)),
        {"Items/Egg", SpriteShape::Disc, 64, 64},
        // The boosters: the single daub and the instant win beside the prize icons above, and the lucky
        // rocket.
        PowerUpIcon("Items/SingleDaub", 80, Api::SingleDaubBooster),
        PowerUpIcon("Items/InstantWin", 80, Api::InstantWinBooster),
        PowerUpIcon("Items/Rocket", 96, Api::LuckyRocketBooster),
        {"Boosters/Glow", SpriteShape::Ring, 200, 200, 0, 14},
        Icon("Cards/EdgeLeft", 96, "\u25C0", Color::White(), gold),
        Icon("Cards/EdgeRight", 96, "\u25B6", Color::White(), gold),
        Icon("Cards/Swipe", 120, "\u21C6", Color::White(), Color::FromBytes(0x7E, 0x57, 0xC2)),
        // A called ball's look per column: a white face on the column's colour, the number drawn over it.
        Icon("Ball/B", 160, "\u25CF", Color::White(), Engine::DrawnSprites::ColumnColor(1)),
        Icon("Ball/I", 160, "\u25CF", Color::White(), Engine::DrawnSprites::ColumnColor(16)),
        Icon("Ball/N", 160, "\u25CF", Color::White(), Engine::DrawnSprites::ColumnColor(31)),
        Icon("Ball/G", 160, "\u25CF", Color::White(), Engine::DrawnSprites::ColumnColor(46)),
        Icon("Ball/O", 160, "\u25CF", Color::White(), Engine::DrawnSprites::ColumnColor(61)),
        // The purchase panel: card icons, the stepper, the picker's lock and the badges.
        {"Buy/Card", SpriteShape::Panel, 96, 120, 16, 0, 24},
        {"Buy/SpeedCard", SpriteShape::Panel, 104, 104, 20, 0, 24},
        Icon("Buy/Buddy", 96, "\u263A", Color::White(), Color::FromBytes(0x26, 0xA6, 0x9A)),
        // The buddy's card: a teal card the size of the others.
        Icon("Buy/BuddyCard", 150, "\u2588", Color::FromBytes(0x26, 0xA6, 0x9A), Color::Clear()),
        Icon("Buy/Minus", 120, "\u2212", Color::White(), Color::FromBytes(0x7E, 0x57, 0xC2)),
        Icon("Buy/Plus", 120, "+", Color::White(), Color::FromBytes(0x7E, 0x57, 0xC2)),
        Icon("Buy/SilverAnimal", 112, "\u265E", Color::White(), Color::FromBytes(0x90, 0xA4, 0xAE)),
        Icon("Buy/GoldAnimal", 112, "\u265E", ink, gold),
        Icon("Buy/BasicPack", 112, "\u2660", Color::White(), Color::FromBytes(0x42, 0xA5, 0xF5)),
        Icon("Buy/GoldPack", 112, "\u2666", ink, gold),
        Icon("Buy/AcePack", 112, "A", Color::White(), Color::FromBytes(0xD8, 0x1B, 0x60)),
        Icon("Buy/Ticket", 96, "\u2605", Color::White(), Color::FromBytes(0xE5, 0x39, 0x35)),
    };
}

}  // namespace

const std::vector<SpriteStyle>& Styles() {
    static const std::vector<SpriteStyle> styles = MakeStyles();
    return styles;
}

std::shared_ptr<Engine::Sprite> Load(std::string_view name) {
    static std::map<std::string, std::shared_ptr<Engine::Sprite>, std::less<>> drawn;
    if (auto found = drawn.find(name); found != drawn.end()) {
        return found->second;
    }
    for (const SpriteStyle& style : Styles()) {
        if (style.name == name) {
            std::shared_ptr<Engine::Sprite> sprite = Engine::DrawnSprites::Draw(style);
            drawn.emplace(std::string(name), sprite);
            return sprite;
        }
    }
    return nullptr;
}

}  // namespace Tovak::BingoClient::RoundScreenSprites
