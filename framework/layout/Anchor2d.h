#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/layout/TextAnchor.h"

namespace Tovak::Framework {

// Places a world object at an edge or corner of an orthographic camera's view (the main camera unless
// set): at the end of its first frame, and after every frame's updates when always updating.
class Anchor2d : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> _camera;
    bool _alwaysUpdate = false;
    bool _useOriginalPosition = false;
    Engine::Vector3 _localOffset;
    // One of the nine places on the edges of the camera's view.
    Engine::TextAnchor _aligment = Engine::TextAnchor::MiddleCenter;

    void Place();
    bool IsPlaced() const { return placed_; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Engine::Vector3 _originalPosition;
    bool placed_ = false;

public:
    using Level = Di::Level<Anchor2d>;
    using References = Engine::References<&Anchor2d::_camera>;
};

}  // namespace Tovak::Framework
