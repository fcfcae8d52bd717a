/*
 * Builds the application's default asset collections in code, from drawn sprites. Build fills four
 * collections at once and leaves the item icons to a function registered in the catalogue, reached
 * through an asset reference with the same address. The builders walk a table or the list of items
 * and append one entry for each element they keep; Glyph, Ring and Pill supply most of the
 * sprites. DrawItemIcon picks an item's look, and BuildItemIcons runs it for the items that need
 * one.
 */
#include "framework/assets/DefaultAssetCollections.h"

#include <array>
#include <optional>
#include <string>

#include "framework/assets/PowerUpLooks.h"
#include "framework/ui/ViewKit.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/render/DrawnSprites.h"
#include "protocol/ItemIdExtensions.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework::DefaultAssetCollections {
namespace {

// A square icon, with ink as the colour of the symbol and disc as the colour behind it. System
// icons and profile images use the default size of 256; item icons pass 192.
std::shared_ptr<Engine::Sprite> Glyph(std::string_view glyph, Engine::Color disc, int size = 256,
                                      Engine::Color ink = Engine::Color::White()) {
    Engine::SpriteStyle style{.name = "", .shape = Engine::SpriteShape::Icon, .width = size, .height = size};
    style.glyph = glyph;
    style.glyphColor = ink;
    style.disc = disc;
    return Engine::DrawnSprites::Draw(style);
}

std::shared_ptr<Engine::Sprite> Ring(int size, float stroke) {
    Engine::SpriteStyle style{.name = "", .shape = Engine::SpriteShape::Ring, .width = size, .height = size};
    style.stroke = stroke;
    return Engine::DrawnSprites::Draw(style);
}

std::shared_ptr<Engine::Sprite> Pill() {
    return Engine::DrawnSprites::Find("UI/Pill");
}

constexpr Engine::Color Red = Engine::Color::FromBytes(229, 57, 53);
constexpr Engine::Color Orange = Engine::Color::FromBytes(251, 140, 0);
constexpr Engine::Color Blue = Engine::Color::FromBytes(30, 136, 229);
constexpr Engine::Color Green = Engine::Color::FromBytes(67, 160, 71);
constexpr Engine::Color Purple = Engine::Color::FromBytes(142, 36, 170);
constexpr Engine::Color Gold = Engine::Color::FromBytes(255, 193, 7);
constexpr Engine::Color Grey = Engine::Color::FromBytes(96, 96, 110);
constexpr Engine::Color LeagueInk = Engine::Color::FromBytes(0x4A, 0x25, 0x00);

}  // namespace

std::shared_ptr<SystemIconCollection> BuildSystemIcons() {
    struct Drawn {
        SystemIcon icon;
        std::string_view glyph;
        Engine::Color disc;
    };
    // One row for each SystemIcon, values 0 to 17. A new icon needs a row here and a larger array
    // size; a row beyond the size does not compile.
    const std::array<Drawn, 18> drawn = {{
        {SystemIcon::ConnectionError, "\u21BB", Red},
        {SystemIcon::Ban, "\u2298", Red},
        {SystemIcon::GenericError, "!", Red},
        {SystemIcon::Warning, "\u26A0", Orange},
        {SystemIcon::Icon, "\u2605", Purple},
        {SystemIcon::NotEnoughCoins, "$", Gold},
        {SystemIcon::NotEnoughBingoCredits, "\u2666", Blue},
        {SystemIcon::NotEnoughDiveVoded, "\u25C6", Green},
        {SystemIcon::Facebook, "f", Blue},
        {SystemIcon::Apple, "\u25CF", Grey},
        {SystemIcon::Yes, "\u2713", Green},
        {SystemIcon::No, "\u2715", Red},
        {SystemIcon::LogOut, "\u2192", Grey},
        {SystemIcon::GooglePlayGames, "\u25B6", Green},
        {SystemIcon::FacebookRounded, "f", Blue},
        {SystemIcon::GooglePlayGamesRounded, "\u25B6", Green},
        {SystemIcon::AppleRounded, "\u25CF", Grey},
        {SystemIcon::GoogleRounded, "G", Blue},
    }};
    auto collection = std::make_shared<SystemIconCollection>();
    for (const Drawn& icon : drawn) {
        // Entries have virtual functions and so are not aggregates: a braced list of values cannot
        // fill them. An empty one is appended and then set in place through back().
        collection->entries.push_back({});
        collection->entries.back().SystemIcon = icon.icon;
        collection->entries.back().Icon = Glyph(icon.glyph, icon.disc);
    }
    return collection;
}

