/*
 * Turns a URI text into a picture and answers look-ups in image tables loaded beforehand. A
 * request by handle shares one counted handle per URI text; RequestTexture2D and RequestSprite
 * wait on that handle and give it back when their Disposable is disposed. RequestImageForHandle
 * picks the source from the scheme, and web and social pictures go on through Download, which
 * tries the disk cache, then fetches and saves. Getters other than the item icon's throw until
 * their Load stream has been subscribed to. alive_ tells late work whether the service still
 * exists.
 */
#include "framework/images/ImageService.h"

#include <boost/url/parse.hpp>

#include <algorithm>
#include <cctype>
#include <stdexcept>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/core/Digest.h"
#include "platform/core/Random.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"
#include "platform/engine/graphics/TextureLoader.h"
#include "platform/engine/storage/Files.h"
#include "protocol/common/enums.pb.h"

namespace Tovak::Framework {
namespace {

// The unsigned char parameter matters: std::tolower is undefined for the negative values a plain
// char may hold.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The parts of an absolute URI the sources read; refuses any other text with the parser's message.
struct ParsedUri {
    std::string scheme;
    std::string host;
    std::string path;
    std::string query;
    bool hasQuery = false;
};

ParsedUri Parse(const std::string& uri) {
    auto parsed = boost::urls::parse_absolute_uri(uri);
    if (!parsed) {
        throw std::invalid_argument("Invalid URI " + uri + ": " + parsed.error().message());
    }
    ParsedUri parts;
    parts.scheme = Lower(std::string(parsed->scheme()));
    parts.host = Lower(std::string(parsed->encoded_host()));
    parts.path = std::string(parsed->encoded_path());
    parts.hasQuery = parsed->has_query();
    parts.query = std::string(parsed->encoded_query());
    return parts;
}

std::invalid_argument Unsupported() {
    return std::invalid_argument("Unsupported uri scheme (Parameter 'imageUri')");
}

// The empty test is needed because all_of is true for an empty range.
bool IsDigits(const std::string& text) {
    return !text.empty() &&
           std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); });
}

// Null passes through as null, so a missing texture needs no test at the call.
std::shared_ptr<Engine::Sprite> SpriteOf(const std::shared_ptr<Engine::Texture>& texture) {
    return texture != nullptr ? Engine::Sprite::FromTexture(texture) : nullptr;
}

// Throws if the table was never loaded, and gives null if it was loaded but lacks the key.
// Otherwise the pointer leads into the map itself, so it must not be kept past a reload of the
// table.
template <class Map, class Key>
const typename Map::mapped_type* Lookup(const std::optional<Map>& map, const Key& key, const char* table) {
    if (!map.has_value()) {
        throw std::logic_error(std::string("The ") + table + " are not loaded yet");
    }
    auto found = map->find(key);
    return found != map->end() ? &found->second : nullptr;
}

}  // namespace

ImageService::ImageService(std::shared_ptr<IHttpApiRequestService> httpApiRequestService,
                           std::shared_ptr<IFacebookService> facebookService,
                           ApplicationAssetCollection assetCollection, ImageServiceSettings settings,
                           std::shared_ptr<Engine::TextureLoader> textureLoader)
    : httpApiRequestService_(std::move(httpApiRequestService)),
      facebookService_(std::move(facebookService)),
      assetCollection_(std::move(assetCollection)),
      settings_(std::move(settings)),
      textureLoader_(std::move(textureLoader)) {}

// Callers may still hold handles that refer to this service, so each is ended here. After the
// clean-up registered in Initialize has run, the map is empty and the loop does nothing.
ImageService::~ImageService() {
    for (auto& [uri, handle] : imageHandlesMap_) {
        handle->Destroy();
    }
}

void ImageService::Initialize() {
    ADisposableService::Initialize();
    Engine::Files::CreateDirectory(settings_.persistentDataPath / ImagesCacheFolder);
    // Icons set or loaded before this call are dropped.
    itemIconsMap_.clear();
    DisposeWithService->Add(Rx::Disposable::Create([this] {
        // Clearing the map only gives up the service's own share of each handle; Destroy also ends
        // those that callers still hold.
        for (auto& [uri, handle] : imageHandlesMap_) {
            handle->Destroy();
        }
        imageHandlesMap_.clear();
        if (itemIconCollection_ != nullptr) {
            AssetLoadingHelper::ReleaseAsset(itemIconCollection_);
            // Null makes a later LoadItemIcons start afresh instead of releasing this collection a
            // second time.
            itemIconCollection_ = nullptr;
        }
    }));
}

