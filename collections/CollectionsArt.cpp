/*
 * Draws the pictures of the collections from a fixed table of ids, colours and animals, with no
 * image files involved. AddTo hands the catalogue one building function for the general art and
 * one per table row; those functions call BuildGeneralData and BuildCollectionData. Both compose
 * their sprites from the small drawing helpers here, and the table's order decides the album's
 * order and each collection's emblem.
 */
#include "collections/CollectionsArt.h"

#include <string_view>
#include <utility>

#include "collections/AnimalFigures.h"
#include "collections/contracts/CollectionSpriteCollectionItemData.h"
#include "collections/contracts/CollectionSpriteCollectionsData.h"
#include "platform/engine/assets/AssetCatalog.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/render/DrawnSprites.h"

namespace Tovak::Application::CollectionsArt {

namespace {

using Engine::Color;

// One row of the table. The items must not be empty, since the first one is taken as the emblem
// without a check.
struct CollectionArt {
    const char* id;
    Color color;
    // The animals in display order; a secret one is marked.
    std::vector<std::pair<const char*, bool>> items;
};

// The game's own table of the collections it has art for; the server's ids are the only link.
const std::vector<CollectionArt>& Table() {
    // Built on the first call and shared afterwards. A new row is picked up by CollectionIds and
    // AddTo without further changes, but its animals need a figure of their own in AnimalFigures,
    // or they are drawn as a paw.
    static const std::vector<CollectionArt> table = {
        {"forest",
         Color::FromBytes(0x43, 0xA0, 0x47),
         {{"fox", false},
          {"owl", false},
          {"deer", false},
          {"bear", false},
          {"wolf", false},
          {"hare", false},
          {"lynx", false},
          {"boar", false},
          {"mole", false},
          {"acorn", false}}},
        {"ocean",
         Color::FromBytes(0x1E, 0x88, 0xE5),
         {{"dolphin", false},
          {"whale", false},
          {"shark", false},
          {"turtle", false},
          {"octopus", false},
          {"crab", false},
          {"seahorse", false},
          {"jellyfish", false},
          {"ray", false},
          {"orca", false},
          {"starfish", false},
          {"kraken", true}}},
        {"savanna",
         Color::FromBytes(0xFB, 0x8C, 0x00),
         {{"lion", false}, {"zebra", false}, {"giraffe", false}, {"hippo", false}}},
        {"farm",
         Color::FromBytes(0x8D, 0x6E, 0x63),
         {{"cow", false}, {"pig", false}, {"hen", false}, {"goat", false}}},
        {"jungle",
         Color::FromBytes(0x00, 0x89, 0x7B),
         {{"tiger", false}, {"parrot", false}, {"monkey", false}, {"sloth", false}}},
        {"arctic",
         Color::FromBytes(0x4F, 0xC3, 0xF7),
         {{"seal", false}, {"penguin", false}, {"walrus", false}, {"puffin", false}}},
        {"desert",
         Color::FromBytes(0xD4, 0xA0, 0x17),
         {{"camel", false}, {"scorpion", false}, {"fennec", false}, {"lizard", false}}},
        {"wetland",
         Color::FromBytes(0x7C, 0xB3, 0x42),
         {{"frog", false}, {"heron", false}, {"otter", false}, {"beaver", false}}},
    };
    return table;
}

// An icon sprite: the glyph on a disc (the painting keeps its own copy of the texts).
std::shared_ptr<Engine::Sprite> Drawn(const std::string& name, int size, const std::string& glyph,
                                      Color glyphColor, Color disc) {
    // The style draws a square icon, as the one size serves for both width and height.
    Engine::SpriteStyle style{name, Engine::SpriteShape::Icon, size, size};
    style.glyph = glyph;
    style.glyphColor = glyphColor;
    style.disc = disc;
    return Engine::DrawnSprites::Draw(style);
}

const Color Plain = Color::FromBytes(0x26, 0xA6, 0x9A);
const Color Silver = Color::FromBytes(0x90, 0xA4, 0xAE);
const Color Gold = Color::FromBytes(0xFF, 0xC1, 0x07);
const Color Shadow = Color::FromBytes(0x60, 0x60, 0x70);

// The animal's figure on a disc of the collection's colour, lightened inside a rim of the colour itself.
std::shared_ptr<Engine::Sprite> AnimalOnDisc(const std::string& name, int size, const std::string& animal,
                                             Color color) {
    // Moves a channel 55% of the way to full: 0 becomes 0.55, 0.2 becomes 0.64 and 1 stays 1, so
    // the result never leaves the range 0 to 1.
    const auto light = [](float channel) { return channel + (1 - channel) * 0.55f; };
    Framework::DrawnFigure picture;
    // The second disc is smaller by 5 in radius and covers the first, which leaves a ring of the
    // plain colour as the rim.
    picture.Disc(color, {50, 50}, 49)
        .Disc(Color(light(color.r), light(color.g), light(color.b), 1), {50, 50}, 44);
    return picture.Add(AnimalFigures::Figure(animal), 0.78f).Draw(name, size);
}

// An animal not found yet: its outline alone, grey on a dark disc.
std::shared_ptr<Engine::Sprite> HiddenAnimal(const std::string& name, int size, const std::string& animal) {
    Framework::DrawnFigure picture;
    picture.Disc(Color::FromBytes(0x30, 0x30, 0x3A), {50, 50}, 49);
    // Same scale as in AnimalOnDisc, so the outline has the size of the coloured figure that
    // replaces it.
    return picture.Add(AnimalFigures::Figure(animal).Silhouette(Shadow), 0.78f).Draw(name, size);
}

}  // namespace

// Starts from the base art when there is some and fills in the rest on that same object. A missing
// base function and one that returns null both end in an empty object, so the result is never
// null.
std::shared_ptr<CollectionSpriteCollectionsData> BuildGeneralData(const BaseArt& base) {
    std::shared_ptr<CollectionSpriteCollectionsData> art =
        base ? base() : std::make_shared<CollectionSpriteCollectionsData>();
    if (!art) {
        art = std::make_shared<CollectionSpriteCollectionsData>();
    }
    art->_unknownPetSprite = Drawn("Collections/UnknownPet", 160, "?", Color::White(), Shadow);
    // The base's own card sprite is kept when it has one; the other sprites here are drawn over
    // whatever the base held.
    if (!art->_unknownCardSprite) {
        art->_unknownCardSprite = Drawn("Collections/UnknownCard", 80, "?", Color::White(), Shadow);
    }
    art->_plainPetIcon = Drawn("Collections/PlainPetIcon", 80, "\u263A", Color::White(), Plain);
    art->_silverPetIcon = Drawn("Collections/SilverPetIcon", 80, "\u263A", Color::White(), Silver);
    art->_goldPetIcon = Drawn("Collections/GoldPetIcon", 80, "\u263A", Color::White(), Gold);
    return art;
}

// Follows the table's order, so a row moved in the table moves in this list as well.
std::vector<std::string> CollectionIds() {
    std::vector<std::string> ids;
    for (const CollectionArt& collection : Table()) {
        ids.emplace_back(collection.id);
    }
    return ids;
}

// Draws three pictures per animal, a small card, a large one and a hidden one, then the header and
// the look-up picture from the emblem. The sprite names carry the collection's and the animal's
// ids, for example "Collections/forest/fox/Card", which keeps them apart between collections.
std::shared_ptr<CollectionSpriteCollectionItemData> BuildCollectionData(const std::string& collectionId) {
    for (const CollectionArt& collection : Table()) {
        // One side is a std::string, so this compares the text and not the pointers.
        if (collection.id != collectionId) {
            continue;
        }
        auto data = std::make_shared<CollectionSpriteCollectionItemData>();
        std::vector<CollectionRawData> raw;
        for (const auto& [itemId, secret] : collection.items) {
            const std::string id = itemId;
            CollectionRawData entry;
            entry.AnimalID = id;
            entry.CardImage =
                AnimalOnDisc("Collections/" + collectionId + "/" + id + "/Card", 80, id, collection.color);
            entry.MainImage =
                AnimalOnDisc("Collections/" + collectionId + "/" + id, 200, id, collection.color);
            entry.Silhouette = std::make_shared<CollectionVectorImage>(CollectionVectorImage{
                HiddenAnimal("Collections/" + collectionId + "/" + id + "/Hidden", 200, id)});
            raw.push_back(std::move(entry));
        }
        // The collection's emblem: its first animal.
        const std::string emblem = collection.items.front().first;
        data->InitializeSO(
            collectionId,
            AnimalOnDisc("Collections/" + collectionId + "/Header", 120, emblem, collection.color), raw,
            nullptr, nullptr);
        // Runs after InitializeSO, which has to leave one image per raw entry in the same order:
        // the table's index is used directly on _images. The hidden picture is then shared between
        // the vector field and the PNG field, not drawn twice.
        for (std::size_t i = 0; i < collection.items.size(); ++i) {
            data->_images[i].isSecretItem = collection.items[i].second;
            data->_images[i].PNG_HiddenImage = data->_images[i].SVG_HiddenImage->Sprite;
        }
        // The completed collection's picture, drawn large for its look-up pop-up.
        data->_lookupImage =
            AnimalOnDisc("Collections/" + collectionId + "/Lookup", 600, emblem, collection.color);
        return data;
    }
    // Reached when no row has this id.
    return nullptr;
}

// The functions given to the catalogue own what they capture: the base function is moved in and
// each id is copied, so neither depends on this call's arguments or on the temporary list of ids.
void AddTo(Engine::AssetCatalog& catalog, BaseArt base) {
    catalog.Add<CollectionSpriteCollectionsData>(GeneralDataAddress,
                                                 [base = std::move(base)] { return BuildGeneralData(base); });
    for (const std::string& id : CollectionIds()) {
        catalog.Add<CollectionSpriteCollectionItemData>("Collections/" + id,
                                                        [id] { return BuildCollectionData(id); });
    }
}

}  // namespace Tovak::Application::CollectionsArt