std::shared_ptr<ProfileImagesCollection> BuildProfileImages() {
    // A picture's key comes from its position here, so a new colour belongs at the end; inserting
    // one earlier would shift the keys of the pictures after it. With twelve discs and four faces,
    // each face appears three times.
    const std::array<Engine::Color, 12> discs = {Red,
                                                 Orange,
                                                 Gold,
                                                 Green,
                                                 Blue,
                                                 Purple,
                                                 Engine::Color::FromBytes(0, 172, 193),
                                                 Engine::Color::FromBytes(216, 27, 96),
                                                 Engine::Color::FromBytes(124, 179, 66),
                                                 Engine::Color::FromBytes(94, 53, 177),
                                                 Engine::Color::FromBytes(255, 112, 67),
                                                 Grey};
    const std::array<std::string_view, 4> faces = {"\u263A", "\u2605", "\u2665", "\u266A"};
    auto collection = std::make_shared<ProfileImagesCollection>();
    for (std::size_t i = 0; i < discs.size(); ++i) {
        collection->entries.push_back({});
        // Keys are texts counting from 1, while i counts from 0. For i = 5 the entry gets key "6",
        // the second face (5 % 4 = 1) and the Purple disc. In a map ordered by text, "10" comes
        // before "2".
        collection->entries.back().Key = std::to_string(i + 1);
        collection->entries.back().Asset = Glyph(faces[i % faces.size()], discs[i]);
    }
    return collection;
}

std::shared_ptr<ProfileFramesCollection> BuildProfileFrames() {
    struct Drawn {
        Api::ItemId item;
        Engine::Color color;
    };
    const std::array<Drawn, 5> drawn = {{{Api::PlayerFrame, Engine::Color::White()},
                                         {Api::PlayerFrameWhite, Engine::Color::White()},
                                         {Api::PlayerFrameMint, Engine::Color::FromBytes(152, 255, 204)},
                                         {Api::PlayerFramePink, Engine::Color::FromBytes(255, 128, 171)},
                                         {Api::PlayerFrameLime, Engine::Color::FromBytes(205, 220, 57)}}};
    auto collection = std::make_shared<ProfileFramesCollection>();
    for (const Drawn& frame : drawn) {
        collection->entries.push_back({});
        // This reference holds only until the next push_back, which may move the entries, so it is
        // taken afresh on each pass.
        ProfileFrameEntry& entry = collection->entries.back();
        entry.Key = frame.item;
        // Both sizes keep the same proportions: 10 / 128 and 20 / 256 are each about 0.078. No
        // colour is given to the rings here; the tint travels in entry.Color.
        entry.Asset = Ring(128, 10);
        entry.AssetHigh = Ring(256, 20);
        entry.Color = frame.color;
    }
    return collection;
}

std::shared_ptr<ChatNameplatesCollection> BuildChatNameplates() {
    struct Drawn {
        Api::ItemId item;
        Engine::Color color;
    };
    const std::array<Drawn, 5> drawn = {{{Api::PlayerNameplate, Engine::Color::White()},
                                         {Api::PlayerNameplateBlue, Blue},
                                         {Api::PlayerNameplateOrange, Orange},
                                         {Api::PlayerNameplatePink, Engine::Color::FromBytes(255, 128, 171)},
                                         {Api::PlayerNameplateOcean, Engine::Color::FromBytes(0, 150, 199)}}};
    auto collection = std::make_shared<ChatNameplatesCollection>();
    for (const Drawn& plate : drawn) {
        collection->entries.push_back({});
        collection->entries.back().Key = plate.item;
        collection->entries.back().Icon = Pill();
        collection->entries.back().Color = plate.color;
    }
    return collection;
}

