#pragma once

#include <memory>

#include "framework/contracts/ApiTypes.h"
#include "framework/contracts/IUnlockablesService.h"
#include "framework/views/ADisposableView.h"
#include "platform/engine/graphics/Sprite.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Framework {

// A profile frame around an avatar: a coloured frame, or an unlockable frame that brings its own
// decoration, made under TemplateRoot (one at a time).
class AFrameView : public ADisposableView {
public:
    void Init(Di::Optional<IUnlockablesService> unlockablesService) {
        _unlockablesService = std::move(unlockablesService);
    }
    using Level = Di::Level<AFrameView, ADisposableView>;
    using Injection = Di::Method<&AFrameView::Init>;

    virtual bool IsUI() const = 0;
    virtual Engine::SceneObject* TemplateRoot() const = 0;
    virtual void SetFrame(std::shared_ptr<Engine::Sprite> sprite, Engine::Color color) = 0;

    void SetFrame(Api::ItemId itemId, int unlockableId);
    void ClearTemplate();
    Engine::SceneObject* TemplateInstance() const { return _templateInstance.Get(); }

protected:
    AFrameView() = default;
    AFrameView(const AFrameView& other) : ADisposableView(other) {}

    void OnDestroy() override;

private:
    Engine::Ref<Engine::SceneObject> _templateInstance;
    std::shared_ptr<IUnlockablesService> _unlockablesService;
};

}  // namespace Tovak::Framework
