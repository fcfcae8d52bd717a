/*
 * Loads the asset a view refers to once the view starts, then replaces the loading object with the
 * result. Each OnStart shows the loading object and starts LoadAndShow, a coroutine left to run by
 * itself through Forget. LoadAndShow checks the key, awaits the asset, ties its release to the
 * view's destruction and then calls the view's lambda, which sets the sprite or builds the
 * instance and hides the loading object. The components that the image and sprite lambdas fill are
 * looked up earlier, in OnCreate.
 */
#include "framework/assets/AddressableViews.h"

#include <functional>

#include "framework/assets/AssetLoadingHelper.h"
#include "framework/logging/Log.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {
namespace {

// A reference that leads to no object is skipped, so a view can do without a loading object.
void SafeSetActive(const Engine::Ref<Engine::SceneObject>& object, bool active) {
    if (Engine::SceneObject* target = object.Get()) {
        target->SetActive(active);
    }
}

// The loading task of an addressable view: shown runs with the asset while the view lives.
template <class T>
Tasks::Task<void> LoadAndShow(ADisposableView& view, std::string key,
                              std::function<void(std::shared_ptr<T>)> shown) {
    if (key.empty()) {
        Framework::Log::Error("_assetReference doesn't have asset linked.");
        co_return;
    }
    if (!AssetLoadingHelper::AssetExists(key)) {
        Framework::Log::Error("Asset " + key +
                              " is missing from the built asset catalogue; build the asset catalogue.");
        co_return;
    }
    // The token is taken before the await because the view may be destroyed while the load runs;
    // afterwards the token is asked first, before the view reference is used again.
    const Tasks::CancellationToken token = view.CancelOnDestroy();
    std::shared_ptr<T> asset = co_await AssetLoadingHelper::LoadAssetTask<T>(key, token);
    if (asset == nullptr || token.IsCancellationRequested()) {
        AssetLoadingHelper::ReleaseAsset(asset);
        Framework::Log::Error(key + " failed to load or canceled.");
        co_return;
    }
    // Registered before shown runs, so the release is already arranged if shown throws. The
    // lambda's own copy of the pointer keeps the asset referenced until then.
    view.DisposeOnDestroy().Add(Rx::Disposable::Create([asset] { AssetLoadingHelper::ReleaseAsset(asset); }));
    shown(asset);
}

}  // namespace

void AddressableImage::OnCreate() {
    ADisposableView::OnCreate();
    _image = Object().GetComponent<Engine::Image>();
}

void AddressableImage::OnStart() {
    ADisposableView::OnStart();
    SafeSetActive(_loadingView, true);
    // Disabled until the lambda below has set the sprite, so the image does not appear without its
    // picture meanwhile.
    if (Engine::Image* image = _image.Get()) {
        image->SetEnabled(false);
    }
    LoadAndShow<Engine::Sprite>(*this, _assetReference.Address(),
                                [this](std::shared_ptr<Engine::Sprite> sprite) {
                                    if (Engine::Image* image = _image.Get()) {
                                        image->SetSprite(std::move(sprite));
                                        image->SetEnabled(true);
                                    }
                                    SafeSetActive(_loadingView, false);
                                })
        .Forget();
}

void AddressableSprite::OnCreate() {
    ADisposableView::OnCreate();
    _spriteRenderer = Object().GetComponent<Engine::SpriteRenderer>();
}

void AddressableSprite::OnStart() {
    ADisposableView::OnStart();
    SafeSetActive(_loadingView, true);
    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
        renderer->SetEnabled(false);
    }
    LoadAndShow<Engine::Sprite>(*this, _assetReference.Address(),
                                [this](std::shared_ptr<Engine::Sprite> sprite) {
                                    if (Engine::SpriteRenderer* renderer = _spriteRenderer.Get()) {
                                        renderer->SetSprite(std::move(sprite));
                                        renderer->SetEnabled(true);
                                    }
                                    SafeSetActive(_loadingView, false);
                                })
        .Forget();
}

void AddressableObjectView::OnStart() {
    ADisposableView::OnStart();
    SafeSetActive(_loadingView, true);
    LoadAndShow<Engine::SceneTemplate>(
        *this, _assetReference.Address(),
        [this](std::shared_ptr<Engine::SceneTemplate> loaded) {
            // Without an _objectParent the instance goes under the view's own object. Init must
            // have supplied instantiator_ before this runs.
            Engine::SceneObject* parent = _objectParent.Get();
            Engine::SceneObject* instance = Engine::SceneObject::From(
                instantiator_->InstantiateTemplate(*loaded, parent != nullptr ? parent : &Object()).get());
            if (instance != nullptr) {
                AssetLoaded(*instance);
                instance->SetActive(true);
            }
            SafeSetActive(_loadingView, false);
        })
        .Forget();
}

}  // namespace Tovak::Framework
