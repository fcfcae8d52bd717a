#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Api {
enum MultiplierWinType : int;
}  // namespace Tovak::Api

namespace Tovak::Framework {

// The graphics a view shows for one multiplier win type.
struct MultiplierBigWinTypeGraphicsData {
    Api::MultiplierWinType WinType{};
    std::vector<Engine::Ref<Engine::SceneObject>> Graphics;
    using Level = Di::Level<MultiplierBigWinTypeGraphicsData>;
    using References = Engine::References<&MultiplierBigWinTypeGraphicsData::Graphics>;
};

}  // namespace Tovak::Framework
