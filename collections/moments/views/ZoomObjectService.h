#pragma once

#include "framework/views/ADisposableView.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/widgets/Button.h"
#include "platform/rx/SerialDisposable.h"

namespace Tovak::Engine {
class Transform;
}  // namespace Tovak::Engine

namespace Tovak::Application::Views {

// Enlarges one tapped card over the rest of the screen and puts it back on a tap anywhere. The overlay that
// takes that tap stays deaf until the zoom has finished.
class ZoomObjectService final : public Framework::ADisposableView {
public:
    static constexpr float ZoomedScale = 2.2F;

    Engine::Ref<Engine::Transform> _zoomObjectParent;
    Engine::Ref<Engine::Button> _touchOverlay;
    float _zoomInDuration = 0.333F;
    using Level = Di::Level<ZoomObjectService, Framework::ADisposableView>;
    using References =
        Engine::References<&ZoomObjectService::_zoomObjectParent, &ZoomObjectService::_touchOverlay>;

    // Zooms the object in; with one zoomed already, only zooms that one out.
    void ZoomObject(Engine::Transform& object);
    void UnzoomCard();

    Engine::Transform* Zoomed() const { return _zoomObject; }

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void SetZoomActive(bool active);

    Engine::Transform* _zoomObject = nullptr;
    Engine::SceneObject* _zoomObjectOrgParent = nullptr;
    Engine::NotCopied<Rx::SerialDisposable> _moveTween;
};

}  // namespace Tovak::Application::Views
