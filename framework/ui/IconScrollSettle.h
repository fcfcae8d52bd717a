#pragma once

#include <cstdint>
#include <vector>

#include "platform/di/Declarations.h"
#include "platform/engine/scene/Component.h"
#include "platform/engine/scene/Ref.h"
#include "platform/engine/scene/References.h"

namespace Tovak::Engine {
class RectTransform;
class ScrollRect;
}  // namespace Tovak::Engine

namespace Tovak::Framework {

// Brings a scrolled column (or row) of icons to rest with no icon cut at its frame's edges: once the player
// has let go and the scroll has slowed, the content eases to the nearest rest, an icon's top (left edge) at
// the frame's. The icons are the children of the content's layouts along the scroll, nested ones included
// (a feature's container in its slot).
//
// With a place given, the frame (the scroll rect's own rectangle, its pivot on its top or left edge) is cut
// back at each rest to the icons that stand wholly in that place, so that the last one shows whole or not
// at all; the last rest is the first icon from which all the rest fit. Without one, the frame keeps its
// length and its far end is a rest too. A backing given ends with the frame: its far edge is set to the
// frame's wherever the frame's length is set, so no empty band of it shows past the last whole icon.
//
// Markers given for more icons before the frame's start (above it, or left of it) and after its end show
// while the content reaches at least MarkerDistance of the frame's own units past that edge.
class IconScrollSettle : public Engine::Component {
public:
    // Content units a second under which a released scroll counts as slowed.
    static constexpr float SettleSpeed = 40;
    static constexpr float MarkerDistance = 10;

    Engine::Ref<Engine::ScrollRect> _scroll;
    // The frame's whole length along the scroll, in its own units; none (0) keeps the frame as it is.
    float _place = 0;
    // Drawn behind the frame from its start or before it (its pivot on the same edge); none leaves it out.
    Engine::Ref<Engine::RectTransform> _backing;
    std::vector<Engine::Ref<Engine::SceneObject>> _upperObjects;
    std::vector<Engine::Ref<Engine::SceneObject>> _bottomObjects;
    using Level = Di::Level<IconScrollSettle>;
    using References =
        Engine::References<&IconScrollSettle::_scroll, &IconScrollSettle::_backing,
                           &IconScrollSettle::_upperObjects, &IconScrollSettle::_bottomObjects>;

protected:
    void OnLateUpdate() override;

private:
    // Eases a released column to its rest and cuts the frame there.
    void Settle();
    // The markers for more icons before and after the frame, as the content now stands.
    void ShowMarkers();
    // The frame's length set to `length` world units, its start edge kept, and the backing's end to its end.
    void Cut(Engine::RectTransform& frame, bool vertical, float length);

    // The placement count of the last frame that found the column at rest: until anything moves again, the
    // next frames would find the same, so they look no further.
    std::uint64_t restingAt_ = 0;
};

}  // namespace Tovak::Framework
