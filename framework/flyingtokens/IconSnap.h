#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/NotCopied.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"
#include "platform/rx/Disposable.h"

namespace Tovak::Framework {

// Keeps an icon glued to a moving object: after every frame's late update it sits at the object's position
// plus the offset it had when snapped. Disabled, it stops following; enabled again, it goes on.
class IconSnap : public Engine::Component {
public:
    Engine::Ref<Engine::Transform> _snapTarget;
    using Level = Di::Level<IconSnap>;
    using References = Engine::References<&IconSnap::_snapTarget>;

    IconSnap() = default;
    IconSnap(const IconSnap& other);
    ~IconSnap() override;

    void SnapTo(Engine::Transform& target);
    void Free();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void StartFollowing();

    Engine::Vector3 _deltaPosition;
    Engine::NotCopied<Rx::Disposable> _snapDisposable;
};

}  // namespace Tovak::Framework