void ImageService::Dispose() {
    ADisposableService::Dispose();
}

// The hash gives any URI text a name of fixed length without path separators. The text is hashed
// as it stands, so two spellings that differ only in case have separate files.
std::filesystem::path ImageService::CacheFileOf(const std::string& uri) const {
    return settings_.persistentDataPath / ImagesCacheFolder / Core::Digest::Hex(Core::DigestKind::Md5, uri);
}

// Null means a miss, whether the URI is empty, the file is absent or damaged, or reading it threw;
// Download then goes on to fetch.
std::shared_ptr<Engine::Sprite> ImageService::TryLoadFromCache(const std::string& uri) const {
    if (uri.empty()) {
        return nullptr;
    }
    const std::filesystem::path file = CacheFileOf(uri);
    try {
        if (!Engine::Files::FileExists(file)) {
            return nullptr;
        }
        std::shared_ptr<Engine::Texture> texture = Engine::Texture::Decode(Engine::Files::ReadAllBytes(file));
        if (texture == nullptr) {
            // A damaged file is a miss, and goes, so that the picture is fetched and written again.
            Framework::Log::Warn("The cached image of " + uri + " does not decode; fetching it again");
            // With an error_code, remove reports a failed delete without throwing, so it is not
            // logged below as a failed read.
            std::error_code ignored;
            std::filesystem::remove(file, ignored);
            return nullptr;
        }
        return SpriteOf(texture);
    } catch (const std::exception& error) {
        Log::Error(std::string("Reading the cached image of ") + uri + " failed: " + error.what());
        return nullptr;
    }
}

// A failed write is logged and goes no further. Thrown on, it would reach the Catch in Download,
// and a picture that had arrived would be treated as a failed download.
void ImageService::SaveToCache(const std::string& uri, const Engine::Texture& texture) const {
    try {
        Engine::Files::WriteAllBytes(CacheFileOf(uri), texture.EncodeToPNG());
    } catch (const std::exception& error) {
        Log::Error(std::string("Writing the cached image of ") + uri + " failed: " + error.what());
    }
}

// Each call adds one to the count and so owes one Release: two requests for the same text return
// the same handle with a count of 2.
std::shared_ptr<IImageHandle> ImageService::RequestImageByHandle(const std::string& uri) {
    // operator[] inserts a null entry for a new text, and the reference lets the assignment below
    // fill that same entry.
    std::shared_ptr<ImageHandle>& handle = imageHandlesMap_[uri];
    if (handle == nullptr) {
        handle = std::make_shared<ImageHandle>(uri, *this, alive_);
    }
    handle->Retain();
    return handle;
}

// The returned Disposable holds this caller's count, so it must be disposed to let the handle go.
// If the handle is already loaded, the callback runs before this method returns.
Rx::Disposable ImageService::RequestTexture2D(
    const std::string& uri, std::function<void(std::shared_ptr<Engine::Texture>)> callback) {
    // No handle is taken here, so the empty Disposable has nothing to give back.
    if (uri.empty()) {
        callback(nullptr);
        return Rx::Disposable();
    }
    std::shared_ptr<IImageHandle> handle = RequestImageByHandle(uri);
    Rx::Disposable waiting;
    if (handle->IsLoaded()) {
        callback(handle->Texture());
    } else {
        try {
            waiting = handle->Load().Subscribe([handle, callback](Rx::Unit) { callback(handle->Texture()); });
        } catch (...) {
            // The caller gets no Disposable when this throws, so the count taken above is returned
            // here.
            handle->Release();
            throw;
        }
    }
    return Rx::Disposable::Create([waiting, handle] {
        // The wait is dropped before the count, so a handle ended by this release no longer has
        // this caller's callback attached.
        waiting.Dispose();
        handle->Release();
    });
}

// Takes, waits on and releases the handle as RequestTexture2D does, with the same duty to dispose
// the result.
Rx::Disposable ImageService::RequestSprite(const std::string& uri,
                                           std::function<void(std::shared_ptr<Engine::Sprite>)> callback) {
    std::shared_ptr<IImageHandle> handle = RequestImageByHandle(uri);
    Rx::Disposable waiting;
    if (handle->IsLoaded()) {
        callback(handle->Sprite());
    } else {
        try {
            // A failed load has no sprite to read: the callback gets none.
            waiting = handle->Load().Subscribe(
                [handle, callback](Rx::Unit) { callback(handle->IsLoaded() ? handle->Sprite() : nullptr); });
        } catch (...) {
            handle->Release();
            throw;
        }
    }
    return Rx::Disposable::Create([waiting, handle] {
        waiting.Dispose();
        handle->Release();
    });
}

