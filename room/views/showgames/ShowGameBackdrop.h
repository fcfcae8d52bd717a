#pragma once

#include "platform/engine/events/IEventSystemHandler.h"
#include "platform/engine/scene/Component.h"

namespace Tovak::Application::Views {

// On a world show game's dimming backdrop: while enabled (the wheel enables it for the time it is in view),
// takes the taps that land on the backdrop, so that the round screen's controls under the game (the gift
// buttons among them, which send paid gifts) are not pressed through it. Only a drawn backdrop takes taps, so
// a game with a transparent background takes none.
class ShowGameBackdrop final : public Engine::Component,
                               public Engine::IPointerDownHandler,
                               public Engine::IPointerClickHandler {
public:
    static constexpr bool runsEachFrame = false;

    void OnPointerDown(Engine::PointerEventData&) override {}
    void OnPointerClick(Engine::PointerEventData&) override {}
};

}  // namespace Tovak::Application::Views
