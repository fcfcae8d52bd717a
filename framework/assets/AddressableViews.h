#pragma once

#include <memory>
#include <string>

#include "framework/views/ADisposableView.h"
#include "platform/di/Instantiator.h"
#include "platform/engine/assets/AssetReference.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/graphics/SpriteRenderer.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/scene/SceneTemplate.h"
#include "platform/engine/ui/Image.h"

namespace Tovak::Framework {

// Views that load one addressable asset when they start and show it, with a loading object shown until
// then. A load that cannot start or ends without an asset writes its error line and leaves the loading
// object shown; the asset is released when the view is destroyed.
class AddressableImage : public ADisposableView {
public:
    Engine::AssetReference<Engine::Sprite> _assetReference;
    Engine::Ref<Engine::SceneObject> _loadingView;
    using Level = Di::Level<AddressableImage>;
    using References = Engine::References<&AddressableImage::_loadingView>;

    Engine::Image* Target() const { return _image.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::Image> _image;
};

class AddressableSprite : public ADisposableView {
public:
    Engine::AssetReference<Engine::Sprite> _assetReference;
    Engine::Ref<Engine::SceneObject> _loadingView;
    using Level = Di::Level<AddressableSprite>;
    using References = Engine::References<&AddressableSprite::_loadingView>;

    Engine::SpriteRenderer* Target() const { return _spriteRenderer.Get(); }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
};

class AddressableObjectView : public ADisposableView {
public:
    Engine::AssetReference<Engine::SceneTemplate> _assetReference;
    Engine::Ref<Engine::SceneObject> _loadingView;
    Engine::Ref<Engine::SceneObject> _objectParent;
    using Level = Di::Level<AddressableObjectView, ADisposableView>;
    using References =
        Engine::References<&AddressableObjectView::_loadingView, &AddressableObjectView::_objectParent>;

    void Init(std::shared_ptr<Di::Instantiator> instantiator) { instantiator_ = std::move(instantiator); }
    using Injection = Di::Method<&AddressableObjectView::Init>;

protected:
    // The loaded instance, injected and not yet activated; the lobby's buttons set themselves up here.
    virtual void AssetLoaded(Engine::SceneObject& instance) { (void)instance; }
    void OnStart() override;

private:
    std::shared_ptr<Di::Instantiator> instantiator_;
};

}  // namespace Tovak::Framework
