#pragma once

#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/math/Color.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"
#include "platform/engine/scene/SceneObject.h"

namespace Tovak::Application::Views {

// A row's decoration for a range of places (both ends included): its graphics and the place number's colour.
struct LeaderboardPlaceGraphics {
    int StartPlace = 0;
    int EndPlace = 0;
    Engine::Ref<Engine::SceneObject> Graphics;
    Engine::Color PlaceTextColor = Engine::Color::White();
    using Level = Di::Level<LeaderboardPlaceGraphics>;
    using References = Engine::References<&LeaderboardPlaceGraphics::Graphics>;

    bool Contains(int place) const { return place >= StartPlace && place <= EndPlace; }
};

// The colour of the first range that holds the place; the fallback (the row's own colour) when none does.
Engine::Color PlaceTextColorOf(const std::vector<LeaderboardPlaceGraphics>& graphics, int place,
                               Engine::Color fallback);

}  // namespace Tovak::Application::Views