// Bypasses the shared handles: nothing is counted, and the source's work starts anew for each
// subscription. An empty URI gives a stream that neither emits nor completes, while a malformed or
// unsupported one throws from the call itself.
Rx::Observable<std::shared_ptr<Engine::Sprite>> ImageService::RequestImage(const std::string& uri,
                                                                           bool ignoreCache) {
    if (uri.empty()) {
        Log::Warn("Invalid URI. The URI is empty.");
        return Rx::Observable<>::Never<std::shared_ptr<Engine::Sprite>>();
    }
    return RequestImageForHandle(uri, ignoreCache).stream;
}

// Parsing and refusal happen in the call, the loading only on subscription. The flag beside the
// stream is true for pictures that go through Download and false for avatars and package pictures.
ImageSource ImageService::RequestImageForHandle(const std::string& uri, bool ignoreCache) {
    const ParsedUri parts = Parse(uri);
    if (parts.scheme == ProfileImageUriScheme) {
        // The look-up waits for the subscription, so the avatar table may be loaded after this
        // call but must be there by then.
        return {Rx::Observable<>::Defer(
                    [this, key = parts.host]() { return Rx::Observable<>::Return(GetProfileImage(key)); }),
                false};
    }
    if (parts.scheme == ResourcesUriScheme) {
        std::shared_ptr<Engine::TextureLoader> loader = textureLoader_;
        // The URI's absolute path names the picture from the package's root, as the loader takes it.
        const std::string path = parts.path.starts_with('/') ? parts.path.substr(1) : parts.path;
        return {Rx::Observable<>::Create<std::shared_ptr<Engine::Sprite>>(
                    [loader, path](Rx::Observer<std::shared_ptr<Engine::Sprite>> observer) {
                        // A missing loader and a missing texture both come out as one null sprite
                        // and then completion, not as an error.
                        if (loader == nullptr) {
                            Log::Error("No texture loader for " + path);
                            observer.OnNext(nullptr);
                            observer.OnCompleted();
                            return;
                        }
                        loader->Load(path, [observer, path](std::shared_ptr<Engine::Texture> texture) {
                            if (texture == nullptr) {
                                Log::Error("The package picture " + path + " did not load");
                            }
                            observer.OnNext(SpriteOf(texture));
                            observer.OnCompleted();
                        });
                    }),
                false};
    }
    if (parts.scheme == FacebookUriScheme) {
        // The query is compared whole, so "type=large&x=1" is refused too. The host is still
        // encoded here, so a digit written as "%31" does not pass.
        if (!IsDigits(parts.host) || parts.path != "/picture" || !parts.hasQuery ||
            parts.query != "type=large") {
            throw Unsupported();
        }
        const std::string graphPath = "/" + parts.host + parts.path + "?" + parts.query;
        std::shared_ptr<IFacebookService> facebook = facebookService_;
        std::shared_ptr<IHttpApiRequestService> http = httpApiRequestService_;
        const std::string endpoint = settings_.facebookGraphEndpoint;
        auto fetch = Rx::Observable<>::Defer([facebook, http, graphPath, endpoint]() {
            // Asked on each subscription, so the route follows the SDK's state at that moment
            // rather than at the time of the request.
            if (facebook != nullptr && facebook->IsFacebookAvailableOnAPlatform()) {
                return facebook->LoadImage(graphPath);
            }
            return http->SendImageRequest(endpoint + graphPath, HttpApiMethod::GET);
        });
        return {Download(uri, ignoreCache, fetch, true), true};
    }
    if (parts.scheme == HttpUriScheme || parts.scheme == HttpsUriScheme) {
        std::shared_ptr<IHttpApiRequestService> http = httpApiRequestService_;
        // Sends the caller's own text, not the lower-cased parts.
        auto fetch = Rx::Observable<>::Defer(
            [http, uri]() { return http->SendImageRequest(uri, HttpApiMethod::GET); });
        return {Download(uri, ignoreCache, fetch, false), true};
    }
    throw Unsupported();
}

