#pragma once

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/ui/CanvasScaler.h"

namespace Tovak::Framework {

// Switches a canvas scaler to match the width on screens taller than 1.61 × their width, else the height;
// once, before its first frame.
class UIResize : public Engine::Component {
public:
    Engine::Ref<Engine::CanvasScaler> CanvasScaler;
    float canvas_size = 0;
    float screen_proportion = 0;

    void UpdateCanvas();

protected:
    void OnStart() override;

public:
    using Level = Di::Level<UIResize>;
    using References = Engine::References<&UIResize::CanvasScaler>;
};

}  // namespace Tovak::Framework
