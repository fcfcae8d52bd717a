#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"
#include "platform/engine/ui/RectTransform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// Fits a light effect to the height of a frame: a frame after each enable (once layout has run) the light's
// local scale becomes (height x 0.1 + 8, 100, 100).
class FXLightScaler : public Engine::Component {
public:
    Engine::Ref<Engine::RectTransform> _sourceFrame;
    Engine::Ref<Engine::SceneObject> _scaledLightObjects;
    using Level = Di::Level<FXLightScaler>;
    using References = Engine::References<&FXLightScaler::_sourceFrame, &FXLightScaler::_scaledLightObjects>;

    FXLightScaler() = default;
    FXLightScaler(const FXLightScaler& other);
    ~FXLightScaler() override;

    static Engine::Vector3 LightScale(float frameHeight) { return {frameHeight * 0.1f + 8, 100, 100}; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::NotCopied<Rx::Disposable> wait_;
};

}  // namespace Tovak::Framework