// Chooses in three stages: single items in the switch, then groups of items by test, then a
// fallback. The first match returns, so the order of the tests decides for an item that fits more
// than one. Xp, for example, leaves at the switch with a white star on a purple disc and does not
// reach the tests.
std::shared_ptr<Engine::Sprite> DrawItemIcon(Api::ItemId item) {
    namespace Palette = ViewKit::Palette;
    using Ext = Api::ItemIdExtensions;
    const auto mark = [](std::string_view glyph, Engine::Color disc,
                         Engine::Color ink = Engine::Color::White()) { return Glyph(glyph, disc, 192, ink); };
    switch (item) {
        case Api::Coins:
            return Engine::DrawnSprites::Find("Icons/Coin");
        case Api::BingoCredits:
            return Engine::DrawnSprites::Find("Icons/Credits");
        case Api::Xp:
            return mark("\u2605", Palette::Purple);
        case Api::LuckyCoins:
            return mark("\u2618", Palette::Green);
        case Api::DiveVoded:
            return mark("$", Palette::Teal);
        case Api::GoldenBallTokens:
            return mark("\u25CF", Engine::Color::FromBytes(0xE0, 0xA8, 0x00));
        case Api::LeaguePoints:
            // The league's own look, as its lobby icon and its reward tile: a dark star on a gold disc.
            return mark("\u2605", Palette::Gold, LeagueInk);
        default:
            break;
    }
    if (Ext::IsAutoDaub(item)) {
        return mark("\u25F7", Palette::Blue);
    }
    if (const std::optional<PowerUpLook> look = FindPowerUpLook(item)) {
        return mark(look->glyph, look->disc, look->ink);
    }
    if (Ext::IsAnyEgg(item)) {
        return mark("\u25C9", Engine::Color::FromBytes(0xF5, 0xE6, 0xC8),
                    Engine::Color::FromBytes(0xB0, 0x7A, 0x2E));
    }
    if (Ext::IsMomentsPack(item)) {
        return mark("\u2660", Palette::Teal);
    }
    // An item that no case or test matches still gets an icon, so a newly added id shows a purple
    // diamond until it has a look of its own.
    return mark("\u2666", Palette::Purple);
}

std::shared_ptr<ItemIconCollection> BuildItemIcons() {
    auto collection = std::make_shared<ItemIconCollection>();
    // Every item a payout can show on its own tile or send as tokens; the unlockables (frames, nameplates,
    // gifts) have pictures of their own.
    for (const Api::ItemId item : Api::ItemIdExtensions::All()) {
        // None is left out along with the unlockables, so a look-up of either finds no entry in
        // this collection and the caller must allow for that.
        if (item == Api::None || Api::ItemIdExtensions::IsUnlockableItem(item)) {
            continue;
        }
        collection->entries.push_back({});
        collection->entries.back().ItemId = item;
        collection->entries.back().Icon = DrawItemIcon(item);
    }
    return collection;
}

ApplicationAssetCollection Build(Engine::AssetCatalog& catalog) {
    // The catalogue gets the builder, not a built collection. The lambda captures nothing, so it
    // does not depend on anything local to Build.
    catalog.Add<ItemIconCollection>(std::string(ItemIconsAddress), [] { return BuildItemIcons(); });
    ApplicationAssetCollection collections;
    collections._profileFramesCollection = BuildProfileFrames();
    collections._profileImagesCollection = BuildProfileImages();
    collections._systemIconCollection = BuildSystemIcons();
    collections._chatNameplatesCollection = BuildChatNameplates();
    // Must name the same address as the Add call above, or the reference would not lead to the
    // collection registered there.
    collections._itemIconCollectionReference =
        Engine::AssetReference<ItemIconCollection>(std::string(ItemIconsAddress));
    return collections;
}

}  // namespace Tovak::Framework::DefaultAssetCollections
