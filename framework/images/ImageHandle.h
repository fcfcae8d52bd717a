#pragma once

#include <memory>
#include <string>

#include "framework/images/IImageHandle.h"
#include "platform/core/Event.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

class IImageService;

// The shared handle of one URI text. Several loads of it share one: later ones wait for the first's end.
// The last release takes it out of the service's map and destroys it: its load ends, and the sprite and
// texture made for it are destroyed; a release after that does nothing.
class ImageHandle final : public IImageHandle {
public:
    // The service outlives its handles' use; alive says whether it still does.
    ImageHandle(std::string uri, IImageService& service, std::weak_ptr<const bool> alive);
    ~ImageHandle() override;

    const std::string& Uri() const override { return uri_; }
    bool IsLoaded() const override { return loaded_; }
    bool IgnoreCache() const override { return ignoreCache_; }
    void SetIgnoreCache(bool ignoreCache) override { ignoreCache_ = ignoreCache; }
    std::shared_ptr<Engine::Sprite> Sprite() override;
    std::shared_ptr<Engine::Texture> Texture() const override { return texture_; }
    Rx::Observable<Rx::Unit> Load() override;
    void Release() override;

    void Retain() { ++referenceCount_; }
    int ReferenceCount() const { return referenceCount_; }
    bool IsLoading() const { return loading_; }
    bool IsDestroyed() const { return destroyed_; }
    // The end of the handle, without touching the service's map (the service's own end).
    void Destroy();

private:
    std::string uri_;
    IImageService& service_;
    std::weak_ptr<const bool> serviceAlive_;
    bool loaded_ = false;
    bool ignoreCache_ = false;
    bool loading_ = false;
    bool ownsImages_ = false;
    bool destroyed_ = false;
    int referenceCount_ = 0;
    std::shared_ptr<Engine::Texture> texture_;
    std::shared_ptr<Engine::Sprite> sprite_;
    Rx::Disposable loadSubscription_;
    Core::Event<> loadFinished_;
};

}  // namespace Tovak::Framework
