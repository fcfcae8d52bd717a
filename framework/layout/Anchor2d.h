#pragma once

#include "platform/engine/camera/Camera.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Framework {

// The nine places on the edges of a camera's view.
enum class Anchor2dAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// Places a world object at an edge or corner of an orthographic camera's view (the main camera unless
// set): at the end of its first frame, and after every frame's updates when always updating.
class Anchor2d : public Engine::Component {
public:
    Engine::Ref<Engine::Camera> _camera;
    bool _alwaysUpdate = false;
    bool _useOriginalPosition = false;
    Engine::Vector3 _localOffset;
    Anchor2dAlignment _aligment = Anchor2dAlignment::MiddleCenter;

    void Place();
    bool IsPlaced() const { return placed_; }

protected:
    void OnStart() override;
    void OnLateUpdate() override;

private:
    Engine::Vector3 _originalPosition;
    bool placed_ = false;

public:
    using References = Engine::References<&Anchor2d::_camera>;
};

}  // namespace Tovak::Framework