// ignoreCache skips only the read: the fetched picture is still written, replacing the older file
// for later requests.
Rx::Observable<std::shared_ptr<Engine::Sprite>> ImageService::Download(
    const std::string& uri, bool ignoreCache, Rx::Observable<std::shared_ptr<Engine::Texture>> fetch,
    bool whiteOnFailure) {
    const std::weak_ptr<const bool> alive = alive_;
    return Rx::Observable<>::Defer([this, alive, uri, ignoreCache, fetch, whiteOnFailure]() {
        if (!ignoreCache) {
            if (std::shared_ptr<Engine::Sprite> cached = TryLoadFromCache(uri)) {
                return Rx::Observable<>::Return(cached);
            }
        }
        return fetch
            .Select([this, alive, uri](const std::shared_ptr<Engine::Texture>& texture) {
                if (texture == nullptr) {
                    // Thrown so that an empty answer takes the same path through Catch as a failed
                    // request.
                    throw std::runtime_error("The download gave no picture");
                }
                // A download may end after the service is gone. SaveToCache needs settings_, so it
                // is skipped then, but the picture is still delivered.
                if (!alive.expired()) {
                    SaveToCache(uri, *texture);
                }
                return SpriteOf(texture);
            })
            .Catch([uri, whiteOnFailure](std::exception_ptr error) {
                try {
                    // An exception_ptr gives no access to its message; rethrowing it is the way to
                    // reach what().
                    std::rethrow_exception(error);
                } catch (const std::exception& failure) {
                    Framework::Log::Error("Image download of " + uri + " failed: " + failure.what());
                }
                // A failed social picture becomes a white sprite, a failed web picture a stream
                // that completes without a value. The white one is made after the saving step, so
                // it never enters the cache and the next request tries again.
                return whiteOnFailure ? Rx::Observable<>::Return(SpriteOf(Engine::Texture::White()))
                                      : Rx::Observable<>::Empty<std::shared_ptr<Engine::Sprite>>();
            });
    });
}

void ImageService::ReleaseHandle(const IImageHandle& handle) {
    auto found = imageHandlesMap_.find(handle.Uri());
    // The address is compared as well as the text, because the entry may by now be a newer handle
    // for the same URI, which an older one must not remove.
    if (found != imageHandlesMap_.end() && found->second.get() == &handle) {
        imageHandlesMap_.erase(found);
    }
}

Rx::Observable<Rx::Unit> ImageService::LoadProfileImages() {
    return Rx::Observable<>::Defer([this]() {
        const auto& collection = assetCollection_.ProfileImagesCollection();
        // Creating the table first means that, without a collection, look-ups find nothing instead
        // of throwing.
        profileImagesMap_.emplace();
        profileImageKeys_.clear();
        if (collection != nullptr) {
            *profileImagesMap_ = collection->ToDictionary<std::string, Engine::Sprite>();
            for (const ProfileImageEntry& entry : collection->entries) {
                // The map sorts its keys; this list keeps the collection's order, on which
                // GetRandomProfileImageKey depends.
                profileImageKeys_.push_back(entry.Key);
            }
        }
        return Rx::Observable<>::ReturnUnit();
    });
}

namespace {

// Replaces the table with the collection's entries (empty without a collection) when subscribed.
template <class TKey, class TAsset, class TCollection>
Rx::Observable<Rx::Unit> LoadTable(const TCollection& collection,
                                   std::optional<std::map<TKey, std::shared_ptr<TAsset>>>& table) {
    // Both arguments are captured by reference and read on subscription, so they must outlive the
    // stream.
    return Rx::Observable<>::Defer([&collection, &table]() {
        table.emplace();
        if (collection != nullptr) {
            *table = collection->template ToDictionary<TKey, TAsset>();
        }
        return Rx::Observable<>::ReturnUnit();
    });
}

}  // namespace

// The three frame getters throw until this stream has been subscribed to.
Rx::Observable<Rx::Unit> ImageService::LoadProfileFrameImages() {
    return LoadTable(assetCollection_.ProfileFramesCollection(), profileFramesMap_);
}

Rx::Observable<Rx::Unit> ImageService::LoadChatNameplateImages() {
    return LoadTable(assetCollection_.ChatNameplatesCollection(), chatNameplatesMap_);
}

Rx::Observable<Rx::Unit> ImageService::LoadSystemIcons() {
    return LoadTable(assetCollection_.SystemIconCollection(), systemIconsMap_);
}

