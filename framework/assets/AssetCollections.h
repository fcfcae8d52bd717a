/*
 * Defines the entry structs that pair a key with an asset, and the object that carries the
 * application's collections. Each entry wraps its fields in std::any through GetKey and GetAsset;
 * EntryCollection holds the entries by value, and ToList and ToDictionary unwrap them again.
 * Unwrapping needs the exact type, so a text key is found as std::string and not as
 * std::string_view. Frame and nameplate entries bundle sprites and tint into one asset object when
 * asked.
 */
#pragma once

#include <any>
#include <memory>
#include <string>

#include "framework/assets/AAssetCollection.h"
#include "framework/contracts/ApiTypes.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/Color.h"

namespace Tovak::Framework {

// The built-in pop-up and log-in icons.
enum class SystemIcon {
    // The numbers are written out, so moving or inserting a line does not change the value of the
    // others.
    ConnectionError = 0,
    Ban = 1,
    GenericError = 2,
    Warning = 3,
    Icon = 4,
    NotEnoughCoins = 5,
    NotEnoughBingoCredits = 6,
    NotEnoughDiveVoded = 7,
    Facebook = 8,
    Apple = 9,
    Yes = 10,
    No = 11,
    LogOut = 12,
    GooglePlayGames = 13,
    FacebookRounded = 14,
    GooglePlayGamesRounded = 15,
    AppleRounded = 16,
    GoogleRounded = 17,
};

// A profile frame's pictures and tint.
struct ProfileFrameAsset {
    Engine::Color Color = Engine::Color::White();
    std::shared_ptr<Engine::Sprite> Asset;
    std::shared_ptr<Engine::Sprite> AssetHigh;
};

// A chat nameplate's picture and tint.
struct ChatNameplateAsset {
    Engine::Color Color = Engine::Color::White();
    std::shared_ptr<Engine::Sprite> Icon;
};

// The asset is already a std::any and is returned as a copy, not wrapped a second time. For the
// typed look-ups to find it, it must hold a std::shared_ptr of the exact class: a pointer to a
// derived class is passed over when its base is asked for.
struct AssetCollectionEntry final : AAssetCollection::AEntryItem {
    std::string Key;
    std::any Asset;
    std::any GetKey() const override { return Key; }
    std::any GetAsset() const override { return Asset; }
};

// An entry without an Icon still yields a std::any that holds a null sprite pointer, so the typed
// ToList and ToDictionary keep it and their callers can meet a null value.
struct ItemIconEntry final : AAssetCollection::AEntryItem {
    Api::ItemId ItemId{};
    std::shared_ptr<Engine::Sprite> Icon;
    std::any GetKey() const override { return ItemId; }
    std::any GetAsset() const override { return Icon; }
};

struct SystemIconEntry final : AAssetCollection::AEntryItem {
    // The type is qualified because the member bears the enum's own name. Left unset, it is value
    // 0, ConnectionError.
    Framework::SystemIcon SystemIcon{};
    std::shared_ptr<Engine::Sprite> Icon;
    std::any GetKey() const override { return SystemIcon; }
    std::any GetAsset() const override { return Icon; }
};

struct ProfileImageEntry final : AAssetCollection::AEntryItem {
    std::string Key;
    std::shared_ptr<Engine::Sprite> Asset;
    std::any GetKey() const override { return Key; }
    std::any GetAsset() const override { return Asset; }
};

// Each GetAsset makes a new frame asset with the entry's values.
struct ProfileFrameEntry final : AAssetCollection::AEntryItem {
    Api::ItemId Key{};
    std::shared_ptr<Engine::Sprite> Asset;
    std::shared_ptr<Engine::Sprite> AssetHigh;
    Engine::Color Color = Engine::Color::White();
    std::any GetKey() const override { return Key; }
    std::any GetAsset() const override {
        // The values follow the declaration order of ProfileFrameAsset. Asset and AssetHigh have
        // the same type, so swapping them would still compile and exchange the pictures.
        return std::make_shared<ProfileFrameAsset>(ProfileFrameAsset{Color, Asset, AssetHigh});
    }
};

// Each GetAsset makes a new nameplate asset with the entry's values.
struct ChatNameplateEntry final : AAssetCollection::AEntryItem {
    Api::ItemId Key{};
    std::shared_ptr<Engine::Sprite> Icon;
    Engine::Color Color = Engine::Color::White();
    std::any GetKey() const override { return Key; }
    std::any GetAsset() const override {
        return std::make_shared<ChatNameplateAsset>(ChatNameplateAsset{Color, Icon});
    }
};

using AssetCollection = EntryCollection<AssetCollectionEntry>;
using ItemIconCollection = EntryCollection<ItemIconEntry>;
using SystemIconCollection = EntryCollection<SystemIconEntry>;
using ProfileImagesCollection = EntryCollection<ProfileImageEntry>;
using ProfileFramesCollection = EntryCollection<ProfileFrameEntry>;
using ChatNameplatesCollection = EntryCollection<ChatNameplateEntry>;

// The application's collections, handed to the image and unlockables services: four held directly, the
// item icons and the unlockables by asset reference, loaded when needed.
class ApplicationAssetCollection {
public:
    // The collection types are written with Framework:: because the accessors below carry the same
    // names, which hide the types inside this class.
    std::shared_ptr<Framework::ProfileFramesCollection> _profileFramesCollection;
    std::shared_ptr<Framework::ProfileImagesCollection> _profileImagesCollection;
    std::shared_ptr<Framework::SystemIconCollection> _systemIconCollection;
    std::shared_ptr<Framework::ChatNameplatesCollection> _chatNameplatesCollection;
    Engine::AssetReference<Framework::ItemIconCollection> _itemIconCollectionReference;
    Engine::AssetReference<AAssetCollection> _unlockablesCollectionReference;

    const std::shared_ptr<Framework::ProfileFramesCollection>& ProfileFramesCollection() const {
        return _profileFramesCollection;
    }
    const std::shared_ptr<Framework::ProfileImagesCollection>& ProfileImagesCollection() const {
        return _profileImagesCollection;
    }
    const std::shared_ptr<Framework::SystemIconCollection>& SystemIconCollection() const {
        return _systemIconCollection;
    }
    const Engine::AssetReference<Framework::ItemIconCollection>& ItemIconCollection() const {
        return _itemIconCollectionReference;
    }
    const Engine::AssetReference<AAssetCollection>& UnlockablesCollection() const {
        return _unlockablesCollectionReference;
    }
    const std::shared_ptr<Framework::ChatNameplatesCollection>& ChatNameplatesCollection() const {
        return _chatNameplatesCollection;
    }
};

}  // namespace Tovak::Framework
