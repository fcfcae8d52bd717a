/*
 * Registers two makers of collection art with the asset catalog: one for the general data, one for
 * the zodiac collection. Each maker draws its sprites from the constant styles here and returns a
 * new data object. The addresses must match those MockCollectionsService loads, or its loads find
 * nothing.
 */
#include "simulators/room/SlotSceneCollectionArt.h"

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/render/DrawnSprites.h"
#include "simulators/games/ZodiacItemDraw.h"
#include "simulators/room/MockCollectionsService.h"

namespace Tovak::SlotClient {

namespace {

using Application::CollectionSpriteCollectionItemData;
using Application::CollectionSpriteCollectionsData;
using Engine::Color;
using Engine::SpriteShape;
using Engine::SpriteStyle;

// Used as both width and height, so the cards are square.
constexpr int CardSize = 160;

// A card picture: the glyph in white on a disc of the colour.
constexpr SpriteStyle Card(std::string_view name, std::string_view glyph, Color disc) {
    return {name, SpriteShape::Icon, CardSize, CardSize, 0, 0, 0, glyph, Color::White(), disc};
}

// In the order of ZodiacItemDraw::CollectionItemIds.
constexpr std::array<SpriteStyle, 6> ZodiacStyles{
    Card("Collections/zodiac/zodiac_aries", "\u2648", Color::FromBytes(0xE5, 0x39, 0x35)),
    Card("Collections/zodiac/zodiac_gemini", "\u264A", Color::FromBytes(0xFB, 0x8C, 0x00)),
    Card("Collections/zodiac/zodiac_cancer", "\u264B", Color::FromBytes(0x1E, 0x88, 0xE5)),
    Card("Collections/zodiac/zodiac_leo", "\u264C", Color::FromBytes(0xF9, 0xA8, 0x25)),
    Card("Collections/zodiac/zodiac_virgo", "\u264D", Color::FromBytes(0x8E, 0x24, 0xAA)),
    Card("Collections/zodiac/zodiac_taurus", "\u2649", Color::FromBytes(0x43, 0xA0, 0x47)),
};

constexpr SpriteStyle UnknownCardStyle =
    Card("Collections/UnknownCard", "?", Color::FromBytes(0x75, 0x75, 0x75));

}  // namespace

// Both makers capture nothing and read only constants, so they can run after this function has
// returned.
void AddSlotSceneCollectionArt(Engine::AssetCatalog& catalog) {
    // The address is the mock's own constant, so the two can't drift apart.
    catalog.Add<CollectionSpriteCollectionsData>(MockCollectionsService::GeneralDataAddress, [] {
        auto data = std::make_shared<CollectionSpriteCollectionsData>();
        data->_unknownCardSprite = Engine::DrawnSprites::Draw(UnknownCardStyle);
        return data;
    });
    // The address is put together from the collection's id: "Collections/" and "zodiac" give
    // "Collections/zodiac".
    catalog.Add<CollectionSpriteCollectionItemData>(
        std::string("Collections/").append(ZodiacItemDraw::CollectionId), [] {
            auto data = std::make_shared<CollectionSpriteCollectionItemData>();
            data->_collectionId = ZodiacItemDraw::CollectionId;
            // Pairs id and picture by index alone: a style moved without its id would show the
            // wrong sign under that id. The loop runs to the number of styles, so
            // CollectionItemIds needs at least six entries; an id past the sixth would get no
            // picture.
            for (std::size_t at = 0; at < ZodiacStyles.size(); ++at) {
                data->_images.push_back(Application::CollectionSpriteImageData::WithCardImage(
                    std::string(ZodiacItemDraw::CollectionItemIds[at]),
                    Engine::DrawnSprites::Draw(ZodiacStyles[at])));
            }
            return data;
        });
}

}  // namespace Tovak::SlotClient
