#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/ADisposableService.h"
#include "framework/assets/AssetCollections.h"
#include "framework/contracts/IFacebookService.h"
#include "framework/contracts/IHttpApiRequestService.h"
#include "framework/images/IImageService.h"
#include "framework/images/ImageHandle.h"
#include "platform/di/Declarations.h"

namespace Tovak::Engine {
class TextureLoader;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Where the image service keeps and fetches what it does not hold itself.
struct ImageServiceSettings {
    // The persistent data folder; the cache is its "images" folder.
    std::filesystem::path persistentDataPath;
    // The social network's public graph endpoint, for profile pictures when its SDK is not there; a setting
    // of the build, with an address under the reserved ".invalid" domain until one is given.
    std::string facebookGraphEndpoint = "https://graph.invalid";
};

// Every image that is not part of a view's layout: avatars by key, social and web pictures through
// shared, counted handles with a disk cache (one PNG file per URI text, named by the MD5 of the text), and
// the icon, frame and nameplate tables loaded at log-in.
//
// A cache file that does not decode is a miss: it is deleted and the picture fetched again. A social
// picture URI must be "facebook://<digits>/picture?type=large"; any other is refused as unsupported, so a
// player's text cannot choose the graph request sent with this player's credentials.
class ImageService final : public ADisposableService, public IImageService {
public:
    using Interfaces = Di::Interfaces<IImageService, IImageViewModel>;

    static constexpr std::string_view ProfileImageUriScheme = "profile";
    static constexpr std::string_view ResourcesUriScheme = "resources";
    static constexpr std::string_view FacebookUriScheme = "facebook";
    static constexpr std::string_view HttpUriScheme = "http";
    static constexpr std::string_view HttpsUriScheme = "https";
    static constexpr std::string_view ImagesCacheFolder = "images";

    // The texture loader (package pictures, "resources" URIs) may be absent.
    ImageService(std::shared_ptr<IHttpApiRequestService> httpApiRequestService,
                 std::shared_ptr<IFacebookService> facebookService,
                 ApplicationAssetCollection assetCollection, ImageServiceSettings settings,
                 std::shared_ptr<Engine::TextureLoader> textureLoader = nullptr);
    ~ImageService() override;

    void Initialize() override;
    void Dispose() override;

    std::shared_ptr<IImageHandle> RequestImageByHandle(const std::string& uri) override;
    Rx::Disposable RequestTexture2D(const std::string& uri,
                                    std::function<void(std::shared_ptr<Engine::Texture>)> callback) override;
    Rx::Disposable RequestSprite(const std::string& uri,
                                 std::function<void(std::shared_ptr<Engine::Sprite>)> callback) override;
    Rx::Observable<std::shared_ptr<Engine::Sprite>> RequestImage(const std::string& uri,
                                                                 bool ignoreCache) override;
    ImageSource RequestImageForHandle(const std::string& uri, bool ignoreCache) override;

    Rx::Observable<Rx::Unit> LoadProfileImages() override;
    Rx::Observable<Rx::Unit> LoadProfileFrameImages() override;
    Rx::Observable<Rx::Unit> LoadChatNameplateImages() override;
    Rx::Observable<Rx::Unit> LoadItemIcons() override;
    Rx::Observable<Rx::Unit> LoadSystemIcons() override;

    std::shared_ptr<Engine::Sprite> GetProfileImage(const std::string& key) const override;
    std::string GetRandomProfileImageKey() const override;
    std::shared_ptr<Engine::Sprite> GetSystemIcon(SystemIcon icon) const override;
    std::shared_ptr<Engine::Sprite> GetItemIcon(Api::ItemId item) const override;
    void SetItemIcon(Api::ItemId item, std::shared_ptr<Engine::Sprite> icon) override;
    std::shared_ptr<Engine::Sprite> GetProfileFrame(Api::ItemId frame) const override;
    std::shared_ptr<Engine::Sprite> GetProfileHighResFrame(Api::ItemId frame) const override;
    Engine::Color GetProfileFrameColor(Api::ItemId frame) const override;
    std::shared_ptr<Engine::Sprite> GetChatNameplate(Api::ItemId nameplate) const override;
    Engine::Color GetChatNameplateColor(Api::ItemId nameplate) const override;
    void ReleaseHandle(const IImageHandle& handle) override;

    // "<persistent>/images/<32 hex digits of the MD5 of the URI text>".
    std::filesystem::path CacheFileOf(const std::string& uri) const;
    std::size_t HandleCount() const { return imageHandlesMap_.size(); }

private:
    std::shared_ptr<Engine::Sprite> TryLoadFromCache(const std::string& uri) const;
    void SaveToCache(const std::string& uri, const Engine::Texture& texture) const;
    Rx::Observable<std::shared_ptr<Engine::Sprite>> Download(
        const std::string& uri, bool ignoreCache, Rx::Observable<std::shared_ptr<Engine::Texture>> fetch,
        bool whiteOnFailure);

    std::shared_ptr<IHttpApiRequestService> httpApiRequestService_;
    std::shared_ptr<IFacebookService> facebookService_;
    ApplicationAssetCollection assetCollection_;
    ImageServiceSettings settings_;
    std::shared_ptr<Engine::TextureLoader> textureLoader_;
    std::shared_ptr<const bool> alive_ = std::make_shared<const bool>(true);

    std::map<std::string, std::shared_ptr<ImageHandle>> imageHandlesMap_;
    std::optional<std::map<std::string, std::shared_ptr<Engine::Sprite>>> profileImagesMap_;
    std::vector<std::string> profileImageKeys_;
    std::optional<std::map<Api::ItemId, std::shared_ptr<ProfileFrameAsset>>> profileFramesMap_;
    std::optional<std::map<Api::ItemId, std::shared_ptr<ChatNameplateAsset>>> chatNameplatesMap_;
    std::optional<std::map<SystemIcon, std::shared_ptr<Engine::Sprite>>> systemIconsMap_;
    std::map<Api::ItemId, std::shared_ptr<Engine::Sprite>> itemIconsMap_;
    std::shared_ptr<ItemIconCollection> itemIconCollection_;
};

}  // namespace Tovak::Framework
