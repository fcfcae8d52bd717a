#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Vector3.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/Transform.h"

namespace Tovak::Application::Views {

// The places over the room where ordinary gifts play, used in turn; also the parent of every animation.
class GiftMarkersView : public Engine::Component {
public:
    std::vector<Engine::Ref<Engine::Transform>> _markers;
    int _index = -1;
    using Level = Di::Level<GiftMarkersView>;
    using References = Engine::References<&GiftMarkersView::_markers>;

    // The next marker's local position (the first call gives marker 0); the zero vector, with an error line,
    // when there are none.
    Engine::Vector3 GetNextMarkerLocalPosition();
};

}  // namespace Tovak::Application::Views