// Adds to the icon map instead of replacing it, so icons from SetItemIcon stay unless the
// collection has the same id.
Rx::Observable<Rx::Unit> ImageService::LoadItemIcons() {
    const std::weak_ptr<const bool> alive = alive_;
    const std::string address = assetCollection_.ItemIconCollection().Address();
    return AssetLoadingHelper::LoadAsset<ItemIconCollection>(address).Select(
        [this, alive](const std::shared_ptr<ItemIconCollection>& collection) {
            // Without a service nobody would keep the collection, so it is given back before any
            // member is touched.
            if (alive.expired()) {
                AssetLoadingHelper::ReleaseAsset(collection);
                return Rx::Unit();
            }
            // Kept for the life of the service.
            if (itemIconCollection_ != nullptr && itemIconCollection_ != collection) {
                AssetLoadingHelper::ReleaseAsset(itemIconCollection_);
            } else if (itemIconCollection_ == collection) {
                // The same collection came again: this load's hold is given back and the earlier
                // one stays.
                AssetLoadingHelper::ReleaseAsset(collection);
            }
            itemIconCollection_ = collection;
            for (const ItemIconEntry& entry : collection->entries) {
                if (itemIconsMap_.count(entry.ItemId) > 0) {
                    Framework::Log::Warn("Item icon " + Api::ItemId_Name(entry.ItemId) +
                                         " already exist, overriding value");
                }
                itemIconsMap_[entry.ItemId] = entry.Icon;
            }
            return Rx::Unit();
        });
}

std::shared_ptr<Engine::Sprite> ImageService::GetProfileImage(const std::string& key) const {
    const auto* sprite = Lookup(profileImagesMap_, key, "profile images");
    return sprite != nullptr ? *sprite : nullptr;
}

std::string ImageService::GetRandomProfileImageKey() const {
    if (profileImageKeys_.empty()) {
        throw std::out_of_range("There are no profile image keys");
    }
    // A single key would leave zero candidates for the draw below.
    if (profileImageKeys_.size() == 1) {
        return profileImageKeys_.front();
    }
    // Kept as the game has it: the last avatar of the collection is never drawn.
    const int candidates = static_cast<int>(profileImageKeys_.size()) - 1;
    return profileImageKeys_.at(static_cast<std::size_t>(Core::Random::Shared().Next(candidates)));
}

std::shared_ptr<Engine::Sprite> ImageService::GetSystemIcon(SystemIcon icon) const {
    const auto* sprite = Lookup(systemIconsMap_, icon, "system icons");
    return sprite != nullptr ? *sprite : nullptr;
}

// Has no loaded state to check: before LoadItemIcons an icon is simply absent and the answer is
// null.
std::shared_ptr<Engine::Sprite> ImageService::GetItemIcon(Api::ItemId item) const {
    auto found = itemIconsMap_.find(item);
    return found != itemIconsMap_.end() ? found->second : nullptr;
}

// Replaces an existing icon without a warning; a later LoadItemIcons may override it in turn.
void ImageService::SetItemIcon(Api::ItemId item, std::shared_ptr<Engine::Sprite> icon) {
    itemIconsMap_[item] = std::move(icon);
}

std::shared_ptr<Engine::Sprite> ImageService::GetProfileFrame(Api::ItemId frame) const {
    const auto* asset = Lookup(profileFramesMap_, frame, "profile frames");
    return asset != nullptr ? (*asset)->Asset : nullptr;
}

std::shared_ptr<Engine::Sprite> ImageService::GetProfileHighResFrame(Api::ItemId frame) const {
    const auto* asset = Lookup(profileFramesMap_, frame, "profile frames");
    return asset != nullptr ? (*asset)->AssetHigh : nullptr;
}

// An unknown frame gives white, but a table not yet loaded still throws.
Engine::Color ImageService::GetProfileFrameColor(Api::ItemId frame) const {
    const auto* asset = Lookup(profileFramesMap_, frame, "profile frames");
    return asset != nullptr ? (*asset)->Color : Engine::Color::White();
}

std::shared_ptr<Engine::Sprite> ImageService::GetChatNameplate(Api::ItemId nameplate) const {
    const auto* asset = Lookup(chatNameplatesMap_, nameplate, "chat nameplates");
    return asset != nullptr ? (*asset)->Icon : nullptr;
}

Engine::Color ImageService::GetChatNameplateColor(Api::ItemId nameplate) const {
    const auto* asset = Lookup(chatNameplatesMap_, nameplate, "chat nameplates");
    return asset != nullptr ? (*asset)->Color : Engine::Color::White();
}

}  // namespace Tovak::Framework
