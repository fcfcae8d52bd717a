#include "framework/images/ImageHandle.h"

#include "framework/images/IImageService.h"
#include "framework/logging/Log.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/Texture.h"

#include <optional>
#include <stdexcept>
#include <string>

namespace Tovak::Framework {

ImageHandle::ImageHandle(std::string uri, IImageService& service, std::weak_ptr<const bool> alive)
    : uri_(std::move(uri)), service_(service), serviceAlive_(std::move(alive)) {}

ImageHandle::~ImageHandle() {
    loadSubscription_.Dispose();
}

std::shared_ptr<Engine::Sprite> ImageHandle::Sprite() {
    if (!loaded_) {
        Log::Error("Image " + uri_ + " not loaded");
        return nullptr;
    }
    if (sprite_ == nullptr && texture_ != nullptr) {
        sprite_ = Engine::Sprite::FromTexture(texture_);
    }
    return sprite_;
}

Rx::Observable<Rx::Unit> ImageHandle::Load() {
    if (loaded_) {
        return Rx::Observable<>::ReturnUnit();
    }
    if (uri_.empty()) {
        // A player without a picture (others' bingo calls, winners) has no address: the view shows its
        // default picture, with nothing to report.
        return Rx::Observable<>::ReturnUnit();
    }
    if (!loading_ && !destroyed_) {
        // An address that does not parse (an empty or relative one from the server) ends the load with
        // nothing, logged: the caller shows no picture and goes on, as for a failed download.
        std::optional<ImageSource> parsed;
        try {
            parsed.emplace(service_.RequestImageForHandle(uri_, ignoreCache_));
        } catch (const std::invalid_argument& error) {
            Log::Error(std::string("The image cannot be loaded: ") + error.what());
            return Rx::Observable<>::ReturnUnit();
        }
        ImageSource& source = *parsed;
        ownsImages_ = source.ownsResult;
        loading_ = true;
        loadSubscription_ = source.stream
                                .DoOnCancelOrTerminate([this] {
                                    loading_ = false;
                                    loadFinished_.Raise();
                                })
                                .Subscribe(
                                    [this](const std::shared_ptr<Engine::Sprite>& sprite) {
                                        sprite_ = sprite;
                                        texture_ = sprite != nullptr ? sprite->Texture() : nullptr;
                                        loaded_ = true;
                                    },
                                    [](std::exception_ptr error) { Log::Error(error); });
    }
    const std::weak_ptr<const bool> alive = serviceAlive_;
    return Rx::Observable<>::Defer([this, alive]() {
        if (alive.expired() || destroyed_ || !loading_) {
            return Rx::Observable<>::ReturnUnit();
        }
        return Rx::Observable<>::FromEvent(loadFinished_).Take(1);
    });
}

void ImageHandle::Release() {
    if (destroyed_) {
        return;
    }
    --referenceCount_;
    if (referenceCount_ > 0) {
        return;
    }
    if (!serviceAlive_.expired()) {
        service_.ReleaseHandle(*this);
    }
    Destroy();
}

void ImageHandle::Destroy() {
    if (destroyed_) {
        return;
    }
    destroyed_ = true;
    referenceCount_ = 0;
    loadSubscription_.Dispose();
    if (ownsImages_) {
        if (sprite_ != nullptr) {
            sprite_->Destroy();
        }
        // The engine's white stand-in is shared by everyone and never destroyed.
        if (texture_ != nullptr && texture_ != Engine::Texture::White()) {
            texture_->Destroy();
        }
    }
    loaded_ = false;
    sprite_ = nullptr;
    texture_ = nullptr;
}

}  // namespace Tovak::Framework
